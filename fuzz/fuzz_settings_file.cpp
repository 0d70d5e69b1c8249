// The user's "settings.dat" as the text library reads it into the RTF header
// and the style fragments of every answer. Any bytes must give at most sixty
// values, and answers built from them must still end as the format says.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/little_endian.h"
#include "textlib/library_state.h"
#include "textlib/rtf_styles.h"

namespace {

char folderName[] = "/tmp/fuzz_settings_file_XXXXXX";

const std::string& folder() {
  static const std::string path = [] {
    if (mkdtemp(folderName) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(folderName, ec);
    });
    const std::string dir = std::string(folderName) + "/";
    // One module of one article with every code that inserts a fragment.
    const std::string article = "|Ux1Titel\n|NText |FFett|BB|II |VJoh 3|Y|L12x|QQ|ZZ|WW\n|AAutor";
    std::string offsets;
    common::appendInt32LE(offsets, 2);
    common::appendInt32LE(offsets, 0);
    common::appendInt32LE(offsets, static_cast<int32_t>(article.size()));
    std::ofstream(dir + "Sp.tqx", std::ios::binary) << offsets;
    std::ofstream(dir + "book.tqx", std::ios::binary) << article;
    std::string identity;
    for (int k = 0; k < 255; ++k) identity += std::string(6, static_cast<char>(k));
    std::ofstream(dir + "bookx.tqx", std::ios::binary) << identity;
    return dir;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string settings = folder() + "settings.dat";
  {
    std::ofstream out(settings, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const textlib::DisplayValues values = textlib::readSettingsFile(settings);
  const textlib::RtfStyles styles = textlib::buildRtfStyles(values);
  if (styles.header.rfind("{\\rtf1", 0) != 0) __builtin_trap();

  // What the library builds its RTF from: whatever the file holds, the
  // header is one open group whose tables close inside it.
  const std::string header =
      textlib::buildRtfStyles(textlib::readUsableSettings(settings)).header;
  int depth = 0;
  for (size_t i = 0; i < header.size(); ++i) {
    if (header[i] == '\\') {
      ++i;
      continue;
    }
    if (header[i] == '{') ++depth;
    if (header[i] == '}' && --depth < 1) __builtin_trap();
  }
  if (depth != 1) __builtin_trap();

  static textlib::LibraryState state;
  state.setAppPath(folder().c_str());
  state.readSetting();
  state.setMPath(folder().c_str());
  const std::string answer = state.getText(1, 0);
  if (answer.find("#||#") == std::string::npos || answer.find("#'") == std::string::npos)
    __builtin_trap();
  return 0;
}
