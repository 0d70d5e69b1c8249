#include "testkit/module_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testkit/temp_dir.h"

namespace {

using testkit::Family;

TEST(ModuleWriter, DescriptionFileOfEachFamily) {
  struct Case {
    testkit::ModuleSpec module;
    std::string bytes;
  };
  const Case cases[] = {
      {testkit::periodicalIssue(Family::Kalvoriten, 4, 3, 2005),
       "KGL 3/2005\r\nkgl2.bmp\r\nb4\r\nKalvoriten\r\nKalvoriten 2005\r\nmro_o\r\nkgl305\r\n"},
      {testkit::periodicalIssue(Family::Morovelle, 4, 12, 2004),
       "MrO 12/2004\r\nmro3.bmp\r\nb4\r\nMorovelle\r\nMorovelle 2004\r\nmro_g\r\nmro1204\r\n"},
      {testkit::periodicalIssue(Family::Tisander, 4, 1, 2009),
       "TiS 1/2009\r\ntis2.bmp\r\nb4\r\nDer Tisander\r\nDer Tisander 2009\r\nmro_r\r\ntis109\r\n"},
      {testkit::cdVolume(4, 2, 3, "Feiern mit Kindern", "Familiengottesdienste"),
       "Feiern mit Kindern\r\nzh2b03.bmp\r\nb4\r\nFamiliengottesdienste\r\n"
       "CD-ROM \xBBZirbelhof\xAB Liturgie 2\r\nzh_cd\r\nzh2_3\r\n"},
  };
  for (const auto& c : cases) {
    testkit::TempDir root;
    const std::string folder = testkit::writeModule(root.path(), c.module);
    EXPECT_EQ(folder, root.file("b4"));
    EXPECT_EQ(testkit::readFile(folder + "/config.tqx"), c.bytes) << c.bytes;
  }
}

TEST(ModuleWriter, TableOfContentsOfAnIssueWithSectionsAndAuthors) {
  auto m = testkit::periodicalIssue(Family::Kalvoriten, 0, 3, 2005);
  m.section("Advent")
      .subSection("Erster Sonntag")
      .article({.title = "Titel eins",
                .headings = {"Erster Abschnitt", "Zweiter Abschnitt"},
                .authors = "Anna Beispiel/Bernd M\xC3\xBCller"})
      .endSubSection()
      .article({.title = "Titel zwei", .authors = "Carla Probe"})
      .article({.title = "Anhang", .topLevel = true});
  EXPECT_EQ(testkit::contentsFile(m),
            "|OKGL 3/2005\r\n|OAdvent\r\n|QErster Sonntag\r\n|TTitel eins\r\n"
            "|UErster Abschnitt\r\n|UZweiter Abschnitt\r\n|AAnna Beispiel/Bernd M\xFCller\r\n"
            "|-\r\n|TTitel zwei\r\n|ACarla Probe\r\n|CAnhang\r\n");

  // A CD volume has no issue line: its first entry is line 1; an override
  // replaces line 1 (a family text behind a blank makes it a CD volume).
  auto cd = testkit::cdVolume(1, 1, 0, "Wege", "Advent");
  cd.section("Einf\xC3\xBChrung").article({.title = "Wege zum Gebet"});
  EXPECT_EQ(testkit::contentsFile(cd), "|OEinf\xFChrung\r\n|TWege zum Gebet\r\n");
  auto odd = testkit::periodicalIssue(Family::Kalvoriten, 2, 3, 2005);
  odd.firstContentsLine = "|O KGL 3/2005";
  EXPECT_EQ(testkit::contentsFile(odd), "|O KGL 3/2005\r\n");
  EXPECT_EQ(testkit::contentsFile(testkit::cdVolume(3, 1, 1, "Leer", "Leer")), "");
}

TEST(ModuleWriter, ArticlesAreStoredInCodePage1252WithCrLfAndCountedInTextCbs) {
  auto m = testkit::periodicalIssue(Family::Morovelle, 7, 12, 2004);
  m.article({.title = "Gr\xC3\xBC\xC3\x9F"
                      "e",
             .text = "|U 1Gr\xC3\xBC\xC3\x9F"
                     "e\n|N\xE2\x80\x9E"
                     "Ja\xE2\x80\x9C\r\nx"});
  m.article({.title = "Zwei", .text = "|NZwei\n"});
  m.substitution = testkit::Substitution::Identity;
  testkit::TempDir root;
  const std::string folder = testkit::writeModule(root.path(), m);

  const std::string first =
      "|U 1Gr\xFC\xDF"
      "e\r\n|N\x84Ja\x93\r\nx";
  EXPECT_EQ(testkit::readFile(folder + "/book.tqx"), first + "|NZwei\r\n");
  // N = 3 words follow: the two articles' offsets and the end.
  const std::string sp = testkit::readFile(folder + "/Sp.tqx");
  ASSERT_EQ(sp.size(), 16u);
  EXPECT_EQ(sp[0], 3);
  EXPECT_EQ(static_cast<size_t>(static_cast<unsigned char>(sp[8])), first.size());
  EXPECT_EQ(testkit::readFile(folder + "/text.cbs"), "2\r\nMrO 12/2004\r\n");
  EXPECT_EQ(testkit::readFile(folder + "/data.cbs"), "-1\r\n");
}

TEST(ModuleWriter, PicturesOfKalvoritenIssuesGoToTheSharedFolder) {
  testkit::TempDir root;
  auto kgl3 = testkit::periodicalIssue(Family::Kalvoriten, 0, 3, 2005);
  kgl3.picture({.code = "k1", .description = "Kerze am Altar"});
  auto kgl4 = testkit::periodicalIssue(Family::Kalvoriten, 1, 4, 2005);
  kgl4.picture({.code = "k2", .description = "Adventskranz"});
  auto mro = testkit::periodicalIssue(Family::Morovelle, 2, 1, 2008);
  mro.picture({.code = "m1",
               .description = "Br\xC3\xBC"
                              "cke"});
  for (const auto* m : {&kgl3, &kgl4, &mro}) testkit::writeModule(root.path(), *m);

  // One catalogue for all Kalvoriten issues, one per other module.
  EXPECT_EQ(testkit::readFile(root.file("xrk/pic.cbs")),
            "k1 Kerze am Altar\r\nk2 Adventskranz\r\n");
  EXPECT_EQ(testkit::readFile(root.file("b2/pic.cbs")),
            "m1 Br\xFC"
            "cke\r\n");
  for (const char* f : {"xrk/k1.jpg", "xrk/pk1.jpg", "xrk/k2.jpg", "b2/m1.jpg", "b2/pm1.jpg"})
    EXPECT_TRUE(std::filesystem::is_regular_file(root.file(f))) << f;
  EXPECT_FALSE(std::filesystem::exists(root.file("b0/pic.cbs")));
  // The module pictures named by the description files lie in the root.
  for (const char* f : {"kgl2.bmp", "mro7.bmp"})
    EXPECT_TRUE(std::filesystem::is_regular_file(root.file(f))) << f;
}

TEST(ModuleWriter, SharedFilesOfOlderIssuesAndReadingYears) {
  testkit::TempDir root;
  auto mro = testkit::periodicalIssue(Family::Morovelle, 3, 12, 2004);
  mro.article({.title = "Advent"}).article({.title = "Weihnachten"});
  mro.readingYears = {{"Advent", "1"}, {"Weihnachten", "123"}};
  testkit::writeModule(root.path(), mro);
  testkit::writeModule(root.path(), testkit::periodicalIssue(Family::Kalvoriten, 4, 3, 2005));
  testkit::writeModule(root.path(), testkit::periodicalIssue(Family::Kalvoriten, 5, 1, 2007));

  const std::string years = "|TAdvent\r\n|K1\r\n|TWeihnachten\r\n|K123\r\n";
  EXPECT_EQ(testkit::readFile(root.file("b3/ljinfo.cbs")), years);
  EXPECT_EQ(testkit::readFile(root.file("xrk/ljinfo12_2004.cbs")), years);
  // Issues before 2007 have the contributor page that start-up copies over
  // their own, named after the label.
  EXPECT_EQ(testkit::readFile(root.file("xrk/mro_cnt/MrO_12_2004.rtf")),
            testkit::readFile(root.file("b3/com_mit.rtf")));
  EXPECT_TRUE(std::filesystem::is_regular_file(root.file("xrk/kgl_cnt/KGL_3_2005.rtf")));
  EXPECT_FALSE(std::filesystem::exists(root.file("xrk/kgl_cnt/KGL_1_2007.rtf")));
}

TEST(ModuleWriter, RtfPagesEscapeTextAndMarkLinksBlueAndUnderlined) {
  const std::string rtf =
      testkit::rtfDocument({{{"M\xC3\xBCller {x} \\ "}, {"Anna", true}}, {{"Ende"}}});
  EXPECT_EQ(
      rtf,
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
      "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
      "\\pard\\plain\\f0\\fs20\\cf1 M\\'fcller \\{x\\} \\\\ \\cf2\\ul Anna\\ulnone\\cf1 \\par\r\n"
      "Ende\\par\r\n}");
}

}  // namespace
