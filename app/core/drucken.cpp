#include "core/drucken.h"

#include "core/app_state.h"
#include "core/product_title.h"
#include "platform/app_folders.h"
#include "platform/dialogs.h"

namespace core::Drucken {

QString GetSpecialFolderPath(int id) {
  if (id != kRoamingAppDataFolder) return {};
  return platform::applicationDataFolder();
}

void ReportPrintFailure(const AppState& state, QWidget* owner) {
  if (!state.services.dialogs) return;
  state.services.dialogs->message(
      owner,
      QStringLiteral("Der Druck konnte nicht beginnen. Bitte prüfen Sie, ob der Drucker "
                     "eingeschaltet und bereit ist."),
      platform::MessageIcon::Exclamation, platform::MessageButtons::Ok, productTitle());
}

}  // namespace core::Drucken
