#pragma once

#include "shell/active_window_commands.h"
#include "shell/command_dispatch.h"
#include "core/command_targets.h"
#include "shell/window_commands.h"

#include <QList>

#include <optional>

class QMdiArea;
class QWidget;

namespace core {
struct AppState;
}

namespace shell {

// The command dispatch of the main window with its entry points. The
// commands on the active window and the window commands are the main
// window's own; the entry points of the other parts are filled here from
// their windows and procedures, or by those parts through
// MainWindow::commandTargets().
struct MainWindowCommands {
  MainWindowCommands(core::AppState& state, QMdiArea* area, QWidget* owner);

  // The active child window's content widget; nullptr for none. The current
  // sub-window counts even while a dialog holds the focus.
  QWidget* activeChild() const;
  // The content widgets of the child windows from the first opened.
  QList<QWidget*> openChildren() const;
  // The module the information pages are for: the active article window's
  // module, or the module the overview shows on its current tab.
  std::optional<int> infoModuleRow() const;

  core::CommandTargets targets;
  ActiveWindowCommands active;
  WindowCommands windows;
  CommandDispatch dispatch;

 private:
  QMdiArea* area_;
};

}  // namespace shell
