// Installed issues and the index lists: slots, the scan of the labels, the
// filters, and the trees the lists give, into a recording sink.
#include "search/module2.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "core/module_table.h"
#include "testkit/index_lists.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace search {
namespace {

using namespace Module2;

struct Node {
  QString parent, key, text, image;
  bool expanded = false;
  bool operator==(const Node&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Node& n) {
  return os << "{" << n.parent.toStdString() << ", " << n.key.toStdString() << ", "
            << n.text.toStdString() << ", " << n.image.toStdString() << ", " << n.expanded << "}";
}

// Refuses a repeated key and an unknown parent, as the tree control does.
class RecordingSink : public IndexTreeSink {
 public:
  bool add(const QString& parent, const QString& key, const QString& text, const QString& image,
           bool expanded) override {
    if (keys.contains(key) || (!parent.isEmpty() && !keys.contains(parent))) return false;
    keys << key;
    nodes.push_back({parent, key, text, image, expanded});
    return true;
  }
  std::vector<Node> nodes;
  QStringList keys;
};

// Titles "T<row>.<article>", subtitles for odd articles, authors for all.
class FakeFacts : public ArticleFacts {
 public:
  QString title(int row, int article) override {
    return article > 90 ? QString() : QStringLiteral("T%1.%2").arg(row).arg(article);
  }
  Info info(int, const QString& title) override {
    if (title.isEmpty()) return {QStringLiteral("#"), QStringLiteral("#")};
    const bool odd = title.back().digitValue() % 2 == 1;
    return {odd ? QStringLiteral("U ") + title : QStringLiteral("#"), QStringLiteral("A ") + title};
  }
};

core::ModuleTable tableOf(std::initializer_list<const char*> labels) {
  core::ModuleTable t;
  for (const char* l : labels) {
    core::ModuleRow r;
    r.columns[core::ModuleRow::Label] = QString::fromUtf8(l);
    t.append(r);
  }
  return t;
}

QStringList lines(const std::vector<std::string>& ls) {
  QStringList out;
  for (const auto& l : ls) out << QString::fromLatin1(l.c_str());
  return out;
}

TEST(Module2, IssueSlots) {
  struct Case {
    Periodical p;
    int issue, year, slot;
  } cases[] = {
      {Periodical::KGL, 1, 2004, 1}, {Periodical::KGL, 3, 2006, 15}, {Periodical::KGL, 6, 2009, 36},
      {Periodical::KGL, 1, 2010, 0}, {Periodical::KGL, 6, 2003, 0},  {Periodical::KGL, 7, 2005, 0},
      {Periodical::TiS, 1, 2008, 1}, {Periodical::TiS, 1, 2009, 7},  {Periodical::TiS, 6, 2012, 30},
      {Periodical::TiS, 1, 2007, 0}, {Periodical::TiS, 1, 2013, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(IssueSlot(c.p, c.issue, c.year), c.slot);
}

TEST(Module2, ScanOfTheLabels) {
  const core::ModuleTable t = tableOf({"KGL 3/2006",                         // row 0: slot 15
                                       "Kalvoriten KGL 1/2004 mit Beilage",  // row 1: slot 1
                                       "kgl 2/2004",                         // another case
                                       "KGL 1/2010",                         // outside the range
                                       "KGL 3/2006 Nachdruck",               // row 4: slot 15 again
                                       "TiS 1/2009", "TiS 1/2007"});
  core::IssueTable kgl;
  kgl.installed[20] = true;  // an earlier scan's slot goes
  kgl.module[20] = QStringLiteral("9");
  ScanIssues(Periodical::KGL, t, kgl);
  std::vector<int> installed;
  for (int s = 0; s <= 100; ++s)
    if (kgl.installed[static_cast<size_t>(s)]) installed.push_back(s);
  EXPECT_EQ(installed, std::vector<int>({1, 15}));
  EXPECT_EQ(kgl.module[15], QStringLiteral("4"));  // the last row wins
  EXPECT_EQ(kgl.module[1], QStringLiteral("1"));
  EXPECT_TRUE(kgl.module[20].isEmpty());

  core::IssueTable tis;
  ScanIssues(Periodical::TiS, t, tis);
  installed.clear();
  for (int s = 0; s <= 100; ++s)
    if (tis.installed[static_cast<size_t>(s)]) installed.push_back(s);
  EXPECT_EQ(installed, std::vector<int>({7}));
  EXPECT_EQ(tis.module[7], QStringLiteral("5"));
}

TEST(Module2, MarksAreDelimited) {
  core::IssueTable t;
  t.installed[1] = true;
  struct Case {
    const char* text;
    bool shown;
  } cases[] = {
      {"Jesaja*|1+", true},     {"Jesaja*|11+", false}, {"Jesaja*|21+|1+", true},
      {"Jesaja*+1+", false},    {"Jes 2|x+1+3|", true}, {"Jes 2|x+11+3|", false},
      {"Jes 2|x+21+3|", false}, {"|x+1+3", true},       {"Jes 2|x|1+3|", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsEntryInstalled(t, QString::fromLatin1(c.text)), c.shown) << c.text;
}

TEST(Module2, TreeOfAList) {
  core::IssueTable t;
  t.installed[15] = true;
  t.module[15] = QStringLiteral("5");
  t.installed[9] = true;
  t.module[9] = QStringLiteral("2");
  const QStringList list = lines({
      "Vor allem|x+15+1|",                  // 1: before any heading: at the top
      "Jesaja*|15+",                        // 2
      "Jes 2|x+16+1|x+15+40|x+9+7|",        // 3: the first element's issue is missing
      "Markus*|16+",                        // 4: skipped, Jesaja stays the parent
      "Mk 1|x+15+3|",                       // 5
      "Lk 1|x+16+3|",                       // 6: skipped with its elements
      "Lukas*|9+",                          // 7
      "Lk 2|x+40+15+|x+15|x+0+15|x+9+91|",  // 8: no element of its own installed issue
      "Joh 1|x+9+2|x+9+2|",                 // 9: the same article twice
  });
  RecordingSink sink;
  FakeFacts facts;
  const IndexBuildReport r =
      BuildIndexTree(list, Periodical::KGL, t, QStringLiteral("bible"), facts, sink);
  const QString art = QStringLiteral("article");
  const std::vector<Node> expected = {
      {"", "itemMain1&0", "Vor allem", "chapter", false},
      {"itemMain1&0", "itemMain1&1a|5*1", "T5.1", art, false},
      {"itemMain1&1a|5*1", "itemMain1&1b|5*1", "U T5.1", "info", false},
      {"itemMain1&1a|5*1", "itemMain1&1author", "A T5.1", "author", false},
      {"", "lastMain2", "Jesaja", "bible", true},
      {"lastMain2", "itemMain3&0", "Jes 2", "chapter", false},
      {"itemMain3&0", "itemMain3&2a|5*40", "T5.40", art, false},
      {"itemMain3&2a|5*40", "itemMain3&2author", "A T5.40", "author", false},
      {"itemMain3&0", "itemMain3&3a|2*7", "T2.7", art, false},
      {"itemMain3&3a|2*7", "itemMain3&3b|2*7", "U T2.7", "info", false},
      {"itemMain3&3a|2*7", "itemMain3&3author", "A T2.7", "author", false},
      {"lastMain2", "itemMain5&0", "Mk 1", "chapter", false},
      {"itemMain5&0", "itemMain5&1a|5*3", "T5.3", art, false},
      {"itemMain5&1a|5*3", "itemMain5&1b|5*3", "U T5.3", "info", false},
      {"itemMain5&1a|5*3", "itemMain5&1author", "A T5.3", "author", false},
      {"", "lastMain7", "Lukas", "bible", true},
      {"lastMain7", "itemMain8&0", "Lk 2", "chapter", false},
      // An article whose title line is missing: an empty title, no facts.
      {"itemMain8&0", "itemMain8&4a|2*91", "", art, false},
      {"lastMain7", "itemMain9&0", "Joh 1", "chapter", false},
      {"itemMain9&0", "itemMain9&1a|2*2", "T2.2", art, false},
      {"itemMain9&1a|2*2", "itemMain9&1author", "A T2.2", "author", false},
      {"itemMain9&0", "itemMain9&2a|2*2", "T2.2", art, false},
      {"itemMain9&2a|2*2", "itemMain9&2author", "A T2.2", "author", false},
  };
  EXPECT_EQ(sink.nodes, expected);
  EXPECT_EQ(r.shownLines, 7);
  EXPECT_EQ(r.skippedLines, 2);

  // Made when the entries are opened: headings and entries first, then each
  // entry's articles as the whole build makes them.
  RecordingSink shown;
  DeferredEntries deferred;
  const IndexBuildReport lazy =
      BuildIndexTree(list, Periodical::KGL, t, QStringLiteral("bible"), facts, shown, &deferred);
  EXPECT_EQ(lazy.shownLines, 7);
  EXPECT_EQ(lazy.skippedLines, 2);
  std::vector<Node> opened;
  QStringList withArticles;
  for (const Node& n : shown.nodes) {
    opened.push_back(n);
    if (n.image != QStringLiteral("chapter")) continue;
    if (deferred.withArticles.contains(n.key)) withArticles << n.key;
    RecordingSink articles;
    articles.keys << n.key;  // the entry is there to take them
    AddEntryArticles(deferred, n.key, facts, articles);
    opened.insert(opened.end(), articles.nodes.begin(), articles.nodes.end());
  }
  EXPECT_EQ(opened, expected);
  EXPECT_EQ(withArticles, (QStringList{"itemMain1&0", "itemMain3&0", "itemMain5&0",
                                       "itemMain8&0", "itemMain9&0"}));

  // No installed issue: an empty tree.
  RecordingSink none;
  BuildIndexTree(list, Periodical::KGL, core::IssueTable{}, QStringLiteral("bible"), facts, none);
  EXPECT_TRUE(none.nodes.empty());
}

TEST(Module2, ListsOfAProgramFolder) {
  testkit::TempDir dir;
  const std::string program = dir.file("programm");
  testkit::ProgramFolderSpec spec;
  auto m = testkit::periodicalIssue(testkit::Family::Kalvoriten, 0, 3, 2005);  // slot 9
  m.article({.title = "Erster Artikel",
             .headings = {"Anfang"},
             .authors = "Anna Beispiel",
             .text = testkit::markup::title("Erster Artikel") + testkit::markup::paragraph("A.")});
  m.article({.title = "Zweiter Artikel",
             .headings = {},
             .authors = "",
             .text = testkit::markup::title("Zweiter Artikel")});
  spec.modules = {m};
  testkit::writeProgramFolder(program, spec);
  testkit::writeIndexList(program, "swlst.tqx",
                          {testkit::indexHeadingLine("Anfang", {9}),
                           testkit::indexEntryLine("Advent", {{9, 1}, {9, 2}, {9, 1}})});
  testkit::writeIndexList(
      program, "biblst.tqx",
      {testkit::indexHeadingLine("Jesaja", {9}), testkit::indexEntryLine("Jes 2", {{9, 2}})});

  core::AppState state;
  state.ContentPath = QString::fromStdString(program + "/");
  state.Modules = std::make_unique<core::Module_Def>(state.ContentPath);
  state.Modules->setWriteDescriptionFiles(false);
  state.Modules->ScanModules();

  // The Bible-reference index uses the tables as the start-up left them.
  RecordingSink bib;
  LoadList(state, IndexKind::Bib, bib);
  EXPECT_TRUE(bib.nodes.empty());
  // The keyword index scans the KGL issues itself.
  RecordingSink sw;
  LoadList(state, IndexKind::Sw, sw);
  ASSERT_EQ(sw.nodes.size(), 9u);
  EXPECT_EQ(sw.nodes[0].key, QStringLiteral("lastMain1"));
  EXPECT_EQ(sw.nodes[0].image, QStringLiteral("info"));
  EXPECT_EQ(sw.nodes[2], (Node{"itemMain2&0", "itemMain2&1a|0*1", "Erster Artikel", "article"}));
  // The first heading of the article is its subtitle in the contents.
  EXPECT_EQ(sw.nodes[3], (Node{"itemMain2&1a|0*1", "itemMain2&1b|0*1", "Anfang", "info"}));
  EXPECT_EQ(sw.nodes[4],
            (Node{"itemMain2&1a|0*1", "itemMain2&1author", "Anna Beispiel", "author"}));
  EXPECT_EQ(sw.nodes[5], (Node{"itemMain2&0", "itemMain2&2a|0*2", "Zweiter Artikel", "article"}));
  EXPECT_EQ(sw.nodes[6].key, QStringLiteral("itemMain2&3a|0*1"));
  RecordingSink bibAgain;
  LoadList(state, IndexKind::Bib, bibAgain);
  EXPECT_EQ(bibAgain.nodes.size(), 3u);

  // Each contents file is read once per build, with the same answers.
  ContentsFacts facts(state);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(facts.title(0, 2), QStringLiteral("Zweiter Artikel"));
    EXPECT_EQ(facts.info(0, QStringLiteral("Erster Artikel")).author,
              QStringLiteral("Anna Beispiel"));
  }
  EXPECT_EQ(facts.title(0, 3), QString());
  EXPECT_EQ(facts.title(7, 1), QString());  // no such row
  EXPECT_EQ(facts.filesRead(), 1);

  // Missing lists and a TiS list without issues give empty trees.
  RecordingSink ts;
  LoadList(state, IndexKind::BibTs, ts);
  EXPECT_TRUE(ts.nodes.empty());
}

TEST(Module2, AnArticleOutsideEveryHeadingShowsItsSubtitleAndAuthor) {
  testkit::TempDir dir;
  const std::string program = dir.file("programm");
  testkit::ProgramFolderSpec spec;
  auto m = testkit::periodicalIssue(testkit::Family::Kalvoriten, 0, 3, 2005);  // slot 9
  m.article({.title = "Vorwort",
             .headings = {"Zum Geleit"},
             .authors = "Clara Muster",
             .text = testkit::markup::title("Vorwort"),
             .topLevel = true});
  spec.modules = {m};
  testkit::writeProgramFolder(program, spec);
  testkit::writeIndexList(program, "swlst.tqx",
                          {testkit::indexHeadingLine("Geleit", {9}),
                           testkit::indexEntryLine("Geleit", {{9, 1}})});
  core::AppState state;
  state.ContentPath = QString::fromStdString(program + "/");
  state.Modules = std::make_unique<core::Module_Def>(state.ContentPath);
  state.Modules->setWriteDescriptionFiles(false);
  state.Modules->ScanModules();

  RecordingSink sw;
  LoadList(state, IndexKind::Sw, sw);
  const auto has = [&](const QString& text, const char* image) {
    return std::any_of(sw.nodes.begin(), sw.nodes.end(), [&](const auto& n) {
      return n.text == text && n.image == QLatin1String(image);
    });
  };
  EXPECT_TRUE(has(QStringLiteral("Vorwort"), "article"));
  EXPECT_TRUE(has(QStringLiteral("Zum Geleit"), "info"));
  EXPECT_TRUE(has(QStringLiteral("Clara Muster"), "author"));
}

}  // namespace
}  // namespace search
