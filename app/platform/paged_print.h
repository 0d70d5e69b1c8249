#pragma once

class QPrinter;
class QTextDocument;

namespace platform {

// Prints a document of the caller's own as QTextDocument::print prints a
// document without a page size (margins of 2 cm, each page's number at its
// bottom right), laid out for the printer, and keeps tables and pictures
// whole where a page ends: a table row that would cross the end of a page
// starts the next page (a row taller than a page is split as it must be),
// and a picture taller or wider than a page is shown at the page's size.
// The document is changed for that; print from a copy.
void printKeepingRowsAndPictures(QTextDocument& document, QPrinter& printer);

}  // namespace platform
