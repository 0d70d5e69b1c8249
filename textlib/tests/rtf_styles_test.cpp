#include "textlib/rtf_styles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/lines.h"
#include "module_fixture.h"

namespace {

using textlib_test::kStandardHeader;

textlib::RtfStyles standardStyles() {
  testkit::TempDir dir;
  testkit::writeDisplaySettings(dir.path(), testkit::standardDisplaySettings());
  return textlib::buildRtfStyles(textlib::readSettingsFile(dir.file("settings.dat")));
}

TEST(RtfStyles, StandardHeaderIsExact) {
  const textlib::RtfStyles s = standardStyles();
  EXPECT_EQ(s.header, kStandardHeader);
  EXPECT_EQ(s.header.size(), 516u);
}

TEST(RtfStyles, StandardFragmentsAreExact) {
  const textlib::RtfStyles s = standardStyles();
  const struct {
    const std::string& fragment;
    std::string expected;
  } cases[] = {
      {s.chapter, "\\plain\\f0\\fs0\\cf0 "},
      {s.heading1, "\\plain\\f1\\fs40\\cf1\xB6"},
      {s.heading2, "\\plain\\f2\\fs28\\cf2 "},
      {s.heading5, "\\plain\\f3\\fs26\\cf3 "},
      {s.normal, "\\plain\\f4\\fs20\\cf4 "},
      {s.italic, "\\plain\\f4\\fs20\\cf4\\i "},
      {s.bold, "\\plain\\f4\\fs20\\cf4\\b "},
      {s.centredBold, "\\qc\\plain\\f4\\fs20\\cf4\\b "},
      {s.indented, "\\pard\\plain\\pard\\li708\\plain\\f4\\fs20\\cf4 \xB6"},
      {s.bulleted,
       "\\pard\\li720\\fi-720{\\*\\pn\\pnlvlblt\\pnf1\\pnindent720{\\pntxtb\\'b7}}"
       "\\plain\\f4\\fs20\\cf4 {\\pntext\\f4\\'b7\\tab}"},
      {s.authorLink, "\\plain\\f5\\fs20\\cf5\\ul "},
      {s.authorParagraph, "\\par\\pard \\plain\\f5\\fs20\\cf5\\ul "},
      {s.bibleLink, "\\plain\\f6\\fs20\\cf6\\ul "},
      {s.bibleLinkItalic, "\\plain\\f6\\fs20\\cf6\\i\\ul "},
      {s.bibleColour, "\\cf6\\ul "},
      {s.pictureLink, "\\plain\\f7\\fs20\\cf7\\ul -> "},
      {s.otherLink, "\\plain\\f7\\fs20\\cf7\\ul "},
      {s.direction, "\\plain\\f8\\fs16\\cf8 "},
      {s.spoken, "\\plain\\f9\\fs22\\cf9 "},
      {s.spokenBulleted,
       "\\pard\\cf0\\fs20{\\pntext\\f9\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf4\\pnindent0{\\pntxtb\\'B7}}"
       "\\fi-720\\li720\\cf9\\fs22 "},
      {s.lineBreak, "\\par\\pard \\plain\\f4\\fs20\\cf4 "},
  };
  for (const auto& c : cases) EXPECT_EQ(c.fragment, c.expected);
}

TEST(RtfStyles, EmptyValuesGiveControlWordsWithoutParameters) {
  const textlib::RtfStyles s = textlib::buildRtfStyles(textlib::DisplayValues{});
  EXPECT_EQ(s.header,
            "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\;}{\\f1\\;}{\\f2\\;}{\\f3\\;}{\\f4\\;}"
            "{\\f5\\;}{\\f6\\;}{\\f7\\;}{\\f8\\;}{\\f9\\;}}\n{\\colortbl\\red\\green\\blue;"
            "\\red\\green\\blue;\\red\\green\\blue;\\red\\green\\blue;\\red\\green\\blue;"
            "\\red\\green\\blue;\\red\\green\\blue;\\red\\green\\blue;\\red\\green\\blue;"
            "\\red\\green\\blue;}\n\\deflang1031\\pard\\plain");
  EXPECT_EQ(s.normal, "\\plain\\f4\\fs\\cf4 ");
}

// How the reader takes the lines of the file.
TEST(SettingsFile, LinesAsTheReaderTakesThem) {
  std::vector<std::string> lines = testkit::standardDisplaySettings();
  lines[0] = "  fswiss Arial ";  // kept as it is, blanks included
  lines[14] = "b";               // style of element 4
  lines[23] = "255";             // red of element 1
  lines[55] = "40";              // size of element 5
  const std::string crlf = common::joinLinesCrLf(lines);
  std::string lf;
  for (const auto& line : lines) lf += line + "\n";

  const struct {
    const char* name;
    std::string bytes;
    std::string font0, size9, red1, size5;
  } cases[] = {
      {"CR LF", crlf, "  fswiss Arial ", "22", "255", "40"},
      {"LF only", lf, "  fswiss Arial ", "22", "255", "40"},
      {"last line without its end is lost", crlf.substr(0, crlf.size() - 2), "  fswiss Arial ", "",
       "255", "40"},
      {"lines after 60 are dropped", crlf + "99\r\nx\r\n", "  fswiss Arial ", "22", "255", "40"},
      {"a lone CR stays in its line", "a\rb\r\n", "a\rb", "", "", ""},
      {"fewer lines leave the rest empty", "fswiss X\r\nfcharset0 Y\r\n", "fswiss X", "", "", ""},
      {"a NUL ends the value", std::string("ab\0cd\r\n", 7), "ab", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::TempDir dir;
    testkit::writeFile(dir.file("settings.dat"), c.bytes);
    const textlib::DisplayValues v = textlib::readSettingsFile(dir.file("settings.dat"));
    EXPECT_EQ(v.fonts[0], c.font0);
    EXPECT_EQ(v.sizes[9], c.size9);
    EXPECT_EQ(v.colours[3], c.red1);
    EXPECT_EQ(v.sizes[5], c.size5);
  }
}

TEST(SettingsFile, MissingFileLeavesEveryValueEmpty) {
  testkit::TempDir dir;
  const textlib::DisplayValues v = textlib::readSettingsFile(dir.file("settings.dat"));
  const textlib::DisplayValues empty;
  EXPECT_EQ(v.fonts, empty.fonts);
  EXPECT_EQ(v.colours, empty.colours);
  EXPECT_EQ(v.sizes, empty.sizes);
}

TEST(SettingsFile, StyleLinesChangeNothing) {
  testkit::TempDir dir;
  std::vector<std::string> lines = testkit::standardDisplaySettings();
  for (int k = 10; k < 20; ++k) lines[k] = "b";
  testkit::writeDisplaySettings(dir.path(), lines);
  const textlib::RtfStyles s =
      textlib::buildRtfStyles(textlib::readSettingsFile(dir.file("settings.dat")));
  const textlib::RtfStyles standard = standardStyles();
  EXPECT_EQ(s.header, standard.header);
  EXPECT_EQ(s.bold, standard.bold);
  EXPECT_EQ(s.normal, standard.normal);
  EXPECT_EQ(s.heading1, standard.heading1);
}

// A value that would break the RTF of every article takes its standard
// value; the rest of the file is taken as it is.
TEST(SettingsFile, UnusableLinesTakeTheirStandardValue) {
  const struct {
    const char* what;
    size_t line;
    std::string value;
    bool usable;
  } cases[] = {
      {"a brace in a font name", 0, "fswiss Ver}dana", false},
      {"an opening brace", 3, "fcharset0 {Verdana", false},
      {"a backslash", 4, "fcharset0 Ver\\dana", false},
      {"a semicolon", 5, "fcharset0 Ver;dana", false},
      {"a leading blank", 1, " fcharset0 Verdana", false},
      {"no control word", 2, "{Verdana", false},
      {"another family", 1, "froman Times New Roman", true},
      {"an umlaut in the name", 2, "fcharset0 Schw\xE4" "bisch", true},
      {"a colour that is no number", 23, "12}", false},
      {"a colour above 255", 24, "256", false},
      {"a colour with a blank", 25, " 12", false},
      {"a colour", 26, "255", true},
      {"a size that is no number", 54, "2x", false},
      {"a size", 55, "44", true},
      {"any style", 14, "b}", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = testkit::standardDisplaySettings();
    const std::string standard = lines[c.line];
    lines[c.line] = c.value;
    testkit::TempDir dir;
    testkit::writeDisplaySettings(dir.path(), lines);
    const textlib::DisplayValues v = textlib::readUsableSettings(dir.file("settings.dat"));
    const std::string taken = c.line < 10   ? v.fonts[c.line]
                              : c.line < 20 ? v.styles[c.line - 10]
                              : c.line < 50 ? v.colours[c.line - 20]
                                            : v.sizes[c.line - 50];
    EXPECT_EQ(taken, c.usable ? c.value : standard);
    // The header stays one group with its tables inside.
    const std::string header = textlib::buildRtfStyles(v).header;
    int depth = 0;
    int lowest = 1;
    for (size_t i = 0; i < header.size(); ++i) {
      if (header[i] == '\\') {
        ++i;
        continue;
      }
      if (header[i] == '{') ++depth;
      if (header[i] == '}') --depth;
      if (i > 0) lowest = std::min(lowest, depth);
    }
    EXPECT_EQ(depth, 1);
    EXPECT_GE(lowest, 1);
  }
  // Missing lines take theirs too; a missing file leaves every value empty.
  testkit::TempDir dir;
  testkit::writeFile(dir.file("settings.dat"), "fswiss Arial\r\n");
  const textlib::DisplayValues shortFile = textlib::readUsableSettings(dir.file("settings.dat"));
  EXPECT_EQ(shortFile.fonts[0], "fswiss Arial");
  EXPECT_EQ(shortFile.sizes[9], "22");
  EXPECT_EQ(textlib::readUsableSettings(dir.file("fehlt.dat")).fonts[0], "");

  // A file larger than the library reads is damaged as a whole: the
  // articles keep the standard styles instead of losing every one.
  testkit::writeFile(dir.file("settings.dat"),
                     "fswiss Arial\r\n" + std::string((size_t{16} << 20) + 1, 'x'));
  const textlib::DisplayValues huge = textlib::readUsableSettings(dir.file("settings.dat"));
  EXPECT_EQ(huge.fonts[0], "fswiss Verdana");
  EXPECT_EQ(huge.colours[3], "128");
  EXPECT_EQ(huge.sizes[9], "22");
}

}  // namespace
