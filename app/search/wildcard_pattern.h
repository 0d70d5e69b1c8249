#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Patterns of the wildcard search: "*" any run of characters (also none),
// "?" exactly one character, "#" one digit 0 to 9, "[abc]" one of the listed
// characters and "[!abc]" one character not listed (no ranges; a "[" without
// a closing "]" is a plain character). Everything else stands for itself,
// with exact case.
namespace search {

// True when the whole word fits the whole pattern. The word is walked once
// per piece between two stars: a piece is placed at its leftmost fit and
// never moved again, so no pattern makes the work explode.
bool WildcardMatch(std::u16string_view word, std::u16string_view pattern);

// WildcardMatch with the pattern taken apart once, for testing many words.
class WildcardMatcher {
 public:
  explicit WildcardMatcher(std::u16string_view pattern);
  bool matches(std::u16string_view word) const;

  // One character position of the pattern.
  struct Token {
    enum Kind { Literal, AnyOne, Digit, Set, NotSet, Star };
    Kind kind = Literal;
    char16_t ch = 0;
    std::u16string set;  // the listed characters of Set and NotSet
    bool fits(char16_t c) const;
  };

 private:
  std::vector<Token> tokens_;
  // The runs of one-character tokens between stars: first token, length.
  std::vector<std::pair<size_t, size_t>> pieces_;
};

// True for a pattern character that begins a wildcard ("*", "?", "#", "[").
bool IsWildcardStart(char16_t c);

// The plan of a pattern's lookup in a module's word lists.
struct WildcardPlan {
  // 1: the forward list, the pattern begins with its fixed start; 2: the
  // reversed list, for a pattern that begins with "*" or "?".
  int list = 1;
  // The text every fitting word of that list begins with: the pattern's
  // literal characters before its first wildcard, or for list 2 its literal
  // characters after its last wildcard, reversed. Empty when there is none.
  std::u16string fixedStart;
};

// True when the pattern both begins and ends with "*" or "?".
bool HasWildcardAtBothEnds(std::u16string_view pattern);

WildcardPlan PlanWildcardSearch(std::u16string_view pattern);

}  // namespace search
