#pragma once

#include <array>
#include <string>

namespace textlib {

// The sixty values of "settings.dat", kept as the text of their lines.
struct DisplayValues {
  std::array<std::string, 10> fonts;    // lines 0-9: font-table entry of element k
  std::array<std::string, 10> styles;   // lines 10-19: kept, never used here
  std::array<std::string, 30> colours;  // lines 20-49: red, green, blue of element k at 3k
  std::array<std::string, 10> sizes;    // lines 50-59: half points, as "\fs" expects
};

// The RTF header of every answer and the style text of every markup code,
// made from the display values. Before the first ReadSetting all are empty.
struct RtfStyles {
  std::string header;
  std::string chapter;          // K
  std::string heading1;         // U level 1
  std::string heading2;         // U level 2
  std::string heading5;         // U level 5
  std::string normal;           // N
  std::string italic;           // I
  std::string bold;             // B
  std::string boldOn;           // F
  std::string centredBold;      // ">"
  std::string indented;         // Q
  std::string bulleted;         // Z
  std::string authorLink;       // a
  std::string authorParagraph;  // A
  std::string bibleLink;        // V
  std::string bibleLinkItalic;  // V after I
  std::string bibleColour;      // X
  std::string pictureLink;      // P
  std::string otherLink;        // S
  std::string direction;        // M
  std::string spoken;           // O
  std::string spokenBulleted;   // W
  std::string paragraphReset;   // L
  std::string lineBreak;        // a line feed of the article
};

// Reads the display settings file: one value per line, a CR LF pair ends a
// line like a lone LF, nothing is trimmed, lines from 60 on are dropped and
// text after the last line feed is not a line. A file that cannot be read
// leaves every value empty.
DisplayValues readSettingsFile(const std::string& path);
// The same, for building the RTF: a line whose value would break the RTF
// (a "}" in a font name, a colour that is no number) or that is missing
// takes its standard value. A file that is there but cannot be read (larger
// than 16 MB, a folder) takes the standard values whole; a missing file
// leaves every value empty.
DisplayValues readUsableSettings(const std::string& path);

RtfStyles buildRtfStyles(const DisplayValues& values);

}  // namespace textlib
