#pragma once

#include <QString>

namespace core {
struct AppState;
}

namespace core::FileAPI {

// The short form of a path. File systems here have no short names, so the
// path itself is its short form.
QString ShortPathName(const QString& path);

// Copies source to target, replacing an existing target (written beside it
// and renamed over it, so a failed copy leaves the old target whole). When
// the copy fails the user is told ("Fehler beim Generieren der
// Datensätze."); nothing reaches the caller.
void CopyFileChecked(AppState& state, const QString& source, const QString& target);

}  // namespace core::FileAPI
