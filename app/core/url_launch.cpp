#include "core/url_launch.h"

#include "core/app_state.h"
#include "platform/launcher.h"

namespace core::URL_Launch {

void OpenURL(AppState& state, const QString& target) {
  if (target.isEmpty() || !state.services.launcher) return;
  state.services.launcher->open(target);
}

}  // namespace core::URL_Launch
