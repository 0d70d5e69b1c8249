#pragma once

#include <QString>

namespace core {
struct FamilyFound;
}

namespace shell::FirstStart {

// The first-start marker in the user folder; only its existence counts.
inline constexpr char kMarkerFile[] = "appdata.tqx";
// Deleted from the program folder at every start; its content is never read.
inline constexpr char kRefreshMarkerFile[] = "refresh.tqx";

// True when the marker can be opened for reading.
bool MarkerPresent(const QString& userPath);

// Writes the marker anew with the single line "AppStart = 1" (CR LF). False
// when it cannot be written; an older marker is then left as it was.
bool WriteMarker(const QString& userPath);

// The product information opens at the first start (no marker) and whenever
// no periodical has more than one issue installed and no CD volume is.
bool ProductInformationNeeded(const core::FamilyFound& families, bool markerPresent);

// Removes the refresh marker of the program folder; a missing one is no
// error. False only when a marker is there and could not be removed.
bool DeleteRefreshMarker(const QString& contentPath);

}  // namespace shell::FirstStart
