#pragma once

#include <string>
#include <string_view>

class QString;
class QTextDocument;

namespace platform {

// Reads an RTF document (code page 1252 bytes) into `doc`, replacing its
// content. It reads the text library's dialect and the RTF of the note editor,
// the module information pages and the seed files. Reading stops at the brace
// that closes the document; what follows it is ignored. Input that does not
// start with "{\rtf" is taken as plain text (one paragraph per line). Broken
// input (unbalanced groups, unknown destinations, huge numbers) still gives a
// document.
//
// Paragraph ends become block separators; bullets ({\*\pn ...}) become list
// formatting and the {\pntext ...} groups add no characters, so the plain
// text counts exactly the characters the text library counts.
void readRtf(std::string_view rtf, QTextDocument& doc);

// The RTF held in a QString as the bytes the reader takes: characters of code
// page 1252 become their byte, any other character becomes "\uN?".
std::string rtfBytesFromString(const QString& rtf);

}  // namespace platform
