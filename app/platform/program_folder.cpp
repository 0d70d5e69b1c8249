#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

QString withSlash(QString path) {
  path = QDir::cleanPath(path);
  if (!path.endsWith(u'/')) path += u'/';
  return path;
}

}  // namespace

QString executableFolder() {
  QString dir = QCoreApplication::applicationDirPath();
  if (dir.isEmpty())
    dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
  return withSlash(dir);
}

QString programFolder() {
  const QString home = qEnvironmentVariable("CORVANA_HOME");
  if (!home.isEmpty()) return withSlash(QFileInfo(home).absoluteFilePath());
  return executableFolder();
}

}  // namespace platform
