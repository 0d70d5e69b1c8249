#pragma once

#include <string>
#include <string_view>

// Code page 1252 is the encoding of every data file and of every text that
// crosses the interfaces of the two libraries. 0x80-0x9F are not Latin-1;
// the five bytes the code page leaves unassigned map to the C1 controls of
// the same value, so every byte survives a round trip.
namespace common {

char16_t cp1252ToUnicode(unsigned char byte);

// False when the character has no byte in code page 1252.
bool unicodeToCp1252(char32_t ch, unsigned char& byte);

std::u16string cp1252ToUtf16(std::string_view bytes);
// Characters outside the code page become `replacement`.
std::string utf16ToCp1252(std::u16string_view text, char replacement = '?');

std::string cp1252ToUtf8(std::string_view bytes);
// Invalid UTF-8 and characters outside the code page become `replacement`.
std::string utf8ToCp1252(std::string_view text, char replacement = '?');

// Case mapping inside the code page: ASCII, the Latin-1 letters (Ä Ö Ü ...),
// Š/š, Œ/œ, Ž/ž and Ÿ/ÿ. ß and µ have no single-byte partner and stay.
unsigned char cp1252ToUpper(unsigned char byte);
unsigned char cp1252ToLower(unsigned char byte);
std::string cp1252ToUpper(std::string_view bytes);
std::string cp1252ToLower(std::string_view bytes);

}  // namespace common
