#include "platform/ini_reader.h"
#include "platform/cp1252_text.h"

#include "common/cp1252.h"
#include "common/lines.h"

namespace platform {
namespace {

constexpr size_t kValueLimit = 511;  // the buffer of 512 with its NUL

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (common::cp1252ToLower(static_cast<unsigned char>(a[i])) !=
        common::cp1252ToLower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

std::string readIniValue(std::string_view fileBytes, std::string_view section,
                         std::string_view key) {
  const std::string_view wantedSection = trimBlanks(section);
  const std::string_view wantedKey = trimBlanks(key);
  bool inSection = false;
  bool sectionSeen = false;
  common::LineReader reader(fileBytes);
  while (auto raw = reader.next()) {
    const std::string_view line = trimBlanks(*raw);
    if (!line.empty() && line.front() == '[') {
      if (sectionSeen) break;  // only the first section of that name is read
      const size_t close = line.find(']');
      const std::string_view name =
          trimBlanks(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
      inSection = sameName(name, wantedSection);
      sectionSeen = inSection;
      continue;
    }
    if (!inSection) continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    if (!sameName(trimBlanks(line.substr(0, eq)), wantedKey)) continue;
    std::string_view value = trimBlanks(line.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    if (value.size() > kValueLimit) value = value.substr(0, kValueLimit);
    return std::string(value);
  }
  return {};
}

QString readPrivateProfileString(const QString& filePath, const QString& section,
                                 const QString& key) {
  const auto bytes = common::readFileBytes(filePath.toStdString(), size_t{16} << 20);
  if (!bytes) return {};
  const std::string value =
      readIniValue(*bytes, platform::toCp1252(section), platform::toCp1252(key));
  return platform::fromCp1252(value);
}

}  // namespace platform
