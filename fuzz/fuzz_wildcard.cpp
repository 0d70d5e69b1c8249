// Fuzzes the wildcard matcher and the lookup plan of the wildcard search.
// Input: one byte for the pattern's length, then the pattern and the word
// as UTF-16 code units (two bytes each, little-endian).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "search/wildcard_pattern.h"

namespace {

std::u16string units(const uint8_t* data, size_t size) {
  std::u16string out;
  for (size_t i = 0; i + 1 < size; i += 2)
    out += static_cast<char16_t>(data[i] | (static_cast<unsigned>(data[i + 1]) << 8));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t patternBytes = std::min<size_t>(static_cast<size_t>(data[0]) * 2, size - 1);
  const std::u16string pattern = units(data + 1, patternBytes);
  const std::u16string word = units(data + 1 + patternBytes, size - 1 - patternBytes);

  const bool fits = search::WildcardMatch(word, pattern);
  // A pattern without wildcards fits exactly itself.
  bool plain = true;
  for (char16_t c : pattern)
    if (c == u'*' || c == u'?' || c == u'#' || c == u'[') plain = false;
  if (plain && fits != (word == pattern)) std::abort();
  // Every word fits its own text followed by a star.
  if (plain && !search::WildcardMatch(pattern, pattern + u"*")) std::abort();

  const auto plan = search::PlanWildcardSearch(pattern);
  // A fitting word of list 1 begins with the fixed start; of list 2 it ends
  // with the fixed start reversed.
  if (fits) {
    std::u16string fixed = plan.fixedStart;
    if (plan.list == 2) fixed.assign(plan.fixedStart.rbegin(), plan.fixedStart.rend());
    const bool ok = plan.list == 1
                        ? word.compare(0, fixed.size(), fixed) == 0
                        : word.size() >= fixed.size() &&
                              word.compare(word.size() - fixed.size(), fixed.size(), fixed) == 0;
    if (!ok) std::abort();
  }
  return 0;
}
