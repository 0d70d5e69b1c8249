#include "overview/contents_click.h"
#include "overview/module_def.h"
#include "overview/tests/overview_fixture.h"

#include "testkit/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using namespace overview;
using overview_fixture::Content;

const Content& content() {
  static const Content c;
  return c;
}

struct Shape {
  const char* key;
  const char* parent;  // "" top level
  const char* text;
  const char* image;
};

void expectShape(const core::ContentsTree& tree, const std::vector<Shape>& shapes) {
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.key);
    const int i = tree.find(QString::fromLatin1(s.key));
    ASSERT_GE(i, 0);
    const auto& n = tree.node(i);
    EXPECT_EQ(n.text, QString::fromUtf8(s.text));
    EXPECT_EQ(n.image, QLatin1String(s.image));
    EXPECT_EQ(n.parent < 0 ? QString() : tree.node(n.parent).key, QLatin1String(s.parent));
  }
}

// The texts of the author entries under an entry.
QStringList authorsUnder(const core::ContentsTree& tree, const char* key) {
  QStringList names;
  for (int c : tree.node(tree.find(QLatin1String(key))).children)
    if (tree.node(c).image == QLatin1String("n3")) names.append(tree.node(c).text);
  return names;
}

TEST(ContentsTrees, CdVolumeKeepsSectionsSubHeadingsAndTopLevelArticles) {
  const int cd = content().row("Wege durch den Advent");
  const LoadedContents c = Module_Def::GroupContents(content().root(), content().table(), cd);
  EXPECT_EQ(c.module, cd);
  // A single volume is captioned by its label.
  EXPECT_EQ(c.caption, QStringLiteral("Wege durch den Advent"));
  expectShape(c.tree, {{"k 1", "", "Rorate", "n0"},
                       {"n 2", "k 1", "Rorate im Kerzenschein", "n1"},
                       {"nn3", "n 2", "Ablauf", "n2"},
                       {"kq 5", "k 1", "Andachten", "n8"},
                       {"n 6", "kq 5", "Maria im Advent", "n1"},
                       // "|-" ends the sub-heading: back under the section
                       {"n 8", "k 1", "Umkehr zur Freude", "n1"},
                       // "|C" stands at the top level in the middle of a section
                       {"n 9", "", "Hinweise", "n1"},
                       {"k 10", "", "Nachklang", "n0"},
                       {"n 11", "k 10", "Stille", "n1"}});
  EXPECT_EQ(authorsUnder(c.tree, "n 2"), QStringList({"Emil Sander", "Franziska Lind"}));
  EXPECT_EQ(c.titles, QStringList({"b5", "Rorate im Kerzenschein", "Maria im Advent",
                                   "Umkehr zur Freude", "Hinweise", "Stille"}));
}

TEST(ContentsTrees, ANewHeadingEndsTheSubHeadingInBothLoaders) {
  // A sub-heading left open by its section: the next section's article
  // belongs to that section.
  auto cd = testkit::cdVolume(5, 1, 0, "Wege durch den Advent", "Advent und Weihnachten");
  cd.section("Rorate");
  cd.subSection("Andachten");
  cd.article({.title = "Maria im Advent"});
  cd.section("Nachklang");
  cd.article({.title = "Stille"});
  const Content single({cd});
  const int row = single.row("Wege durch den Advent");
  const std::vector<Shape> shape = {{"k 1", "", "Rorate", "n0"},
                                    {"kq 2", "k 1", "Andachten", "n8"},
                                    {"n 3", "kq 2", "Maria im Advent", "n1"},
                                    {"k 4", "", "Nachklang", "n0"},
                                    {"n 5", "k 4", "Stille", "n1"}};
  {
    SCOPED_TRACE("overview tree");
    expectShape(Module_Def::GroupContents(single.root(), single.table(), row).tree, shape);
  }
  {
    SCOPED_TRACE("module tree");
    expectShape(Module_Def::ModuleContents(single.root(), single.table(), row, true).tree, shape);
  }
}

TEST(ContentsTrees, YearOfIssuesRunsLineNumbersOnAndKeepsAuthorLinesWhole) {
  const int mro3 = content().row("MrO 3/2004");
  const int mro10 = content().row("MrO 10/2004");
  const LoadedContents c = Module_Def::GroupContents(content().root(), content().table(), mro3);
  // The year's first issue in row order becomes the window's module.
  EXPECT_EQ(c.module, mro10);
  EXPECT_EQ(c.caption, QStringLiteral("Morovelle 2004"));
  expectShape(c.tree, {{"k 1", "", "MrO 10/2004", "n0"},
                       {"n 2", "k 1", "Weihnacht", "n1"},
                       {"k 6", "", "MrO 3/2004", "n0"},
                       {"n 7", "k 6", "Advent eins", "n1"},
                       {"nn10", "n 7", "Praxis", "n2"},
                       {"n 12", "k 6", "Advent zwei", "n1"}});
  EXPECT_EQ(authorsUnder(c.tree, "n 7"), QStringList({"Hanna Wessel/Bernd Muster"}));
  EXPECT_EQ(c.titles.front(), QStringLiteral("b0"));  // the folder of the last member
}

TEST(ContentsTrees, ExtendedTreeHoldsOneModuleOrThePrompt) {
  const int tis = content().row("TiS 1/2009");
  const LoadedContents c =
      Module_Def::ModuleContents(content().root(), content().table(), tis, true);
  EXPECT_EQ(c.module, tis);
  EXPECT_EQ(c.titles.front(), QString::number(tis));
  EXPECT_TRUE(c.tree.node(c.tree.find(QStringLiteral("k 1"))).expanded);

  for (int row : {-1, 999}) {
    const LoadedContents none =
        Module_Def::ModuleContents(content().root(), content().table(), row, true);
    ASSERT_EQ(none.tree.size(), 1);
    EXPECT_EQ(none.tree.node(0).key, QStringLiteral("null"));
    EXPECT_EQ(none.tree.node(0).text,
              QStringLiteral("Bitte wählen Sie eine Ausgabe in der linken Spalte."));
    EXPECT_TRUE(none.tree.node(0).bold);
    EXPECT_EQ(none.module, -1);
  }
}

TEST(ContentsTrees, ModuleTreeGroupsModulesUnderTheirGroupTitles) {
  const core::ContentsTree tree = Module_Def::ModuleTree(content().table());
  const int lieder = content().row("Lieder und Psalmen im Gottesdienst");
  const int wege = content().row("Wege durch den Advent");
  const int first = std::min(lieder, wege);
  const QString groupKey = QStringLiteral("k%1").arg(first);
  const int group = tree.find(groupKey);
  ASSERT_GE(group, 0);
  EXPECT_EQ(tree.node(group).text, QStringLiteral("CD-ROM »Zirbelhof« Liturgie 1"));
  EXPECT_EQ(tree.node(group).image, QStringLiteral("zh_cd"));
  EXPECT_EQ(tree.node(group).children.size(), 2u);
  const auto& liederNode = tree.node(tree.find(QStringLiteral("config%1").arg(lieder)));
  EXPECT_EQ(liederNode.text, QStringLiteral("Lieder und Psalmen im G..."));  // 26 characters
  EXPECT_EQ(tree.node(liederNode.parent).key, groupKey);
  const int tis = content().row("TiS 1/2009");
  EXPECT_EQ(tree.node(tree.find(QStringLiteral("k%1").arg(tis))).image, QStringLiteral("mro_r"));
  EXPECT_EQ(tree.node(tree.find(QStringLiteral("config%1").arg(tis))).text,
            QStringLiteral("TiS 1/2009"));
  EXPECT_EQ(tree.topLevel().size(), 5u);  // CD 1, Tisander, Kalvoriten, two Morovelle years
}

TEST(ContentsTrees, ShortenTextCutsAtTheLengthItself) {
  EXPECT_EQ(Module_Def::ShortenText(QStringLiteral("abcdef"), 6), QStringLiteral("abc..."));
  EXPECT_EQ(Module_Def::ShortenText(QStringLiteral("abcde"), 6), QStringLiteral("abcde"));
  EXPECT_EQ(Module_Def::ShortenText(QString(42, u'x'), 42).size(), 42);
  EXPECT_EQ(Module_Def::ShortenText(QString(), 26), QString());
}

TEST(ContentsTrees, AddTreeNodesMakesOneEntryPerName) {
  struct Case {
    const char* text;
    const char* key;
    QStringList texts;
    QStringList keys;
  };
  const Case cases[] = {
      {"Anna", "", {"Anna"}, {""}},
      {"Anna", "k4b", {"Anna"}, {"k4b"}},
      {"Anna/Bernd", "", {"Anna", "Bernd"}, {"", ""}},
      {"Anna / Bernd", "k4b", {"Anna ", " Bernd"}, {"k4bi0", "k4bi1"}},
      {"Anna/", "", {"Anna", ""}, {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    core::ContentsTree tree;
    tree.addNode(QString(), QStringLiteral("n 1"), QStringLiteral("Titel"), QStringLiteral("n1"));
    Module_Def::AddTreeNodes(tree, QStringLiteral("n 1"), QString::fromUtf8(c.text),
                             QStringLiteral("n3"), QString::fromUtf8(c.key));
    QStringList texts, keys;
    for (int child : tree.node(0).children) {
      texts.append(tree.node(child).text);
      keys.append(tree.node(child).key);
      EXPECT_EQ(tree.node(child).image, QStringLiteral("n3"));
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(keys, c.keys);
  }
}

TEST(ContentsTrees, DamagedLinesNeitherCrashNorHangEntriesOnAnotherModule) {
  LoadedContents c;
  int line = 0;
  // Headings and authors before any article, a line with two article codes,
  // and a sub-heading before any section.
  Module_Def::ReadContentsLines(
      c, {"|UVorwort", "|AOhne Beitrag", "|QLose", "|TEins|CZwei", "|UKapitel", "|TZwei"}, 0, line,
      Module_Def::AuthorEntries::PerName, false);
  EXPECT_EQ(line, 6);
  EXPECT_FALSE(c.tree.node(c.tree.find(QStringLiteral("nn1"))).target.has_value());
  // One line is one article, whatever codes it holds.
  EXPECT_EQ(c.tree.node(c.tree.find(QStringLiteral("n 4"))).target, (core::EntryTarget{0, 1, 0}));
  EXPECT_EQ(c.tree.node(c.tree.find(QStringLiteral("nn5"))).target, (core::EntryTarget{0, 1, 1}));
  EXPECT_EQ(c.tree.node(c.tree.find(QStringLiteral("n 6"))).target, (core::EntryTarget{0, 2, 0}));
}

TEST(ContentsTrees, MoreThanTwoHundredArticlesAllStayOpenable) {
  LoadedContents c;
  QStringList lines{"|OAlles"};
  for (int i = 1; i <= 250; ++i) lines.append(QStringLiteral("|TBeitrag %1").arg(i));
  int line = 0;
  Module_Def::ReadContentsLines(c, lines, 3, line, Module_Def::AuthorEntries::PerName, false);
  EXPECT_EQ(c.titles.size(), 201);  // slot 0 and 200 titles
  EXPECT_EQ(c.tree.node(c.tree.find(QStringLiteral("n 251"))).target,
            (core::EntryTarget{3, 250, 0}));
}

TEST(ContentsTrees, FindArticleByTitle) {
  testkit::TempDir dir;
  testkit::writeFile(dir.file("b9/inhalt.cbs"),
                     "|OTeil\r\n|TBlind\r\n|TBlinde Flecken sehen\r\n|CAnhang\r\n|TLeer\r\n");
  const QString root = QString::fromStdString(dir.path());
  struct Case {
    int folder;
    const char* text;
    int article;
  };
  const Case cases[] = {
      {9, "Über Blinde Flecken sehen heute", 2},  // the text holds a title
      {9, "Flecken", 2},                          // a title holds the text
      {9, "Blind geboren", -1},                   // "Blind" alone is no title to look for
      {9, "Blind", 1},                            // ... but holds itself
      {9, "Anhang\r\n", 3},                       // "|C" counts as an article
      {9, "Leer", 4},
      {9, "", -1},
      {9, "nichts davon", -1},
      {8, "Anhang", -1},  // no such folder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(Module_Def::FindArticleByTitle(root, c.folder, text), c.article);
  }
  // Leading carriage returns go from the caller's text.
  QString withEnd = QStringLiteral("\r\rLeer");
  Module_Def::FindArticleByTitle(root, 9, withEnd);
  EXPECT_EQ(withEnd, QStringLiteral("Leer"));
}

TEST(ContentsTrees, SelectOverviewModulesListsYearsLatestFirstAndEveryVolume) {
  const auto& t = content().table();
  const auto rows = [&](std::initializer_list<const char*> labels) {
    std::vector<int> r;
    for (const char* l : labels) r.push_back(content().row(l));
    return r;
  };
  EXPECT_EQ(Module_Def::SelectOverviewModules(t, QStringLiteral("Morovelle")),
            rows({"MrO 12/2005", "MrO 3/2004"}));
  EXPECT_EQ(Module_Def::SelectOverviewModules(t, QStringLiteral("»Zirbelhof« Liturgie")),
            rows({"Lieder und Psalmen im Gottesdienst", "Wege durch den Advent"}));
  EXPECT_EQ(Module_Def::SelectOverviewModules(t, QStringLiteral("Kalvoriten")),
            rows({"KGL 3/2005"}));
  // An empty selection lists nothing (not row 0).
  EXPECT_TRUE(Module_Def::SelectOverviewModules(t, QStringLiteral("Unbekannt")).empty());
  EXPECT_TRUE(
      Module_Def::SelectOverviewModules(core::ModuleTable(), QStringLiteral("Morovelle")).empty());
}

TEST(ContentsTrees, FamilyOfALabelAndPictureNames) {
  EXPECT_EQ(Module_Def::FamilySelectionText(QStringLiteral("MrO 3/2004")),
            QStringLiteral("Morovelle"));
  EXPECT_EQ(Module_Def::FamilySelectionText(QStringLiteral("KGL 3/2005")),
            QStringLiteral("Kalvoriten"));
  EXPECT_EQ(Module_Def::FamilySelectionText(QStringLiteral("TiS 1/2009")),
            QStringLiteral("Tisander"));
  EXPECT_EQ(Module_Def::FamilySelectionText(QStringLiteral("Stille")),
            QStringLiteral("»Zirbelhof« Liturgie"));

  core::ModuleTable table;
  core::ModuleRow row;
  row.columns[core::ModuleRow::Label] = QStringLiteral("A");
  table.append(row);  // no picture
  row.columns[core::ModuleRow::Picture] = QStringLiteral("../../etc/passwd");
  table.append(row);
  row.columns[core::ModuleRow::Picture] = QStringLiteral("mro3.bmp");
  table.append(row);
  EXPECT_EQ(Module_Def::ModulePictureName(table, 0), QStringLiteral("zh3b02.bmp"));
  EXPECT_EQ(Module_Def::ModulePictureName(table, 1), QString());
  EXPECT_EQ(Module_Def::ModulePictureName(table, 2), QStringLiteral("mro3.bmp"));
  EXPECT_EQ(Module_Def::ModulePictureName(table, 3), QString());
}

}  // namespace
