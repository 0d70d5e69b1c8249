#pragma once

class QWidget;

namespace platform {

// When a separate window of the program (a dialog, the product information)
// closes and no window of the program has the keys any more, the main window
// takes them back. A window manager does this for a closed window's owner;
// without one (a virtual display) the keys would go nowhere until the user
// clicks into the main window.
void returnKeysToMainWindow(QWidget* mainWindow);

}  // namespace platform
