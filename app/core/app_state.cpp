#include "core/app_state.h"

#include "common/paths.h"
#include "core/drucken.h"
#include "platform/program_folder.h"

namespace core {

Environment Environment::fromSystem() {
  Environment env;
  env.programFolder = platform::programFolder();
  env.appDataFolder = Drucken::GetSpecialFolderPath(Drucken::kRoamingAppDataFolder);
  return env;
}

QString joinPath(const QString& folder, const QString& name) {
  return QString::fromStdString(common::joinPath(folder.toStdString(), name.toStdString()));
}

QString withTrailingSlash(const QString& folder) {
  return QString::fromStdString(common::withTrailingSlash(folder.toStdString()));
}

}  // namespace core
