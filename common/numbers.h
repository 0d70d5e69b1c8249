#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace common {

// The lenient reader of option values, settings lines, colour values and
// sizes: leading blanks are skipped, then an optional sign, digits with at
// most one decimal point and an optional exponent; reading stops at the first
// character that cannot continue the number (a decimal comma ends it). Text
// without a number gives 0. Never depends on the locale.
double readLenientNumber(std::string_view text);

// The lenient reader rounded to the nearest whole number (halves to even) and
// held inside the 32-bit range.
int32_t readLenientInt(std::string_view text);

// The strict reader of references: a decimal whole number with optional
// surrounding blanks and sign. Anything else, or a number outside the 32-bit
// range, is no number.
std::optional<int32_t> readStrictInt(std::string_view text);

}  // namespace common
