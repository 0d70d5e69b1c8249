#include "textlib/markup_converter.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "textlib/rtf_styles.h"

namespace textlib {
namespace {

constexpr std::string_view kEnd = " \\par }";
constexpr std::string_view kSpanEnd = "\\ul0 ";
constexpr size_t kClearedFragmentSize = 1026;

const std::string& clearedFragment() {
  static const std::string blanks(kClearedFragmentSize, ' ');
  return blanks;
}

// Span ends in a row without another code between them repeat "\ul0 " once
// more each time. The repeats show nothing; past this many the fragment stops
// growing, or a damaged article could make the answer grow with the square of
// its length.
constexpr size_t kMostRepeatedSpanEnds = 256;

const std::string& repeatedSpanEnds() {
  static const std::string text = [] {
    std::string t;
    for (size_t n = 0; n < kMostRepeatedSpanEnds; ++n) t += kSpanEnd;
    return t;
  }();
  return text;
}

enum class Fragment {
  Start,
  End,
  LineBreak,
  SpanEnd,
  CentredBold,
  AuthorParagraph,
  AuthorLink,
  Bold,
  BoldOn,
  Italic,
  Chapter,
  LetterSkip,
  Direction,
  Normal,
  Spoken,
  PictureLink,
  Indented,
  OtherLink,
  Heading,    // variant: the level byte
  BibleLink,  // variant: 1 after I
  SpokenBulleted,
  BibleColour,
  Bulleted,
};

// Bytes that end a run of plain text.
constexpr std::array<bool, 256> kSpecial = [] {
  std::array<bool, 256> t{};
  t['|'] = true;
  t['\n'] = true;
  t['\0'] = true;
  return t;
}();

// A text byte of one of these kinds would be read as part of a control word
// that ends the RTF just before it.
bool continuesControlWord(unsigned char b) {
  return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-' ||
         b == ' ';
}

// True when the text ends inside a control word ("\plain", "\fs20"), so that
// a following letter, digit, "-" or blank would still belong to it.
bool endsInOpenControlWord(std::string_view text) {
  size_t i = text.size();
  while (i > 0 && continuesControlWord(static_cast<unsigned char>(text[i - 1])) &&
         text[i - 1] != ' ')
    --i;
  if (i == text.size() || i == 0 || text[i - 1] != '\\') return false;
  // "\\" is an escaped backslash, not the start of a control word.
  size_t slashes = 0;
  for (size_t j = i; j > 0 && text[j - 1] == '\\'; --j) ++slashes;
  return slashes % 2 == 1;
}

// The index of the first byte from `from` on that ends a run of text: a
// bar, a line feed or a byte 0. Eight bytes at a time while none is among them.
size_t endOfText(const unsigned char* bytes, size_t from, size_t length) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighs = 0x8080808080808080ULL;
  auto hasZeroByte = [](uint64_t v) { return (v - kOnes) & ~v & kHighs; };
  size_t j = from;
  if constexpr (std::endian::native == std::endian::little) {
    while (j + 8 <= length) {
      uint64_t v;
      std::memcpy(&v, bytes + j, sizeof v);
      // The lowest marked byte is exact; marks above it may be false.
      const uint64_t found =
          hasZeroByte(v) | hasZeroByte(v ^ (kOnes * '|')) | hasZeroByte(v ^ (kOnes * '\n'));
      if (found != 0) return j + static_cast<size_t>(std::countr_zero(found) / 8);
      j += 8;
    }
  }
  while (j < length && !kSpecial[bytes[j]]) ++j;
  return j;
}

// Appends the decimal value and "|" with a single append.
void appendNumber(std::string& list, int64_t value) {
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits - 1, value);
  (void)ec;
  *end++ = '|';
  list.append(digits, static_cast<size_t>(end - digits));
}

class Converter {
 public:
  Converter(std::string_view article, const RtfStyles& styles, FragmentState& fragments,
            PictureState& pictures, std::string& answer)
      : a_(article), styles_(styles), fr_(fragments), pic_(pictures), out_(answer) {}

  void run();

 private:
  unsigned char byteAt(size_t i) const {
    // Past the article a code reads zeros, as from the spare bytes behind it.
    return i < a_.size() ? static_cast<unsigned char>(a_[i]) : 0;
  }

  void select(Fragment code, unsigned char variant = 0);
  void appendCurrent() { appendFragment(current_); }
  void appendFragment(std::string_view text) {
    if (text.empty()) return;
    out_.append(text);
    openControlWord_ = endsInOpenControlWord(text);
  }
  void record(int64_t value) { appendNumber(spans_, value); }
  void close() {
    if (spanOpen_) record(sc_);
    spanOpen_ = false;
    linkSpan_ = false;
  }
  void openSpan() {
    spanOpen_ = true;
    record(sc_);
  }
  void code(size_t& i);

  std::string_view a_;
  const RtfStyles& styles_;
  FragmentState& fr_;
  PictureState& pic_;
  std::string& out_;

  // The fragment in force and the previous one, as views of the style texts
  // or of the two buffers below; views because a code changes the fragment
  // far more often than the style texts are needed as copies. Only a span
  // end makes a new text, in the buffer the previous fragment is not in.
  std::string_view current_;
  std::string_view previous_;
  std::string buffers_[2];

  int64_t hc_ = 1;  // heading counter
  int64_t sc_ = 1;  // span counter
  bool spanOpen_ = false;
  bool linkSpan_ = false;
  bool italic_ = false;
  bool openControlWord_ = false;
  std::string level2_;
  std::string headings_;
  std::string spans_;
};

void Converter::select(Fragment code, unsigned char variant) {
  if (code != Fragment::SpanEnd) previous_ = current_;
  const RtfStyles& s = styles_;
  std::string_view& cur = current_;
  switch (code) {
    case Fragment::SpanEnd: {
      std::string& target = previous_.data() == buffers_[0].data() ? buffers_[1] : buffers_[0];
      target.assign(previous_);
      if (!previous_.ends_with(repeatedSpanEnds())) target += kSpanEnd;
      cur = target;
      return;
    }
    case Fragment::Start: cur = s.header; return;
    case Fragment::End: cur = kEnd; return;
    case Fragment::LineBreak: cur = s.lineBreak; return;
    case Fragment::CentredBold: cur = s.centredBold; return;
    case Fragment::AuthorParagraph: cur = s.authorParagraph; return;
    case Fragment::AuthorLink: cur = s.authorLink; return;
    case Fragment::Bold: cur = s.bold; return;
    case Fragment::BoldOn: cur = s.boldOn; return;
    case Fragment::Italic: cur = s.italic; return;
    case Fragment::Chapter: cur = s.chapter; return;
    case Fragment::LetterSkip: cur = s.paragraphReset; return;
    case Fragment::Direction: cur = s.direction; return;
    case Fragment::Normal: cur = s.normal; return;
    case Fragment::Spoken: cur = s.spoken; return;
    case Fragment::PictureLink: cur = s.pictureLink; return;
    case Fragment::Indented: cur = s.indented; return;
    case Fragment::OtherLink: cur = s.otherLink; return;
    case Fragment::SpokenBulleted: cur = s.spokenBulleted; return;
    case Fragment::BibleColour: cur = s.bibleColour; return;
    case Fragment::Bulleted: cur = s.bulleted; return;
    case Fragment::BibleLink: cur = variant ? s.bibleLinkItalic : s.bibleLink; return;
    case Fragment::Heading:
      switch (variant) {
        case '1': cur = s.heading1; return;
        case '2': cur = s.heading2; return;
        case '5': cur = s.heading5; return;
        default:
          // A level the format does not know leaves the cleared fragment.
          cur = clearedFragment();
          return;
      }
  }
}

// The code letter stands at i; the bar before it was counted out already.
void Converter::code(size_t& i) {
  switch (byteAt(i)) {
    case '>': select(Fragment::CentredBold); break;
    case 'A':
      select(Fragment::AuthorParagraph);
      sc_ += 2;  // the paragraph break of the fragment shows as two characters
      record(sc_);
      spanOpen_ = true;
      linkSpan_ = true;
      break;
    case 'a':
      select(Fragment::AuthorLink);
      record(sc_);
      spanOpen_ = true;
      linkSpan_ = true;
      break;
    case 'B': select(Fragment::Bold); break;
    case 'F': select(Fragment::BoldOn); break;
    case 'I':
      select(Fragment::Italic);
      italic_ = true;
      break;
    case 'K': select(Fragment::Chapter); break;
    case 'L':
      select(Fragment::LetterSkip);
      sc_ += 1;  // "\ " shows one character
      i += 2;
      break;
    case 'M':
      select(Fragment::Direction);
      close();
      break;
    case 'N':
      select(Fragment::Normal);
      italic_ = false;
      close();
      break;
    case 'O':
      select(Fragment::Spoken);
      close();
      break;
    case 'P':
      select(Fragment::PictureLink);
      pic_.flag = 1;
      pic_.slots[0] = static_cast<int32_t>(i);
      record(sc_);
      sc_ += 3;  // the span starts at the arrow "-> " the fragment shows
      spanOpen_ = true;
      linkSpan_ = true;
      break;
    case 'Q': select(Fragment::Indented); break;
    case 'S':
      select(Fragment::OtherLink);
      openSpan();
      break;
    case 'U': {
      const unsigned char level = byteAt(i + 2);
      select(Fragment::Heading, level);
      if (level == '2') appendNumber(level2_, hc_);
      if (level == '1' || level == '2' || level == '5') appendNumber(headings_, hc_);
      i += 2;
      break;
    }
    case 'V':
      select(Fragment::BibleLink, italic_ ? 1 : 0);
      openSpan();
      break;
    case 'W': select(Fragment::SpokenBulleted); break;
    case 'X':
      select(Fragment::BibleColour);
      openSpan();
      break;
    case 'Y':
      select(Fragment::SpanEnd);
      close();
      break;
    case 'Z': select(Fragment::Bulleted); break;
    default: break;  // the fragment in force is appended again
  }
}

void Converter::run() {
  // The fragments of the last conversion carry over; their texts are copied
  // in, since the styles they may point into can change before the next one.
  buffers_[0] = fr_.current;
  buffers_[1] = fr_.previous;
  current_ = buffers_[0];
  previous_ = buffers_[1];
  pic_.flag = 0;
  out_.clear();
  // Room for eight times the article, as a start; the answer grows as needed.
  const size_t room = std::min<size_t>(8 * a_.size(), size_t{64} << 20);
  out_.reserve(std::max<size_t>(styles_.header.size() + 64, room));
  select(Fragment::Start);
  appendCurrent();

  const size_t length = a_.size();
  const auto* bytes = reinterpret_cast<const unsigned char*>(a_.data());
  size_t i = 0;
  while (i < length) {
    const unsigned char b = bytes[i];
    if (!kSpecial[b]) {
      // A run of text bytes: copied as they are, one position each.
      const size_t j = endOfText(bytes, i + 1, length);
      if (openControlWord_ && continuesControlWord(b)) out_ += ' ';
      out_.append(a_.data() + i, j - i);
      openControlWord_ = false;
      const auto run = static_cast<int64_t>(j - i);
      hc_ += run;
      sc_ += run;
      italic_ = false;
      i = j;
      continue;
    }
    if (b == '|') {
      // The bar and its letter count nothing.
      ++i;
      code(i);
      appendCurrent();
    } else if (b == '\n') {
      ++hc_;
      ++sc_;
      select(Fragment::LineBreak);
      if (spanOpen_) {
        // A link closed by a line break ends at its last character, any
        // other span after it.
        record(linkSpan_ ? sc_ - 2 : sc_);
        spanOpen_ = false;
        linkSpan_ = false;
      }
      appendCurrent();
    } else {
      // Byte 0 takes a position but adds nothing to the answer.
      ++hc_;
      ++sc_;
      italic_ = false;
    }
    ++i;
  }

  select(Fragment::End);
  appendCurrent();
  fr_.current.assign(current_);
  fr_.previous.assign(previous_);
  out_ += "#||#||#";
  out_ += level2_;
  out_ += headings_;
  out_ += "#'";
  out_ += spans_;
}

}  // namespace

void convertArticle(std::string_view article, const RtfStyles& styles, FragmentState& fragments,
                    PictureState& pictures, std::string& answer) {
  Converter(article, styles, fragments, pictures, answer).run();
}

}  // namespace textlib
