#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

// Holds a widget's repainting off while it is rebuilt, and lets it repaint
// again on every way out of the scope. A lock on a widget that was already
// locked leaves it locked, so locks nest.
class UpdatesLock {
 public:
  explicit UpdatesLock(QWidget* widget);
  ~UpdatesLock();
  UpdatesLock(const UpdatesLock&) = delete;
  UpdatesLock& operator=(const UpdatesLock&) = delete;

 private:
  QPointer<QWidget> widget_;  // the widget may go while the lock is held
  bool wasEnabled_;
};

}  // namespace platform
