#include "core/rtf_plain_text.h"

#include <cstdint>
#include <vector>

#include "common/cp1252.h"

namespace core {
namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Destinations whose text is not part of the document's body.
bool isSkippedDestination(std::string_view word) {
  static constexpr std::string_view kSkipped[] = {"fonttbl",
                                                  "colortbl",
                                                  "stylesheet",
                                                  "info",
                                                  "pict",
                                                  "object",
                                                  "header",
                                                  "footer",
                                                  "headerl",
                                                  "headerr",
                                                  "footerl",
                                                  "footerr",
                                                  "footnote",
                                                  "listtable",
                                                  "listoverridetable",
                                                  "filetbl",
                                                  "revtbl",
                                                  "rsidtbl",
                                                  "generator",
                                                  "xmlnstbl",
                                                  "themedata",
                                                  "colorschememapping",
                                                  "latentstyles",
                                                  "datastore"};
  for (std::string_view skipped : kSkipped)
    if (word == skipped) return true;
  return false;
}

struct GroupState {
  bool skip = false;
  int unicodeSkip = 1;  // characters after "\uN" that stand in for it
};

}  // namespace

std::u16string rtfPlainText(std::string_view rtf) {
  constexpr size_t kMaxDepth = 256;
  std::u16string out;
  std::vector<GroupState> stack{GroupState{}};
  int pendingSkip = 0;  // fallback characters still to drop after "\uN"
  bool groupStart = false;

  auto emit = [&](char16_t ch) {
    if (stack.back().skip) return;
    if (pendingSkip > 0) {
      --pendingSkip;
      return;
    }
    out += ch;
  };

  size_t i = 0;
  while (i < rtf.size()) {
    const char c = rtf[i];
    if (c == '{') {
      if (stack.size() < kMaxDepth) stack.push_back(stack.back());
      groupStart = true;
      pendingSkip = 0;
      ++i;
      continue;
    }
    if (c == '}') {
      if (stack.size() > 1) stack.pop_back();
      groupStart = false;
      pendingSkip = 0;
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (c != '\\') {
      groupStart = false;
      emit(common::cp1252ToUnicode(static_cast<unsigned char>(c)));
      ++i;
      continue;
    }
    // A control word, a control symbol or an escaped character.
    ++i;
    if (i >= rtf.size()) break;
    const char next = rtf[i];
    const bool atGroupStart = groupStart;
    groupStart = false;
    if (next == '\\' || next == '{' || next == '}') {
      emit(static_cast<char16_t>(next));
      ++i;
      continue;
    }
    if (next == '*') {
      if (atGroupStart) stack.back().skip = true;
      ++i;
      continue;
    }
    if (next == '\'') {
      const int hi = i + 1 < rtf.size() ? hexValue(rtf[i + 1]) : -1;
      const int lo = i + 2 < rtf.size() ? hexValue(rtf[i + 2]) : -1;
      if (hi >= 0 && lo >= 0) {
        emit(common::cp1252ToUnicode(static_cast<unsigned char>(hi * 16 + lo)));
        i += 3;
      } else {
        ++i;
      }
      continue;
    }
    if (next == '~') {
      emit(u'\u00a0');
      ++i;
      continue;
    }
    if (next == '\r' || next == '\n') {  // "\" before a line end is a paragraph end
      emit(u'\n');
      ++i;
      continue;
    }
    if (!isLetter(next)) {  // other control symbols ("\-", "\_", "\|") carry no text here
      ++i;
      continue;
    }
    const size_t wordStart = i;
    while (i < rtf.size() && isLetter(rtf[i]) && i - wordStart < 32) ++i;
    const std::string_view word = rtf.substr(wordStart, i - wordStart);
    bool hasParam = false;
    bool negative = false;
    int64_t param = 0;
    if (i < rtf.size() && rtf[i] == '-' && i + 1 < rtf.size() && isDigit(rtf[i + 1])) {
      negative = true;
      ++i;
    }
    size_t digits = 0;
    while (i < rtf.size() && isDigit(rtf[i])) {
      if (digits < 10) param = param * 10 + (rtf[i] - '0');
      ++digits;
      ++i;
      hasParam = true;
    }
    if (negative) param = -param;
    if (i < rtf.size() && rtf[i] == ' ') ++i;  // the delimiter belongs to the word

    if (atGroupStart && isSkippedDestination(word)) {
      stack.back().skip = true;
    } else if (word == "par" || word == "line" || word == "sect" || word == "page") {
      emit(u'\n');
    } else if (word == "tab") {
      emit(u'\t');
    } else if (word == "uc" && hasParam) {
      stack.back().unicodeSkip = param < 0 ? 0 : static_cast<int>(param > 8 ? 8 : param);
    } else if (word == "u" && hasParam) {
      const int64_t code = param < 0 ? param + 65536 : param;
      emit(code >= 0 && code <= 0xFFFF ? static_cast<char16_t>(code) : u'?');
      pendingSkip = stack.back().skip ? 0 : stack.back().unicodeSkip;
    } else if (word == "emdash") {
      emit(u'\u2014');
    } else if (word == "endash") {
      emit(u'\u2013');
    } else if (word == "lquote") {
      emit(u'\u2018');
    } else if (word == "rquote") {
      emit(u'\u2019');
    } else if (word == "ldblquote") {
      emit(u'\u201c');
    } else if (word == "rdblquote") {
      emit(u'\u201d');
    } else if (word == "bullet") {
      emit(u'\u2022');
    }
  }
  return out;
}

}  // namespace core
