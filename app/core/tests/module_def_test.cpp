#include <gtest/gtest.h>

#include <filesystem>

#include "core/global_fe_functions.h"
#include "core/module_def.h"
#include "testkit/registry_files.h"
#include "testkit/temp_dir.h"

namespace {

using core::Module_Def;
using core::ModuleRow;

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// A content root with module folders written byte by byte.
class ContentRoot {
 public:
  QString path() const { return QString::fromStdString(dir_.path()); }
  std::string file(const std::string& name) const { return dir_.file(name); }
  void write(const std::string& name, std::string_view bytes) const {
    testkit::writeFile(dir_.file(name), bytes);
  }
  void issue(const std::string& folder, const std::string& line1) const {
    write(folder + "/inhalt.cbs", line1 + "\r\n|OAdvent\r\n|TEins\r\n|AAnna Beispiel\r\n");
  }
  // A CD volume whose information page names `title`.
  void cdVolume(const std::string& folder, const std::string& title) const {
    write(folder + "/inhalt.cbs", "|OKirchenjahr\r\n|TEins\r\n");
    write(folder + "/info.rtf", testkit::infoRtf("Band: " + title));
  }
  void cdVolume(const std::string& folder, int cd, int volume) const {
    write(folder + "/inhalt.cbs", "|OKirchenjahr\r\n|TEins\r\n");
    write(folder + "/info.rtf", testkit::cdVolumeInfoRtf(cd, volume));
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir_.file(name)); }

 private:
  testkit::TempDir dir_;
};

std::vector<QString> column(const core::ModuleTable& table, ModuleRow::Column c) {
  std::vector<QString> out;
  for (int r = 0; r < table.size(); ++r) out.push_back(table.rowAt(r)->columns[c]);
  return out;
}

TEST(ModuleScan, MixedModulesSortByGroupThenLabelText) {
  ContentRoot root;
  root.cdVolume("b0", 1, 0);
  root.issue("b1", "|OKGL 3/2005");
  root.issue("b2", "|OKGL 10/2005");
  root.issue("b3", "|OTiS 1/2009");
  root.issue("b4", "|OMrO 12/2004");
  root.issue("b5", "|OMrO 1/2008");
  root.cdVolume("b6", "Trauung und Ehejubiläum");
  root.issue("b7", "|Okgl 4/2006");                // lower case: still KGL
  root.issue("b8", "|O KGL 3/2005");               // a blank: a CD volume no catalogue row names
  root.write("b9/config.tqx", "Ohne Inhalt\r\n");  // no table of contents: no module

  Module_Def def(root.path());
  const auto report = def.ScanModules();
  EXPECT_EQ(report.modules, 9);
  EXPECT_EQ(report.descriptionsNotWritten, 0);
  EXPECT_TRUE(report.tableFullMessage().isEmpty());
  const core::ModuleTable& table = def.moduleTable();
  ASSERT_EQ(table.ModuleLastRow(), 8);
  EXPECT_EQ(
      column(table, ModuleRow::SortKey),
      (std::vector<QString>{" ~ ", q("CD-ROM »Zirbelhof« Liturgie 1 ~ Advent und Weihnachten"),
                            q("CD-ROM »Zirbelhof« Liturgie 2 ~ Trauung und Ehejubiläum"),
                            "Der Tisander 2009 ~ TiS 1/2009", "Kalvoriten 2005 ~ KGL 10/2005",
                            "Kalvoriten 2005 ~ KGL 3/2005", "Kalvoriten 2006 ~ kgl 4/2006",
                            "Morovelle 2004 ~ MrO 12/2004", "Morovelle 2008 ~ MrO 1/2008"}));
  EXPECT_EQ(column(table, ModuleRow::Folder),
            (std::vector<QString>{"b8", "b0", "b6", "b3", "b2", "b1", "b7", "b4", "b5"}));
  const ModuleRow& kgl = *table.rowAt(5);
  EXPECT_EQ(kgl.columns,
            (std::array<QString, 8>{"Kalvoriten 2005 ~ KGL 3/2005", "KGL 3/2005", "kgl2.bmp", "b1",
                                    "Kalvoriten", "Kalvoriten 2005", "mro_o", "kgl305"}));

  const core::FamilyFound& f = def.familyFound();
  EXPECT_TRUE(f.KGLFound && f.TiSFound && f.MrOFound && f.CDFound);
  EXPECT_EQ(f.KGLCount, 3);
  EXPECT_EQ(f.TiSCount, 1);
  EXPECT_EQ(f.MrOCount, 2);
  EXPECT_EQ(f.CDCount, 3);
  EXPECT_TRUE(def.ModulesChanged());
  EXPECT_TRUE(root.exists("b1/config.tqx"));
  EXPECT_FALSE(root.exists("b9/inhalt.cbs"));

  EXPECT_EQ(table.FindModuleByLabel("KGL 3/2005"), 5);
  EXPECT_EQ(table.FindModuleByLabel(""), 0);
  EXPECT_EQ(table.FindModuleByLabel("kgl 3/2005"), std::nullopt);
  EXPECT_EQ(table.FindModuleByFolder("b8"), 0);
  EXPECT_EQ(table.FindModuleByFolder("b9"), std::nullopt);
  EXPECT_EQ(def.GetModulePath(5), root.path() + "/b1/");
  EXPECT_EQ(table.GetModuleLabel(8), "MrO 1/2008");
}

TEST(ModuleScan, NothingInstalled) {
  ContentRoot root;
  root.write("xrk/kgl_cnt/KGL_3_2005.rtf", "{\\rtf1 x}");
  root.write("b0", "eine Datei, kein Ordner");
  for (const QString& path : {root.path(), root.path() + "/fehlt"}) {
    Module_Def def(path);
    EXPECT_EQ(def.ScanModules().modules, 0);
    EXPECT_EQ(def.moduleTable().ModuleLastRow(), -1);
    const core::FamilyFound& f = def.familyFound();
    EXPECT_FALSE(f.KGLFound || f.TiSFound || f.MrOFound || f.CDFound);
    EXPECT_EQ(f.KGLCount + f.TiSCount + f.MrOCount + f.CDCount, 0);
    EXPECT_EQ(def.moduleTable().FindModuleByFolder(""), std::nullopt);
    EXPECT_EQ(def.GetModulePath(0), std::nullopt);
    EXPECT_FALSE(def.ModulesChanged());
  }
}

TEST(ModuleScan, ExistingDescriptionsAreKeptButNeverLendAnotherFolder) {
  ContentRoot root;
  root.issue("b0", "|OKGL 3/2005");
  root.write("b0/config.tqx",
             "Eigener Titel\r\neigen.bmp\r\nb0\r\nEigen\r\nA Gruppe\r\nmro_o\r\nk\r\n");
  root.issue("b1", "|OKGL 4/2005");  // copied from another module and pointing outside
  root.write("b1/config.tqx", "Kopie\r\nx.bmp\r\n../../etc\r\nP\r\nB Gruppe\r\nmro_o\r\nk\r\n");
  root.issue("b2", "|OKGL 5/2005");  // short: no folder line, nothing else
  root.write("b2/Config.TQX", "Kurz\r\n");
  const std::string before = testkit::readFile(root.file("b0/config.tqx"));

  Module_Def def(root.path());
  def.ScanModules();
  const core::ModuleTable& table = def.moduleTable();
  ASSERT_EQ(table.size(), 3);
  EXPECT_EQ(column(table, ModuleRow::Label),
            (std::vector<QString>{"Kurz", "Eigener Titel", "Kopie"}));
  EXPECT_EQ(column(table, ModuleRow::Folder), (std::vector<QString>{"b2", "b0", "b1"}));
  EXPECT_EQ(column(table, ModuleRow::Picture), (std::vector<QString>{"", "eigen.bmp", "x.bmp"}));
  EXPECT_EQ(def.GetModulePath(2), root.path() + "/b1/");
  EXPECT_EQ(testkit::readFile(root.file("b0/config.tqx")), before);
  EXPECT_FALSE(root.exists("b2/config.tqx"));  // the short file is used, not rebuilt
  EXPECT_FALSE(def.ModulesChanged());
}

TEST(ModuleScan, AModuleWhoseDescriptionCannotBeWrittenKeepsItsRow) {
  ContentRoot root;
  root.issue("b0", "|OTiS 1/2009");
  std::filesystem::create_directories(root.file("b0/config.tqx"));  // in the way of the file
  root.issue("b1", "|OMrO 12/2004");

  Module_Def def(root.path());
  const auto report = def.ScanModules();
  EXPECT_EQ(report.descriptionsNotWritten, 1);
  ASSERT_EQ(def.moduleTable().size(), 2);
  EXPECT_EQ(def.moduleTable().rowAt(0)->columns,
            (std::array<QString, 8>{"Der Tisander 2009 ~ TiS 1/2009", "TiS 1/2009", "tis2.bmp",
                                    "b0", "Der Tisander", "Der Tisander 2009", "mro_r", "tis109"}));
  EXPECT_EQ(def.moduleTable().rowAt(1)->label(), "MrO 12/2004");
}

TEST(ModuleScan, TheProbeLooksWithoutWriting) {
  ContentRoot root;
  root.issue("b0", "|OTiS 1/2009");
  Module_Def def(root.path());
  def.setWriteDescriptionFiles(false);
  def.ScanModules();
  EXPECT_EQ(def.moduleTable().rowAt(0)->label(), "TiS 1/2009");
  EXPECT_FALSE(root.exists("b0/config.tqx"));
  EXPECT_FALSE(def.ModulesChanged());
}

TEST(ModuleScan, FoldersInNumberOrderAndOnlyModuleFolders) {
  ContentRoot root;
  // Two volumes without catalogue match share the empty key: number order decides.
  root.cdVolume("b10", "nichts");
  root.cdVolume("b2", "nichts");
  for (const char* odd : {"b01", "B3", "b4x", "b", "c5"}) root.cdVolume(odd, "nichts");

  Module_Def def(root.path());
  def.ScanModules();
  EXPECT_EQ(column(def.moduleTable(), ModuleRow::Folder), (std::vector<QString>{"b2", "b10"}));
}

TEST(ModuleScan, RescanAfterRemovalForgetsTheFamily) {
  ContentRoot root;
  root.issue("b0", "|OKGL 3/2005");
  root.cdVolume("b1", "Taufe und Firmung");
  Module_Def def(root.path());
  def.ScanModules();
  EXPECT_TRUE(def.familyFound().CDFound);
  std::filesystem::remove_all(root.file("b1"));
  def.ScanModules();
  EXPECT_FALSE(def.familyFound().CDFound);
  EXPECT_EQ(def.familyFound().CDCount, 0);
  EXPECT_TRUE(def.familyFound().KGLFound);
  EXPECT_EQ(def.moduleTable().ModuleLastRow(), 0);
  EXPECT_EQ(def.GetModulePath(1), std::nullopt);  // no longer in use
}

TEST(ModuleScan, TableBoundIsCheckedBeforeAnyWrite) {
  ContentRoot root;
  for (int i = 0; i < 303; ++i) {
    const std::string folder = "b" + std::to_string(i);
    root.issue(folder, "|OKGL 1/2005");
    if (i < 301) root.write(folder + "/config.tqx", "M\r\n\r\n" + folder + "\r\n\r\n\r\n\r\n\r\n");
  }
  Module_Def def(root.path());
  const auto report = def.ScanModules();
  EXPECT_EQ(report.modules, 301);
  EXPECT_EQ(report.foldersBeyondTable, 2);
  EXPECT_EQ(report.tableFullMessage(),
            q("Es sind mehr Module installiert, als das Programm verwalten kann (höchstens 301). "
              "2 Modulordner wurden nicht aufgenommen."));
  EXPECT_EQ(def.moduleTable().ModuleLastRow(), 300);
  EXPECT_EQ(def.familyFound().KGLCount, 301);
  EXPECT_FALSE(root.exists("b301/config.tqx"));
  EXPECT_FALSE(def.moduleTable().FindModuleByFolder("b302"));
  EXPECT_FALSE(def.ModulesChanged());
}

// Book list, groups and text information.
class InitModulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.issue("b0", "|OKGL 3/2005");
    root.write("b0/text.cbs", "2\r\nKGL 3/2005\r\n");
    root.issue("b3", "|OMrO 12/2004");
    root.write("b3/text.cbs", "7\r\n");
  }
  ContentRoot root;
};

TEST_F(InitModulesTest, TheBookListOfEveryStart) {
  root.write("cbs.dat", "NULL|NULL.bmp|b0|NULL|NULL|\r\n");
  Module_Def def(root.path());
  const auto result = def.InitModules();
  EXPECT_TRUE(result.completed);
  EXPECT_EQ(result.toolStates(),
            (std::vector<std::pair<QString, bool>>{{"MenuOverviewShortCuts", true},
                                                   {"OverviewBIB", true},
                                                   {"OV_TS", false},
                                                   {"OverviewSW", true}}));
  const core::BookRegistry& reg = def.bookRegistry();
  ASSERT_EQ(reg.BookRegistryCount(), 1);
  EXPECT_EQ(reg.rows[0], (core::BookRegistry::Row{"NULL", "NULL.bmp", "b0", "NULL", "NULL", ""}));
  EXPECT_EQ(reg.BookTextInfo[0], (core::BookRegistry::TextInfo{"2", "KGL 3/2005"}));
  EXPECT_EQ(core::MrOFunctions::CountFolderLists(def.bookRegistry()), 0);
  EXPECT_EQ(def.bookRegistry().GroupFolderCount, "0");
  EXPECT_EQ(def.moduleTable().size(), 2);
}

TEST_F(InitModulesTest, GroupsFillFolderListsAndARerunStartsAfresh) {
  testkit::writeBookList(
      root.file(""),
      {testkit::bookListLine({"Morovelle 2004", "mro3.bmp", "b3", "x", "y", "z"}, "mro1"),
       "mro2#Kurz|k.bmp|b0|x"});
  testkit::writeGroupFile(root.file(""), "mro1", {"b3", "b4", "b5"});
  testkit::writeGroupFile(root.file(""), "mro2", {"b7"});
  std::vector<QString> installed;
  Module_Def def(root.path());
  def.setLjInfoInstaller([&](const QString& folder) { installed.push_back(folder); });
  auto result = def.InitModules();
  EXPECT_TRUE(result.completed);
  EXPECT_FALSE(result.MenuOverviewShortCuts);
  const core::BookRegistry& reg = def.bookRegistry();
  ASSERT_EQ(reg.BookRegistryCount(), 2);
  EXPECT_EQ(reg.rows[0],
            (core::BookRegistry::Row{"Morovelle 2004", "mro3.bmp", "b3", "x", "y", "z"}));
  EXPECT_EQ(reg.rows[1], (core::BookRegistry::Row{"Kurz", "k.bmp", "b0", "", "", ""}));
  EXPECT_EQ(reg.GroupFolderLists[1], (core::BookRegistry::FolderList{"b3", "b4", "b5"}));
  EXPECT_EQ(reg.GroupFolderLists[2][0], "b7");
  EXPECT_EQ(core::MrOFunctions::CountFolderLists(def.bookRegistry()), 2);
  EXPECT_EQ(installed.size(), 4u);
  EXPECT_EQ(installed.front(), root.path() + "/b3/");
  EXPECT_EQ(core::GlobalFEFunctions::RegistryModuleNo(reg, "Morovelle 2004"), 3);

  // After a module removal the book list names one book; nothing of the
  // first run stays behind.
  root.write("cbs.dat", "NULL|NULL.bmp|b0|NULL|NULL|\r\n");
  result = def.InitModules();
  EXPECT_TRUE(result.completed);
  EXPECT_EQ(def.bookRegistry().BookRegistryCount(), 1);
  EXPECT_EQ(def.bookRegistry().BookTextInfo.size(), 1u);
  EXPECT_EQ(core::MrOFunctions::CountFolderLists(def.bookRegistry()), 0);
  EXPECT_TRUE(def.bookRegistry().GroupFolderLists[1][0].isEmpty());
}

TEST_F(InitModulesTest, TablesEndAtTheirBounds) {
  std::string list;
  for (int i = 0; i < 12; ++i) list += "g" + std::to_string(i) + "#Gruppe|p.bmp|b0|\r\n";
  for (int i = 0; i < 100; ++i) list += "Buch|p.bmp|b0|\r\n";
  root.write("cbs.dat", list);
  std::string group;
  for (int i = 0; i < 12; ++i) group += "b" + std::to_string(i) + "\r\n";
  for (int i = 0; i < 12; ++i) root.write("g" + std::to_string(i) + ".dat", group);

  Module_Def def(root.path());
  EXPECT_TRUE(def.InitModules().completed);
  const core::BookRegistry& reg = def.bookRegistry();
  EXPECT_EQ(reg.BookRegistryCount(), 101);
  EXPECT_EQ(reg.GroupFolderLists[10][9], "b9");  // ten lists of ten folders, list 0 unused
  EXPECT_TRUE(reg.GroupFolderLists[0][0].isEmpty());
  EXPECT_EQ(core::MrOFunctions::CountFolderLists(def.bookRegistry()), 90);
}

TEST_F(InitModulesTest, FailuresEndTheStep) {
  {
    Module_Def def(root.path());  // no book list
    const auto result = def.InitModules();
    EXPECT_FALSE(result.completed);
    EXPECT_TRUE(result.OverviewBIB);  // the tool states are set before
    EXPECT_EQ(def.bookRegistry().BookRegistryCount(), 0);
    EXPECT_EQ(def.moduleTable().size(), 2);
  }
  {
    root.write("cbs.dat", "Buch|p.bmp|b0|\r\nfehlt#Gruppe|p.bmp|b3|\r\n");
    Module_Def def(root.path());
    EXPECT_FALSE(def.InitModules().completed);  // group file missing
    EXPECT_EQ(def.bookRegistry().BookRegistryCount(), 1);
    EXPECT_TRUE(def.bookRegistry().BookTextInfo.empty());
  }
  for (const char* list : {"NULL|NULL.bmp|b-1|NULL|NULL|\r\n", "Buch|p.bmp|../b0|\r\n",
                           "../b0#Gruppe|p.bmp|b0|\r\n"}) {
    root.write("cbs.dat", list);
    Module_Def def(root.path());
    EXPECT_FALSE(def.InitModules().completed) << list;
  }
}

TEST(TitlePosition, CountsEveryArticleLine) {
  ContentRoot root;
  root.write("b0/inhalt.cbs",
             "|OKGL 3/2005\r\n|TErster\r\n|CZweiter\r\n|OTeil\r\n|TDritter\r\n|TVierter \r\n"
             "|TDritter\r\n|AAutor\r\n");
  Module_Def def(root.path());
  def.ScanModules();
  const auto pos = [&](const char* title, int row = 0) {
    return core::MrOFunctions::TitlePosition(def.contentPath(), def.moduleTable(), q(title), row);
  };
  EXPECT_EQ(pos("Erster"), 1);
  EXPECT_EQ(pos("Zweiter"), 2);  // a "|C" line is an article too
  EXPECT_EQ(pos("Dritter"), 5);  // the last equal line wins
  EXPECT_EQ(pos("Vierter"), 0);  // the file's trailing blank counts
  EXPECT_EQ(pos("Vierter "), 4);
  EXPECT_EQ(pos("erster"), 0);
  EXPECT_EQ(pos("Erster", 1), 0);  // row not in use
}

TEST(ContributorPages, OlderIssuesGetThePageOfTheSharedFolder) {
  ContentRoot root;
  const struct {
    const char* folder;
    const char* line1;
  } issues[] = {{"b0", "|OKGL 3/2005"},
                {"b1", "|OMrO 12/2006"},
                {"b2", "|OKGL 1/2007"},
                {"b3", "|OKGL 4/2005"},
                {"b4", "|OTiS 1/2005"}};
  for (const auto& issue : issues) {
    root.issue(issue.folder, issue.line1);
    root.write(std::string(issue.folder) + "/com_mit.rtf", "eigen");
  }
  root.issue("b5", "|OKGL 6/2005");  // its description names no year
  root.write("b5/config.tqx", "KGL ohne/Jahr\r\n\r\nb5\r\n\r\n\r\n\r\n\r\n");
  root.write("b5/com_mit.rtf", "eigen");
  root.write("xrk/kgl_cnt/KGL_3_2005.rtf", "neu kgl");
  root.write("xrk/mro_cnt/mro_12_2006.RTF", "neu mro");
  root.write("xrk/kgl_cnt/KGL_1_2007.rtf", "neu 2007");
  root.write("xrk/kgl_cnt/KGL_ohne_Jahr.rtf", "neu ohne");
  root.write("xrk/kgl_cnt/TiS_1_2005.rtf", "neu tis");

  Module_Def def(root.path());
  def.ScanModules();
  def.ReplaceContributorPages();
  EXPECT_EQ(testkit::readFile(root.file("b0/com_mit.rtf")), "neu kgl");
  EXPECT_EQ(testkit::readFile(root.file("b1/com_mit.rtf")), "neu mro");
  EXPECT_EQ(testkit::readFile(root.file("b2/com_mit.rtf")), "eigen");  // 2007 and later
  EXPECT_EQ(testkit::readFile(root.file("b3/com_mit.rtf")), "eigen");  // no source: kept
  EXPECT_EQ(testkit::readFile(root.file("b4/com_mit.rtf")), "eigen");  // not KGL or MrO
  EXPECT_EQ(testkit::readFile(root.file("b5/com_mit.rtf")), "eigen");  // no year
}

}  // namespace
