#include "platform/system_launcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace platform {

bool SystemLauncher::startProgram(const QString& program, const QStringList& arguments) {
  if (program.isEmpty()) return false;
  return QProcess::startDetached(program, arguments);
}

QUrl SystemLauncher::targetUrl(const QString& target) {
  // A scheme of two or more letters: "C:" alone is no scheme, but Linux has
  // no drive letters anyway.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  if (scheme.match(target).hasMatch()) return QUrl(target, QUrl::TolerantMode);
  if (target.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
    return QUrl(QStringLiteral("https://") + target, QUrl::TolerantMode);
  return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

bool SystemLauncher::open(const QString& target) {
  if (target.trimmed().isEmpty()) return false;
  return QDesktopServices::openUrl(targetUrl(target));
}

}  // namespace platform
