#include "platform/child_activation.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <utility>

namespace platform {

ChildActivation::ChildActivation(QMdiArea* area) : QObject(area), area_(area) {
  setObjectName(QStringLiteral("ChildActivation"));
  if (QMdiSubWindow* active = area->activeSubWindow()) current_ = active->widget();
  connect(area, &QMdiArea::subWindowActivated, this, &ChildActivation::changed);
}

ChildActivation* ChildActivation::of(QMdiArea* area) {
  if (auto* existing = area->findChild<ChildActivation*>(QStringLiteral("ChildActivation"),
                                                         Qt::FindDirectChildrenOnly))
    return existing;
  return new ChildActivation(area);
}

void ChildActivation::watch(QMdiArea* area, QWidget* child, std::function<void()> entered,
                            std::function<void()> left) {
  if (!area || !child) return;
  of(area)->watches_.push_back({child, std::move(entered), std::move(left)});
}

void ChildActivation::changed() {
  // A window that activates another one while it is told runs the change
  // once more after this one, never inside it.
  if (running_) {
    again_ = true;
    return;
  }
  running_ = true;
  do {
    again_ = false;
    QMdiSubWindow* active = area_->activeSubWindow();
    QWidget* now = active ? active->widget() : nullptr;
    if (now == current_) break;
    const QPointer<QWidget> before = current_;
    current_ = now;
    watches_.erase(std::remove_if(watches_.begin(), watches_.end(),
                                  [](const Watch& w) { return w.child.isNull(); }),
                   watches_.end());
    // Copies: a told window may open or close windows, and so add watches.
    std::vector<std::function<void()>> leaving;
    std::vector<std::function<void()>> entering;
    for (const Watch& w : watches_) {
      if (before && w.child == before && w.left) leaving.push_back(w.left);
      if (now && w.child == now && w.entered) entering.push_back(w.entered);
    }
    for (const auto& left : leaving) left();
    for (const auto& entered : entering) entered();
  } while (again_);
  running_ = false;
}

}  // namespace platform
