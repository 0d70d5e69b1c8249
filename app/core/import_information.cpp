#include "core/import_information.h"

#include "common/atomic_file.h"
#include "core/app_state.h"

#include <QFile>
#include <QFileInfo>

namespace core::ImportInformation {

QString GetLastModuleFolder(const QString& root) {
  const QString folder = withTrailingSlash(root);
  for (int i = 0; i <= 1024; ++i) {
    if (!QFileInfo(folder + u'b' + QString::number(i)).isDir())
      return u'b' + QString::number(i - 1);
  }
  return {};
}

bool ResetModuleRegistry(const QString& root) {
  const QString folder = withTrailingSlash(root);
  const QString line = QStringLiteral("NULL|NULL.bmp|") + GetLastModuleFolder(folder) +
                       QStringLiteral("|NULL|NULL|\r\n");
  const bool written = common::replaceFileAtomically(
      (folder + QStringLiteral("cbs.dat")).toStdString(), line.toStdString());
  for (int i = 1; i <= 6; ++i) QFile::remove(folder + QStringLiteral("kgl%1.dat").arg(i));
  for (int i = 1; i <= 8; ++i) QFile::remove(folder + QStringLiteral("mro%1.dat").arg(i));
  return written;
}

}  // namespace core::ImportInformation
