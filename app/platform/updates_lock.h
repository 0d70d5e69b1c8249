#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

// Holds the redraw of a window while the program changes what it shows, and
// releases it on every way out. A lock taken while the window is already
// held (an outer lock) leaves the release to that one.
class UpdatesLock {
 public:
  explicit UpdatesLock(QWidget* widget);
  ~UpdatesLock();
  UpdatesLock(const UpdatesLock&) = delete;
  UpdatesLock& operator=(const UpdatesLock&) = delete;

 private:
  QPointer<QWidget> widget_;
  bool locked_ = false;
};

}  // namespace platform
