#include "textlib/article_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "common/little_endian.h"
#include "module_fixture.h"

namespace {

using testkit::TempDir;
using testkit::writeFile;

textlib::ModulePaths pathsIn(const TempDir& dir) {
  return {dir.file("Sp.tqx"), dir.file("book.tqx"), dir.file("bookx.tqx")};
}

std::string words(std::initializer_list<int32_t> values) {
  std::string out;
  for (int32_t v : values) common::appendInt32LE(out, v);
  return out;
}

std::string identityTables(int count) {
  std::string out;
  for (int t = 0; t < count; ++t)
    for (int f = 1; f <= 255; ++f) out += static_cast<char>(f);
  return out;
}

TEST(ArticleStore, ShuffledTablesDecodeEveryArticleWithItsOwnTable) {
  TempDir dir;
  // Article 1 uses table 0, article 2 table 2; every table is a different
  // permutation, so a wrong table or an entry off by one garbles the bytes.
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  const std::vector<std::string> articles = {"Erster |Ux1Artikel\r\n\x80\xE4", all, "dritter"};
  testkit::writeArticleData(dir.path(), articles, testkit::Substitution::Shuffled, 3);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(textlib::readDecodedArticle(pathsIn(dir), k), articles[k - 1]);
}

TEST(ArticleStore, ArticleAfterAnEmptyArticleKeepsItsBytes) {
  TempDir dir;
  testkit::writeArticleData(dir.path(), {"Ab", "", "Cde", ""});
  EXPECT_EQ(textlib::readDecodedArticle(pathsIn(dir), 1), "Ab");
  EXPECT_EQ(textlib::readDecodedArticle(pathsIn(dir), 2), "");
  EXPECT_EQ(textlib::readDecodedArticle(pathsIn(dir), 3), "Cde");
  EXPECT_EQ(textlib::readDecodedArticle(pathsIn(dir), 4), "");
}

TEST(ArticleStore, SmallestEntryWinsAndBytesInNoEntryStay) {
  std::string table(255, '\0');
  for (int f = 1; f <= 255; ++f) table[f - 1] = static_cast<char>(f);
  table[9] = 'x';    // entry 10
  table[199] = 'x';  // entry 200 holds the same byte
  table['y' - 1] = 'Y';
  // 'y' is now in no entry; 'Y' is in entries 'Y' and 'y'.
  std::string bytes = "xyY";
  textlib::undoSubstitution(table, bytes.data(), bytes.size());
  EXPECT_EQ(bytes, std::string("\x0Ay") + 'Y');
  // A table cut short matches nothing beyond its end.
  std::string cut = "\x05\x06";
  textlib::undoSubstitution(std::string_view("\x06\x05", 2), cut.data(), cut.size());
  EXPECT_EQ(cut, "\x02\x01");
}

TEST(ArticleStore, WhatIsNoArticleReadsAsEmpty) {
  TempDir dir;
  testkit::writeArticleData(dir.path(), {"eins", "zwei"});  // N = 3
  for (int k : {0, -1, 3, 4, INT_MIN, INT_MAX})
    EXPECT_EQ(textlib::readDecodedArticle(pathsIn(dir), k), "") << k;

  TempDir none;
  testkit::writeArticleData(none.path(), {});  // N = 1: no articles
  EXPECT_EQ(textlib::readDecodedArticle(pathsIn(none), 1), "");

  for (const char* missing : {"Sp.tqx", "book.tqx", "bookx.tqx"}) {
    TempDir gone;
    testkit::writeArticleData(gone.path(), {"eins"});
    std::remove(gone.file(missing).c_str());
    EXPECT_EQ(textlib::readDecodedArticle(pathsIn(gone), 1), "") << missing;
  }
  EXPECT_EQ(textlib::readDecodedArticle(textlib::ModulePaths{}, 1), "");
}

// Offset tables and files that do not agree: nothing is read outside a file
// and every article is what the data give.
TEST(ArticleStore, DamagedFilesGiveWhatTheyHold) {
  const struct {
    const char* name;
    std::string offsets;
    std::string book;
    int k;
    std::string expected;
  } cases[] = {
      {"count larger than the file", words({INT32_MAX, 0, 3, 6}), "abcdef", 2, "def"},
      {"count larger, article beyond the words", words({INT32_MAX, 0, 3, 6}), "abcdef", 3, ""},
      {"negative count", words({-5, 0, 3}), "abc", 1, ""},
      {"offsets running backwards", words({3, 4, 1, 6}), "abcdef", 1, ""},
      {"negative offset", words({2, -4, 3}), "abc", 1, ""},
      {"article reaching past the book", words({2, 1, 1000}), "abcdef", 1, "bcdef"},
      {"article starting past the book", words({2, 100, 200}), "abcdef", 1, ""},
      {"offset table shorter than a word", std::string("\x02\x00", 2), "ab", 1, ""},
      {"last word cut off", words({2, 0}) + std::string("\x02\x00", 2), "ab", 1, ""},
      {"empty offset table", "", "ab", 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    writeFile(dir.file("Sp.tqx"), c.offsets);
    writeFile(dir.file("book.tqx"), c.book);
    writeFile(dir.file("bookx.tqx"), identityTables(4));
    EXPECT_EQ(textlib::readDecodedArticle(pathsIn(dir), c.k), c.expected);
  }
}

TEST(ArticleStore, FolderInPlaceOfAFileIsAMissingFile) {
  for (const char* name : {"Sp.tqx", "book.tqx", "bookx.tqx"}) {
    TempDir dir;
    testkit::writeArticleData(dir.path(), {"eins"});
    std::remove(dir.file(name).c_str());
    std::filesystem::create_directory(dir.file(name));
    EXPECT_EQ(textlib::readDecodedArticle(pathsIn(dir), 1), "") << name;
  }
}

TEST(ArticleStore, TableFileEndingEarlyDecodesWithWhatItHolds) {
  TempDir dir;
  writeFile(dir.file("Sp.tqx"), words({3, 0, 2, 4}));
  writeFile(dir.file("book.tqx"), "\x03\x01\x02\x05");
  // Table 0 is whole; table 2 has only its first three entries, so only
  // those can match.
  std::string table0(255, '\0');
  for (int f = 1; f <= 255; ++f) table0[f - 1] = static_cast<char>(f % 255 + 1);  // f -> f + 1
  writeFile(dir.file("bookx.tqx"), table0 + std::string(255, '\x07') + "\x05\x09\x09");
  EXPECT_EQ(textlib::readDecodedArticle(pathsIn(dir), 1), "\x02\xFF");
  EXPECT_EQ(textlib::readDecodedArticle(pathsIn(dir), 2), "\x02\x01");
}

TEST(ArticleStore, FindsFilesWhateverTheCaseOfTheirNames) {
  TempDir dir;
  testkit::writeArticleData(dir.path(), {"Text"});
  std::rename(dir.file("Sp.tqx").c_str(), dir.file("sp.tqx").c_str());
  std::rename(dir.file("book.tqx").c_str(), dir.file("BOOK.TQX").c_str());
  EXPECT_EQ(textlib::readDecodedArticle(pathsIn(dir), 1), "Text");
}

TEST(ArticleStore, RangeFromTheWordsOfArticleK) {
  using textlib::articleRange;
  // Words 0..N of a table with N = 4 (three articles) in a file that holds them all.
  const auto r = articleRange(2, 4, 4, 10, 10, 100);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->length, 0u);
  EXPECT_FALSE(articleRange(4, 4, 4, 10, 20, 100));
  EXPECT_FALSE(articleRange(1, 4, 1, 0, std::nullopt, 100));
  EXPECT_EQ(textlib::substitutionTableIndex(1), 0u);
  EXPECT_EQ(textlib::substitutionTableIndex(2), 2u);
}

}  // namespace
