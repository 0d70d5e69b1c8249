#pragma once

#include <QString>

namespace core {
struct AppState;
}

namespace core::INIDec {

// One value of an INI file, or empty text (missing file, section or key).
QString ReadIniString(const QString& file, const QString& section, const QString& key);

// The "win.ini" of the Bible-program bridge: in the user's configuration
// folder, which stands in for the Windows folder. Empty text when that
// folder cannot be determined.
QString WinIniPath();

// A value of the printing settings file "zh.ini" of the user data folder,
// blanks at both ends removed ("system", "printer" -> "color").
QString ReadIniSetting(const AppState& state, const QString& section, const QString& key);

}  // namespace core::INIDec
