#include "search/full_text_search_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/little_endian.h"
#include "testkit/temp_dir.h"

namespace {

namespace engine = search::FullTextSearchEngine;

std::string codes(std::vector<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

std::string int32s(std::vector<int32_t> values) {
  std::string out;
  for (int32_t v : values) common::appendInt32LE(out, v);
  return out;
}

std::string int16s(std::vector<int16_t> values) {
  std::string out;
  for (int16_t v : values) common::appendInt16LE(out, v);
  return out;
}

// The worked example: "Gott", "liebe", "Ärger", "gott".
const std::string kWords = "Gott\r\nliebe\r\n\xC4rger\r\ngott\r\n";
const std::string kStarts = int32s({1, 4, 6, 7, 9});
const std::string kPostings = int16s({7, 3, 7, 2, 5, 9, 1, 1});

TEST(WordIndex, LooksUpTheWorkedExample) {
  struct Case {
    const char* word;
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      {"gott", {7, 3, 7}},  // line 1 in another case; the later "gott" is never used
      {"GOTT", {7, 3, 7}},
      {"liebe", {2, 5}},
      {"\xE4rger", {9}},  // lower-case umlaut finds the capital one
      {"hallo", {}},
      {"gott ", {}},
      {"", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::SearchWordIndexInFiles(c.word, kWords, kStarts, kPostings), codes(c.expected))
        << c.word;
}

TEST(WordIndex, OddFilesGiveWhatTheyHoldAndNeverMore) {
  struct Case {
    const char* name;
    std::string words, starts, postings;
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      {"trailing blank in the list", "gott \r\n", int32s({1, 2}), int16s({4}), {}},
      {"start equals end", "gott\r\n", int32s({10, 10}), int16s(std::vector<int16_t>(20, 4)), {}},
      {"postings 10 to 12",
       "gott\r\n",
       int32s({10, 13}),
       int16s({0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 2, 9}),
       {3, 1, 2}},
      {"no closing record", "a\r\ngott\r\n", int32s({1, 2}), int16s({4, 5}), {}},
      {"empty word list", "", int32s({1, 2}), int16s({4}), {}},
      {"last line without line end", "abc\r\ngott", int32s({1, 2, 3}), int16s({4, 5}), {5}},
      {"LF lines", "abc\ngott\n", int32s({1, 2, 3}), int16s({4, 5}), {5}},
      {"postings past the end", "gott\r\n", int32s({1, 5}), int16s({4, 5}), {4, 5}},
      {"articles outside 1 to 255",
       "gott\r\n",
       int32s({1, 6}),
       int16s({0, 256, -3, 255, 1}),
       {255, 1}},
      {"start below 1", "gott\r\n", int32s({-2, 3}), int16s({4, 5}), {4, 5}},
      // Far more postings than any fixed buffer would hold: every one is read.
      {"5000 postings", "gott\r\n", int32s({1, 5001}), int16s(std::vector<int16_t>(5000, 8)),
       std::vector<int>(5000, 8)},
      {"huge end record", "gott\r\n", int32s({1, 2000000000}), int16s({6, 7}), {6, 7}},
      {"short start file", "gott\r\n", std::string("\x01\x00", 2), int16s({6}), {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::SearchWordIndexInFiles("gott", c.words, c.starts, c.postings),
              codes(c.expected))
        << c.name;
}

TEST(WordIndex, ReadsTheModuleFolderInAnyCaseAndMissingFilesFindNothing) {
  testkit::TempDir dir;
  testkit::writeFile(dir.file("b1/FT_W_IDX.tqx"), kWords);
  testkit::writeFile(dir.file("b1/ft_w_sp.tqx"), kStarts);
  testkit::writeFile(dir.file("b1/ft_w_plst.TQX"), kPostings);
  EXPECT_EQ(engine::SearchWordIndex("liebe", dir.file("b1/")), codes({2, 5}));

  testkit::writeFile(dir.file("b2/ft_w_idx.tqx"), kWords);
  EXPECT_EQ(engine::SearchWordIndex("liebe", dir.file("b2/")), "");
  EXPECT_EQ(engine::SearchWordIndex("liebe", dir.file("b3/")), "");
}

}  // namespace
