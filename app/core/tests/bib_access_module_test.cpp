#include <gtest/gtest.h>

#include "core/bib_access_module.h"
#include "article/bib_vostikon.h"
#include "article/navigation_commands.h"
#include "core/app_state.h"
#include "core/startup_sequence.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using core::BibAccessModule;
using testkit::BibleBook;

QString q(const std::string& s) { return QString::fromStdString(s); }

// A book table with the cases of the lookup: spellings in capitals, a code
// with blanks, an empty line, a line of 13 fields, a spelling twice, a line
// ending in "|", and a 82nd line.
std::vector<BibleBook> edgeBooks() {
  std::vector<BibleBook> books = {
      {"40", {"Mt", "Matth\xC3\xA4us"}},  // row 0
      {"46", {"1 Kor", "1Kor"}},          // row 1
      {" 43 ", {"Joh", "Johannes"}},      // row 2: the code with blanks
      {"19", {"Ps", "Psalm"}},            // row 3
      {"", {}},                           // row 4: an empty line
      {"50", {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"}},
      {"60", {"mt"}},        // row 6: "Mt" once more
      {"70", {"Leer", ""}},  // row 7: ends in "|"
  };
  while (books.size() < 81) books.push_back({"9" + std::to_string(books.size()), {}});
  books.push_back({"82", {"Zweiundachtzig"}});
  return books;
}

class BibAccessModuleTest : public ::testing::Test {
 protected:
  void write(const std::vector<BibleBook>& books) {
    testkit::writeFile(dir.file("bib_inf.cbs"), testkit::bibleBookFile(books));
  }
  testkit::TempDir dir;
  core::BibAccessModule names;
};

TEST_F(BibAccessModuleTest, LooksUpAnySpellingAndGivesTheCodeAsStored) {
  write(edgeBooks());
  names.LoadBibInfo(q(dir.path()));
  struct Case {
    const char* name;
    const char* code;
  };
  const Case cases[] = {
      {"1 Kor", "46"},
      {"1 KOR", "46"},
      {"  1 kor  ", "46"},
      {"1kor", "46"},
      {"46", "46"},
      {"MATTH\xC3\x84US", "40"},
      {"joh", " 43 "},
      {" 43 ", " 43 "},
      {"Mt", "40"},  // the lower row wins
      {"f10", "50"},
      {"f11", ""},
      {"f12", ""},             // fields 11 and 12 dropped
      {"Zweiundachtzig", ""},  // the 82nd line is not read
      {"", "70"},
      {"   ", "70"},  // the empty cell of row 7
      {"#-#-", ""},   // an unfilled cell is no spelling
      {"1 Kor 13", ""},
      {"1\tKor", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(names.NormalizeBookName(QString::fromUtf8(c.name)), QString::fromUtf8(c.code))
        << c.name;
  const auto& table = names.BibleBookNames();
  for (const QString& cell : table[4]) EXPECT_EQ(cell, core::BibAccessModule::kUnfilled);
  EXPECT_EQ(table[5][10], QStringLiteral("f10"));
  EXPECT_EQ(table[7][2], QString());
  EXPECT_EQ(table[7][3], core::BibAccessModule::kUnfilled);
  EXPECT_EQ(table[80][0], QStringLiteral("980"));
}

TEST_F(BibAccessModuleTest, WithoutAnEmptyCellTheEmptyNameFindsNothing) {
  write({{"40", {"Mt"}}, {"41", {"Mk"}}});
  names.LoadBibInfo(q(dir.path()));
  EXPECT_EQ(names.NormalizeBookName(QString()), QString());
  EXPECT_EQ(names.NormalizeBookName(QStringLiteral(" ")), QString());
  EXPECT_EQ(names.NormalizeBookName(QStringLiteral("mk")), QStringLiteral("41"));
}

TEST_F(BibAccessModuleTest, AMissingFileLeavesTheTableEmpty) {
  write({{"40", {"Mt"}}});
  names.LoadBibInfo(q(dir.path()));
  ASSERT_EQ(names.NormalizeBookName(QStringLiteral("Mt")), QStringLiteral("40"));
  std::filesystem::remove(dir.file("bib_inf.cbs"));
  names.LoadBibInfo(q(dir.path()));
  EXPECT_EQ(names.NormalizeBookName(QStringLiteral("Mt")), QString());
  EXPECT_EQ(names.NormalizeBookName(QString()), QString());
  for (const auto& row : names.BibleBookNames())
    for (const QString& cell : row) EXPECT_EQ(cell, core::BibAccessModule::kUnfilled);
}

TEST_F(BibAccessModuleTest, LinesEndingInLineFeedOnlyAndNoEndAreRead) {
  testkit::writeFile(dir.file("bib_inf.cbs"), "40|Mt\n41|Mk");
  names.LoadBibInfo(q(dir.path()));
  EXPECT_EQ(names.NormalizeBookName(QStringLiteral("Mt")), QStringLiteral("40"));
  EXPECT_EQ(names.NormalizeBookName(QStringLiteral("Mk")), QStringLiteral("41"));
}

TEST_F(BibAccessModuleTest, TheStartUpStepReadsTheNamesAndEmptiesTheHistory) {
  write(testkit::standardBibleBooks());
  core::AppState state;
  state.ContentPath = q(dir.path()) + u'/';
  state.History.AddEntry(QStringLiteral("Alt"), QStringLiteral("b0*1"));
  core::StartupSequence startup;
  article::provideStartupSteps(startup, state);
  EXPECT_TRUE(startup.isProvided(QStringLiteral("BibAccessModule.LoadBibInfo")));
  startup.run();
  EXPECT_EQ(state.History.count(), 0);
  EXPECT_FALSE(state.BibAccess.NormalizeBookName(QStringLiteral("Röm")).isEmpty());
  EXPECT_EQ(state.BibAccess.NormalizeBookName(QStringLiteral("1 Kor")),
            state.BibAccess.NormalizeBookName(QStringLiteral("1. Korinther")));
}

// Every book the concordance dialog offers is known to the table the demo
// and the test content bring.
TEST_F(BibAccessModuleTest, TheStandardTableKnowsEveryBookOfTheConcordanceDialog) {
  write(testkit::standardBibleBooks());
  names.LoadBibInfo(q(dir.path()));
  QStringList codes;
  for (const QString& book : article::BibVostikon::BookList()) {
    if (book.isEmpty()) continue;
    const QString code = names.NormalizeBookName(book);
    EXPECT_FALSE(code.isEmpty()) << book.toStdString();
    codes << code;
  }
  EXPECT_EQ(codes.size(), 73);
  codes.removeDuplicates();
  EXPECT_EQ(codes.size(), 73);
}

}  // namespace
