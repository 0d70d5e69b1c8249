#pragma once

#include <QString>

namespace core::Drucken {

// The shell's folder identifier of the user's roaming application-data folder.
inline constexpr int kRoamingAppDataFolder = 26;

// The path of a special folder without a trailing "/", or empty text. Only
// the roaming application-data folder is known here; it is the user's data
// folder of the platform ($XDG_DATA_HOME, else ~/.local/share).
QString GetSpecialFolderPath(int id);

}  // namespace core::Drucken
