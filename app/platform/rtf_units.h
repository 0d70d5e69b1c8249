#pragma once

namespace platform {

// Indents and margins of RTF are in twips; a QTextDocument measures them in
// its own pixels, which the reader and the writer take at 96 per inch, the
// screen resolution the twip values of the stored files were made for.
inline constexpr double kTwipsPerDocumentPixel = 15.0;

// RTF's size when a document names none: 12 points (\fs24).
inline constexpr int kDefaultHalfPoints = 24;

}  // namespace platform
