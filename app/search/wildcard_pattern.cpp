#include "search/wildcard_pattern.h"

#include <vector>

namespace search {

namespace {

using Token = WildcardMatcher::Token;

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
        t.set = std::u16string(inside);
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

bool WildcardMatcher::Token::fits(char16_t c) const {
  switch (kind) {
    case Literal: return c == ch;
    case AnyOne: return true;
    case Digit: return c >= u'0' && c <= u'9';
    case Set: return set.find(c) != std::u16string::npos;
    case NotSet: return set.find(c) == std::u16string::npos;
    case Star: return false;
  }
  return false;
}

WildcardMatcher::WildcardMatcher(std::u16string_view pattern) : tokens_(tokenize(pattern)) {
  size_t first = 0;
  for (size_t i = 0; i <= tokens_.size(); ++i) {
    if (i == tokens_.size() || tokens_[i].kind == Token::Star) {
      pieces_.emplace_back(first, i - first);
      first = i + 1;
    }
  }
}

bool WildcardMatcher::matches(std::u16string_view word) const {
  const Token* base = tokens_.data();
  if (pieces_.size() == 1) {
    const auto [start, length] = pieces_.front();
    return length == word.size() && fitsAt(base + start, length, word, 0);
  }
  // The first piece is anchored at the start, the last at the end; those in
  // between take their leftmost place after the one before.
  const auto [headStart, headLength] = pieces_.front();
  const auto [tailStart, tailLength] = pieces_.back();
  if (headLength + tailLength > word.size()) return false;
  if (!fitsAt(base + headStart, headLength, word, 0)) return false;
  if (!fitsAt(base + tailStart, tailLength, word, word.size() - tailLength)) return false;
  size_t at = headLength;
  const size_t limit = word.size() - tailLength;
  for (size_t p = 1; p + 1 < pieces_.size(); ++p) {
    const auto [start, length] = pieces_[p];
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

bool WildcardMatch(std::u16string_view word, std::u16string_view pattern) {
  return WildcardMatcher(pattern).matches(word);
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
