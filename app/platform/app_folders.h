#pragma once

#include <QString>

namespace platform {

// The user's application-data folder, where the per-user data folder lives:
// $XDG_DATA_HOME, else ~/.local/share. Without a trailing "/"; empty text
// when it cannot be determined.
QString applicationDataFolder();

// The user's configuration folder, our stand-in for the Windows folder that
// holds "win.ini": $XDG_CONFIG_HOME, else ~/.config. Without a trailing "/";
// empty text when it cannot be determined.
QString configurationFolder();

}  // namespace platform
