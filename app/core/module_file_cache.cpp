#include "core/module_file_cache.h"

#include "common/lines.h"
#include "common/paths.h"
#include "core/article_titles.h"

namespace core {

struct ModuleFileCache::File {
  std::string path;  // empty while not found
  std::optional<common::FileStamp> missingUnder;
  std::optional<common::FileStamp> stamp;
  std::shared_ptr<const std::string> bytes;
  std::shared_ptr<const ModuleContentsFile> contents;  // made from bytes on demand
  // What readers made of the bytes, or keep while the file is unchanged.
  std::unordered_map<std::type_index, std::shared_ptr<const void>> made;
  std::unordered_map<std::type_index, std::shared_ptr<void>> kept;
  uint64_t pass = 0;  // the pass in which it was compared with the disk
  // The folder watch's mark taken before that comparison; 0: none.
  uint64_t watchMark = 0;
};

struct ModuleFileCache::Folder {
  std::string path;
  std::unordered_map<std::string, File> files;
  // Files whose stamp alone is taken (keptWhileUnchanged).
  std::unordered_map<std::string, File> watched;
  uint64_t lastUse = 0;

  size_t keptBytes() const {
    size_t total = 0;
    for (const auto& [name, f] : files)
      if (f.bytes) total += f.bytes->size() * (f.contents || !f.made.empty() ? 3 : 1);
    return total;
  }
};

ModuleFileCache::ModuleFileCache() = default;
ModuleFileCache::~ModuleFileCache() = default;

ModuleFileCache::Folder& ModuleFileCache::folder(const QString& moduleFolder) {
  std::string key = moduleFolder.toStdString();
  auto it = folders_.find(key);
  if (it == folders_.end()) {
    auto made = std::make_unique<Folder>();
    made->path = key;
    it = folders_.emplace(std::move(key), std::move(made)).first;
  }
  it->second->lastUse = ++uses_;
  return *it->second;
}

ModuleFileCache::File* ModuleFileCache::refresh(Folder& folder,
                                                std::unordered_map<std::string, File>& entries,
                                                const std::string& name, bool readBytes) {
  File& f = entries[name];
  const uint64_t pass = inPass_ ? pass_ : 0;
  if (inPass_ && f.pass == pass_) return f.path.empty() ? nullptr : &f;
  if (!inPass_) watch_.update();
  // Nothing in the folder changed since the entry was compared with the
  // disk: its answer holds (a read that failed is tried again).
  if (f.watchMark != 0 && watch_.unchangedSince(folder.path, f.watchMark) &&
      (f.path.empty() || !readBytes || f.bytes)) {
    f.pass = pass;
    return f.path.empty() ? nullptr : &f;
  }
  const uint64_t mark = watch_.mark(folder.path);
  File* found = compareWithDisk(folder, f, name, readBytes);
  f.pass = pass;
  // A file with several names may change under another one, unseen here.
  f.watchMark = f.stamp && f.stamp->links > 1 ? 0 : mark;
  return found;
}

ModuleFileCache::File* ModuleFileCache::compareWithDisk(Folder& folder, File& f,
                                                        const std::string& name, bool readBytes) {
  std::optional<common::FileStamp> now = f.path.empty() ? std::nullopt : common::stampOf(f.path);
  if (!now || !now->regularFile) {
    // Not where it was found: look for it by name, unless the folder has not
    // changed since it was looked for in vain.
    const std::optional<common::FileStamp> folderNow = common::stampOf(folder.path);
    if (f.path.empty() && common::unchangedSince(f.missingUnder, folderNow)) return nullptr;
    f = File{};
    ++filesOpened_;
    const auto resolved = common::resolveCaseInsensitive(folder.path, name);
    if (resolved) now = common::stampOf(*resolved);
    if (!resolved || !now || !now->regularFile) {
      f.missingUnder = folderNow;
      return nullptr;
    }
    f.path = *resolved;
  }
  if ((f.bytes || (!readBytes && f.stamp)) && common::unchangedSince(f.stamp, now)) return &f;
  f.bytes.reset();
  f.contents.reset();
  f.made.clear();
  f.kept.clear();
  f.stamp.reset();
  if (!readBytes) {
    f.stamp = now;
    return &f;
  }
  ++filesOpened_;
  auto read = common::readFileBytes(f.path);
  if (!read) return &f;
  // Bytes of another size than stamped come from a file in the middle of a
  // change: they vouch for nothing, and the next use reads again.
  if (now->size != static_cast<int64_t>(read->size())) now->takenNs = 0;
  f.stamp = now;
  f.bytes = std::make_shared<const std::string>(std::move(*read));
  forgetOldFolders(folder);
  return &f;
}

std::optional<std::string> ModuleFileCache::path(const QString& moduleFolder,
                                                 const std::string& name) {
  Folder& f = folder(moduleFolder);
  File& file = f.files[name];
  // Where it was found, as long as it is still there; the bytes are not read.
  if (!file.path.empty()) {
    const auto now = common::stampOf(file.path);
    if (now && now->regularFile) return file.path;
  } else if (common::unchangedSince(file.missingUnder, common::stampOf(f.path))) {
    return std::nullopt;
  }
  const std::optional<common::FileStamp> folderNow = common::stampOf(f.path);
  file = File{};
  ++filesOpened_;
  const auto resolved = common::resolveCaseInsensitive(f.path, name);
  if (!resolved) {
    file.missingUnder = folderNow;
    return std::nullopt;
  }
  file.path = *resolved;
  return resolved;
}

std::shared_ptr<const std::string> ModuleFileCache::bytes(const QString& moduleFolder,
                                                          const std::string& name) {
  Folder& f = folder(moduleFolder);
  File* file = refresh(f, f.files, name, true);
  return file ? file->bytes : nullptr;
}

std::shared_ptr<const std::string> ModuleFileCache::madeSlot(const QString& moduleFolder,
                                                             const std::string& name,
                                                             std::type_index type,
                                                             std::shared_ptr<const void>*& slot) {
  Folder& f = folder(moduleFolder);
  File* file = refresh(f, f.files, name, true);
  if (!file || !file->bytes) return nullptr;
  slot = &file->made[type];
  return file->bytes;
}

std::shared_ptr<void>* ModuleFileCache::keptSlot(const QString& moduleFolder,
                                                 const std::string& name, std::type_index type) {
  Folder& f = folder(moduleFolder);
  File* file = refresh(f, f.watched, name, false);
  return file ? &file->kept[type] : nullptr;
}

std::shared_ptr<const ModuleContentsFile> ModuleFileCache::contents(const QString& moduleFolder) {
  Folder& folderEntry = folder(moduleFolder);
  File* f = refresh(folderEntry, folderEntry.files, TableOfContents::kFileName, true);
  if (!f || !f->bytes) return nullptr;
  if (!f->contents) {
    auto made = std::make_shared<ModuleContentsFile>();
    made->contents = TableOfContents::fromBytes(*f->bytes);
    made->titles = ArticleTitles(made->contents);
    f->contents = std::move(made);
  }
  return f->contents;
}

void ModuleFileCache::dropModule(const QString& moduleFolder) {
  folders_.erase(moduleFolder.toStdString());
}

void ModuleFileCache::clear() { folders_.clear(); }

void ModuleFileCache::forgetOldFolders(const Folder& keep) {
  size_t total = 0;
  for (const auto& [path, f] : folders_) total += f->keptBytes();
  while (total > kKeptBytes && folders_.size() > 1) {
    auto oldest = folders_.end();
    for (auto it = folders_.begin(); it != folders_.end(); ++it)
      if (it->second.get() != &keep &&
          (oldest == folders_.end() || it->second->lastUse < oldest->second->lastUse))
        oldest = it;
    if (oldest == folders_.end()) break;
    total -= oldest->second->keptBytes();
    folders_.erase(oldest);
  }
}

}  // namespace core
