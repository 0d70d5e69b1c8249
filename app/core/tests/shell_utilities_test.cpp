#include "core/file_api.h"
#include "core/help.h"
#include "core/import_information.h"
#include "core/ini_dec.h"
#include "core/mod_browse_for_folder.h"
#include "core/tests/core_fixture.h"
#include "core/url_launch.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

TEST(ReadIniSetting, TrimsBlanksButComparesNothing) {
  CoreFixture f;
  f.state.UserPath = f.q(f.dir.path() + "/");
  EXPECT_EQ(
      core::INIDec::ReadIniSetting(f.state, QStringLiteral("system"), QStringLiteral("printer")),
      QString());  // no zh.ini
  testkit::writeFile(f.dir.file("zh.ini"), "[system]\r\nprinter=\" color \"\r\n");
  EXPECT_EQ(
      core::INIDec::ReadIniSetting(f.state, QStringLiteral("system"), QStringLiteral("printer")),
      QStringLiteral("color"));
  testkit::writeFile(f.dir.file("zh.ini"), "[system]\r\nprinter=Color\r\n");
  EXPECT_EQ(
      core::INIDec::ReadIniSetting(f.state, QStringLiteral("system"), QStringLiteral("printer")),
      QStringLiteral("Color"));
  EXPECT_TRUE(core::INIDec::WinIniPath().endsWith(QStringLiteral("/win.ini")));
}

TEST(CopyFileChecked, ReplacesTheTargetOrTellsTheUser) {
  CoreFixture f;
  testkit::writeFile(f.dir.file("quelle.cbs"), "neu\r\n");
  testkit::writeFile(f.dir.file("ziel.cbs"), "alt\r\n");
  core::FileAPI::CopyFileChecked(f.state, f.q(f.dir.file("quelle.cbs")),
                                 f.q(f.dir.file("ziel.cbs")));
  EXPECT_EQ(testkit::readFile(f.dir.file("ziel.cbs")), "neu\r\n");
  EXPECT_TRUE(f.dialogs.asked().empty());

  core::FileAPI::CopyFileChecked(f.state, f.q(f.dir.file("fehlt.cbs")),
                                 f.q(f.dir.file("ziel.cbs")));
  EXPECT_EQ(testkit::readFile(f.dir.file("ziel.cbs")), "neu\r\n");
  EXPECT_EQ(f.dialogs.messages(),
            QStringList{QStringLiteral("Fehler|Fehler beim Generieren der Datensätze.")});
  EXPECT_EQ(f.dialogs.asked()[0].icon, platform::MessageIcon::Critical);
}

TEST(ShortPathName, IsThePathItself) {
  for (const char* path : {"", "ab", "/opt/KQ Corvana/vostikon/bin", "/gibt/es/nicht.exe"})
    EXPECT_EQ(core::FileAPI::ShortPathName(QString::fromUtf8(path)), QString::fromUtf8(path));
}

TEST(BrowseForFolder, GivesTheRootWithItsSlashAndOtherFoldersWithout) {
  CoreFixture f;
  f.dialogs.answerFolder(QStringLiteral("/"));
  f.dialogs.answerFolder(QStringLiteral("/home/anna/Export/"));
  f.dialogs.cancel(platform::ScriptedDialogs::Kind::Folder);
  EXPECT_EQ(
      core::modBrowseForFolder::BrowseForFolder(f.state, nullptr, QStringLiteral("Pfad wählen...")),
      QStringLiteral("/"));
  EXPECT_EQ(
      core::modBrowseForFolder::BrowseForFolder(f.state, nullptr, QStringLiteral("Pfad wählen...")),
      QStringLiteral("/home/anna/Export"));
  EXPECT_EQ(
      core::modBrowseForFolder::BrowseForFolder(f.state, nullptr, QStringLiteral("Vostikon ...")),
      QString());
  EXPECT_TRUE(f.dialogs.problems().isEmpty());
  EXPECT_EQ(f.dialogs.asked()[2].title, QStringLiteral("Vostikon ..."));
}

TEST(OpenURL, HandsTheTargetOnAndSaysWhenNothingOpensIt) {
  CoreFixture f;
  EXPECT_TRUE(core::URL_Launch::OpenURL(f.state, QStringLiteral("https://example.org/a")));
  EXPECT_FALSE(core::URL_Launch::OpenURL(f.state, QString()));
  EXPECT_TRUE(f.dialogs.asked().empty());
  f.launcher.setSucceeds(false);
  EXPECT_FALSE(core::URL_Launch::OpenURL(f.state, QStringLiteral("https://example.org/corvana")));
  EXPECT_FALSE(core::URL_Launch::OpenURL(f.state, f.q(f.program + "/info.pdf")));
  ASSERT_EQ(f.launcher.calls().size(), 3u);
  EXPECT_EQ(f.launcher.calls()[1].target, QStringLiteral("https://example.org/corvana"));
  ASSERT_EQ(f.dialogs.asked().size(), 2u);
  EXPECT_TRUE(f.dialogs.asked()[0].text.contains(QStringLiteral("https://example.org/corvana")));
  EXPECT_TRUE(f.dialogs.asked()[0].text.contains(QStringLiteral("Webbrowser")));
  EXPECT_TRUE(f.dialogs.asked()[1].text.contains(QStringLiteral("info.pdf")));
  EXPECT_EQ(f.dialogs.asked()[1].icon, platform::MessageIcon::Exclamation);
}

TEST(ShowHelp, StartsTheViewerWithTheHelpFileAsOneArgument) {
  CoreFixture f;
  f.state.HelpFilePath = f.q(f.program + "/KQ_Corvana.chm");  // the folder has a blank
  testkit::writeFile(f.program + "/KQ_Corvana.chm", "ITSF");
  ASSERT_TRUE(core::HELP::ShowHelp(f.state, QStringLiteral("/usr/bin/xchm")));
  ASSERT_TRUE(core::HELP::ShowHelp(f.state, QString()));  // no viewer: the registered program
  ASSERT_EQ(f.launcher.calls().size(), 2u);
  EXPECT_TRUE(f.launcher.calls()[0].isProgram);
  EXPECT_EQ(f.launcher.calls()[0].target, QStringLiteral("/usr/bin/xchm"));
  EXPECT_EQ(f.launcher.calls()[0].arguments, QStringList{f.state.HelpFilePath});
  EXPECT_FALSE(f.launcher.calls()[1].isProgram);
  EXPECT_EQ(f.launcher.calls()[1].target, f.state.HelpFilePath);

  f.launcher.setSucceeds(false);
  const core::Outcome failed = core::HELP::ShowHelp(f.state, QStringLiteral("/usr/bin/xchm"));
  EXPECT_FALSE(failed);
  EXPECT_TRUE(failed.error.contains(QStringLiteral("KQ_Corvana.chm")));
}

TEST(ResetModuleRegistry, WritesTheOneLineAndDeletesTheGroupLists) {
  const struct {
    std::vector<const char*> folders;
    const char* line;
  } cases[] = {
      {{"b0", "b1", "b2", "b3", "b4"}, "NULL|NULL.bmp|b4|NULL|NULL|\r\n"},
      {{}, "NULL|NULL.bmp|b-1|NULL|NULL|\r\n"},
      {{"b1", "b2"}, "NULL|NULL.bmp|b-1|NULL|NULL|\r\n"},
      {{"b0", "b1", "b3"}, "NULL|NULL.bmp|b1|NULL|NULL|\r\n"},  // the run stops at the gap
  };
  for (const auto& c : cases) {
    testkit::TempDir root;
    for (const char* folder : c.folders) fs::create_directories(root.file(folder));
    testkit::writeFile(root.file("b9"), "eine Datei, kein Modulordner");
    testkit::writeFile(root.file("cbs.dat"), "mro1#Morovelle 2004|mro3.bmp|b3|x|y|z|\r\nalt|\r\n");
    for (const char* list :
         {"kgl1.dat", "kgl6.dat", "mro1.dat", "mro8.dat", "mro9.dat", "kgl7.dat"})
      testkit::writeFile(root.file(list), "b3\r\n");

    EXPECT_TRUE(core::ImportInformation::ResetModuleRegistry(CoreFixture::q(root.path())));
    EXPECT_EQ(testkit::readFile(root.file("cbs.dat")), c.line);
    for (const char* gone : {"kgl1.dat", "kgl6.dat", "mro1.dat", "mro8.dat"})
      EXPECT_FALSE(fs::exists(root.file(gone))) << gone;
    for (const char* kept : {"mro9.dat", "kgl7.dat"})
      EXPECT_TRUE(fs::exists(root.file(kept))) << kept;
  }
}

TEST(GetLastModuleFolder, IsEmptyWhenEveryFolderUpTo1024Exists) {
  testkit::TempDir root;
  for (int i = 0; i <= 1024; ++i) fs::create_directory(root.file("b" + std::to_string(i)));
  EXPECT_EQ(core::ImportInformation::GetLastModuleFolder(CoreFixture::q(root.path())), QString());
  fs::remove(root.file("b1024"));
  EXPECT_EQ(core::ImportInformation::GetLastModuleFolder(CoreFixture::q(root.path() + "/")),
            QStringLiteral("b1023"));
}

}  // namespace
