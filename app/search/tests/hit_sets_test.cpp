#include "search/hit_sets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using search::TermHitSet;

std::string codes(std::vector<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

struct CombineCase {
  const char* name;
  int type;
  std::vector<int> accumulated;
  std::vector<int> added;
  std::vector<int> expected;
};

TEST(HitSets, CombineByLinkType) {
  const std::vector<CombineCase> cases = {
      {"UND keeps the new set's order", 1, {65, 66, 67}, {67, 88, 65}, {67, 65}},
      {"UND with empty accumulated", 1, {}, {1, 2}, {}},
      {"UND with empty new", 1, {1, 2}, {}, {}},
      {"UND keeps repeats of the new set", 1, {65, 66}, {66, 66}, {66, 66}},
      {"UND over every code", 1, {100, 200, 255}, {255, 100, 7}, {255, 100}},
      {"ODER of two empty sets", 2, {}, {}, {}},
      {"ODER ascending, each once", 2, {5, 3}, {3, 7}, {3, 5, 7}},
      // Articles above 79 take part, so "ODER" lists what "UND" lists.
      {"ODER keeps article 100", 2, {100}, {100}, {100}},
      {"ODER over every code", 2, {79, 200}, {255, 80}, {79, 80, 200, 255}},
      {"NICHT", 3, {5, 3, 9}, {3}, {5, 9}},
      {"NICHT keeps article 100 of the first word", 3, {100, 79}, {}, {79, 100}},
      {"NICHT drops what the new set has", 3, {100, 79}, {100}, {79}},
      {"unknown type", 4, {1, 2}, {1, 2}, {}},
      {"single search type", 0, {1, 2}, {1, 2}, {}},
  };
  for (const auto& c : cases) {
    const TermHitSet acc{c.type, codes(c.accumulated)};
    EXPECT_EQ(search::CombineHitSets(acc, codes(c.added)), codes(c.expected)) << c.name;
    // The call changes neither argument.
    EXPECT_EQ(acc.hits, codes(c.accumulated)) << c.name;
  }
}

TEST(HitSets, NormalizeGivesDistinctCodesAscending) {
  EXPECT_EQ(search::NormalizeHitSet(codes({67, 65, 66})), codes({65, 66, 67}));
  EXPECT_EQ(search::NormalizeHitSet(codes({65, 65, 66})), codes({65, 66}));
  EXPECT_EQ(search::NormalizeHitSet(std::string(700, '\x81')), std::string(1, '\x81'));
  EXPECT_EQ(search::NormalizeHitSet(codes({255, 0, 0x8D, 0x81})), codes({0, 0x81, 0x8D, 255}));
  EXPECT_EQ(search::NormalizeHitSet(""), "");
}

TEST(HitSets, ConcatKeepsEveryByte) {
  EXPECT_EQ(search::Concat(codes({0x81, 0}), codes({0x9D, 5})), codes({0x81, 0, 0x9D, 5}));
  EXPECT_EQ(search::Concat("", ""), "");
}

}  // namespace
