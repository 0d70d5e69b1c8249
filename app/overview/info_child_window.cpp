#include "overview/info_child_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

namespace overview {

void resizeChildWindow(QMdiSubWindow* sub, QSize inner) {
  const int frame = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
  const int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
  sub->resize(inner.width() + 2 * frame, inner.height() + title + frame);
}

void showChildWindow(QMdiSubWindow* sub, QMdiArea* area) {
  sub->show();
  if (!area) return;
  // The area places a new window beside the others, also where it reaches
  // beyond the visible part.
  const QSize visible = area->viewport()->size();
  QPoint at = sub->pos();
  if (at.x() + sub->width() > visible.width()) at.setX(std::max(0, visible.width() - sub->width()));
  if (at.y() + sub->height() > visible.height())
    at.setY(std::max(0, visible.height() - sub->height()));
  sub->move(at);
  area->setActiveSubWindow(sub);
}

}  // namespace overview
