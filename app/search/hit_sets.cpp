#include "search/hit_sets.h"

#include <array>

namespace search {

namespace {

using Presence = std::array<bool, 256>;

Presence presenceOf(std::string_view hits) {
  Presence present{};
  for (char c : hits) present[static_cast<unsigned char>(c)] = true;
  return present;
}

}  // namespace

HitSet CombineHitSets(const TermHitSet& accumulator, std::string_view newSet) {
  HitSet result;
  switch (accumulator.combinationType) {
    case kIntersection: {
      const Presence inAccumulator = presenceOf(accumulator.hits);
      for (char c : newSet)
        if (inAccumulator[static_cast<unsigned char>(c)]) result += c;
      return result;
    }
    case kUnion:
    case kDifference: {
      // Every code takes part, so "ODER" always lists at least what "UND"
      // lists and "NICHT" drops no article of the first word unasked.
      const Presence inAccumulator = presenceOf(accumulator.hits);
      const Presence inNew = presenceOf(newSet);
      const bool isUnion = accumulator.combinationType == kUnion;
      for (int code = 0; code < 256; ++code) {
        const bool keep =
            isUnion
                ? (inAccumulator[static_cast<size_t>(code)] || inNew[static_cast<size_t>(code)])
                : (inAccumulator[static_cast<size_t>(code)] && !inNew[static_cast<size_t>(code)]);
        if (keep) result += static_cast<char>(code);
      }
      return result;
    }
    default: return result;
  }
}

HitSet NormalizeHitSet(std::string_view hits) {
  const Presence present = presenceOf(hits);
  HitSet result;
  for (int code = 0; code < 256; ++code)
    if (present[static_cast<size_t>(code)]) result += static_cast<char>(code);
  return result;
}

HitSet Concat(std::string_view first, std::string_view second) {
  HitSet result;
  result.reserve(first.size() + second.size());
  result.append(first);
  result.append(second);
  return result;
}

}  // namespace search
