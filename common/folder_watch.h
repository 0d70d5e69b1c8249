#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace common {

// Tells whether anything in a folder may have changed since a moment,
// without asking the disk about each of its files. The kernel queues every
// change of a watched folder's entries (content, times, creation, removal,
// renaming), of the folder itself and of each folder on its path, and of
// the mounted file systems; the queue is read at every question, so a change
// made before the question is always seen.
//
// A folder that cannot be watched this way counts as changed at every
// question, and its readers compare each file with the disk: when the
// kernel has no watch left, and on network and user-space file systems,
// whose changes made elsewhere never pass through this kernel.
class FolderWatch {
 public:
  FolderWatch();
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // A mark of the folder's state now, to take before its files are read;
  // 0 when the folder cannot be watched.
  uint64_t mark(const std::string& folder);
  // Takes in what the kernel queued so far: changes made before this call
  // count from now on.
  void update();
  // True when nothing in the folder, nor on its path, changed between
  // `mark` (a non-zero answer of mark for the same folder) and the last
  // update.
  bool unchangedSince(const std::string& folder, uint64_t mark) const;

 private:
  struct Node {
    int wd = -1;          // -1: not watched
    bool folder = false;  // watched for its entries, not only as a folder on a path
    bool wholePath = false;  // every folder of its path is watched too
    bool refused = false;    // a folder that cannot be watched
    uint64_t changedAt = 0;
  };

  bool open();
  // Forgets every watch: each folder counts as changed and is watched anew
  // when next marked.
  void restart();
  bool watchChain(const std::string& folder);

  int inotify_ = -1;
  int mounts_ = -1;
  bool failed_ = false;
  uint64_t epoch_ = 1;
  uint64_t allChangedAt_ = 0;
  std::unordered_map<std::string, Node> nodes_;  // by path, without a final "/"
  std::unordered_map<int, std::vector<std::string>> pathsOfWatch_;
};

}  // namespace common
