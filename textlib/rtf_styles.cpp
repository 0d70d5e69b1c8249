#include "textlib/rtf_styles.h"

#include <sys/stat.h>

#include <optional>
#include <string_view>

#include "common/lines.h"
#include "common/settings_lines.h"

namespace textlib {
namespace {

DisplayValues fromLines(const common::SettingsValues& lines) {
  DisplayValues values;
  for (size_t n = 0; n < common::kSettingsLines; ++n) {
    if (n < 10)
      values.fonts[n] = lines[n];
    else if (n < 20)
      values.styles[n - 10] = lines[n];
    else if (n < 50)
      values.colours[n - 20] = lines[n];
    else
      values.sizes[n - 50] = lines[n];
  }
  return values;
}

std::string elementStyle(const DisplayValues& v, int k) {
  const std::string digit(1, static_cast<char>('0' + k));
  return "\\plain\\f" + digit + "\\fs" + v.sizes[k] + "\\cf" + digit;
}

}  // namespace

DisplayValues readSettingsFile(const std::string& path) {
  if (path.empty()) return {};
  const std::optional<std::string> bytes = common::readFileBytes(path, size_t{16} << 20);
  if (!bytes) return {};
  return fromLines(common::settingsValues(*bytes));
}

DisplayValues readUsableSettings(const std::string& path) {
  if (path.empty()) return {};
  std::optional<std::string> bytes = common::readFileBytes(path, size_t{16} << 20);
  if (!bytes) {
    // A file that is there but cannot be read (larger than read here) is
    // damaged as a whole: every line takes its standard value, so the
    // articles keep their styles.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    bytes.emplace();
  }
  common::SettingsValues lines = common::settingsValues(*bytes);
  for (const size_t n : common::unusableSettingsLines(*bytes))
    lines[n] = std::string(common::standardSettingsValue(n));
  return fromLines(lines);
}

RtfStyles buildRtfStyles(const DisplayValues& v) {
  RtfStyles s;
  std::string& h = s.header;
  h = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\" + v.fonts[0];
  for (int k = 1; k <= 9; ++k) {
    h += ";}{\\f";
    h += static_cast<char>('0' + k);
    h += '\\';
    h += v.fonts[k];
  }
  h += ";}}\n{\\colortbl\\red" + v.colours[0] + "\\green" + v.colours[1] + "\\blue" + v.colours[2];
  for (int k = 1; k <= 9; ++k)
    h += ";\\red" + v.colours[3 * k] + "\\green" + v.colours[3 * k + 1] + "\\blue" +
         v.colours[3 * k + 2];
  h += ";}\n\\deflang1031\\pard\\plain";

  // The pilcrow (byte 182) of the level-1 heading and of Q is part of the
  // text; the program takes it out before it shows the answer.
  s.chapter = elementStyle(v, 0) + " ";
  s.heading1 = elementStyle(v, 1) + "\xB6";
  s.heading2 = elementStyle(v, 2) + " ";
  s.heading5 = elementStyle(v, 3) + " ";
  s.normal = elementStyle(v, 4) + " ";
  s.italic = elementStyle(v, 4) + "\\i ";
  s.bold = elementStyle(v, 4) + "\\b ";
  s.boldOn = "\\b ";
  s.centredBold = "\\qc" + elementStyle(v, 4) + "\\b ";
  s.indented = "\\pard\\plain\\pard\\li708" + elementStyle(v, 4) + " \xB6";
  s.bulleted = "\\pard\\li720\\fi-720{\\*\\pn\\pnlvlblt\\pnf1\\pnindent720{\\pntxtb\\'b7}}" +
               elementStyle(v, 4) + " {\\pntext\\f4\\'b7\\tab}";
  s.authorLink = elementStyle(v, 5) + "\\ul ";
  s.authorParagraph = "\\par\\pard " + s.authorLink;
  s.bibleLink = elementStyle(v, 6) + "\\ul ";
  s.bibleLinkItalic = elementStyle(v, 6) + "\\i\\ul ";
  s.bibleColour = "\\cf6\\ul ";
  s.pictureLink = elementStyle(v, 7) + "\\ul -> ";
  s.otherLink = elementStyle(v, 7) + "\\ul ";
  s.direction = elementStyle(v, 8) + " ";
  s.spoken = elementStyle(v, 9) + " ";
  s.spokenBulleted =
      "\\pard\\cf0\\fs20{\\pntext\\f9\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf4\\pnindent0{\\pntxtb\\'B7}}"
      "\\fi-720\\li720\\cf9\\fs" +
      v.sizes[9] + " ";
  s.paragraphReset = "\\pard\\plain\\ ";
  s.lineBreak = "\\par\\pard " + s.normal;
  return s;
}

}  // namespace textlib
