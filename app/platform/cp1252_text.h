#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "common/cp1252.h"

namespace platform {

// Data files and the libraries speak code page 1252; the program speaks
// QString. These two cross between them.
inline QString fromCp1252(std::string_view bytes) {
  return QString::fromStdU16String(common::cp1252ToUtf16(bytes));
}

// Characters outside the code page become "?".
inline std::string toCp1252(const QString& text) {
  return common::utf16ToCp1252(text.toStdU16String());
}

}  // namespace platform
