#pragma once

#include <QTextFormat>

namespace platform {

// Indents and margins of RTF are in twips; a QTextDocument measures them in
// its own pixels, which the reader and the writer take at 96 per inch, the
// screen resolution the twip values of the stored files were made for.
inline constexpr double kTwipsPerDocumentPixel = 15.0;

// RTF's size when a document names none: 12 points (\fs24).
inline constexpr int kDefaultHalfPoints = 24;

// A table cell read from RTF keeps here the sides it has a border on (an
// int of the bits below); a cell without it has the borders of its table.
inline constexpr int kCellBordersProperty = QTextFormat::UserProperty + 0x5301;
inline constexpr int kBorderTop = 1, kBorderLeft = 2, kBorderBottom = 4, kBorderRight = 8;

}  // namespace platform
