#include "common/file_stamp.h"

#include <sys/stat.h>
#include <time.h>

namespace common {
namespace {

// Longer than the coarsest tick of file times (two seconds), with room to spare.
constexpr int64_t kSettleNs = 3'000'000'000;

int64_t nanoseconds(const timespec& t) {
  return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace

bool FileStamp::settled() const {
  return modifiedNs < takenNs - kSettleNs && changedNs < takenNs - kSettleNs;
}

std::optional<FileStamp> stampOf(const std::string& path) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
  FileStamp s;
  s.device = static_cast<uint64_t>(st.st_dev);
  s.inode = static_cast<uint64_t>(st.st_ino);
  s.size = static_cast<int64_t>(st.st_size);
  s.modifiedNs = nanoseconds(st.st_mtim);
  s.changedNs = nanoseconds(st.st_ctim);
  s.regularFile = S_ISREG(st.st_mode);
  s.links = static_cast<uint64_t>(st.st_nlink);
  s.takenNs = nanoseconds(now);
  return s;
}

bool unchangedSince(const std::optional<FileStamp>& earlier, const std::optional<FileStamp>& now) {
  return earlier && now && earlier->settled() && earlier->sameAs(*now);
}

}  // namespace common
