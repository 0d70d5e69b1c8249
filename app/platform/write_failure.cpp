#include "platform/write_failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace platform {
namespace {

QString shownFolder(const QString& folder) {
  QString shown = QDir::cleanPath(folder);
  if (!shown.endsWith(u'/')) shown += u'/';
  return shown;
}

QString permissionText(const QString& folder) {
  return QStringLiteral("Es fehlt die Berechtigung, in den Ordner \"%1\" zu schreiben.")
      .arg(shownFolder(folder));
}
QString readOnlyText(const QString& folder) {
  return QStringLiteral("Der Datenträger des Ordners \"%1\" ist schreibgeschützt.")
      .arg(shownFolder(folder));
}
QString fullText(const QString& folder) {
  return QStringLiteral("Der Datenträger des Ordners \"%1\" ist voll.").arg(shownFolder(folder));
}
QString missingText(const QString& folder) {
  return QStringLiteral("Der Ordner \"%1\" ist nicht vorhanden.").arg(shownFolder(folder));
}
QString fileInTheWayText(const QString& file) {
  return QStringLiteral("\"%1\" ist eine Datei und kein Ordner.").arg(QDir::cleanPath(file));
}

std::string encoded(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

FolderState probeFolder(const QString& folder) {
  FolderState state;
  const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  struct stat st {};
  if (::stat(encoded(clean).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    state.exists = false;
    state.writable = false;
    // The nearest thing on the way that is there: a file there stands in
    // the way of every folder below it.
    QString at = clean;
    while (!at.isEmpty()) {
      struct stat up {};
      if (::stat(encoded(at).c_str(), &up) == 0) {
        if (!S_ISDIR(up.st_mode)) state.fileInTheWay = at;
        break;
      }
      const qsizetype slash = at.lastIndexOf(u'/');
      if (slash <= 0) break;
      at.truncate(slash);
    }
    return state;
  }
  state.writable = ::access(encoded(clean).c_str(), W_OK | X_OK) == 0;
  struct statvfs fs {};
  if (::statvfs(encoded(clean).c_str(), &fs) == 0) {
    state.readOnlyDisk = (fs.f_flag & ST_RDONLY) != 0;
    state.diskFull = fs.f_bavail == 0;
  }
  return state;
}

QString folderFailureCause(const QString& folder, int error, const FolderState& state) {
  switch (error) {
    case EACCES:
    case EPERM: return permissionText(folder);
    case EROFS: return readOnlyText(folder);
    case ENOSPC:
    case EDQUOT: return fullText(folder);
    case ENAMETOOLONG: return QStringLiteral("Der Name ist zu lang.");
    case ETXTBSY:
      return QStringLiteral("Eine Datei im Ordner \"%1\" wird von einem anderen Programm verwendet.")
          .arg(shownFolder(folder));
    default: break;
  }
  // The error number tells nothing more; the folder as it stands does.
  if (!state.fileInTheWay.isEmpty()) return fileInTheWayText(state.fileInTheWay);
  if (!state.exists) return missingText(folder);
  if (state.readOnlyDisk) return readOnlyText(folder);
  if (state.diskFull) return fullText(folder);
  if (!state.writable) return permissionText(folder);
  switch (error) {
    case 0: return QString();
    case EFBIG: return QStringLiteral("Die Datei wäre größer, als das System erlaubt.");
    case EIO:
      return QStringLiteral("Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten.");
    case ENOTDIR: return QStringLiteral("Ein Teil des Pfades \"%1\" ist kein Ordner.").arg(folder);
    case ENOENT: return missingText(folder);
    default:
      return QStringLiteral("Das System meldet: %1.").arg(QString::fromLocal8Bit(std::strerror(error)));
  }
}

QString folderFailureCause(const QString& folder, int error) {
  return folderFailureCause(folder, error, probeFolder(folder));
}

QString writeFailureCause(const QString& path, int error, const FolderState& folder) {
  if (error == EISDIR || QFileInfo(path).isDir())
    return QStringLiteral("An der Stelle der Datei \"%1\" steht ein Ordner.").arg(path);
  if (error == ETXTBSY)
    return QStringLiteral("Die Datei \"%1\" wird von einem anderen Programm verwendet.").arg(path);
  return folderFailureCause(QFileInfo(path).absolutePath(), error, folder);
}

QString writeFailureCause(const QString& path, int error) {
  return writeFailureCause(path, error, probeFolder(QFileInfo(path).absolutePath()));
}

int tryWriteInFolder(const QString& folder) {
  std::string pattern = encoded(QDir::cleanPath(folder)) + "/.schreibprobe-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return errno == 0 ? EIO : errno;
  ::close(fd);
  ::unlink(name.data());
  return 0;
}

}  // namespace platform
