#include "fulltext/article_ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/little_endian.h"

namespace {

using fulltext::ArticleRanges;

// The mapping word for word: the smallest article n from 1 to 998 with
// entry n <= v < entry n + 1, then only articles a hit list can name.
std::optional<int> literalArticleAt(const std::vector<int32_t>& entries, int32_t v) {
  for (int n = 1; n <= 998; ++n) {
    if (entries[static_cast<size_t>(n)] <= v && v < entries[static_cast<size_t>(n) + 1]) {
      return n <= 255 ? std::optional<int>(n) : std::nullopt;
    }
  }
  return std::nullopt;
}

// Offset tables of several shapes: ascending with empty articles and a short
// file (the rest reads as 0), shuffled entries, and wild values.
std::vector<int32_t> makeEntries(std::mt19937& rng, int shape) {
  std::vector<int32_t> entries(1000, 0);
  std::uniform_int_distribution<int> count(0, 999);
  const int n = count(rng);
  int32_t pos = 0;
  std::uniform_int_distribution<int32_t> step(0, 40);
  std::uniform_int_distribution<int32_t> wild(-1000, 40000);
  for (int i = 1; i <= n; ++i) {
    switch (shape) {
      case 0:
        pos += step(rng);
        entries[static_cast<size_t>(i)] = pos;
        break;
      case 1: entries[static_cast<size_t>(i)] = wild(rng); break;
      default:
        pos += step(rng);
        entries[static_cast<size_t>(i)] = (i % 97 == 0) ? pos / 2 : pos;
        break;
    }
  }
  return entries;
}

TEST(ArticleRanges, AnswersAsTheLiteralScanOverEveryShapeOfTable) {
  std::mt19937 rng(42);
  for (int round = 0; round < 60; ++round) {
    const auto entries = makeEntries(rng, round % 3);
    // The file ends after the last non-zero entry, or is cut short.
    std::string file;
    for (int32_t e : entries) common::appendInt32LE(file, e);
    file.resize(file.size() - (round % 4) * 1000);
    std::vector<int32_t> read(1000, 0);
    for (size_t i = 0; i < file.size() / 4; ++i) read[i] = entries[i];

    const ArticleRanges ranges = ArticleRanges::parse(file);
    ArticleRanges::Walker walker(ranges);
    std::uniform_int_distribution<int32_t> position(-50, 42000);
    std::vector<int32_t> postings;
    for (int i = 0; i < 400; ++i) postings.push_back(position(rng));
    // Ascending runs as in a real posting list, then the same at random.
    std::vector<int32_t> sorted = postings;
    std::sort(sorted.begin(), sorted.end());
    postings.insert(postings.begin(), sorted.begin(), sorted.end());
    for (int32_t v : postings) {
      const auto expected = literalArticleAt(read, v);
      ASSERT_EQ(ranges.articleAt(v), expected) << "round " << round << " position " << v;
      ASSERT_EQ(walker.articleAt(v), expected) << "round " << round << " position " << v;
    }
  }
}

}  // namespace
