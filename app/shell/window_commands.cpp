#include "shell/window_commands.h"

#include "core/application.h"
#include "core/child_window_placement.h"
#include "platform/child_focus.h"
#include "platform/child_frame_scroller.h"
#include "platform/dialogs.h"
#include "shell/child_kind.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <cmath>

namespace shell {
namespace {

bool closedByCloseAll(ChildKind kind) {
  switch (kind) {
    case ChildKind::Article:
    case ChildKind::Picture:
    case ChildKind::Note:
    case ChildKind::BookInfo:
    case ChildKind::AuthorInfo:
    case ChildKind::SwView:
    case ChildKind::BibView: return true;
    default: return false;
  }
}

// Minimise all and close active reach the same windows as close all.
bool reachedByWindowCommands(ChildKind kind) { return closedByCloseAll(kind); }

QList<QPointer<QMdiSubWindow>> subWindows(QMdiArea* area) {
  QList<QPointer<QMdiSubWindow>> list;
  if (!area) return list;
  for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) list << sub;
  return list;
}

}  // namespace

WindowCommands::WindowCommands(QMdiArea* area, platform::Dialogs* dialogs, QWidget* owner)
    : area_(area), dialogs_(dialogs), owner_(owner) {}

void WindowCommands::CmdCloseAllWindows() {
  if (!area_ || !area_->currentSubWindow()) return;
  if (dialogs_ &&
      dialogs_->message(owner_, QStringLiteral("Möchten Sie wirklich alle Fenster schließen ?"),
                        platform::MessageIcon::None, platform::MessageButtons::YesNo,
                        QStringLiteral("Nachfrage")) == platform::MessageResult::No)
    return;
  // Each window is asked once: one that refuses to close is left standing
  // rather than asked again and again.
  for (const QPointer<QMdiSubWindow>& sub : subWindows(area_)) {
    if (!sub || !closedByCloseAll(childKind(sub))) continue;
    sub->close();
  }
}

void WindowCommands::MinimiseAllWindows() {
  for (const QPointer<QMdiSubWindow>& sub : subWindows(area_))
    if (sub && reachedByWindowCommands(childKind(sub))) sub->showMinimized();
}

void WindowCommands::CloseActiveWindow() {
  if (!area_) return;
  QMdiSubWindow* sub = area_->currentSubWindow();
  if (sub && reachedByWindowCommands(childKind(sub))) sub->close();
}

void WindowCommands::MinimiseActiveWindow() {
  if (!area_) return;
  if (QMdiSubWindow* sub = area_->currentSubWindow()) sub->showMinimized();
}

QList<QRect> WindowCommands::tiles(const QRect& area, int count, Arrangement arrangement) {
  QList<QRect> places;
  if (count <= 0 || area.isEmpty()) return places;
  const int lines = count <= 3 ? 1 : static_cast<int>(std::floor(std::sqrt(double(count))));
  const bool columns = arrangement != Arrangement::OneAboveOther;
  // Lines run across the tiling direction: with columns side by side a line
  // is a row of the grid.
  const int perLineBase = count / lines;
  const int longer = count % lines;  // the last lines take one more
  const int extentAcross = columns ? area.height() : area.width();
  const int extentAlong = columns ? area.width() : area.height();
  int done = 0;
  for (int line = 0; line < lines; ++line) {
    const int inLine = perLineBase + (line >= lines - longer ? 1 : 0);
    const int across0 = extentAcross * line / lines;
    const int across1 = extentAcross * (line + 1) / lines;
    for (int i = 0; i < inLine; ++i, ++done) {
      const int along0 = extentAlong * i / inLine;
      const int along1 = extentAlong * (i + 1) / inLine;
      if (columns)
        places << QRect(area.left() + along0, area.top() + across0, along1 - along0,
                        across1 - across0);
      else
        places << QRect(area.left() + across0, area.top() + along0, across1 - across0,
                        along1 - along0);
    }
  }
  return places;
}

void WindowCommands::Arrange(Arrangement arrangement) {
  if (!area_) return;
  QList<QMdiSubWindow*> shown;
  for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::CreationOrder))
    if (sub->isVisible() && !sub->isMinimized()) shown << sub;
  for (QMdiSubWindow* sub : shown)
    if (sub->isMaximized()) sub->showNormal();
  QMdiSubWindow* active = area_->activeSubWindow();
  // The icons of minimised windows stay in sight below the arranged ones.
  QList<QRect> icons;
  for (QMdiSubWindow* sub : area_->subWindowList())
    if (sub->isVisible() && sub->isMinimized()) icons << sub->geometry();
  const QSize room = core::ChildWindowPlacement::RoomAboveIcons(area_->viewport()->size(), icons);
  const bool cascade = arrangement == Arrangement::Overlapping;
  // The cascade ends with the active window, in front of the others, so
  // that every title bar shows.
  if (cascade)
    if (const qsizetype at = shown.indexOf(active); at >= 0) shown.move(at, shown.size() - 1);
  QList<QSize> minimums;
  for (QMdiSubWindow* sub : shown) minimums << core::ChildWindowPlacement::MinimumFrameSize(sub);
  const int count = int(shown.size());
  const QList<QRect> places =
      cascade ? core::ChildWindowPlacement::Cascade(
                    room, count,
                    core::ChildWindowPlacement::CascadeStep(shown.isEmpty() ? nullptr : shown[0]))
              : tiles(QRect(QPoint(0, 0), room), count, arrangement);
  for (qsizetype i = 0; i < shown.size() && i < places.size(); ++i) {
    // A place smaller than the window's content needs shows a part of the
    // content and scrolls to the rest.
    if (places[i].width() < minimums[i].width() || places[i].height() < minimums[i].height())
      platform::ChildFrameScroller::install(shown[i]);
    shown[i]->setGeometry(places[i]);
  }
  QList<QWidget*> windows;
  for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::CreationOrder))
    if (QWidget* content = sub->widget()) windows << content;
  const QPointer<QMdiSubWindow> worked(active);
  const QList<QPointer<QMdiSubWindow>> stack(shown.begin(), shown.end());
  core::Application::ResizeAllWindows(windows);
  // The windows' own resizing gives some of them the focus, which activates
  // them and brings them forward: the window the user works in is the
  // active one again, and the cascade stands in its order, every title bar
  // in sight. Activating a window lets the area move others forward too,
  // so the order is set after it.
  if (worked) area_->setActiveSubWindow(worked);
  if (cascade)
    for (const QPointer<QMdiSubWindow>& sub : stack)
      if (sub) sub->raise();
  if (worked) {
    worked->raise();
    // The keys go on where the user typed before: into the control of the
    // window worked in, not into its container.
    platform::ChildFocus::give(worked->widget());
  }
}

}  // namespace shell
