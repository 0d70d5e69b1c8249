#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>

class QMdiArea;
class QWidget;

namespace platform {
class Dialogs;
}

namespace shell {

// The commands of the "Fenster" menu on the child windows of the main
// window: close all, minimise all, close or minimise the active one, and the
// three arrangements.
class WindowCommands {
 public:
  enum class Arrangement { SideBySide, OneAboveOther, Overlapping };

  WindowCommands(QMdiArea* area, platform::Dialogs* dialogs, QWidget* owner);

  // After a Yes to "Möchten Sie wirklich alle Fenster schließen ?" closes
  // every article, picture, note, module information, register, keyword
  // index and Bible-reference index (Kalvoriten) window, each with its own
  // close handling. A window that keeps itself open (a note whose save
  // question was cancelled) stays open and is not asked again; the others
  // still close. Nothing happens without an active child window.
  void CmdCloseAllWindows();
  // Minimises the content and index windows; the overview window and the
  // Bible-reference index of Der Tisander keep their state.
  void MinimiseAllWindows();
  void CloseActiveWindow();
  void MinimiseActiveWindow();
  // Arranges the child windows that are not minimised, then lets every
  // content window lay itself out again. Side by side and one above the
  // other give each window an even tile of the area, whatever its content
  // needs: a tile smaller than that scrolls its window's content. Overlapping
  // gives every window one size (see `ChildWindowPlacement::Cascade`), the
  // active window in front.
  void Arrange(Arrangement arrangement);

  // The places of `count` windows tiled in `area`: up to three in one line
  // (columns side by side, rows one above the other), more in a grid of
  // floor(sqrt(count)) lines, the last lines taking the windows left over.
  static QList<QRect> tiles(const QRect& area, int count, Arrangement arrangement);

 private:
  QPointer<QMdiArea> area_;
  platform::Dialogs* dialogs_;
  QPointer<QWidget> owner_;
};

}  // namespace shell
