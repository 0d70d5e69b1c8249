#include "core/user_data_recovery.h"

#include "common/atomic_file.h"
#include "core/app_state.h"
#include "core/application.h"
#include "core/module_config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

namespace core {
namespace {

// The files the program writes into the user folder itself.
const QStringList& userFolderFiles() {
  static const QStringList names = [] {
    QStringList n;
    for (const char* name : Application::kSeededUserFiles) n << QString::fromLatin1(name);
    n << QStringLiteral("appdata.tqx") << QStringLiteral("zh.ini")
      << QString::fromLatin1(common::kCommitRecordName.data(),
                             qsizetype(common::kCommitRecordName.size()));
    return n;
  }();
  return names;
}

bool isNoteFileName(const QString& name) {
  static const QRegularExpression pattern(QStringLiteral("^b[0-9]+_[0-9]+\\.rtf$"));
  return pattern.match(name).hasMatch();
}

// Removes the temporary files whose base `isOwn` accepts.
int removeTemporaryFiles(const QString& folder, const std::function<bool(const QString&)>& isOwn) {
  if (folder.isEmpty()) return 0;
  const QString suffix = QString::fromLatin1(common::kTemporarySuffix.data(),
                                             qsizetype(common::kTemporarySuffix.size()));
  int removed = 0;
  const QDir dir(folder);
  for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (entry.isSymLink() || !entry.isFile()) continue;
    const QString name = entry.fileName();
    const qsizetype at = name.lastIndexOf(suffix);
    if (at <= 0) continue;
    const QString base = name.left(at);
    if (!isOwn(base) || !common::isTemporaryNameOf(QFile::encodeName(name).toStdString(),
                                                   QFile::encodeName(base).toStdString()))
      continue;
    if (common::removeFile(QFile::encodeName(entry.filePath()).toStdString())) ++removed;
  }
  return removed;
}

}  // namespace

QString userFolderLockName() { return QStringLiteral("KQ_Corvana.lock"); }

bool isUnitFileName(const QString& name) {
  static const QStringList top = {QStringLiteral("bookmark.cbs"), QStringLiteral("textmarker.cbs"),
                                  QStringLiteral("tmarker.dat"),  QStringLiteral("settings.dat"),
                                  QStringLiteral("pdata.cbs"),    QStringLiteral("bdata.cbs")};
  if (top.contains(name)) return true;
  if (!name.startsWith(QLatin1String("anm/"))) return false;
  const QString note = name.mid(4);
  return note == QLatin1String("ndata.cbs") || isNoteFileName(note);
}

RecoveryReport RecoverUserFolder(const QString& userPath, const QString& notesPath) {
  RecoveryReport report;
  if (userPath.isEmpty() || !QFileInfo(userPath).isDir()) return report;
  // The program that holds the folder may be in the middle of a unit.
  QLockFile lock(joinPath(userPath, userFolderLockName()));
  lock.setStaleLockTime(0);
  if (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError) {
    report.skipped = true;
    return report;
  }
  report.unit = common::recoverFiles(
      QFile::encodeName(userPath).toStdString(),
      [](const std::string& name) { return isUnitFileName(QFile::decodeName(name.c_str())); });
  report.temporaryFilesRemoved =
      removeTemporaryFiles(userPath,
                           [](const QString& base) { return userFolderFiles().contains(base); }) +
      removeTemporaryFiles(notesPath, [](const QString& base) {
        return base == QLatin1String("ndata.cbs") || isNoteFileName(base);
      });
  return report;
}

int RemoveProgramFolderLeftovers(const QString& contentPath) {
  if (contentPath.isEmpty() || !QFileInfo(contentPath).isDir()) return 0;
  static const QStringList xrkFiles = {QStringLiteral("author.lst"), QStringLiteral("author.cbs"),
                                       QStringLiteral("author.set")};
  static const QStringList moduleFiles = {QString::fromLatin1(ModuleConfig::kFileName),
                                          QStringLiteral("ljinfo.cbs"),
                                          QStringLiteral("com_mit.rtf")};
  int removed =
      removeTemporaryFiles(contentPath, [](const QString& base) { return base == "cbs.dat"; });
  removed += removeTemporaryFiles(joinPath(contentPath, QStringLiteral("xrk/")),
                                  [](const QString& base) { return xrkFiles.contains(base); });
  static const QRegularExpression moduleFolder(QStringLiteral("^b[0-9]+$"));
  const QDir root(contentPath);
  for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (!moduleFolder.match(name).hasMatch()) continue;
    removed += removeTemporaryFiles(root.filePath(name),
                                    [](const QString& base) { return moduleFiles.contains(base); });
  }
  return removed;
}

}  // namespace core
