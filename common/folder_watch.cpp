#include "common/folder_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace common {
namespace {

// A watched folder: every change of an entry, and the folder itself going.
constexpr uint32_t kFolderEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE |
                                   IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
// A folder on the path: entries coming and going (the next folder of the
// path renamed, removed or replaced), and the folder itself going.
constexpr uint32_t kPathEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
constexpr uint32_t kWatchLost = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

// File systems whose every change passes through this kernel's file layer;
// on others (network and user-space file systems) a change made elsewhere
// raises no event here.
bool localFileSystem(const std::string& path) {
  struct statfs fs {};
  if (::statfs(path.c_str(), &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x9123683E:  // btrfs
    case 0x58465342:  // xfs
    case 0x01021994:  // tmpfs
    case 0x858458F6:  // ramfs
    case 0x794C7630:  // overlay
    case 0xF2F52010:  // f2fs
    case 0x2FC12FC1:  // zfs
    case 0x4D44:      // vfat
    case 0x2011BAB0:  // exfat
    case 0x7366746E:  // ntfs3
    case 0x9660:      // iso9660
    case 0x15013346:  // udf
    case 0x73717368:  // squashfs
      return true;
    default: return false;
  }
}

// The path without a final "/"; empty for a path whose folders cannot be
// told from its text (relative, or with "." or ".." in it).
std::string normalFolder(const std::string& path) {
  if (path.empty() || path.front() != '/') return {};
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  const std::string marked = p + '/';
  if (marked.find("/./") != std::string::npos || marked.find("/../") != std::string::npos ||
      marked.find("//") != std::string::npos)
    return {};
  return p;
}

std::string parentOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string childOf(const std::string& folder, const char* name) {
  return folder == "/" ? "/" + std::string(name) : folder + '/' + name;
}

}  // namespace

FolderWatch::FolderWatch() = default;

FolderWatch::~FolderWatch() {
  if (inotify_ >= 0) ::close(inotify_);
  if (mounts_ >= 0) ::close(mounts_);
}

bool FolderWatch::open() {
  if (inotify_ >= 0) return true;
  if (failed_) return false;
  inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // Mounting over a folder of a path raises no event in the folders: a
  // change of the mount table counts as a change of everything.
  if (mounts_ < 0) mounts_ = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
  if (inotify_ < 0 || mounts_ < 0) {
    if (inotify_ >= 0) ::close(inotify_);
    inotify_ = -1;
    failed_ = true;
    return false;
  }
  return true;
}

void FolderWatch::restart() {
  if (inotify_ >= 0) ::close(inotify_);
  inotify_ = -1;
  nodes_.clear();
  pathsOfWatch_.clear();
  allChangedAt_ = ++epoch_;
  open();
}

void FolderWatch::update() {
  if (inotify_ < 0) return;
  pollfd fds[2] = {{inotify_, POLLIN, 0}, {mounts_, POLLPRI, 0}};
  const int ready = ::poll(fds, 2, 0);
  if (ready == 0) return;
  if (ready < 0 || (fds[1].revents & (POLLPRI | POLLERR)) ||
      (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL))) {
    restart();
    return;
  }
  alignas(inotify_event) char buffer[16 * 1024];
  for (;;) {
    const ssize_t n = ::read(inotify_, buffer, sizeof buffer);
    if (n <= 0) return;  // the queue is empty
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
      inotify_event event;
      std::memcpy(&event, buffer + at, sizeof event);
      const char* name = buffer + at + sizeof event;
      at += static_cast<ssize_t>(sizeof event + event.len);
      // Events lost, or a watched folder gone, moved or unmounted: what the
      // paths lead to is no longer known.
      if (event.mask & (IN_Q_OVERFLOW | kWatchLost)) {
        if ((event.mask & IN_Q_OVERFLOW) || pathsOfWatch_.count(event.wd)) {
          restart();
          return;
        }
        continue;
      }
      const auto paths = pathsOfWatch_.find(event.wd);
      if (paths == pathsOfWatch_.end()) continue;
      for (const std::string& path : paths->second) {
        // An entry that is itself a folder of a watched path came, went or
        // was renamed: that path may now lead elsewhere.
        if (event.len > 0 && name[0] != '\0' && nodes_.count(childOf(path, name))) {
          restart();
          return;
        }
        auto node = nodes_.find(path);
        if (node != nodes_.end() && node->second.folder) node->second.changedAt = ++epoch_;
      }
    }
  }
}

bool FolderWatch::watchChain(const std::string& folder) {
  std::vector<std::string> chain;
  std::string path = folder;
  bool isFolder = true;
  for (;;) {
    Node& node = nodes_[path];
    if (node.wd < 0 || (isFolder && !node.folder)) {
      if (!localFileSystem(path)) return false;
      const int wd = ::inotify_add_watch(inotify_, path.c_str(),
                                         (isFolder ? kFolderEvents : kPathEvents) | IN_ONLYDIR |
                                             IN_MASK_ADD);
      if (wd < 0) return false;
      if (node.wd != wd) pathsOfWatch_[wd].push_back(path);
      node.wd = wd;
      if (isFolder) node.folder = true;
      node.changedAt = ++epoch_;
    }
    chain.push_back(path);
    // Watched already with the rest of its path, or the root reached.
    if (node.wholePath || path == "/") break;
    path = parentOf(path);
    isFolder = false;
  }
  for (const std::string& p : chain) nodes_[p].wholePath = true;
  return true;
}

uint64_t FolderWatch::mark(const std::string& folder) {
  if (!open()) return 0;
  const std::string path = normalFolder(folder);
  if (path.empty()) return 0;
  Node& node = nodes_[path];
  if (node.refused) return 0;
  if (node.wd < 0 || !node.folder || !node.wholePath) {
    if (!watchChain(path)) {
      nodes_[path].refused = true;
      return 0;
    }
  }
  return epoch_;
}

bool FolderWatch::unchangedSince(const std::string& folder, uint64_t mark) const {
  if (mark == 0 || inotify_ < 0 || allChangedAt_ > mark) return false;
  const auto node = nodes_.find(normalFolder(folder));
  return node != nodes_.end() && node->second.wd >= 0 && node->second.folder &&
         node->second.wholePath && node->second.changedAt <= mark;
}

}  // namespace common
