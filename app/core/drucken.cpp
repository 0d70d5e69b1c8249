#include "core/drucken.h"

#include "platform/app_folders.h"

namespace core::Drucken {

QString GetSpecialFolderPath(int id) {
  if (id != kRoamingAppDataFolder) return {};
  return platform::applicationDataFolder();
}

}  // namespace core::Drucken
