#pragma once

#include <QString>

class QWidget;

namespace core {
struct AppState;
}

namespace core::modBrowseForFolder {

// Asks for a folder with the folder chooser (the tree starts at the top of
// the file system; `root` is always 0). The chosen folder's path, the file
// system root as "/" and every other folder without a trailing "/"; empty
// text when the user cancels.
QString BrowseForFolder(AppState& state, QWidget* owner, const QString& title, int root = 0);

}  // namespace core::modBrowseForFolder
