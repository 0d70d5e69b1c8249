#pragma once

#include <QString>

class QWidget;

namespace core {
struct AppState;
}

namespace core::Drucken {

// The shell's folder identifier of the user's roaming application-data folder.
inline constexpr int kRoamingAppDataFolder = 26;

// The path of a special folder without a trailing "/", or empty text. Only
// the roaming application-data folder is known here; it is the user's data
// folder of the platform ($XDG_DATA_HOME, else ~/.local/share).
QString GetSpecialFolderPath(int id);

// Tells the user that a printout could not begin (printer switched off, not
// ready, gone): the print commands never fail silently.
void ReportPrintFailure(const AppState& state, QWidget* owner);

}  // namespace core::Drucken
