#pragma once

#include <string>

class QString;
class QTextDocument;

namespace platform {

// Writes the document, or the part of it between the document positions
// `from` and `to` (to < 0: the end), as RTF: a font table and a colour table
// of what the text uses, code page 1252 with \'hh above 0x7F, \uN? for
// characters outside the code page. The result is 7-bit text; readRtf reads
// it back to the same text and formats.
std::string writeRtf(const QTextDocument& doc, int from = 0, int to = -1);

// Plain text in code page 1252 for saving: every paragraph end is CR LF;
// characters outside the code page become "?".
std::string plainTextCp1252(const QString& text);

}  // namespace platform
