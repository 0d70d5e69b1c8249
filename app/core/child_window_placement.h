#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace core {

// Where the windows of the program stand. A child window stands wholly
// inside the visible part of the main window's window area wherever its
// size allows. A new window opens at least as large as its content needs;
// where an arrangement gives it less, its frame scrolls the content, so
// nothing is cut off for good. Separate windows (dialogs, the list of
// abbreviations) stand over the main window.
class ChildWindowPlacement {
 public:
  // How far each window of a cascade stands from the one before it.
  static constexpr int kCascadeStep = 24;

  // The smallest frame of a child window that leaves its content whole: the
  // content's own minimum with the title bar and borders around it.
  static QSize MinimumFrameSize(const QMdiSubWindow* sub);

  // The place of a new window of frame size `wanted` (never below
  // `minimum`, never above the room unless the minimum is larger) when
  // `openWindows` windows are open: moved on by one cascade step per open
  // window while the free room allows, from the top left again after that,
  // and always inside the room.
  static QRect NewWindowPlace(QSize room, QSize wanted, QSize minimum, int openWindows);

  // The place `place` grown to `minimum` where it is smaller and
  // moved back inside the room as far as the size allows.
  static QRect FitInside(const QRect& place, QSize minimum, QSize room);

  // The places of a cascade of `count` windows in the room, `step` apart:
  // one size for all, as large as the room allows with every title bar in
  // sight below the one before it, and at least half the room each way; a
  // cascade whose steps would make its windows smaller than that starts
  // again at the top left. A window whose content needs more than that
  // size scrolls it, as in a tile.
  static QList<QRect> Cascade(QSize room, int count, int step);

  // How far the windows of a cascade stand apart: at least a title bar of
  // `sub`, so that each title bar shows below the one before it.
  static int CascadeStep(const QMdiSubWindow* sub);

  // Gives a new child window of `area` its place (frame size `wanted`),
  // cascaded by the windows already shown there, makes its minimum the
  // frame's own, shows it and makes it the active window.
  static void ShowNew(QMdiArea* area, QMdiSubWindow* sub, QSize wanted);

  // The room of an area of size `room` above the icons of its minimised
  // windows (`icons`, their places in the area): arranged windows leave
  // the icons in sight. The whole room when no icon lies in it.
  static QSize RoomAboveIcons(QSize room, const QList<QRect>& icons);

  // The frame size of a child window whose content area is `inner`.
  static QSize FrameSizeFor(const QMdiSubWindow* sub, QSize inner);

  // The frame a window manager is expected to draw around a top-level
  // window that is not shown yet: a title bar and thin borders.
  static QMargins ExpectedWindowFrame();

  // The place (without its frame) of the main window on a screen whose
  // available area is `available`: `wanted` where it fits with `frame`
  // around it, else as large as fits, centred on the area.
  static QRect MainWindowPlace(const QRect& available, QSize wanted, QMargins frame);

  // Moves a separate window so that it stands centred over `owner`'s window,
  // inside the screen that shows it.
  static void CentreOver(QWidget* window, const QWidget* owner);
};

}  // namespace core
