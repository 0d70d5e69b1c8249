#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace common {

// What tells whether a file or folder changed since its bytes were taken:
// device, inode, size, and the times of the last change of content and of
// entry. Take the stamp before reading, so a write during the read shows as
// a later change.
struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = -1;
  int64_t modifiedNs = 0;
  int64_t changedNs = 0;
  bool regularFile = false;
  // Names of the file: a file with several may change under another name,
  // which a watch of this one's folder does not see. Not compared.
  uint64_t links = 1;
  // When the stamp was taken (wall clock); not compared.
  int64_t takenNs = 0;

  bool sameAs(const FileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedNs == other.modifiedNs && changedNs == other.changedNs &&
           regularFile == other.regularFile;
  }

  // A stamp vouches for the bytes only when the file's last change lies
  // well before the stamp was taken: file systems keep times in coarse
  // ticks (two seconds on some), so a write in the same tick as the read
  // could leave size and times as they were. Until then, read again.
  bool settled() const;
};

// The stamp of a file or folder; nothing when it does not exist.
std::optional<FileStamp> stampOf(const std::string& path);

// True when both exist, are unchanged and the earlier stamp is settled: the
// bytes read under `earlier` are still the file's bytes.
bool unchangedSince(const std::optional<FileStamp>& earlier, const std::optional<FileStamp>& now);

}  // namespace common
