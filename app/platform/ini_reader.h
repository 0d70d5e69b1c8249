#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform {

// Reading one value of an INI file the way the program's Windows ancestry did
// (GetPrivateProfileStringA with an empty default and a 512-character buffer):
// - "[section]" lines open a section, "key=value" lines belong to the last one;
//   section and key names are matched without regard to case and without the
//   blanks and tabs around them; the first matching section is the one read,
//   and in it the first matching key;
// - the value is the text after the first "=", blanks and tabs at both ends
//   removed; one pair of matching quotes ('...' or "...") around it is removed;
// - ";" starts no comment inside a value (a line ";key=..." is simply a key
//   that nobody asks for);
// - a missing file, section or key gives empty text; a value is cut to 511
//   characters.
// Lines end with CR LF, LF or the end of the file. Bytes are code page 1252.
std::string readIniValue(std::string_view fileBytes, std::string_view section,
                         std::string_view key);

// The same over a file; names and the value are converted from and to code
// page 1252.
QString readPrivateProfileString(const QString& filePath, const QString& section,
                                 const QString& key);

}  // namespace platform
