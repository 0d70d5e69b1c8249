#pragma once

#include <QString>

namespace platform {

// What the file system shows of a folder that a file was to be written
// into.
struct FolderState {
  // A file that stands where the folder, or a folder above it, should be.
  QString fileInTheWay;
  bool exists = true;        // the folder is there
  bool writable = true;      // this program's user may make files in it
  bool readOnlyDisk = false;  // its file system is mounted read-only
  bool diskFull = false;      // its file system has no room left for this user
};

// The state of `folder` as the file system shows it now.
FolderState probeFolder(const QString& folder);

// Why writing the file `path` failed, as one German sentence for the user:
// a folder or file in the way, a missing folder, no permission for the
// folder, a read-only or full disk, a file another program holds. The error
// number of the failed step decides where it tells; where it does not (none,
// or an input/output error), the state of the file's folder does. Empty when
// neither names a cause.
QString writeFailureCause(const QString& path, int error, const FolderState& folder);
// The same with the state of the file's folder as it is now.
QString writeFailureCause(const QString& path, int error);

// The same for a folder that was to be made, or written into: `folder` is
// the folder itself.
QString folderFailureCause(const QString& folder, int error, const FolderState& state);
QString folderFailureCause(const QString& folder, int error);

// Makes a file in the folder and removes it at once: 0 when that worked,
// else the error number (permissions alone do not tell: root, read-only
// mounts).
int tryWriteInFolder(const QString& folder);

}  // namespace platform
