#include <gtest/gtest.h>

#include "overview/author.h"
#include "overview/author_register.h"
#include "info_fixture.h"

#include "testkit/module_writer.h"

#include <filesystem>

namespace {

using overview::AuthorRegister;

// A record as the register stores it: the text, filled with blanks to 128 bytes.
std::string rec(const std::string& text) {
  std::string r = text.substr(0, 128);
  r.resize(128, ' ');
  return r;
}
std::string le(std::initializer_list<int> numbers) {
  std::string out;
  for (int n : numbers) {
    out += static_cast<char>(n & 0xFF);
    out += static_cast<char>((n >> 8) & 0xFF);
    out += static_cast<char>((n >> 16) & 0xFF);
    out += static_cast<char>((n >> 24) & 0xFF);
  }
  return out;
}

struct BuildCase {
  const char* name;
  std::vector<std::string> contents;  // by module row, code page 1252
  std::vector<std::string> records;
  std::string starts;
};

TEST(AuthorRegisterBuild, GoldenBytes) {
  std::string many = "|TErster Artikel\r\n";
  for (int i = 0; i < 601; ++i) many += "|AViel Schreiber\r\n";
  std::vector<std::string> manyRecords = {"Viel Schreiber"};
  for (int i = 0; i < 600; ++i) manyRecords.push_back("0|Erster Artikel");
  const std::string longTitle(140, 'x');

  const std::vector<BuildCase> cases = {
      {"worked example: a CD volume in row 0, a periodical in row 1; the |C article is its "
       "author's title",
       {"|OEinf\xFChrung\r\n|TWege zum Gebet\r\n|UVorbemerkung\r\n|AAnna Beispiel/Bernd "
        "Muster\r\n|CAnhang\r\n|ABernd Muster\r\n",
        "|OKGL 3/2005\r\n|TAdvent im Alltag\r\n|AAnna Beispiel\r\n"},
       {"Anna Beispiel", "0|Wege zum Gebet", "1|Advent im Alltag", "Bernd Muster",
        "0|Wege zum Gebet", "0|Anhang"},
       le({1, 4, 7})},
      {"a known and a new name on one line",
       {"|TEins\r\n|AXaver\r\n|TZwei\r\n|AXaver/Yvonne\r\n"},
       {"Xaver", "0|Eins", "0|Zwei", "Yvonne", "0|Zwei"},
       le({1, 4, 6})},
      {"a trailing slash names nobody",
       {"|TEins\r\n|AXaver/\r\n"},
       {"Xaver", "0|Eins"},
       le({1, 3})},
      {"blanks around the slash stay in the names",
       {"|TEins\r\n|AXaver / Yvonne\r\n"},
       {"Xaver ", "0|Eins", " Yvonne", "0|Eins"},
       le({1, 3, 5})},
      {"the same name twice records the article twice",
       {"|TEins\r\n|AXaver/Xaver\r\n"},
       {"Xaver", "0|Eins", "0|Eins"},
       le({1, 4})},
      {"an author line before the first title takes the previous module's title",
       {"|TEins\r\n|AXaver\r\n", "|AYvonne\r\n|TZwei\r\n"},
       {"Xaver", "0|Eins", "Yvonne", "1|Eins"},
       le({1, 3, 5})},
      {"the first module's author line before any title takes the empty title",
       {"|AXaver\r\n|TEins\r\n"},
       {"Xaver", "0|"},
       le({1, 3})},
      {"a line with both codes is its own title",
       {"|TTitel|AXaver\r\n"},
       {"Titel|AXaver", "0|Titel|AXaver"},
       le({1, 3})},
      {"texts longer than a record are cut",
       {"|T" + longTitle + "\r\n|AXaver"},
       {"Xaver", "0|" + longTitle},
       le({1, 3})},
      {"601 articles of one author: the first 600", {many}, manyRecords, le({1, 602})},
      {"no modules", {}, {}, le({1})},
      {"no author line", {"|OAbschnitt\r\n|TEins\r\n"}, {}, le({1})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto files = AuthorRegister::build(c.contents);
    ASSERT_TRUE(files);
    std::string records;
    for (const auto& r : c.records) records += rec(r);
    EXPECT_EQ(files->records, records);
    EXPECT_EQ(files->starts, c.starts);
  }
}

TEST(AuthorRegisterBuild, MoreNamesThanTheRegisterHoldsBuildsNothing) {
  std::string contents = "|TEins\r\n";
  for (int i = 0; i < AuthorRegister::kMaxNames; ++i)
    contents += "|AName " + std::to_string(i) + "\r\n";
  EXPECT_TRUE(AuthorRegister::build({contents}));
  contents += "|AEiner zu viel\r\n";
  EXPECT_FALSE(AuthorRegister::build({contents}));
}

TEST(AuthorRegisterRead, ReadsBackTrimmedAndStaysInsideDamagedFiles) {
  const AuthorRegister reg(rec("Xaver ") + rec("0|Eins") + rec(" Yvonne") + rec("0|Eins"),
                           le({1, 3, 5}));
  EXPECT_EQ(reg.authorCount(), 2);
  EXPECT_EQ(reg.name(1), QString("Xaver"));
  EXPECT_EQ(reg.name(2), QString("Yvonne"));
  EXPECT_EQ(reg.block(2), (std::vector<QString>{"Yvonne", "0|Eins"}));
  EXPECT_FALSE(reg.name(3));

  // A start table pointing beyond the records, a half number at its end,
  // numbers that fall: nothing is read outside the file.
  const AuthorRegister damaged(rec("Xaver") + rec("0|Eins"),
                               le({1, 40, 2, -7}) + std::string("\x01\x02", 2));
  EXPECT_EQ(damaged.authorCount(), 3);
  EXPECT_EQ(damaged.block(1), (std::vector<QString>{"Xaver", "0|Eins"}));
  EXPECT_TRUE(damaged.block(2).empty());
  EXPECT_TRUE(damaged.block(3).empty());
  EXPECT_FALSE(damaged.name(4));

  EXPECT_EQ(AuthorRegister().authorCount(), 0);
  EXPECT_FALSE(AuthorRegister().find("Xaver"));
}

TEST(AuthorRegisterRead, LookupPrefersTheExactName) {
  const AuthorRegister reg(rec("Anna Beispiel-Muster") + rec("0|Eins") + rec("Anna Beispiel") +
                               rec("0|Zwei") + rec("Bernd Beispiel") + rec("0|Drei"),
                           le({1, 3, 5, 7}));
  struct Case {
    const char* name;
    std::optional<int> author;
  } cases[] = {
      {"Anna Beispiel", 2},   // exact beats the earlier author containing it
      {"Beispiel", 1},        // part of several names: the first in register order
      {"Bernd", 3},           //
      {"anna beispiel", {}},  // case counts
      {"", {}},               // the empty name finds nobody
      {"Clara", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(reg.find(c.name), c.author) << c.name;
}

TEST(AuthorRegisterRead, ConsistencyOfTheTwoFiles) {
  EXPECT_TRUE(AuthorRegister::consistent("", le({1})));
  EXPECT_TRUE(AuthorRegister::consistent(rec("X") + rec("0|A"), le({1, 3})));
  EXPECT_FALSE(AuthorRegister::consistent(rec("X") + rec("0|A"), le({1, 4})));
  EXPECT_FALSE(AuthorRegister::consistent(rec("X"), ""));
  EXPECT_FALSE(AuthorRegister::consistent(rec("X") + rec("0|A"), le({2, 3})));
  EXPECT_FALSE(AuthorRegister::consistent(rec("X") + "abc", le({1, 2})));
}

// The start-up step over a program folder.
class BuildAuthorIndexTest : public ::testing::Test, protected InfoFixture {
 protected:
  void SetUp() override {
    auto kgl = testkit::periodicalIssue(testkit::Family::Kalvoriten, 0, 3, 2005);
    kgl.article({.title = "Advent im Alltag", .authors = "Anna Beispiel"});
    auto cd = testkit::cdVolume(1, 1, 0, "Wege", "Gebet");
    cd.section("Einf\xC3\xBChrung");
    cd.article({.title = "Wege zum Gebet", .authors = "Anna Beispiel/Bernd Muster"});
    spec.modules = {kgl, cd};
    spec.authorRegister = false;
    writeProgram(spec);
  }
  std::string read(const std::string& name) { return testkit::readFile(file(name)); }
  bool exists(const std::string& name) { return std::filesystem::exists(file(name)); }

  testkit::ProgramFolderSpec spec;
};

TEST_F(BuildAuthorIndexTest, BuildsWhenTheRegisterIsMissingAndKeepsACurrentOne) {
  ASSERT_FALSE(state.Modules->ModulesChanged());  // the modules bring their description files
  ASSERT_TRUE(overview::author::BuildAuthorIndex(state).ok);
  // Rows sort on group title and label: "CD-ROM ..." before "Kalvoriten 2005".
  EXPECT_EQ(read("xrk/author.lst"), rec("Anna Beispiel") + rec("0|Wege zum Gebet") +
                                        rec("1|Advent im Alltag") + rec("Bernd Muster") +
                                        rec("0|Wege zum Gebet"));
  EXPECT_EQ(read("xrk/author.cbs"), le({1, 4, 6}));
  EXPECT_TRUE(overview::author::AuthorIndexIsCurrent(state));

  // A current register is left alone.
  testkit::writeFile(file("xrk/author.lst"), rec("Anna Beispiel") + rec("0|Wege zum Gebet") +
                                                 rec("1|Advent im Alltag") + rec("Bernd Muster") +
                                                 rec("0|Anderes"));
  ASSERT_TRUE(overview::author::BuildAuthorIndex(state).ok);
  EXPECT_NE(read("xrk/author.lst").find("0|Anderes"), std::string::npos);

  // Files that disagree are rebuilt, so are files of another module set.
  testkit::writeFile(file("xrk/author.cbs"), le({1, 4}));
  ASSERT_TRUE(overview::author::BuildAuthorIndex(state).ok);
  EXPECT_EQ(read("xrk/author.cbs"), le({1, 4, 6}));
  testkit::writeFile(file("xrk/author.lst"), rec("Alt") + rec("0|Alt"));
  testkit::writeFile(file("xrk/author.cbs"), le({1, 3}));
  testkit::writeFile(file("xrk/author.set"), "b7|KGL 1/1999\r\n");
  ASSERT_TRUE(overview::author::BuildAuthorIndex(state).ok);
  EXPECT_EQ(read("xrk/author.cbs"), le({1, 4, 6}));
}

TEST_F(BuildAuthorIndexTest, AStartTableWithTwoEqualStartsIsRebuilt) {
  ASSERT_TRUE(overview::author::BuildAuthorIndex(state).ok);
  const std::string records = read("xrk/author.lst");
  // The records and their count stay right; an author of no record at all
  // would hide the next author's block.
  for (const std::string& starts : {le({1, 4, 4, 6}), le({1, 1, 4, 6}), le({1, 4, 6, 6})}) {
    testkit::writeFile(file("xrk/author.cbs"), starts);
    ASSERT_TRUE(overview::author::BuildAuthorIndex(state).ok);
    EXPECT_EQ(read("xrk/author.cbs"), le({1, 4, 6}));
    EXPECT_EQ(read("xrk/author.lst"), records);
  }
}

TEST_F(BuildAuthorIndexTest, ChangedModulesRebuildAndAMissingContentsFileKeepsTheOldRegister) {
  ASSERT_TRUE(overview::author::BuildAuthorIndex(state).ok);
  testkit::writeFile(file("xrk/author.lst"), rec("Alt") + rec("0|Alt"));
  testkit::writeFile(file("xrk/author.cbs"), le({1, 3}));
  testkit::writeFile(file("xrk/author.set"), read("xrk/author.set"));
  state.Modules->setModulesChanged(true);
  ASSERT_TRUE(overview::author::BuildAuthorIndex(state).ok);
  EXPECT_EQ(read("xrk/author.cbs"), le({1, 4, 6}));
  EXPECT_TRUE(state.Modules->ModulesChanged());  // the build leaves the flag as it is

  const std::string oldRecords = read("xrk/author.lst");
  std::filesystem::remove(file("b1/inhalt.cbs"));
  const auto outcome = overview::author::BuildAuthorIndex(state);
  EXPECT_FALSE(outcome.ok);
  EXPECT_FALSE(outcome.error.isEmpty());
  EXPECT_EQ(read("xrk/author.lst"), oldRecords);
  EXPECT_EQ(read("xrk/author.cbs"), le({1, 4, 6}));
}

TEST_F(BuildAuthorIndexTest, NoModulesWriteAnEmptyRegisterAndAMissingSharedFolderIsMade) {
  std::filesystem::remove_all(file("b0"));
  std::filesystem::remove_all(file("b1"));
  std::filesystem::remove_all(file("xrk"));
  scan();
  ASSERT_TRUE(overview::author::BuildAuthorIndex(state).ok);
  EXPECT_EQ(read("xrk/author.lst"), "");
  EXPECT_EQ(read("xrk/author.cbs"), le({1}));
}

}  // namespace
