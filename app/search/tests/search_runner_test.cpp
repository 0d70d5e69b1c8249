#include "search/search_runner.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <chrono>
#include <thread>

#include "core/module_file_cache.h"
#include "search_fixture.h"

namespace {

using search::SearchOutcome;
using Kind = SearchOutcome::Kind;

// The hit tree as "key|parent|text|image" lines.
QStringList tree(const SearchOutcome& out) {
  QStringList lines;
  for (const auto& n : out.nodes)
    lines << n.key + u'|' + n.parentKey + u'|' + n.text + u'|' + n.image;
  return lines;
}

QString id(int row, int article) { return u' ' + QString::number(1000000 + row * 10000 + article); }

class SearchRunnerTest : public ::testing::Test {
 protected:
  SearchOutcome run(const QString& text, int option = 0) {
    return runner.Run({text, option, fx.allModules()});
  }
  SearchFixture fx;
  search::SearchRunner runner{fx.state, fx.library};
};

TEST_F(SearchRunnerTest, ChecksInOrderWithTheirMessages) {
  struct Case {
    QString typed;
    Kind kind;
    QString message;
    bool inHistory;
  };
  const QString s2 = QStringLiteral("Bitte geben Sie mindestens 3 Zeichen als Suchbegriff ein.");
  const QString s4 = QStringLiteral("Der Suchbegriff muss aus mind. 2 Zeichen bestehen.");
  const QString s5 =
      QStringLiteral("Jeder einzelne Suchbegriff muss aus mind. 2 Zeichen bestehen.");
  const QString both = QStringLiteral("Fehler in der Eingabe. Bitte korrigieren Sie die Eingabe.");
  const std::vector<Case> cases = {
      {"   ", Kind::EmptyTerm, {}, false},       {"g*", Kind::Rejected, s2, false},
      {"g", Kind::Rejected, s4, true},           {"gott a", Kind::Rejected, s5, true},
      {"gott  liebe", Kind::Rejected, s5, true}, {"*ott?", Kind::Rejected, both, true},
      {"go*", Kind::Searched, {}, true},
  };
  for (const auto& c : cases) {
    fx.state.Search.SearchHistory = {};
    const auto out = run(c.typed);
    EXPECT_EQ(out.kind, c.kind) << c.typed.toStdString();
    EXPECT_EQ(out.message ? out.message->text : QString(), c.message) << c.typed.toStdString();
    EXPECT_EQ(fx.state.Search.SearchHistory[0] == c.typed, c.inHistory) << c.typed.toStdString();
  }
  EXPECT_EQ(run("*ott?").message->icon, platform::MessageIcon::Exclamation);
  EXPECT_EQ(run("g").message->icon, platform::MessageIcon::Information);

  QStringList many;
  for (int i = 0; i < 152; ++i) many << QStringLiteral("wort");
  EXPECT_EQ(run(many.join(u' ')).message->text,
            QStringLiteral("Es können höchstens 151 Suchbegriffe verknüpft werden."));
  many.removeLast();
  EXPECT_EQ(run(many.join(u' ')).kind, Kind::Searched);

  const auto none = runner.Run({QStringLiteral("gott"), 0, {}});
  EXPECT_EQ(none.message->text,
            QStringLiteral("Es wurde kein Buch ausgewählt, in dem gesucht werden soll."));
}

TEST_F(SearchRunnerTest, RejectedTermLeavesTheLastSearchAlone) {
  const auto first = run(QStringLiteral("  Gott  "));
  EXPECT_EQ(first.swort, QStringLiteral("Gott"));
  EXPECT_EQ(first.termBoxText, QStringLiteral("Gott"));
  EXPECT_EQ(fx.state.Search.SearchHistory[0], QStringLiteral("  Gott  "));
  const auto ids = fx.state.Search.SearchResultIds;
  const auto rejected = run(QStringLiteral("gott a"));
  EXPECT_TRUE(rejected.swort.isEmpty());
  EXPECT_EQ(fx.state.Search.SearchResultIds, ids);
  EXPECT_EQ(fx.state.Search.SearchWordList, QStringLiteral("gott|"));
}

TEST_F(SearchRunnerTest, OneWordOverBothEnginesWithSubtitlesAndAuthors) {
  const auto out = run(QStringLiteral("Gott"));
  ASSERT_EQ(out.kind, Kind::Searched);
  const int kgl = fx.row("b2"), mro = fx.row("b1");
  // The CD volume has no word index: nothing from it. The MrO issue shows
  // no subtitle, and its article "Abc" has too short a title.
  EXPECT_EQ(tree(out), (QStringList{"k1||Liebe Gottes|n1", "k1a|k1|Predigt zum Sonntag|n2",
                                    "k1b|k1|Bernd Muster|n3", "k2||Gottes Wort heute|n1",
                                    "k2b|k2|Anna Berg|n3"}));
  const auto& s = fx.state.Search;
  EXPECT_EQ(s.SearchResultIds[1], id(kgl, 1));
  EXPECT_EQ(s.SearchResultIds[2], id(mro, 1));
  EXPECT_TRUE(s.SearchResultIds[3].isEmpty());
  ASSERT_EQ(s.NewMatchCount, 2);
  EXPECT_EQ(s.NewMatchStore[0].title, QStringLiteral("Liebe Gottes"));
  EXPECT_EQ(s.NewMatchStore[0].subtitle, QStringLiteral("Predigt zum Sonntag"));
  EXPECT_EQ(s.NewMatchStore[0].author, QStringLiteral("Bernd Muster"));
  EXPECT_EQ(s.NewMatchStore[0].hitId, id(kgl, 1));
  EXPECT_EQ(s.NewMatchStore[1].subtitle, QString());
  EXPECT_EQ(s.NewMatchStore[1].imageKey, QStringLiteral("n1"));
  EXPECT_EQ(s.SearchWordList, QStringLiteral("gott|"));
  EXPECT_EQ(out.rawHitTotal, 3);
}

TEST_F(SearchRunnerTest, LinkTypesCombineTheWords) {
  struct Case {
    int option;
    QStringList titles;
  };
  const std::vector<Case> cases = {
      {0, {"Gottes Wort heute"}},                               // UND
      {1, {"Liebe Gottes", "Gottes Wort heute", "Vom Segen"}},  // ODER
      {2, {"Liebe Gottes"}},                                    // NICHT: "Abc" is left
  };
  for (const auto& c : cases) {
    const auto out = run(QStringLiteral("Gott Segen"), c.option);
    QStringList titles;
    for (const auto& n : out.nodes)
      if (n.parentKey.isEmpty()) titles << n.text;
    EXPECT_EQ(titles, c.titles) << c.option;
    EXPECT_EQ(fx.state.Search.SearchWordList, QStringLiteral("gott|segen|"));
  }
  const auto either = run(QStringLiteral("Gott Segen"), 1);
  EXPECT_TRUE(tree(either).contains(QStringLiteral("k3bi0|k3|Karl Ruh|n3")));
  EXPECT_TRUE(tree(either).contains(QStringLiteral("k3bi1|k3|Eva Lind|n3")));
}

TEST_F(SearchRunnerTest, NoHitNodeOnlyWhenNothingWasFoundAnywhere) {
  EXPECT_EQ(tree(run(QStringLiteral("Halleluja"))),
            (QStringList{"k0||Es wurde keine entsprechende Eintragung gefunden.|"}));
  EXPECT_EQ(fx.state.Search.SearchResultIds[1], QString());
  // "da" is only in the article titled "Abc": a raw hit, nothing listed.
  const auto skipped = run(QStringLiteral("da"));
  EXPECT_EQ(skipped.rawHitTotal, 1);
  EXPECT_TRUE(skipped.nodes.empty());
  // A character outside code page 1252 finds nothing, not the word with "?".
  EXPECT_EQ(tree(run(QStringLiteral("gΩtt"))).size(), 1);
}

// The modules' files are kept between searches: a search with another word
// opens none of them again while they are unchanged, and gives the hits a
// first search gives; a module whose word index changed is read anew.
TEST_F(SearchRunnerTest, NextSearchOpensNoFileOfUnchangedModules) {
  // File times are kept in ticks: only files older than a few seconds are
  // trusted without reading them again.
  std::this_thread::sleep_for(std::chrono::milliseconds(3200));
  core::ModuleFileCache& files = fx.state.Modules->files();
  ASSERT_EQ(run(QStringLiteral("Segen")).kind, Kind::Searched);
  const int64_t opened = files.filesOpened();
  const auto liebe = run(QStringLiteral("Liebe Hirte"), 1);
  EXPECT_EQ(files.filesOpened(), opened);
  EXPECT_EQ(tree(liebe),
            (QStringList{"k1||Liebe Gottes|n1", "k1a|k1|Predigt zum Sonntag|n2",
                         "k1b|k1|Bernd Muster|n3", "k2||Der gute Hirte|n1",
                         "k3||Gottes Wort heute|n1", "k3b|k3|Anna Berg|n3"}));
  SearchFixture fresh;
  EXPECT_EQ(tree(search::SearchRunner(fresh.state, fresh.library)
                     .Run({QStringLiteral("Liebe Hirte"), 1, fresh.allModules()})),
            tree(liebe));

  // The KGL issue's word index now names "liebe" in article 2 only.
  writeWordIndexModule(fx.dir.file("b2"), "|OKGL 3/2005",
                       {"Liebe Gottes", "Der gute Hirte"}, {{"liebe", {2}}, {"hirte", {2}}});
  EXPECT_EQ(tree(run(QStringLiteral("Liebe"))),
            (QStringList{"k1||Der gute Hirte|n1", "k2||Gottes Wort heute|n1",
                         "k2b|k2|Anna Berg|n3"}));
  EXPECT_GT(files.filesOpened(), opened);
}

TEST_F(SearchRunnerTest, WildcardSearchUsesTheFullTextIndexOfEveryModule) {
  fx.state.Search.SearchWordList = QStringLiteral("alt|");
  const auto out = run(QStringLiteral("Gott*"));
  ASSERT_EQ(out.kind, Kind::Searched);
  QStringList titles;
  for (const auto& n : out.nodes)
    if (n.parentKey.isEmpty()) titles << n.text;
  // No title test here: "Abc" is listed.
  EXPECT_EQ(titles, (QStringList{"Gott im Advent", "Liebe Gottes", "Gottes Wort heute", "Abc",
                                 "Vom Segen"}));
  EXPECT_EQ(fx.state.Search.SearchResultIds[1], id(fx.row("b3"), 1));
  EXPECT_EQ(fx.state.Search.SearchResultIds[5], id(fx.row("b1"), 3));
  EXPECT_EQ(fx.state.Search.NewMatchCount, 0);
  EXPECT_EQ(fx.state.Search.SearchWordList, QString());
  EXPECT_EQ(out.swort, QStringLiteral("Gott*"));

  const auto reversed = run(QStringLiteral("*dienst"));
  ASSERT_EQ(reversed.nodes.size(), 1u);
  EXPECT_EQ(reversed.nodes[0].text, QStringLiteral("Gott im Advent"));
  EXPECT_EQ(tree(run(QStringLiteral("*dienste"))).first(), QStringLiteral("k1||Vom Segen|n1"));
  EXPECT_EQ(tree(run(QStringLiteral("go[td]*"))).size(), tree(out).size());
  EXPECT_EQ(tree(run(QStringLiteral("xy*"))).first(),
            QStringLiteral("k0||Es wurde keine entsprechende Eintragung gefunden.|"));
}

TEST(SearchRunner, ListingRulesSkipZeroRepeatsShortTitlesAndHighArticles) {
  SearchFixture fx;
  std::vector<std::string> titles(110);
  for (size_t i = 0; i < titles.size(); ++i) titles[i] = "Titel " + std::to_string(i + 1);
  titles[1] = "Ab";
  writeWordIndexModule(fx.dir.file("b9"), "|OKGL 1/2001", titles,
                       {{"gott", {5, 5, 7, 5, 0, 104, 103, 2, 300}}, {"g?tt", {9}}});
  fx.scan();
  search::SearchRunner runner(fx.state, fx.library);
  search::SearchModules only;
  only.SearchModuleFolders << "b9";
  only.SearchModuleRows.push_back(fx.row("b9"));
  const auto out = runner.Run({QStringLiteral("gott"), 0, only});
  QStringList listed;
  for (const auto& n : out.nodes) listed << n.text;
  EXPECT_EQ(listed, (QStringList{"Titel 5", "Titel 7", "Titel 103"}));
  EXPECT_EQ(fx.state.Search.SearchResultIds[3], id(fx.row("b9"), 103));
  EXPECT_EQ(runner.Run({QStringLiteral("gΩtt"), 0, only}).nodes.front().key, "k0");
}

TEST(SearchRunner, EngineChosenByMroInLineOneInAnyCase) {
  SearchFixture fx;
  // Two modules with the same full-text index and no word index: only the
  // one whose line 1 holds "mro" finds the word.
  for (const char* folder : {"b7", "b8"}) {
    testkit::writeArticleData(fx.dir.file(folder), {"Gott hilft."});
    testkit::writeFullTextIndex(fx.dir.file(folder), {"Gott hilft."});
  }
  testkit::writeFile(fx.dir.file("b7/inhalt.cbs"), "|OSonderheft MRO-Reihe\r\n|THilfe Gottes\r\n");
  testkit::writeFile(fx.dir.file("b8/inhalt.cbs"), "|OSonderheft\r\n|THilfe Gottes\r\n");
  fx.scan();
  search::SearchRunner runner(fx.state, fx.library);
  auto module = [&](const char* folder) {
    search::SearchModules m;
    m.SearchModuleFolders << folder;
    m.SearchModuleRows.push_back(fx.row(folder));
    return m;
  };
  EXPECT_EQ(runner.Run({QStringLiteral("gott"), 0, module("b7")}).nodes.front().text,
            QStringLiteral("Hilfe Gottes"));
  EXPECT_EQ(runner.Run({QStringLiteral("gott"), 0, module("b8")}).nodes.front().key, "k0");
  // Without "data.cbs" the full-text index is not entered; without
  // "inhalt.cbs" the module has no hits at all.
  std::filesystem::remove(fx.dir.file("b7/data.cbs"));
  EXPECT_EQ(runner.Run({QStringLiteral("gott"), 0, module("b7")}).nodes.front().key, "k0");
  std::filesystem::remove(fx.dir.file("b2/inhalt.cbs"));
  const auto out = runner.Run({QStringLiteral("gott"), 0, fx.allModules()});
  EXPECT_EQ(out.kind, Kind::Searched);
}

TEST(SearchRunner, ListsAtMost1500HitsAndSaysSo) {
  SearchFixture fx;
  std::vector<std::string> titles;
  std::vector<int> articles;
  for (int a = 1; a <= 100; ++a) {
    titles.push_back("Artikel " + std::to_string(a));
    articles.push_back(a);
  }
  search::SearchModules modules;
  for (int m = 0; m < 16; ++m) {
    const std::string folder = "b" + std::to_string(20 + m);
    writeWordIndexModule(fx.dir.file(folder), "|OKGL 1/2001", titles, {{"gott", articles}});
    modules.SearchModuleFolders << QString::fromStdString(folder);
    modules.SearchModuleRows.push_back(m);
  }
  search::SearchRunner runner(fx.state, fx.library);
  const auto out = runner.Run({QStringLiteral("gott"), 0, modules});
  EXPECT_EQ(out.hitIds.size(), 1500u);
  EXPECT_EQ(out.rawHitTotal, 1600);
  EXPECT_EQ(out.nodes.back().key, QStringLiteral("k1500"));
  ASSERT_TRUE(out.message);
  EXPECT_EQ(
      out.message->text,
      QStringLiteral("Die Suche ergab mehr als 1500 Treffer. Angezeigt werden die ersten 1500."));
  EXPECT_EQ(fx.state.Search.NewMatchCount, 1500);
  EXPECT_EQ(fx.state.Search.SearchResultIds[1500], id(14, 100));
}

TEST(SearchModules, SelectionTreeGroupsAndCollectsEveryRow) {
  core::ModuleTable table;
  auto add = [&](const QString& group, const QString& label, const QString& folder) {
    core::ModuleRow row;
    row.columns[core::ModuleRow::Group] = group;
    row.columns[core::ModuleRow::Label] = label;
    row.columns[core::ModuleRow::Folder] = folder;
    table.append(row);
  };
  for (int r = 0; r < 4; ++r) add("A", "a" + QString::number(r), "b" + QString::number(r));
  add("G", QString(42, u'x'), "b4");
  add("G", QString(41, u'y'), "b5");
  add("H", "h", "b6");
  const auto nodes = search::FillModuleSelectTree(table);
  QStringList shown;
  for (const auto& n : nodes) shown << n.key + u'<' + n.parentKey + u'>' + n.text;
  EXPECT_EQ(shown.mid(5),
            (QStringList{"main4<>G", "item4<main4>" + QString(39, u'x') + "...",
                         "item5<main4>" + QString(41, u'y'), "main6<>H", "item6<main6>h"}));
  // Checked modules count whatever their group's box says.
  std::vector<std::pair<QString, bool>> checks;
  for (const auto& n : nodes) checks.emplace_back(n.key, n.key != "main4" && n.key != "item6");
  const auto selected = search::CollectSelectedModules(checks, table);
  EXPECT_EQ(selected.SearchModuleRows, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(selected.SearchLastModuleFolder, QStringLiteral("b5"));

  EXPECT_TRUE(search::FillModuleSelectTree(core::ModuleTable()).empty());
  EXPECT_EQ(search::CollectSelectedModules({}, core::ModuleTable()).SearchModuleCount(), 0);

  core::ModuleTable big;
  for (int r = 0; r < 120; ++r) {
    core::ModuleRow row;
    row.columns[core::ModuleRow::Group] = "Gruppe " + QString::number(r / 10);
    row.columns[core::ModuleRow::Folder] = "b" + QString::number(r);
    big.append(row);
  }
  std::vector<std::pair<QString, bool>> all;
  for (const auto& n : search::FillModuleSelectTree(big)) all.emplace_back(n.key, true);
  EXPECT_EQ(search::CollectSelectedModules(all, big).SearchModuleCount(), 120);
}

TEST(SearchModules, TitlesCountArticleLinesAndInfoFollowsTheScan) {
  auto contents =
      search::ModuleContents::FromLines({"|OKGL 1/2005", "|TErster", "|UUnter eins", "|AAutorin",
                                         "|CZweiter", "|UUnter zwei", "|TDritter", "|UOhne Autor"});
  EXPECT_EQ(contents.titles(), (std::vector<QString>{"", "Erster", "Zweiter", "Dritter"}));
  EXPECT_EQ(contents.title(2), QStringLiteral("Zweiter"));
  EXPECT_EQ(contents.title(4), QString());
  const auto first = contents.ReadArticleInfo("Erster");
  EXPECT_EQ(first.result, QStringLiteral("Unter eins"));
  EXPECT_EQ(first.ArticleInfoAuthor, QStringLiteral("Autorin"));
  // The scan of an article without author runs on past the next title: the
  // subtitle was taken, but the title is no longer found at the end, so the
  // hit shows no subtitle node. The last article's scan ends inside it.
  const auto second = contents.ReadArticleInfo(" Zweiter ");
  EXPECT_EQ(second.result, QStringLiteral("Unter zwei"));
  EXPECT_FALSE(second.ArticleInfoTitleFound);
  EXPECT_EQ(second.ArticleInfoAuthor, QStringLiteral("#"));
  const auto third = contents.ReadArticleInfo("Dritter");
  EXPECT_TRUE(third.ArticleInfoTitleFound);
  EXPECT_EQ(third.result, QStringLiteral("Ohne Autor"));

  auto mro = search::ModuleContents::FromLines({"|OMrO 1/2005", "|TErster", "|UKein Untertitel"});
  EXPECT_EQ(mro.ReadArticleInfo("Erster").result, QString());
}

}  // namespace

namespace {

TEST(SearchRunner, WildcardWindowReachesTwoHundredFiftyLinesFromTheProbe) {
  SearchFixture fx;
  // Words w000 ... w599 in article 60; "w048z" (article 1) and "w100z"
  // (article 2) fit "w*z". Sorted, the list has 602 lines; the prefix
  // lookup's first probe is line 300, "w048z" lies on line 49 (251 away),
  // "w100z" on line 102.
  std::vector<std::string> articles(60, "x");
  articles[0] = "w048z";
  articles[1] = "w100z";
  std::string filler;
  for (int i = 0; i < 600; ++i) {
    char word[8];
    std::snprintf(word, sizeof word, "w%03d ", i);
    filler += word;
  }
  articles[59] = filler;
  const std::string folder = fx.dir.file("b30");
  testkit::writeArticleData(folder, articles);
  testkit::writeFullTextIndex(folder, articles);
  std::string contents = "|OKGL 1/2001\r\n";
  for (int a = 1; a <= 60; ++a) contents += "|TArtikel " + std::to_string(a) + "\r\n";
  testkit::writeFile(folder + "/inhalt.cbs", contents);

  fx.library.SetSearchModulePath(QString::fromStdString(folder + "/"));
  ASSERT_EQ(fx.library.ReturnPos(601, QStringLiteral("w"), QStringLiteral("w*z"), 1), 300);
  search::SearchModules module;
  module.SearchModuleFolders << "b30";
  module.SearchModuleRows.push_back(0);
  search::SearchRunner runner(fx.state, fx.library);
  const auto out = runner.Run({QStringLiteral("w*z"), 0, module});
  ASSERT_EQ(out.nodes.size(), 1u);
  EXPECT_EQ(out.nodes[0].text, QStringLiteral("Artikel 2"));
}

TEST(SearchRunner, HashInAPatternFindsTheWordsWithADigitThere) {
  SearchFixture fx;
  const std::vector<std::string> articles = {"Im Jahr 1999", "Im Jahr 1929", "Im Jahr 19x9",
                                             "Im Jahr 1990", "Im Jahr 2999"};
  const std::string folder = fx.dir.file("b31");
  testkit::writeArticleData(folder, articles);
  testkit::writeFullTextIndex(folder, articles);
  testkit::writeFile(folder + "/inhalt.cbs",
                     "|OKGL 1/2001\r\n|TEins\r\n|TZwei\r\n|TDrei\r\n|TVier\r\n|TFuenf\r\n");
  search::SearchModules module;
  module.SearchModuleFolders << "b31";
  module.SearchModuleRows.push_back(0);
  search::SearchRunner runner(fx.state, fx.library);
  const auto out = runner.Run({QStringLiteral("19#9*"), 0, module});
  QStringList titles;
  for (const auto& n : out.nodes) titles << n.text;
  EXPECT_EQ(titles.join(u'|').toStdString(), "Eins|Zwei");
}

}  // namespace
