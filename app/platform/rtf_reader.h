#pragma once

#include <string>
#include <string_view>

class QString;
class QTextDocument;

namespace platform {

// How the reader lays out tables and pictures.
//
// Flat: a table's cells end with a tab and its rows with a paragraph end;
// pictures are left out. An article's stored positions (links, headings,
// hits, bookmarks, markers) count the text this way, as the text library
// does, so articles and module pages are read so.
//
// Full: tables become real tables (cell widths from \cellx, merged cells
// from \clmgf/\clmrg as one cell; a nested table's cells are flattened into
// its outer cell, a nested cell ending with a tab and a nested row with a
// paragraph end) and pictures ({\pict ...}) become picture characters (see
// rtf_pictures.h). Notes are read so: nothing of a table or picture is lost
// at their next save.
enum class RtfLayout { Flat, Full };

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
void readRtf(std::string_view rtf, QTextDocument& doc, RtfLayout layout = RtfLayout::Flat);

// The RTF held in a QString as the bytes the reader takes: characters of code
// page 1252 become their byte, any other character becomes "\uN?".
std::string rtfBytesFromString(const QString& rtf);

}  // namespace platform
