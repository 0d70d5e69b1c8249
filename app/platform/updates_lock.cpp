#include "platform/updates_lock.h"

#include <QWidget>

namespace platform {

UpdatesLock::UpdatesLock(QWidget* widget)
    : widget_(widget), wasEnabled_(widget && widget->updatesEnabled()) {
  if (wasEnabled_) widget_->setUpdatesEnabled(false);
}

UpdatesLock::~UpdatesLock() {
  if (wasEnabled_ && widget_) widget_->setUpdatesEnabled(true);
}

}  // namespace platform
