#include "core/ini_dec.h"

#include "core/app_state.h"
#include "core/text_file.h"
#include "platform/app_folders.h"
#include "platform/ini_reader.h"

namespace core::INIDec {
QString ReadIniString(const QString& file, const QString& section, const QString& key) {
  return platform::readPrivateProfileString(file, section, key);
}

QString WinIniPath() {
  const QString folder = platform::configurationFolder();
  if (folder.isEmpty()) return {};
  return joinPath(folder, QStringLiteral("win.ini"));
}

QString ReadIniSetting(const AppState& state, const QString& section, const QString& key) {
  if (state.UserPath.isEmpty()) return {};
  return trimBlanks(
      ReadIniString(joinPath(state.UserPath, QStringLiteral("zh.ini")), section, key));
}

}  // namespace core::INIDec
