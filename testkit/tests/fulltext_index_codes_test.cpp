// The markup codes in the full-text index: a code shows nothing, and the
// bytes a code takes after its letter are no part of the next word.
#include "testkit/fulltext_index.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Words = std::vector<std::pair<std::string, size_t>>;

Words indexed(const std::string& article) {
  Words seen;
  testkit::forEachIndexedWord(article,
                              [&](const std::string& w, size_t at) { seen.emplace_back(w, at); });
  return seen;
}

TEST(FullTextIndexCodes, ALetterSkipTakesItsTwoBytesWithIt) {
  struct Case {
    const char* name;
    std::string article;
    Words words;
  };
  const Case cases[] = {
      {"skipped letters before a word", "Gnade|Lxyund Frieden",
       {{"gnade", 0}, {"und", 9}, {"frieden", 13}}},
      {"skipped digits before a word", "|L12Amen", {{"amen", 4}}},
      {"a plain code takes its letter only", "|BSegen", {{"segen", 2}}},
      {"the article ends inside the skipped bytes", "Wort|Lx", {{"wort", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(indexed(c.article), c.words);
  }
  // The written word list holds the word behind the skip, not the skipped
  // bytes run into it.
  EXPECT_EQ(testkit::buildFullTextIndex({"|Lab Trost\r\n"}).sfv, "trost\n");
}

}  // namespace
