#include "platform/app_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {
namespace {

QString withoutTrailingSlash(QString path) {
  if (path.isEmpty()) return path;
  path = QDir::cleanPath(path);
  while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
  return path;
}

}  // namespace

QString applicationDataFolder() {
  return withoutTrailingSlash(
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString configurationFolder() {
  return withoutTrailingSlash(
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

}  // namespace platform
