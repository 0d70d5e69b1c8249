#include "core/app_state.h"

#include "common/paths.h"
#include "core/drucken.h"
#include "core/module_def.h"
#include "platform/program_folder.h"

namespace core {

AppState::AppState() = default;
AppState::AppState(Environment env, Services svc) : environment(std::move(env)), services(svc) {}
AppState::AppState(AppState&&) noexcept = default;
AppState& AppState::operator=(AppState&&) noexcept = default;
AppState::~AppState() = default;

Environment Environment::fromSystem() {
  Environment env;
  env.programFolder = platform::programFolder();
  env.appDataFolder = Drucken::GetSpecialFolderPath(Drucken::kRoamingAppDataFolder);
  return env;
}

QString joinPath(const QString& folder, const QString& name) {
  return QString::fromStdString(common::joinPath(folder.toStdString(), name.toStdString()));
}

QString moduleFolderPath(const QString& contentPath, const QString& folder) {
  return withTrailingSlash(joinPath(contentPath, folder.trimmed()));
}

QString withTrailingSlash(const QString& folder) {
  return QString::fromStdString(common::withTrailingSlash(folder.toStdString()));
}

}  // namespace core
