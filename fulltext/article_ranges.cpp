#include "fulltext/article_ranges.h"

#include <algorithm>

#include "common/little_endian.h"

namespace fulltext {

ArticleRanges::ArticleRanges() { buildIndex(); }

ArticleRanges ArticleRanges::parse(std::string_view bytes) {
  ArticleRanges ranges;
  for (int n = 0; n < kEntries; ++n) {
    ranges.entries_[static_cast<size_t>(n)] =
        common::readInt32LE(bytes, static_cast<size_t>(n) * 4).value_or(0);
  }
  ranges.buildIndex();
  return ranges;
}

void ArticleRanges::buildIndex() {
  sorted_.clear();
  for (int n = 1; n <= kLastArticle; ++n) {
    const int32_t start = entries_[static_cast<size_t>(n)];
    const int32_t end = entries_[static_cast<size_t>(n) + 1];
    if (start < end) sorted_.push_back({start, end, n});
  }
  std::sort(sorted_.begin(), sorted_.end(),
            [](const Range& a, const Range& b) { return a.start < b.start; });
  disjoint_ = true;
  for (size_t i = 1; i < sorted_.size(); ++i) {
    if (sorted_[i].start < sorted_[i - 1].end) disjoint_ = false;
  }
}

std::optional<int> ArticleRanges::articleAt(int32_t position) const {
  if (!disjoint_) {
    for (int n = 1; n <= kLastArticle; ++n) {
      if (entries_[static_cast<size_t>(n)] <= position &&
          position < entries_[static_cast<size_t>(n) + 1]) {
        return n;
      }
    }
    return std::nullopt;
  }
  auto it = std::upper_bound(sorted_.begin(), sorted_.end(), position,
                             [](int32_t v, const Range& r) { return v < r.start; });
  if (it == sorted_.begin()) return std::nullopt;
  --it;
  if (position < it->end) return it->article;
  return std::nullopt;
}

}  // namespace fulltext
