#include <gtest/gtest.h>

#include "overview/author.h"
#include "overview/author_entry_table.h"
#include "overview/author_node_map.h"
#include "overview/author_register.h"
#include "info_fixture.h"

#include "testkit/module_writer.h"

namespace {

using namespace overview;
using overview::author::AuthorSortKey;

TEST(AuthorLookup, SortKeys) {
  struct Case {
    const char* name;
    const char* key;
  } cases[] = {
      {"Anna Beispiel", "Beispiel, Anna"},
      {"Beispiel", "Beispiel, Beispiel"},
      {"Beispiel SJ", "SJ, Beispiel"},  // two words: sorts under the order name
      {"Peter Beispiel SJ", "Beispiel, Peter Beispiel "},
      {"Peter Paul Beispiel OFMCap.", "Beispiel, Peter Paul Beispiel "},
      {"Peter Paul Beispiel", "Beispiel, Peter Paul Beispiel "},
      {"Peter Beispiel sj", "sj, Peter Beispiel sj "},  // order names are exact
      {"Familiengottesdienstteam Nord", "Familiengottesdienstteam"},
      {"Anna  Beispiel", "Beispiel, Anna  Beispiel "},  // a double blank makes an empty word
      {"Anna Beispiel/Bernd Muster", "Beispiel, Anna"},
      {"", ", "},
  };
  for (const auto& c : cases) EXPECT_EQ(AuthorSortKey(c.name), QString(c.key)) << c.name;
}

TEST(AuthorLookup, CompareTextIsGermanAndIgnoresCase) {
  EXPECT_EQ(author::CompareText("a", "A"), 0);
  EXPECT_EQ(author::CompareText("MrO 10/2004", "MrO 3/2004"), -1);
  EXPECT_EQ(author::CompareText("Äpfel", "Birnen"), -1);
  EXPECT_EQ(author::CompareText("Zeder", "äpfel"), 1);
}

TEST(AuthorLookup, AuthorListSortsStablyOnTheKeys) {
  auto rec = [](const std::string& t) {
    std::string r = t;
    r.resize(128, ' ');
    return r;
  };
  std::string records, starts;
  int n = 1;
  for (const char* name : {"Peter Beispiel SJ", "Zora Adler",
                           "Familiengottesdienstteam S\xFC"
                           "d",
                           "Bernd Muster", "bernd muster"}) {
    starts += std::string{static_cast<char>(n), 0, 0, 0};
    records += rec(name) + rec("0|Titel");
    n += 2;
  }
  starts += std::string{static_cast<char>(n), 0, 0, 0};
  const AuthorRegister reg(records, starts);
  EXPECT_EQ(author::SortedAuthorNames(reg),
            (QStringList{"Zora Adler", "Peter Beispiel SJ", "Familiengottesdienstteam Süd",
                         "Bernd Muster", "bernd muster"}));
}

TEST(AuthorLookup, MapAuthorName) {
  const QStringList lines = {"Dr. Bernd Muster|Bernd Muster",
                             "  Sr. Maria Hagedorn  | Maria Hagedorn |Notiz",
                             "eine Zeile ohne Trenner", "Dr. Bernd Muster|Bernd Muster-Lind",
                             "Anna Beispiel-Muster|Anna Muster"};
  struct Case {
    const char* name;
    const char* mapped;
  } cases[] = {
      {"Dr. Bernd Muster", "Bernd Muster-Lind"},   // the later line decides
      {"Sr. Maria Hagedorn", " Maria Hagedorn "},  // blanks before "|" match; after it they stay
      {"Muster", "Muster"},                        // the whole first field, not a part of it
      {"Anna Beispiel", "Anna Beispiel"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(author::MapAuthorNameIn(lines, c.name), QString(c.mapped)) << c.name;

  testkit::TempDir dir;  // no "eauthor.lst": nothing is mapped
  EXPECT_EQ(author::MapAuthorName(QString::fromStdString(dir.path() + "/"), "Dr. Bernd Muster"),
            QString("Dr. Bernd Muster"));
}

TEST(AuthorLookup, SubtitleAndArticleNumbers) {
  const QStringList cd = {
      "|OEinführung", "|TWege zum Gebet", "|UVorbemerkung", "|UZum Schluss",  "|AAnna Beispiel",
      "|CAnhang",     "|TStille",         "|UWarum",        "|ABernd Muster", "|TWege"};
  EXPECT_EQ(author::SubtitleIn(cd, "Wege zum Gebet"), "Zum Schluss");
  EXPECT_EQ(author::SubtitleIn(cd, "Stille"), "Warum");
  EXPECT_EQ(author::SubtitleIn(cd, "Wege"), "");
  EXPECT_EQ(author::SubtitleIn({"|OMrO 3/2004", "|TEins", "|UUnter", "|AX"}, "Eins"), "");

  // "|C" lines count: "Stille" is article 3, not 2.
  EXPECT_EQ(author::ArticleNumberOfTitle(cd, "Stille"), 3);
  EXPECT_EQ(author::ArticleNumberOfTitle(cd, "Anhang"), 2);
  EXPECT_EQ(author::ArticleNumberOfTitle(cd, "  Wege "), 4);
  EXPECT_EQ(author::ArticleNumberOfTitle(cd, "Wege zum"), std::nullopt);
  EXPECT_EQ(author::ArticleNumberOfTitle({"|TA", "|TB", "|TA"}, "A"), 3);  // the last one
}

// Entries and tree of one author over a program folder: a CD volume, a
// Morovelle issue with reading years, a Kalvoriten issue without.
class AuthorEntriesTest : public ::testing::Test, protected InfoFixture {
 protected:
  void SetUp() override {
    auto mro = testkit::periodicalIssue(testkit::Family::Morovelle, 0, 3, 2004);
    mro.article({.title = "Zweiter Advent", .headings = {"Einleitung"}, .authors = "Anna B"});
    mro.article({.title = "Erster Advent", .authors = "Anna B"});
    mro.article({.title = "Ohne Jahr", .authors = "Anna B"});
    mro.readingYears = {{"Zweiter Advent", "2"}, {"Erster Advent", "123"}, {"Ohne Jahr", "12"}};
    auto cd = testkit::cdVolume(1, 2, 0, "Wege", "Gebet und Stille");
    cd.section("Teil");
    cd.article({.title = "Abendgebet", .headings = {"Vorwort", "Der Abend"}, .authors = "Anna B"});
    auto kgl = testkit::periodicalIssue(testkit::Family::Kalvoriten, 2, 3, 2005);
    kgl.article({.title = "abendgebet", .authors = "Anna B"});
    testkit::ProgramFolderSpec spec;
    spec.modules = {mro, cd, kgl};
    writeProgram(spec);
  }

  // The block as the register gives it; rows: 0 CD, 1 Kalvoriten, 2 Morovelle.
  std::vector<QString> block() {
    return {"Anna B",       "2|Zweiter Advent", "2|Erster Advent", "2|Ohne Jahr",
            "0|Abendgebet", "1|abendgebet",     "7|Fremd",         "x|Kaputt"};
  }
};

TEST_F(AuthorEntriesTest, EntriesCarryModuleColumnsAndSortStablyByTitle) {
  ASSERT_EQ(state.Modules->moduleTable().rowAt(0)->kind(), "zh_cd");
  AuthorEntryTable entries;
  author::FillAuthorEntries(state, block(), entries);
  ASSERT_EQ(entries.size(), 5);  // rows 7 and "x" are not installed
  using E = AuthorEntryTable;
  // Equal titles in other letter case keep register order.
  EXPECT_EQ(entries.row(0)[E::Title], "Abendgebet");
  EXPECT_EQ(entries.row(0)[E::Subtitle], "Der Abend");
  EXPECT_EQ(entries.row(0)[E::GroupCaption], "CD-ROM »Zirbelhof« Liturgie 2");
  EXPECT_EQ(entries.row(0)[E::Row], "0");
  EXPECT_EQ(entries.row(1)[E::Title], "abendgebet");
  EXPECT_EQ(entries.row(1)[E::Subtitle], "");
  EXPECT_EQ(entries.row(2)[E::Title], "Erster Advent");
  EXPECT_EQ(entries.row(2)[E::Subtitle], "Lesejahr A-B-C");
  EXPECT_EQ(entries.row(2)[E::Label], "MrO 3/2004");
  EXPECT_EQ(entries.row(3)[E::Title], "Ohne Jahr");
  EXPECT_EQ(entries.row(3)[E::GroupCaption], "12");
  EXPECT_EQ(entries.row(4)[E::Subtitle], "Lesejahr B");
  EXPECT_EQ(entries.groupFlags().to_string(), "00101010");  // B, A-B-C, CD edition 2
}

TEST_F(AuthorEntriesTest, PlainAndGroupedTrees) {
  AuthorEntryTable entries;
  author::FillAuthorEntries(state, block(), entries);
  AuthorNodeMap map;
  auto text = [](const std::vector<author::AuthorTreeNode>& nodes) {
    QStringList out;
    for (const auto& n : nodes) out << n.key + "<" + n.parent + ">" + n.text + "@" + n.image;
    return out;
  };
  const auto plain = author::AuthorTreeNodes(entries, false, map);
  EXPECT_EQ(text(plain).mid(0, 5), (QStringList{"k1<>Abendgebet@n1", "k1a<k1>Der Abend@n2",
                                                "k1b<k1>Wege@n2", "k1c<k1>Gebet und Stille@n2",
                                                "k1d<k1>CD-ROM »Zirbelhof« Liturgie 2@zh_cd"}));
  // A Kalvoriten issue: no subtitle, no product line (a periodical's name).
  EXPECT_EQ(text(plain).mid(5, 3), (QStringList{"k2<>abendgebet@n1", "k2b<k2>KGL 3/2005@n2",
                                                "k2d<k2>Kalvoriten 2005@mro_o"}));
  EXPECT_EQ(map.at(2)->row, "1");
  EXPECT_EQ(map.at(5)->title, "Zweiter Advent");

  const auto grouped = author::AuthorTreeNodes(entries, true, map);
  QStringList tops;
  for (const auto& n : grouped)
    if (n.parent.isEmpty()) tops << n.key;
  // Groups in caption order; "Ohne Jahr" (code "12") and the Kalvoriten
  // article have no group and are left out.
  EXPECT_EQ(tops, (QStringList{"LesejahrB", "LesejahrA-B-C", "CD-ROM»Zirbelhof«Liturgie2"}));
  QStringList articles;
  for (const auto& n : grouped)
    if (n.image == "n1") articles << n.key + "<" + n.parent;
  EXPECT_EQ(articles,
            (QStringList{"k1<CD-ROM»Zirbelhof«Liturgie2", "k3<LesejahrA-B-C", "k5<LesejahrB"}));
  EXPECT_FALSE(map.at(2));
  EXPECT_EQ(map.at(3)->title, "Erster Advent");
}

TEST(AuthorEntryTable, HoldsAtMost512Rows) {
  AuthorEntryTable table;
  for (int i = 0; i < AuthorEntryTable::kMaxRows; ++i) EXPECT_TRUE(table.add({}));
  EXPECT_FALSE(table.add({}));
  EXPECT_EQ(table.size(), 512);
  AuthorNodeMap map;
  map.set(513, "0", "x");
  EXPECT_EQ(map.at(513)->title, "x");
  EXPECT_FALSE(map.at(0));
  EXPECT_FALSE(map.at(514));
}

}  // namespace
