#include "core/main_window_access.h"

#include <QWidget>

namespace core {

MainWindowAccess* MainWindowAccess::of(QWidget* widget) {
  return widget ? dynamic_cast<MainWindowAccess*>(widget->window()) : nullptr;
}

}  // namespace core
