#include <gtest/gtest.h>

#include "core/cd_catalogue.h"
#include "core/module_config.h"
#include "core/rtf_plain_text.h"
#include "testkit/temp_dir.h"

namespace {

using core::ModuleConfig;
using core::ModuleFamily;

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

ModuleConfig configOf(std::initializer_list<const char*> lines) {
  ModuleConfig config;
  size_t i = 0;
  for (const char* line : lines) config.lines[i++] = q(line);
  return config;
}

TEST(ModuleConfig, PeriodicalIssueFromLineOne) {
  struct Case {
    ModuleFamily family;
    const char* line1;
    ModuleConfig expected;
  };
  const Case cases[] = {
      {ModuleFamily::KGL, "|OKGL 3/2005",
       configOf(
           {"KGL 3/2005", "kgl2.bmp", "b4", "Kalvoriten", "Kalvoriten 2005", "mro_o", "kgl305"})},
      {ModuleFamily::MrO, "|OMrO 12/2004",
       configOf(
           {"MrO 12/2004", "mro3.bmp", "b4", "Morovelle", "Morovelle 2004", "mro_g", "mro1204"})},
      {ModuleFamily::TiS, "|OTiS 1/2009",
       configOf({"TiS 1/2009", "tis2.bmp", "b4", "Der Tisander", "Der Tisander 2009", "mro_r",
                 "tis109"})},
      {ModuleFamily::KGL, "|Okgl 10/2005",
       configOf(
           {"kgl 10/2005", "kgl2.bmp", "b4", "Kalvoriten", "Kalvoriten 2005", "mro_o", "kgl1005"})},
      // The heading code goes in any case, like the family test ignores case.
      {ModuleFamily::KGL, "|oKGL 3/2005",
       configOf(
           {"KGL 3/2005", "kgl2.bmp", "b4", "Kalvoriten", "Kalvoriten 2005", "mro_o", "kgl305"})},
      // A year before the base year gives a negative number in the picture name.
      {ModuleFamily::TiS, "|OTiS 2/2005",
       configOf({"TiS 2/2005", "tis-2.bmp", "b4", "Der Tisander", "Der Tisander 2005", "mro_r",
                 "tis205"})},
      // Fewer than three words: only the fixed fields.
      {ModuleFamily::KGL, "|OKGL", configOf({"", "", "b4", "Kalvoriten", "", "mro_o", ""})},
  };
  for (const Case& c : cases)
    EXPECT_EQ(core::buildPeriodicalConfig(c.family, "/inhalt/b4/", q(c.line1)).lines,
              c.expected.lines)
        << c.line1;
}

TEST(ModuleConfig, CdVolumeByTheCatalogue) {
  const QString group2 = q("CD-ROM »Zirbelhof« Liturgie 2");
  EXPECT_EQ(core::buildCdVolumeConfig("/inhalt/b4", q("Band: Erstkommunion feiern\nmehr")).lines,
            configOf({"Erstkommunion feiern", "zh2b03.bmp", "b4", "Sakramente",
                      "CD-ROM »Zirbelhof« Liturgie 2", "zh_cd", "zh2_3"})
                .lines);
  // The label carries the comma the page's title lacks.
  EXPECT_EQ(core::buildCdVolumeConfig("/x/b1", q("Meditationen Gebete und Texte")).lines[0],
            q("Meditationen, Gebete und Texte"));
  // Two titles on one page: CD 1 is tested after CD 4, so it wins.
  const ModuleConfig both =
      core::buildCdVolumeConfig("/x/b1", q("Predigtreihen zu den Briefen; Advent und Weihnachten"));
  EXPECT_EQ(both.lines[ModuleConfig::Key], "zh1_0");
  // No match, and case counts: only the folder name.
  EXPECT_EQ(core::buildCdVolumeConfig("/x/b1", q("erstkommunion feiern")).lines,
            configOf({"", "", "b1", "", "", "", ""}).lines);

  // No searched title lies inside another one, so a page names one volume only.
  for (const auto& a : core::kCdCatalogue)
    for (const auto& b : core::kCdCatalogue) {
      if (&a == &b) continue;
      EXPECT_EQ(q(b.searchedTitle).indexOf(q(a.searchedTitle)), -1) << a.searchedTitle;
    }
}

TEST(ModuleConfig, WrittenAndReadInCodePage1252) {
  testkit::TempDir dir;
  const QString folder = QString::fromStdString(dir.file("b6"));
  const ModuleConfig config = configOf({"Taufe und Firmung", "zh2b00.bmp", "b6", "Sakramente",
                                        "CD-ROM »Zirbelhof« Liturgie 2", "zh_cd", "zh2_0"});
  testkit::writeFile(dir.file("b6/config.tqx"), "alt\r\n");
  ASSERT_TRUE(core::WriteModuleConfig(config, folder));
  EXPECT_EQ(testkit::readFile(dir.file("b6/config.tqx")),
            "Taufe und Firmung\r\nzh2b00.bmp\r\nb6\r\nSakramente\r\n"
            "CD-ROM \xBBZirbelhof\xAB Liturgie 2\r\nzh_cd\r\nzh2_0\r\n");
  EXPECT_EQ(core::ReadModuleConfig(folder), config);
  EXPECT_TRUE(core::hasReadableModuleConfig(folder));
}

TEST(ModuleConfig, ShortMissingAndOddFiles) {
  testkit::TempDir dir;
  testkit::writeFile(dir.file("b1/CONFIG.TQX"), "Nur\nzwei");
  testkit::writeFile(dir.file("b2/config.tqx"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
  const auto shortFile = core::ReadModuleConfig(QString::fromStdString(dir.file("b1")));
  ASSERT_TRUE(shortFile);
  EXPECT_EQ(shortFile->lines, configOf({"Nur", "zwei", "", "", "", "", ""}).lines);
  const auto longFile = core::ReadModuleConfig(QString::fromStdString(dir.file("b2")));
  ASSERT_TRUE(longFile);
  EXPECT_EQ(longFile->lines[6], "7");
  EXPECT_EQ(core::ReadModuleConfig(QString::fromStdString(dir.file("b3"))), std::nullopt);
  EXPECT_FALSE(core::hasReadableModuleConfig(QString::fromStdString(dir.file("b3"))));
  // A folder that cannot be written to keeps no half file and reports it.
  EXPECT_FALSE(core::WriteModuleConfig(ModuleConfig{}, QString::fromStdString(dir.file("b3/x"))));
}

TEST(ModuleConfig, FolderName) {
  EXPECT_EQ(core::moduleFolderName("/a/b/b12/"), "b12");
  EXPECT_EQ(core::moduleFolderName("/a/b/b12"), "b12");
  EXPECT_EQ(core::moduleFolderName("b3"), "b3");
}

TEST(RtfPlainText, BodyTextOnly) {
  struct Case {
    const char* rtf;
    const char16_t* text;
  };
  const Case cases[] = {
      {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
       "\\pard\\plain\\f0\\fs20 Trauung und Ehejubil\\'e4um\\par }",
       u"Trauung und Ehejubil\u00e4um\n"},
      {"{\\rtf1{\\*\\generator Foo;}{\\info{\\title Advent}}A\\tab B\\line C}", u"A\tB\nC"},
      {"{\\rtf1 \\u8222?Zitat\\u8220\\'3f\\uc0\\u252 x}", u"\u201eZitat\u201c\u00fcx"},
      {"{\\rtf1 a\\\\b\\{c\\}d}", u"a\\b{c}d"},
      {"{\\rtf1 x\\'", u"x"},  // cut off inside an escape
      {"}}}{{{x\\", u"x"},     // unbalanced groups
      {"{\\rtf1 {\\pict\\wmetafile8 0102ff}Bild}", u"Bild"},
  };
  for (const Case& c : cases) EXPECT_EQ(core::rtfPlainText(c.rtf), std::u16string(c.text)) << c.rtf;
}

}  // namespace
