#pragma once

#include <optional>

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
  // content window lay itself out again. Tiles hold each window at the
  // size its content needs where the area allows; else a tile smaller than
  // that scrolls its window's content; where even that leaves tiles too
  // small to read, the windows are cascaded.
  void Arrange(Arrangement arrangement);

  // The places of `count` windows tiled in `area`: up to three in one line
  // (columns side by side, rows one above the other), more in a grid of
  // floor(sqrt(count)) lines, the last lines taking the windows left over.
  static QList<QRect> tiles(const QRect& area, int count, Arrangement arrangement);

  // The places of windows with these minimum frame sizes, in this order,
  // tiled in `area`: the tiles above where each holds its window; else the
  // windows in consecutive lines of the arrangement's direction (or, where
  // no such lines hold them, of the other direction), each line and window
  // at least as large as it needs, the spare room shared out alike, the
  // smallest tile as large as it can be. Nothing when no tiling holds them
  // all.
  static std::optional<QList<QRect>> tilesFor(const QRect& area, const QList<QSize>& minimums,
                                              Arrangement arrangement);

  // The smallest tile a window is given where its content scrolls: the
  // size of the smallest article window.
  static constexpr QSize kSmallestTile{240, 180};

  // Tiles for windows that the area cannot hold at their minimums: the even
  // tiles, the windows that need the most room in the largest of them, if
  // each tile is at least `kSmallestTile` (or its window's minimum, where
  // that is smaller); else lines of tiles as `tilesFor` finds them for those
  // sizes. Nothing when the area cannot hold that many tiles.
  static std::optional<QList<QRect>> scrollingTilesFor(const QRect& area,
                                                       const QList<QSize>& minimums,
                                                       Arrangement arrangement);

 private:
  QPointer<QMdiArea> area_;
  platform::Dialogs* dialogs_;
  QPointer<QWidget> owner_;
};

}  // namespace shell
