#include "platform/last_used_child.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace platform {

void LastUsedChild::install(QMdiArea* area) {
  if (!area ||
      area->findChild<LastUsedChild*>(QStringLiteral("LastUsedChild"), Qt::FindDirectChildrenOnly))
    return;
  new LastUsedChild(area);
}

LastUsedChild::LastUsedChild(QMdiArea* area) : QObject(area), area_(area) {
  setObjectName(QStringLiteral("LastUsedChild"));
  connect(area, &QMdiArea::subWindowActivated, this, &LastUsedChild::activated);
  if (QMdiSubWindow* active = area->currentSubWindow()) activated(active);
}

void LastUsedChild::activated(QMdiSubWindow* sub) {
  if (!sub) return;
  used_.removeAll(sub);
  used_.removeAll(nullptr);
  used_.prepend(sub);
  sub->removeEventFilter(this);
  sub->installEventFilter(this);
}

bool LastUsedChild::eventFilter(QObject* watched, QEvent* event) {
  // The frame is told before it gives up being the active one; the area
  // and the keyboard focus move on to another window right after.
  if ((event->type() == QEvent::Close || event->type() == QEvent::Hide) &&
      watched == area_->currentSubWindow()) {
    const QPointer<QMdiSubWindow> gone(static_cast<QMdiSubWindow*>(watched));
    // The order of use as it stands now: the window the area or the focus
    // activates on the way does not count as used.
    QTimer::singleShot(0, this, [this, gone, order = used_] { activateLastUsed(gone, order); });
  }
  return QObject::eventFilter(watched, event);
}

void LastUsedChild::activateLastUsed(const QPointer<QMdiSubWindow>& gone,
                                     const QList<QPointer<QMdiSubWindow>>& order) {
  // Shown again in the meantime (a note that refused to close): it stays.
  if (gone && gone->isVisible()) return;
  for (const QPointer<QMdiSubWindow>& sub : order)
    if (sub && sub != gone && sub->isVisible() && !sub->isMinimized() &&
        sub->mdiArea() == area_) {
      if (area_->currentSubWindow() != sub) area_->setActiveSubWindow(sub);
      return;
    }
}

}  // namespace platform
