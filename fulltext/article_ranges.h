#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace fulltext {

// The first 1000 entries of a module's offset table "sp.tqx"; entries the
// file does not hold count as 0. Article n (1 to 998) covers the positions
// from entry n up to, not including, entry n + 1.
//
// A hit list names articles by one byte, so only articles 1 to 255 are
// looked for: a position whose smallest covering article lies above 255
// (or that no article covers) belongs to no article here.
class ArticleRanges {
  struct Range {
    int32_t start;
    int32_t end;
    int article;
  };

 public:
  static constexpr int kEntries = 1000;
  static constexpr int kLastNamedArticle = 255;

  ArticleRanges();
  static ArticleRanges parse(std::string_view bytes);

  // The smallest article n with entry n <= position < entry n + 1, when
  // that is one of 1 to 255; otherwise nothing.
  std::optional<int> articleAt(int32_t position) const;

  // No position at or beyond this one lies in one of the articles 1 to 255.
  int32_t endOfNamedArticles() const { return end_; }

  // articleAt for many positions in a row, such as the ascending postings
  // of one word: a position in the range found last is answered at once.
  class Walker {
   public:
    explicit Walker(const ArticleRanges& ranges) : ranges_(ranges) {}
    std::optional<int> articleAt(int32_t position);

   private:
    const ArticleRanges& ranges_;
    const Range* last_ = nullptr;
  };

 private:
  void buildIndex();
  const Range* rangeAt(int32_t position) const;

  std::array<int32_t, kEntries> entries_{};
  // The non-empty ranges sorted by start, when no two of them overlap: then
  // at most one range covers a position and a binary search finds it.
  // Otherwise articleAt scans the ranges in article order.
  std::vector<Range> sorted_;
  bool disjoint_ = true;
  int32_t end_ = INT32_MIN;  // no range reaches this position or beyond
};

}  // namespace fulltext
