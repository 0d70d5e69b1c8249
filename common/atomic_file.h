#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace common {

// Replaces the file at `path` with `bytes`: writes a temporary file in the
// same folder, flushes it to disk and renames it over the target, so a
// reader sees the old file or the new one, never half of one. On failure the
// old file is untouched, the temporary file is gone, false is returned,
// errno holds the error number of the step that failed and `error` (when
// given) says why. The temporary file is named `path` +
// kTemporarySuffix + six letters or digits.
bool replaceFileAtomically(const std::string& path, std::string_view bytes,
                           std::string* error = nullptr);
inline constexpr std::string_view kTemporarySuffix = ".tmp-";

// Whether `name` is a temporary file name replaceFileAtomically makes for a
// file named `base` (names only, no folders).
bool isTemporaryNameOf(std::string_view name, std::string_view base);

// A copy of the file `from` made in a new temporary file beside `target`
// (named as replaceFileAtomically names its own), piece by piece: at most
// `chunkBytes` of it are held at once, and each piece is shown to `seen`,
// which breaks the copy off by answering false. The copy is not yet flushed
// to disk: syncFile, then renameFile make it the target. Answers the
// temporary file's path; empty when the copy failed or was broken off, and
// then nothing is left behind.
std::string stageFileCopy(const std::string& from, const std::string& target, size_t chunkBytes,
                          const std::function<bool(std::string_view piece)>& seen,
                          std::string* error = nullptr);
// Flushes the file's bytes to disk.
bool syncFile(const std::string& path, std::string* error = nullptr);
// Renames the file and makes the rename durable.
bool renameFile(const std::string& from, const std::string& to, std::string* error = nullptr);

// Removes the file, or a link itself (never what it points to); a folder is
// refused. False when nothing was removed, a missing file included; errno
// then says why.
bool removeFile(const std::string& path, std::string* error = nullptr);

// The single steps of the writes and removals above. A watch set here sees
// each step before it is taken; answering false makes the step fail as a
// failing disk would (EIO), or with the error number the watch put in errno
// (ENOSPC for a full disk, EROFS, EACCES). Tests use it to fail or to end the program at
// a chosen step. Without a watch every step runs.
enum class FileStep { CreateTemp, WriteTemp, SyncTemp, Rename, SyncFolder, Remove };
using FileStepWatch = std::function<bool(FileStep step, const std::string& path)>;
void setFileStepWatch(FileStepWatch watch);

}  // namespace common
