#include "output/user_file_ops.h"

#include "common/atomic_file.h"
#include "common/lines.h"
#include "common/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace output {

namespace fs = std::filesystem;

std::optional<std::string> UserFileOps::read(const QString& path) {
  if (QFileInfo(path).isDir()) return std::nullopt;
  return common::readFileBytes(path.toStdString());
}

bool UserFileOps::write(const QString& path, std::string_view bytes) {
  return common::replaceFileAtomically(path.toStdString(), bytes);
}

bool UserFileOps::copy(const QString& from, const QString& to) {
  const auto bytes = read(from);
  return bytes && write(to, *bytes);
}

bool UserFileOps::remove(const QString& path) { return common::removeFile(path.toStdString()); }

QString UserFileOps::stageCopy(const QString& from, const QString& target, qint64 pieceBytes,
                               const std::function<bool(std::string_view piece)>& seen) {
  return QFile::decodeName(common::stageFileCopy(QFile::encodeName(from).toStdString(),
                                                 QFile::encodeName(target).toStdString(),
                                                 static_cast<size_t>(pieceBytes), seen)
                               .c_str());
}

bool UserFileOps::sync(const QString& path) {
  return common::syncFile(QFile::encodeName(path).toStdString());
}

bool UserFileOps::rename(const QString& from, const QString& to) {
  return common::renameFile(QFile::encodeName(from).toStdString(),
                            QFile::encodeName(to).toStdString());
}

bool UserFileOps::makeFolder(const QString& path) { return QDir().mkpath(path); }

bool UserFileOps::isWritableFolder(const QString& path) {
  const QFileInfo info(path);
  return info.isDir() && info.isWritable();
}

QStringList UserFileOps::listFiles(const QString& folder) {
  QStringList names;
  std::error_code ec;
  for (fs::directory_iterator it(folder.toStdString(), ec), end; !ec && it != end;
       it.increment(ec)) {
    const auto status = it->symlink_status(ec);
    if (ec) break;
    if (fs::is_regular_file(status) || fs::is_symlink(status))
      names << QString::fromStdString(it->path().filename().string());
  }
  return names;
}

std::optional<QString> findFileIgnoringCase(const QString& folder, const QString& name) {
  if (!common::isPlainFileName(name.toStdString())) return std::nullopt;
  const auto found = common::resolveCaseInsensitive(folder.toStdString(), name.toStdString());
  if (!found) return std::nullopt;
  return QString::fromStdString(*found);
}

std::optional<QString> existingAbsoluteFolder(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || !QDir::isAbsolutePath(trimmed)) return std::nullopt;
  if (!QFileInfo(trimmed).isDir()) return std::nullopt;
  return QDir::cleanPath(trimmed);
}

std::optional<bool> sameFileBytes(const QString& a, const QString& b, qint64 heldBytes,
                                  const std::function<void(qint64 bytes)>& held) {
  QFile first(a);
  QFile second(b);
  if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly)) return std::nullopt;
  if (first.size() != second.size()) return false;
  const qint64 piece = std::max<qint64>(heldBytes / 2, 1);
  for (;;) {
    const QByteArray x = first.read(piece);
    const QByteArray y = second.read(piece);
    if (held) held(x.size() + y.size());
    if (x != y) return false;
    if (x.isEmpty()) return first.atEnd() && second.atEnd() ? std::optional<bool>(true)
                                                            : std::nullopt;
  }
}

bool isRegularFileNotLink(const QString& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(fs::path(path.toStdString()), ec)) && !ec;
}

void KillFileQuiet(const QString& path) { QFile::remove(path); }

}  // namespace output
