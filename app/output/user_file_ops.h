#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace output {

// The file operations of the user-data export and import and of the module
// removal. Every write replaces its target whole or not at all (a temporary
// file renamed over it, so a link is replaced, not written through); a
// removal removes a link itself, never what it points to. Tests derive from
// it to make a chosen operation fail.
class UserFileOps {
 public:
  virtual ~UserFileOps() = default;

  // The file's bytes; nothing when it cannot be read (a folder included).
  virtual std::optional<std::string> read(const QString& path);
  virtual bool write(const QString& path, std::string_view bytes);
  // read + write: the target keeps its old bytes when the source is missing.
  virtual bool copy(const QString& from, const QString& to);
  virtual bool remove(const QString& path);
  // A copy of `from` in a temporary file beside `target`, made piece by
  // piece (common::stageFileCopy); its path, empty when it failed.
  virtual QString stageCopy(const QString& from, const QString& target, qint64 pieceBytes,
                            const std::function<bool(std::string_view piece)>& seen);
  // Flushes a staged copy to disk.
  virtual bool sync(const QString& path);
  virtual bool rename(const QString& from, const QString& to);
  virtual bool makeFolder(const QString& path);
  // Whether files in the folder may be created and removed.
  virtual bool isWritableFolder(const QString& path);
  // The names of the regular files and links directly in the folder (no
  // folders, nothing below).
  virtual QStringList listFiles(const QString& folder);
};

// The entry of `folder` whose name equals `name` ignoring case (an exact
// match wins); nothing when there is none.
std::optional<QString> findFileIgnoringCase(const QString& folder, const QString& name);

// A folder typed or chosen by the user: trimmed, absolute and existing, as a
// path without a trailing "/" (the root stays "/"); nothing otherwise.
std::optional<QString> existingAbsoluteFolder(const QString& text);

// Whether the two files hold the same bytes, read piece by piece: at most
// `heldBytes` of both together are held at once, and `held` is told each
// time how many. Nothing when either cannot be read.
std::optional<bool> sameFileBytes(const QString& a, const QString& b, qint64 heldBytes,
                                  const std::function<void(qint64 bytes)>& held = {});

// Whether the path names a regular file itself, not a link to one.
bool isRegularFileNotLink(const QString& path);

// "DataImExPort.KillFileQuiet": deletes the file; every error, a missing
// file included, is ignored.
void KillFileQuiet(const QString& path);

}  // namespace output
