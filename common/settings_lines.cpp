#include "common/settings_lines.h"

#include "common/lines.h"

namespace common {
namespace {

constexpr std::string_view kStandard[kSettingsLines] = {
    "fswiss Verdana", "fcharset0 Verdana", "fcharset0 Verdana", "fcharset0 Verdana",
    "fcharset0 Verdana", "fcharset0 Verdana", "fcharset0 Verdana", "fcharset0 Verdana",
    "fcharset0 Verdana", "fcharset0 Verdana",
    "plain", "plain", "plain", "plain", "plain", "plain", "plain", "plain", "plain", "plain",
    "0", "0", "0",  "128", "0", "0", "0",   "0",   "128", "128",
    "0", "0", "0",  "0",   "0", "0", "0",   "128", "128", "128",
    "0", "0", "0",  "155", "0", "0", "0",   "128", "0",   "0",
    "0", "40", "28", "26", "20", "20", "20", "20", "16", "22"};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isNumberUpTo(std::string_view value, unsigned largest) {
  if (value.empty() || value.size() > 4) return false;
  unsigned n = 0;
  for (const char c : value) {
    if (!isDigit(c)) return false;
    n = n * 10 + static_cast<unsigned>(c - '0');
  }
  return n <= largest;
}

bool isFontEntry(std::string_view value) {
  size_t at = 0;
  while (at < value.size() && isLetter(value[at])) ++at;
  if (at == 0 || at > 32) return false;
  if (at < value.size() && value[at] == '-') ++at;
  const size_t digits = at;
  while (at < value.size() && isDigit(value[at])) ++at;
  if (at - digits > 10 || (value[digits - 1] == '-' && at == digits)) return false;
  if (at == value.size()) return true;
  if (value[at] != ' ' || at + 1 == value.size()) return false;
  for (const char c : value.substr(at + 1)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || c == '\\' || c == '{' || c == '}' || c == ';') return false;
  }
  return true;
}

}  // namespace

SettingsValues settingsValues(std::string_view bytes) {
  SettingsValues values;
  const bool endsWithLineFeed = !bytes.empty() && bytes.back() == '\n';
  LineReader reader(bytes);
  for (size_t n = 0; n < kSettingsLines; ++n) {
    const std::optional<std::string_view> line = reader.next();
    if (!line) break;
    if (reader.atEnd() && !endsWithLineFeed) break;
    values[n] = std::string(line->substr(0, line->find('\0')));
  }
  return values;
}

size_t settingsLineCount(std::string_view bytes) {
  const bool endsWithLineFeed = !bytes.empty() && bytes.back() == '\n';
  LineReader reader(bytes);
  size_t n = 0;
  for (; n < kSettingsLines; ++n) {
    if (!reader.next()) break;
    if (reader.atEnd() && !endsWithLineFeed) break;
  }
  return n;
}

std::string_view standardSettingsValue(size_t line) {
  return line < kSettingsLines ? kStandard[line] : std::string_view();
}

bool isUsableSettingsValue(size_t line, std::string_view value) {
  if (line < 10) return isFontEntry(value);
  if (line < 20) return true;
  if (line < 50) return isNumberUpTo(value, 255);
  if (line < kSettingsLines) return isNumberUpTo(value, 9999);
  return false;
}

std::vector<size_t> unusableSettingsLines(std::string_view bytes) {
  const SettingsValues values = settingsValues(bytes);
  const size_t count = settingsLineCount(bytes);
  std::vector<size_t> lines;
  for (size_t n = 0; n < kSettingsLines; ++n)
    if (n >= count || !isUsableSettingsValue(n, values[n])) lines.push_back(n);
  return lines;
}

}  // namespace common
