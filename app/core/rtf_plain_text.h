#pragma once

#include <string>
#include <string_view>

namespace core {

// The plain text of an RTF document, as far as recognising a module by its
// information page needs it: the text of the body, paragraph ends as line
// feeds, "\'xx" read in code page 1252 and "\uN" as the character N. The
// contents of font, colour and style tables, of "\*" destinations and of
// pictures are skipped. Damaged input gives what could be read; nesting
// deeper than a fixed limit is flattened.
std::u16string rtfPlainText(std::string_view rtf);

}  // namespace core
