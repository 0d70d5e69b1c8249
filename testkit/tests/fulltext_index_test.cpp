#include "testkit/fulltext_index.h"

#include <gtest/gtest.h>

#include "testkit/temp_dir.h"
#include "testkit/word_index.h"

namespace {

// Article 1 "Gott gut" at bytes 0-9, article 2 "|TAmen Gott" at 10-22 (the
// markup letter T is no word), article 3 "\xC4rger" at 23-29.
const std::vector<std::string> kArticles = {"Gott gut\r\n", "|TAmen Gott\r\n", "\xC4rger\r\n"};

TEST(FullTextIndexWriter, SmallModuleGivesTheseBytes) {
  const auto files = testkit::buildFullTextIndex(kArticles);
  EXPECT_EQ(files.sfv, "amen\ngott\ngut\n\xE4rger\n");
  EXPECT_EQ(files.sfb, "nema\nregr\xE4\nttog\ntug\n");
  // amen 12 | gott 0 17 | gut 5 | \xE4rger 23
  EXPECT_EQ(files.pl, std::string("\x01\0\0\0\x02\0\0\0\x04\0\0\0\x05\0\0\0\x06\0\0\0", 20));
  EXPECT_EQ(files.pi, std::string("\x0c\0\0\0\0\0\0\0\x11\0\0\0\x05\0\0\0\x17\0\0\0", 20));
  EXPECT_EQ(files.dataCbs, "3\r\n");

  testkit::TempDir dir;
  testkit::writeFullTextIndex(dir.path(), kArticles);
  EXPECT_EQ(testkit::readFile(dir.file("sfv.tqx")), files.sfv);
  EXPECT_EQ(testkit::readFile(dir.file("sfb.tqx")), files.sfb);
  EXPECT_EQ(testkit::readFile(dir.file("pl.tqx")), files.pl);
  EXPECT_EQ(testkit::readFile(dir.file("pi.tqx")), files.pi);
  EXPECT_EQ(testkit::readFile(dir.file("data.cbs")), files.dataCbs);
}

TEST(FullTextIndexWriter, WordsAreRunsOfLettersAndDigitsUpTo63Bytes) {
  std::vector<std::pair<std::string, size_t>> seen;
  const std::string tooLong(64, 'x');
  testkit::forEachIndexedWord(
      "Ps 23,1: \x84\x8A"
      "alom\x93 |B" +
          tooLong +
          " \xDF"
          "e|",
      [&](const std::string& w, size_t at) { seen.emplace_back(w, at); });
  const std::vector<std::pair<std::string, size_t>> expected = {{"ps", 0},
                                                                {"23", 3},
                                                                {"1", 6},
                                                                {"\x9A"
                                                                 "alom",
                                                                 10},
                                                                {"\xDF"
                                                                 "e",
                                                                 84}};
  EXPECT_EQ(seen, expected);
  // A heading code's blank and level digit show nothing: the heading's first
  // word is the word the heading shows.
  seen.clear();
  testkit::forEachIndexedWord("|U 1Rorate\r\n|U 2Predigtimpuls 2024",
                              [&](const std::string& w, size_t at) { seen.emplace_back(w, at); });
  const std::vector<std::pair<std::string, size_t>> headings = {
      {"rorate", 4}, {"predigtimpuls", 16}, {"2024", 30}};
  EXPECT_EQ(seen, headings);
  // An article without words gives empty lists and lastIndex -1.
  const auto empty = testkit::buildFullTextIndex({"... !"});
  EXPECT_EQ(empty.sfv, "");
  EXPECT_EQ(empty.pl, std::string("\x01\0\0\0", 4));
  EXPECT_EQ(empty.dataCbs, "-1\r\n");
}

TEST(WordIndexWriter, SmallModuleGivesTheseBytes) {
  // A word twice in one article is one posting of that article.
  std::vector<std::string> articles = kArticles;
  articles[0] += "GOTT";
  const auto files = testkit::buildWordIndex(articles);
  EXPECT_EQ(files.words, "gott\r\ngut\r\namen\r\n\xE4rger\r\n");
  // gott 1 2 | gut 1 | amen 2 | \xE4rger 3
  EXPECT_EQ(files.starts, std::string("\x01\0\0\0\x03\0\0\0\x04\0\0\0\x05\0\0\0\x06\0\0\0", 20));
  EXPECT_EQ(files.postings, std::string("\x01\0\x02\0\x01\0\x02\0\x03\0", 10));

  testkit::TempDir dir;
  testkit::writeWordIndex(dir.path(), articles);
  EXPECT_EQ(testkit::readFile(dir.file("ft_w_idx.tqx")), files.words);
  EXPECT_EQ(testkit::readFile(dir.file("ft_w_sp.tqx")), files.starts);
  EXPECT_EQ(testkit::readFile(dir.file("ft_w_plst.tqx")), files.postings);
}

}  // namespace
