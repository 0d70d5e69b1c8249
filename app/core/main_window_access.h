#pragma once

class QMdiArea;
class QPoint;
class QString;
class QWidget;

namespace core {

struct AppState;
struct CommandTargets;
class StartupSequence;

// What the windows and start-up code of the program's parts need of the main
// window. The main window implements it; the parts see nothing else of it,
// so a change to the main window stays in the main window.
class MainWindowAccess {
 public:
  virtual ~MainWindowAccess() = default;

  // The main window itself: the parent of dialogs, closed to end the program.
  virtual QWidget* mainWidget() = 0;
  virtual AppState& state() = 0;
  // The window area in which the child windows stand.
  virtual QMdiArea* mdiArea() const = 0;
  // The steps of the start-up; each part provides its own here.
  virtual StartupSequence& startup() = 0;
  // The entry points the commands call; each part fills its own.
  virtual CommandTargets& commandTargets() = 0;
  // Shows the main window's context menu `bandName` at a screen position.
  virtual void popUpMenu(const QString& bandName, const QPoint& globalPos) = 0;
  // Reads the modules anew and runs the start-up again (after the module
  // set changed); false when the program cannot go on.
  virtual bool reinitialise() = 0;

  // The main window that `widget` stands in; nullptr outside one.
  static MainWindowAccess* of(QWidget* widget);
};

}  // namespace core
