#include "testkit/program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "common/cp1252.h"
#include "common/lines.h"
#include "testkit/temp_dir.h"

namespace {

using testkit::Family;

std::string padded(const std::string& text) { return text + std::string(128 - text.size(), ' '); }

TEST(ProgramFolder, RowsSortOnGroupTitleAndLabelInTextOrder) {
  std::vector<testkit::ModuleSpec> modules = {
      testkit::cdVolume(0, 1, 0, "Wege durch den Advent", "Advent"),
      testkit::periodicalIssue(Family::Kalvoriten, 1, 3, 2005),
      testkit::periodicalIssue(Family::Kalvoriten, 2, 10, 2005),
      testkit::periodicalIssue(Family::Tisander, 3, 1, 2009),
      testkit::periodicalIssue(Family::Morovelle, 4, 12, 2004),
      testkit::periodicalIssue(Family::Morovelle, 5, 1, 2008),
      testkit::cdVolume(6, 2, 3, "Feiern mit Kindern", "Familie"),
  };
  // CD 1, CD 2, Der Tisander 2009, Kalvoriten 2005 (issue 10 before 3),
  // Morovelle 2004, Morovelle 2008.
  EXPECT_EQ(testkit::moduleRows(modules), (std::vector<size_t>{0, 6, 3, 2, 1, 4, 5}));
}

TEST(ProgramFolder, AuthorRegisterAsTheBuildWritesIt) {
  // Row 0 is a CD volume, row 1 an issue. The title in force comes from the
  // last "|T" line, so the author of the "|C" article is filed under the
  // article before it, as the program's build does.
  const std::string cd =
      "|OEinf\xFChrung\r\n|TWege zum Gebet\r\n|UVorbemerkung\r\n|AAnna Beispiel/Bernd Muster\r\n"
      "|CAnhang\r\n|ABernd Muster\r\n";
  const std::string kgl = "|OKGL 3/2005\r\n|TAdvent im Alltag\r\n|AAnna Beispiel\r\n";
  const auto reg = testkit::buildAuthorRegister({cd, kgl});
  EXPECT_EQ(reg.records, padded("Anna Beispiel") + padded("0|Wege zum Gebet") +
                             padded("1|Advent im Alltag") + padded("Bernd Muster") +
                             padded("0|Wege zum Gebet") + padded("0|Wege zum Gebet"));
  EXPECT_EQ(reg.starts, std::string("\x01\0\0\0\x04\0\0\0\x07\0\0\0", 12));

  // Empty parts are skipped; no author at all leaves the single number 1.
  const auto odd = testkit::buildAuthorRegister({"|TA\r\n|AEva/\r\n"});
  EXPECT_EQ(odd.records, padded("Eva") + padded("0|A"));
  EXPECT_EQ(testkit::buildAuthorRegister({"|TA\r\n"}).starts, std::string("\x01\0\0\0", 4));
}

TEST(ProgramFolder, BibleBooksAndAbbreviations) {
  const std::string bib = testkit::bibleBookFile(testkit::standardBibleBooks());
  const auto lines = common::splitLines(bib);
  ASSERT_EQ(lines.size(), 73u);
  EXPECT_EQ(lines[0], "101|Gen|Genesis|1 Mose|1. Mose|1Mo");
  EXPECT_EQ(lines[46], "201|Mt|Matth\xE4us|Matth|Mat");
  // The lookup takes the first book with a spelling, ignoring case and
  // blanks around it: no spelling may name two books, and a line holds at
  // most the code and ten spellings.
  std::set<std::string> seen;
  for (const auto& line : lines) {
    const auto fields = std::count(line.begin(), line.end(), '|') + 1;
    EXPECT_LE(fields, 11) << line;
    size_t start = 0;
    std::set<std::string> own;
    for (size_t p = 0; p != std::string::npos; start = p + 1) {
      p = line.find('|', start);
      own.insert(common::cp1252ToLower(line.substr(start, p == std::string::npos ? p : p - start)));
    }
    for (const auto& s : own) EXPECT_TRUE(seen.insert(s).second) << s;
  }

  EXPECT_EQ(testkit::abbreviationFile({{"A", "Alle", ""}, {"Lj", "Lesejahr", "A, B oder C"}}),
            "A\r\nAlle\r\n\r\nLj\r\nLesejahr\r\nA, B oder C\r\n");
}

TEST(ProgramFolder, SeedFolderSharedFilesAndBookList) {
  testkit::TempDir root;
  testkit::ProgramFolderSpec spec;
  spec.modules = {testkit::periodicalIssue(Family::Kalvoriten, 0, 3, 2005),
                  testkit::periodicalIssue(Family::Kalvoriten, 1, 4, 2005),
                  testkit::cdVolume(3, 1, 0, "Wege durch den Advent", "Advent")};
  spec.modules[0].article({.title = "Advent im Alltag", .authors = "Anna Beispiel"});
  spec.nameMappings = {{"Dr. Anna Beispiel", "Anna Beispiel"}};
  testkit::writeProgramFolder(root.path(), spec);

  // The book list names the last folder of the run b0, b1, ... (b3 is
  // behind a gap), as the program writes it at every start.
  EXPECT_EQ(testkit::readFile(root.file("cbs.dat")), "NULL|NULL.bmp|b1|NULL|NULL|\r\n");
  EXPECT_EQ(testkit::readFile(root.file("xrk/eauthor.lst")), "Dr. Anna Beispiel|Anna Beispiel\r\n");
  // Rows: CD volume b3 first, then b0: the register names row 1.
  EXPECT_EQ(testkit::readFile(root.file("xrk/author.lst")),
            padded("Anna Beispiel") + padded("1|Advent im Alltag"));
  EXPECT_TRUE(std::filesystem::is_regular_file(root.file("std/install.inf")));
  for (const char* f :
       {"back.cbs", "bdata.cbs", "bookmark.cbs", "pdata.cbs", "settings.cbs", "settings.dat",
        "tdata.cbs", "textmarker.cbs", "tmarker.dat", "anm/ndata.cbs"})
    EXPECT_TRUE(std::filesystem::is_regular_file(root.file(std::string("std/") + f))) << f;
  const auto settings = common::splitLines(testkit::readFile(root.file("std/settings.dat")));
  ASSERT_EQ(settings.size(), 60u);
  EXPECT_EQ(settings[0], "fswiss Verdana");
  EXPECT_EQ(settings[43], "155");  // blue of element 7
  EXPECT_EQ(settings[59], "22");
  EXPECT_EQ(testkit::readFile(root.file("std/pdata.cbs")),
            "[APOptions]\r\ninterface1=not active\r\nitype=3\r\nint_bible=\r\n"
            "interface2=not_active\r\nint_text=\r\nexit_ok=False\r\nini_len=90\r\n");
  for (const char* f : {"bib_inf.cbs", "zhsh.cbs", "zh3b02.bmp", "kgl2.bmp", "zh1b00.bmp"})
    EXPECT_TRUE(std::filesystem::is_regular_file(root.file(f))) << f;

  // Without "std\install.inf" the program seeds from the root itself.
  testkit::TempDir flat;
  testkit::ProgramFolderSpec rootSeed;
  rootSeed.seed = testkit::SeedPlace::ContentRoot;
  testkit::writeProgramFolder(flat.path(), rootSeed);
  EXPECT_TRUE(std::filesystem::is_regular_file(flat.file("pdata.cbs")));
  EXPECT_FALSE(std::filesystem::exists(flat.file("std")));
  EXPECT_EQ(testkit::readFile(flat.file("cbs.dat")), "NULL|NULL.bmp|b-1|NULL|NULL|\r\n");
}

}  // namespace
