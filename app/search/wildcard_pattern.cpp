#include "search/wildcard_pattern.h"

#include <vector>

namespace search {

namespace {

// One character position of a pattern.
struct Token {
  enum Kind { Literal, AnyOne, Digit, Set, NotSet, Star };
  Kind kind = Literal;
  char16_t ch = 0;
  std::u16string_view set;  // the listed characters of Set and NotSet

  bool fits(char16_t c) const {
    switch (kind) {
      case Literal: return c == ch;
      case AnyOne: return true;
      case Digit: return c >= u'0' && c <= u'9';
      case Set: return set.find(c) != std::u16string_view::npos;
      case NotSet: return set.find(c) == std::u16string_view::npos;
      case Star: return false;
    }
    return false;
  }
};

std::vector<Token> tokenize(std::u16string_view pattern) {
  std::vector<Token> tokens;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char16_t c = pattern[i];
    Token t;
    if (c == u'*') {
      // A run of stars is one star.
      if (!tokens.empty() && tokens.back().kind == Token::Star) continue;
      t.kind = Token::Star;
    } else if (c == u'?') {
      t.kind = Token::AnyOne;
    } else if (c == u'#') {
      t.kind = Token::Digit;
    } else if (c == u'[') {
      const size_t close = pattern.find(u']', i + 1);
      if (close == std::u16string_view::npos) {
        t.kind = Token::Literal;
        t.ch = c;
      } else {
        std::u16string_view inside = pattern.substr(i + 1, close - i - 1);
        t.kind = Token::Set;
        if (!inside.empty() && inside.front() == u'!') {
          t.kind = Token::NotSet;
          inside.remove_prefix(1);
        }
        t.set = inside;
        i = close;
      }
    } else {
      t.kind = Token::Literal;
      t.ch = c;
    }
    tokens.push_back(t);
  }
  return tokens;
}

bool fitsAt(const Token* piece, size_t length, std::u16string_view word, size_t at) {
  if (at + length > word.size()) return false;
  for (size_t k = 0; k < length; ++k)
    if (!piece[k].fits(word[at + k])) return false;
  return true;
}

}  // namespace

bool IsWildcardStart(char16_t c) { return c == u'*' || c == u'?' || c == u'#' || c == u'['; }

bool WildcardMatch(std::u16string_view word, std::u16string_view pattern) {
  const std::vector<Token> tokens = tokenize(pattern);
  // Pieces: the runs of one-character tokens between stars.
  std::vector<std::pair<size_t, size_t>> pieces;  // first token, length
  size_t first = 0;
  for (size_t i = 0; i <= tokens.size(); ++i) {
    if (i == tokens.size() || tokens[i].kind == Token::Star) {
      pieces.emplace_back(first, i - first);
      first = i + 1;
    }
  }
  const Token* base = tokens.data();
  if (pieces.size() == 1) {
    const auto [start, length] = pieces.front();
    return length == word.size() && fitsAt(base + start, length, word, 0);
  }
  // The first piece is anchored at the start, the last at the end; those in
  // between take their leftmost place after the one before.
  const auto [headStart, headLength] = pieces.front();
  const auto [tailStart, tailLength] = pieces.back();
  if (headLength + tailLength > word.size()) return false;
  if (!fitsAt(base + headStart, headLength, word, 0)) return false;
  if (!fitsAt(base + tailStart, tailLength, word, word.size() - tailLength)) return false;
  size_t at = headLength;
  const size_t limit = word.size() - tailLength;
  for (size_t p = 1; p + 1 < pieces.size(); ++p) {
    const auto [start, length] = pieces[p];
    bool placed = false;
    while (at + length <= limit) {
      if (fitsAt(base + start, length, word, at)) {
        placed = true;
        break;
      }
      ++at;
    }
    if (!placed) return false;
    at += length;
  }
  return true;
}

bool HasWildcardAtBothEnds(std::u16string_view pattern) {
  auto isWild = [](char16_t c) { return c == u'*' || c == u'?'; };
  return !pattern.empty() && isWild(pattern.front()) && isWild(pattern.back());
}

WildcardPlan PlanWildcardSearch(std::u16string_view pattern) {
  WildcardPlan plan;
  const std::vector<Token> tokens = tokenize(pattern);
  const bool leading = !pattern.empty() && (pattern.front() == u'*' || pattern.front() == u'?');
  plan.list = leading ? 2 : 1;
  if (!leading) {
    for (const Token& t : tokens) {
      if (t.kind != Token::Literal) break;
      plan.fixedStart += t.ch;
    }
  } else {
    for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) {
      if (it->kind != Token::Literal) break;
      plan.fixedStart += it->ch;
    }
  }
  return plan;
}

}  // namespace search
