#pragma once

#include <string>
#include <string_view>

// Hit sets of the code module MSearch. A hit set is a byte string: one byte
// per hit, the byte's value the article number in its module. Hit sets
// never pass through a text codec, which would merge the bytes that code
// page 1252 leaves unassigned.
namespace search {

using HitSet = std::string;

// How the words of a term combine: 0 the term is searched as a whole, 1
// intersection ("UND"), 2 union ("ODER"), 3 difference ("NICHT").
enum LinkType : int { kSingleSearch = 0, kIntersection = 1, kUnion = 2, kDifference = 3 };

// One word's record of `TermHitSets`; slot 0 doubles as the accumulator.
struct TermHitSet {
  int combinationType = kSingleSearch;
  HitSet hits;
};

// `MSearch.CombineHitSets`: the accumulator's hits combined with the new set
// by the accumulator's combination type. Intersection keeps the new set's
// order and repeats; union and difference give each code 0 to 255 at most
// once, ascending. Any other type gives the empty set.
HitSet CombineHitSets(const TermHitSet& accumulator, std::string_view newSet);

// `MSearch.NormalizeHitSet`: the distinct codes, ascending.
HitSet NormalizeHitSet(std::string_view hits);

// `MSearch.Concat`: the first text followed by the second.
HitSet Concat(std::string_view first, std::string_view second);

}  // namespace search
