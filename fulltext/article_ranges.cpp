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
  // Where articles overlap, the smallest covering one counts; when that is
  // not one of 1 to 255, neither is any other. So the ranges of the larger
  // articles can be left out without changing an answer.
  sorted_.clear();
  end_ = INT32_MIN;
  for (int n = 1; n <= kLastNamedArticle; ++n) {
    const int32_t start = entries_[static_cast<size_t>(n)];
    const int32_t end = entries_[static_cast<size_t>(n) + 1];
    if (start < end) {
      sorted_.push_back({start, end, n});
      end_ = std::max(end_, end);
    }
  }
  std::sort(sorted_.begin(), sorted_.end(),
            [](const Range& a, const Range& b) { return a.start < b.start; });
  disjoint_ = true;
  for (size_t i = 1; i < sorted_.size(); ++i) {
    if (sorted_[i].start < sorted_[i - 1].end) disjoint_ = false;
  }
}

std::optional<int> ArticleRanges::Walker::articleAt(int32_t position) {
  if (!ranges_.disjoint_) return ranges_.articleAt(position);
  if (position >= ranges_.end_) return std::nullopt;
  const Range* found = nullptr;
  if (last_) {
    if (last_->start <= position && position < last_->end) return last_->article;
    // Ascending postings mostly move on to one of the next few articles.
    const Range* end = ranges_.sorted_.data() + ranges_.sorted_.size();
    for (const Range* r = last_ + 1; r < end && r <= last_ + 4 && r->start <= position; ++r) {
      if (position < r->end) {
        found = r;
        break;
      }
    }
  }
  if (!found) found = ranges_.rangeAt(position);
  if (!found) return std::nullopt;
  last_ = found;
  return found->article;
}

const ArticleRanges::Range* ArticleRanges::rangeAt(int32_t position) const {
  auto it = std::upper_bound(sorted_.begin(), sorted_.end(), position,
                             [](int32_t v, const Range& r) { return v < r.start; });
  if (it == sorted_.begin()) return nullptr;
  --it;
  return position < it->end ? &*it : nullptr;
}

std::optional<int> ArticleRanges::articleAt(int32_t position) const {
  if (!disjoint_) {
    for (int n = 1; n <= kLastNamedArticle; ++n) {
      if (entries_[static_cast<size_t>(n)] <= position &&
          position < entries_[static_cast<size_t>(n) + 1]) {
        return n;
      }
    }
    return std::nullopt;
  }
  const Range* found = rangeAt(position);
  if (!found) return std::nullopt;
  return found->article;
}

}  // namespace fulltext
