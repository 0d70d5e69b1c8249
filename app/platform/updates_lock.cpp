#include "platform/updates_lock.h"

namespace platform {

UpdatesLock::UpdatesLock(QWidget* widget) : widget_(widget) {
  if (widget_ && widget_->updatesEnabled()) {
    widget_->setUpdatesEnabled(false);
    locked_ = true;
  }
}

UpdatesLock::~UpdatesLock() {
  if (locked_ && widget_) widget_->setUpdatesEnabled(true);
}

}  // namespace platform
