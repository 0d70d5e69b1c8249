#include "textlib/library_state.h"

#include <cstring>

namespace textlib {
namespace {

// The folder text, or nothing when it is empty or longer than `longest`.
std::string acceptFolder(const char* folder, size_t longest) {
  if (folder == nullptr) return {};
  const size_t length = strnlen(folder, longest + 1);
  if (length == 0 || length > longest) return {};
  return std::string(folder, length);
}

}  // namespace

void LibraryState::setAppPath(const char* folder) {
  userFolder_ = acceptFolder(folder, kLongestUserFolder);
  settingsPath_ = userFolder_.empty() ? std::string() : userFolder_ + "settings.dat";
}

void LibraryState::setMPath(const char* folder) {
  moduleFolder_ = acceptFolder(folder, kLongestModuleFolder);
  if (moduleFolder_.empty()) {
    modulePaths_ = {};
    return;
  }
  modulePaths_.offsetTable = moduleFolder_ + "Sp.tqx";
  modulePaths_.articleFile = moduleFolder_ + "book.tqx";
  modulePaths_.substitution = moduleFolder_ + "bookx.tqx";
}

void LibraryState::readSetting() {
  values_ = readUsableSettings(settingsPath_);
  styles_ = buildRtfStyles(values_);
}

const char* LibraryState::getText(int32_t article, int32_t /*moduleRow*/) {
  pictureList_.clear();
  pictures_.slots.fill(0);
  const std::string decoded = readDecodedArticle(modulePaths_, article);
  convertArticle(decoded, styles_, fragments_, pictures_, answer_);
  return answer_.c_str();
}

int32_t LibraryState::getPicPos(int32_t slot) const {
  if (slot < 0 || static_cast<size_t>(slot) >= pictures_.slots.size()) return 0;
  return pictures_.slots[static_cast<size_t>(slot)];
}

}  // namespace textlib
