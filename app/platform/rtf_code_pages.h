#pragma once

#include <optional>

namespace platform {

// The code pages an RTF document names with \ansicpg, \cpg and each font's
// \fcharset, and how their bytes become characters. Code page 1252 uses the
// project's own table; the others come from Qt's converters.
namespace rtf_code_pages {

constexpr int kWestern = 1252;
// Symbol fonts (\fcharset2): a byte is the character of that font with the
// same number, so it stays what it is.
constexpr int kSymbol = 42;
// UTF-8 (\cpg65001): its characters take one to four bytes, which the
// reader puts together itself.
constexpr int kUtf8 = 65001;
// Japanese of the Mac: Shift-JIS with a few characters of its own.
constexpr int kMacJapanese = 10001;

// The code page of a font's \fcharsetN; nothing for "the document's own"
// (\fcharset1) and for character sets without a code page we can read.
std::optional<int> ofCharset(int charset);

// True for the code pages this reader decodes (\ansicpgN, \cpgN).
bool isKnown(int codePage);

// True for 932, 936, 949, 950 and 10001, whose characters may take two bytes.
bool isDoubleByte(int codePage);
bool isLeadByte(int codePage, unsigned char byte);

// The character of one byte; U+FFFD where the code page has none.
char16_t decodeByte(int codePage, unsigned char byte);

// The character of a lead byte and its trail byte of a double-byte code
// page (it may lie beyond U+FFFF); U+FFFD where the pair means nothing.
char32_t decodePair(int codePage, unsigned char lead, unsigned char trail);

}  // namespace rtf_code_pages
}  // namespace platform
