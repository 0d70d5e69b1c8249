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
class ArticleRanges {
 public:
  static constexpr int kEntries = 1000;
  static constexpr int kLastArticle = kEntries - 2;

  ArticleRanges();
  static ArticleRanges parse(std::string_view bytes);

  // The smallest article n with entry n <= position < entry n + 1, or
  // nothing when no article covers the position.
  std::optional<int> articleAt(int32_t position) const;

 private:
  struct Range {
    int32_t start;
    int32_t end;
    int article;
  };
  void buildIndex();

  std::array<int32_t, kEntries> entries_{};
  // The non-empty ranges sorted by start, when no two of them overlap: then
  // at most one range covers a position and a binary search finds it.
  // Otherwise empty, and articleAt scans the ranges in article order.
  std::vector<Range> sorted_;
  bool disjoint_ = true;
};

}  // namespace fulltext
