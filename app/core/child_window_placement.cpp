#include "core/child_window_placement.h"

#include "platform/child_focus.h"
#include "platform/child_frame_scroller.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace core {
namespace {

int sizeWithin(int wanted, int room, int minimum) {
  return std::max(std::min(wanted, std::max(room, 1)), minimum);
}

}  // namespace

QSize ChildWindowPlacement::FrameSizeFor(const QMdiSubWindow* sub, QSize inner) {
  QMargins m = sub->contentsMargins();
  if (m.isNull()) {
    // Not laid out yet: the frame the style draws around a child window.
    const int frame = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
    const int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub) + 4;
    m = QMargins(frame, title, frame, frame);
  }
  return {inner.width() + m.left() + m.right(), inner.height() + m.top() + m.bottom()};
}

QSize ChildWindowPlacement::MinimumFrameSize(const QMdiSubWindow* sub) {
  if (!sub) return {};
  QSize frame = sub->minimumSizeHint().expandedTo(sub->minimumSize()).expandedTo(QSize(0, 0));
  if (const QWidget* content = sub->widget())
    frame = frame.expandedTo(
        FrameSizeFor(sub, platform::ChildFrameScroller::contentMinimum(content)));
  return frame;
}

QRect ChildWindowPlacement::NewWindowPlace(QSize room, QSize wanted, QSize minimum,
                                           int openWindows) {
  const int width = sizeWithin(wanted.width(), room.width(), minimum.width());
  const int height = sizeWithin(wanted.height(), room.height(), minimum.height());
  const int freeX = std::max(room.width() - width, 0);
  const int freeY = std::max(room.height() - height, 0);
  const int steps = std::min(freeX, freeY) / kCascadeStep + 1;
  const int offset = (std::max(openWindows, 0) % steps) * kCascadeStep;
  return {std::min(offset, freeX), std::min(offset, freeY), width, height};
}

QRect ChildWindowPlacement::FitInside(const QRect& place, QSize minimum, QSize room) {
  const int width = std::max(place.width(), minimum.width());
  const int height = std::max(place.height(), minimum.height());
  const int x = std::max(0, std::min(place.x(), room.width() - width));
  const int y = std::max(0, std::min(place.y(), room.height() - height));
  return {x, y, width, height};
}

QSize ChildWindowPlacement::RoomAboveIcons(QSize room, const QList<QRect>& icons) {
  int top = room.height();
  for (const QRect& icon : icons)
    if (icon.intersects(QRect(QPoint(0, 0), room))) top = std::min(top, icon.top());
  // Icons reaching up over half the area (a tiny main window) leave the
  // arranged windows half of it, covering the icons above that.
  return {room.width(), std::max(top, room.height() / 2)};
}

QList<QRect> ChildWindowPlacement::Cascade(QSize room, int count, int step) {
  QList<QRect> places;
  if (count <= 0) return places;
  step = std::max(step, 1);
  // As many steps as leave each window at least half the room each way;
  // the windows beyond start again at the top left.
  const int free = std::min(room.width() / 2, room.height() / 2);
  const int positions = std::min(count, free / step + 1);
  const QSize size(std::max(room.width() - (positions - 1) * step, 1),
                   std::max(room.height() - (positions - 1) * step, 1));
  for (int i = 0; i < count; ++i) {
    const int offset = (i % positions) * step;
    places << QRect(QPoint(offset, offset), size);
  }
  return places;
}

int ChildWindowPlacement::CascadeStep(const QMdiSubWindow* sub) {
  if (!sub) return kCascadeStep;
  return std::max(kCascadeStep, sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub));
}

void ChildWindowPlacement::ShowNew(QMdiArea* area, QMdiSubWindow* sub, QSize wanted) {
  if (!sub) return;
  platform::ChildFocus::watch();
  if (!area) {
    sub->resize(wanted);
    sub->show();
    return;
  }
  int open = 0;
  for (QMdiSubWindow* other : area->subWindowList())
    if (other != sub && other->isVisible() && !other->isMinimized()) ++open;
  const QSize room = area->viewport()->size();
  sub->setGeometry(NewWindowPlace(room, wanted, MinimumFrameSize(sub), open));
  sub->show();
  // Shown, the content's layout tells its true minimum.
  const QSize minimum = MinimumFrameSize(sub);
  if (sub->width() < minimum.width() || sub->height() < minimum.height())
    sub->setGeometry(FitInside(sub->geometry(), minimum, room));
  area->setActiveSubWindow(sub);
}

QMargins ChildWindowPlacement::ExpectedWindowFrame() { return {4, 30, 4, 4}; }

QRect ChildWindowPlacement::MainWindowPlace(const QRect& available, QSize wanted,
                                            QMargins frame) {
  const QSize room(std::max(available.width() - frame.left() - frame.right(), 1),
                   std::max(available.height() - frame.top() - frame.bottom(), 1));
  const QSize size = wanted.boundedTo(room).expandedTo(QSize(1, 1));
  const QPoint at(available.left() + frame.left() + (room.width() - size.width()) / 2,
                  available.top() + frame.top() + (room.height() - size.height()) / 2);
  return {at, size};
}

void ChildWindowPlacement::CentreOver(QWidget* window, const QWidget* owner) {
  if (!window || !owner) return;
  const QWidget* top = owner->window();
  if (!top || top == window) return;
  const QRect over = top->frameGeometry();
  const QRect frame = window->frameGeometry();
  QSize size = frame.size();
  // Not shown yet, the window has no frame: the one it will get counts.
  if (!window->isVisible()) size = size.expandedTo(window->size().grownBy(ExpectedWindowFrame()));
  QPoint at(over.center().x() - size.width() / 2, over.center().y() - size.height() / 2);
  const QScreen* screen = top->screen() ? top->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    const QRect desk = screen->availableGeometry();
    at.setX(std::max(desk.left(), std::min(at.x(), desk.right() + 1 - size.width())));
    at.setY(std::max(desk.top(), std::min(at.y(), desk.bottom() + 1 - size.height())));
  }
  window->move(at);
}

}  // namespace core
