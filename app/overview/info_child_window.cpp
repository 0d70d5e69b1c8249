#include "overview/info_child_window.h"

#include "core/child_window_placement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace overview {

void resizeChildWindow(QMdiSubWindow* sub, QSize inner) {
  sub->resize(core::ChildWindowPlacement::FrameSizeFor(sub, inner));
}

void showChildWindow(QMdiSubWindow* sub, QMdiArea* area) {
  if (sub->isVisible()) {
    if (sub->isMinimized()) sub->showNormal();
    if (!area) return;
    sub->setGeometry(core::ChildWindowPlacement::FitInside(
        sub->geometry(), core::ChildWindowPlacement::MinimumFrameSize(sub),
        area->viewport()->size()));
    area->setActiveSubWindow(sub);
    return;
  }
  // A window opened anew stands whole in the visible part of the area,
  // cascaded by the windows already open.
  core::ChildWindowPlacement::ShowNew(area, sub, sub->size());
}

}  // namespace overview
