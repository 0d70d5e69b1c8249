#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace core {

// The display elements of the display options; 0 to 9 are stored in
// "settings.dat", 10 is the background of article windows ("bdata.cbs").
inline constexpr int kDisplayElementCount = 10;
inline constexpr int kBackgroundElement = 10;

// The captions of elements 0 to 10.
QStringList displayElementCaptions();

// `DisplaySettings`: rows 0 to 7 by columns 0 to 9, of which rows 0 to 5 are
// used; cell (row, column) holds line 10 * row + column + 1 of
// "settings.dat": row 0 font entries, row 1 styles, rows 2-4 the thirty
// colour values in file order, row 5 sizes in half points.
using DisplaySettingsTable = std::array<std::array<QString, 10>, 8>;

// `DisplayColours`: the thirty colour values; element p's red, green and
// blue are entries 3p, 3p + 1, 3p + 2.
using DisplayColourList = std::array<QString, 30>;

// `TextBackColour`: red, green and blue of the article background, as text.
struct BackColour {
  QString R;
  QString G;
  QString B;
  bool operator==(const BackColour&) const = default;
};

// The standard values of the display options: the sixty lines of a standard
// "settings.dat" and the standard background.
QStringList standardDisplaySettingsLines();
BackColour standardBackColour();

}  // namespace core
