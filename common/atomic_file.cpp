#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace common {
namespace {

FileStepWatch& watch() {
  static FileStepWatch w;
  return w;
}

// Whether the step may run; a refused step fails with the error number the
// watch set, else with EIO.
bool mayRun(FileStep step, const std::string& path) {
  const FileStepWatch& w = watch();
  if (!w) return true;
  errno = 0;
  if (w(step, path)) return true;
  if (errno == 0) errno = EIO;
  return false;
}

// Leaves the cause in errno for the caller, whatever the clean-up did to it.
bool fail(std::string* error, const std::string& what, int err) {
  if (error) *error = what + ": " + std::strerror(err);
  errno = err;
  return false;
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Makes a rename in the file's folder durable.
void syncFolderOf(const std::string& path) {
  const std::string folder = folderOf(path);
  if (!mayRun(FileStep::SyncFolder, folder)) return;
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

}  // namespace

void setFileStepWatch(FileStepWatch w) { watch() = std::move(w); }

bool isTemporaryNameOf(std::string_view name, std::string_view base) {
  if (name.size() != base.size() + kTemporarySuffix.size() + 6) return false;
  if (name.substr(0, base.size()) != base) return false;
  if (name.substr(base.size(), kTemporarySuffix.size()) != kTemporarySuffix) return false;
  for (const char c : name.substr(base.size() + kTemporarySuffix.size()))
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}


bool replaceFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  std::string pattern = path + std::string(kTemporarySuffix) + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mayRun(FileStep::CreateTemp, path)) return fail(error, path, errno);
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return fail(error, path, errno);
  const std::string tempPath(name.data());
  auto giveUp = [&](int err) {
    ::unlink(tempPath.c_str());
    return fail(error, path, err);
  };

  // Keep the mode of the file being replaced; a new file gets the usual one.
  struct stat old {};
  const mode_t mode = (::stat(path.c_str(), &old) == 0) ? (old.st_mode & 07777) : 0644;
  ::fchmod(fd, mode);

  if (!mayRun(FileStep::WriteTemp, tempPath)) {
    const int err = errno;
    ::close(fd);
    return giveUp(err);
  }
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return giveUp(err);
    }
    written += static_cast<size_t>(n);
  }
  if (!mayRun(FileStep::SyncTemp, tempPath) || ::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    return giveUp(err);
  }
  if (::close(fd) != 0) return giveUp(errno);
  if (!mayRun(FileStep::Rename, path) || ::rename(tempPath.c_str(), path.c_str()) != 0)
    return giveUp(errno);
  syncFolderOf(path);
  return true;
}

std::string stageFileCopy(const std::string& from, const std::string& target, size_t chunkBytes,
                          const std::function<bool(std::string_view piece)>& seen,
                          std::string* error) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    fail(error, from, errno);
    return {};
  }
  std::string pattern = target + std::string(kTemporarySuffix) + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mayRun(FileStep::CreateTemp, target) ? ::mkstemp(name.data()) : -1;
  if (fd < 0) {
    fail(error, target, errno);
    ::close(in);
    return {};
  }
  const std::string tempPath(name.data());
  auto giveUp = [&](int err) {
    ::close(fd);
    ::close(in);
    ::unlink(tempPath.c_str());
    fail(error, target, err);
    return std::string();
  };
  ::fchmod(fd, 0644);
  if (!mayRun(FileStep::WriteTemp, tempPath)) return giveUp(errno);
  std::string piece(std::max<size_t>(chunkBytes, 1), '\0');
  for (;;) {
    const ssize_t got = ::read(in, piece.data(), piece.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return giveUp(errno);
    }
    if (got == 0) break;
    const std::string_view bytes(piece.data(), static_cast<size_t>(got));
    if (seen && !seen(bytes)) return giveUp(ECANCELED);
    size_t written = 0;
    while (written < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
      if (n < 0) {
        if (errno == EINTR) continue;
        return giveUp(errno);
      }
      written += static_cast<size_t>(n);
    }
  }
  ::close(in);
  // The disk starts on the copy now; syncFile later only waits for it.
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(tempPath.c_str());
    fail(error, target, err);
    return {};
  }
  return tempPath;
}

bool syncFile(const std::string& path, std::string* error) {
  if (!mayRun(FileStep::SyncTemp, path)) return fail(error, path, errno);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(error, path, errno);
  if (::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    return fail(error, path, err);
  }
  ::close(fd);
  return true;
}

bool renameFile(const std::string& from, const std::string& to, std::string* error) {
  if (!mayRun(FileStep::Rename, to) || ::rename(from.c_str(), to.c_str()) != 0)
    return fail(error, to, errno);
  syncFolderOf(to);
  return true;
}

bool removeFile(const std::string& path, std::string* error) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return fail(error, path, errno);
  if (S_ISDIR(st.st_mode)) return fail(error, path, EISDIR);
  if (!mayRun(FileStep::Remove, path) || ::unlink(path.c_str()) != 0)
    return fail(error, path, errno);
  return true;
}

}  // namespace common
