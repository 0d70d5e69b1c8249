#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// "settings.dat": sixty values, one per line. Lines 0-9 the font-table
// entries of the display elements, 10-19 their styles, 20-49 red, green and
// blue of each element, 50-59 their sizes in half points.
inline constexpr size_t kSettingsLines = 60;
using SettingsValues = std::array<std::string, kSettingsLines>;

// The values as the text library takes them from the file's bytes: a CR LF
// pair or a lone LF ends a line, nothing is trimmed, a value ends at its
// first NUL, the text after the last line feed is no value and lines from 60
// on are dropped. Missing lines are empty.
SettingsValues settingsValues(std::string_view bytes);
// How many lines settingsValues found.
size_t settingsLineCount(std::string_view bytes);

// The standard value of a line, as the installation ships it.
std::string_view standardSettingsValue(size_t line);

// Whether the value of the line can go into the RTF that the text library
// builds from it as it is: a font entry is a control word ("fswiss",
// "fcharset0"), optionally a blank and a font name without "\", "{", "}",
// ";" and control bytes; a colour is a number 0 to 255 and a size a number
// 0 to 9999, digits only. Styles are not used in the RTF: any value fits.
bool isUsableSettingsValue(size_t line, std::string_view value);

// The lines (from 0) of the file whose value is missing or not usable.
std::vector<size_t> unusableSettingsLines(std::string_view bytes);

}  // namespace common
