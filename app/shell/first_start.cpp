#include "shell/first_start.h"

#include "common/atomic_file.h"
#include "core/app_state.h"
#include "core/module_table.h"

#include <QFile>

namespace shell::FirstStart {

bool MarkerPresent(const QString& userPath) {
  QFile marker(core::joinPath(userPath, QString::fromLatin1(kMarkerFile)));
  return marker.open(QIODevice::ReadOnly);
}

bool WriteMarker(const QString& userPath) {
  const QString path = core::joinPath(userPath, QString::fromLatin1(kMarkerFile));
  return common::replaceFileAtomically(QFile::encodeName(path).toStdString(), "AppStart = 1\r\n");
}

bool ProductInformationNeeded(const core::FamilyFound& families, bool markerPresent) {
  const bool fewModules = families.MrOCount <= 1 && families.KGLCount <= 1 &&
                          families.TiSCount <= 1 && families.CDCount == 0;
  return fewModules || !markerPresent;
}

bool DeleteRefreshMarker(const QString& contentPath) {
  const QString path = core::joinPath(contentPath, QString::fromLatin1(kRefreshMarkerFile));
  if (!QFile::exists(path)) return true;
  return QFile::remove(path);
}

}  // namespace shell::FirstStart
