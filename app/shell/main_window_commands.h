#pragma once

#include "shell/active_window_commands.h"
#include "shell/command_dispatch.h"
#include "shell/command_targets.h"
#include "shell/window_commands.h"

#include <QList>

#include <optional>

class QMdiArea;
class QWidget;

namespace core {
struct AppState;
}

namespace shell {

// The command dispatch of the main window with its entry points: the
// commands on the active window and the window commands, which the main
// window carries out itself, are filled here; the other parts of the program
// fill theirs in `targets`.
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

  CommandTargets targets;
  ActiveWindowCommands active;
  WindowCommands windows;
  CommandDispatch dispatch;

 private:
  QMdiArea* area_;
};

}  // namespace shell
