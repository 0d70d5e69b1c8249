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
  uint64_t pass = 0;  // the pass in which it was compared with the disk
};

struct ModuleFileCache::Folder {
  std::string path;
  std::unordered_map<std::string, File> files;
  uint64_t lastUse = 0;

  size_t keptBytes() const {
    size_t total = 0;
    for (const auto& [name, f] : files)
      if (f.bytes) total += f.bytes->size() * (f.contents ? 3 : 1);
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

ModuleFileCache::File* ModuleFileCache::refresh(Folder& folder, const std::string& name) {
  File& f = folder.files[name];
  if (inPass_ && f.pass == pass_) return f.path.empty() ? nullptr : &f;
  f.pass = inPass_ ? pass_ : 0;
  std::optional<common::FileStamp> now = f.path.empty() ? std::nullopt : common::stampOf(f.path);
  if (!now || !now->regularFile) {
    // Not where it was found: look for it by name, unless the folder has not
    // changed since it was looked for in vain.
    const std::optional<common::FileStamp> folderNow = common::stampOf(folder.path);
    if (f.path.empty() && common::unchangedSince(f.missingUnder, folderNow)) return nullptr;
    f = File{};
    f.pass = inPass_ ? pass_ : 0;
    ++filesOpened_;
    const auto resolved = common::resolveCaseInsensitive(folder.path, name);
    if (resolved) now = common::stampOf(*resolved);
    if (!resolved || !now || !now->regularFile) {
      f.missingUnder = folderNow;
      return nullptr;
    }
    f.path = *resolved;
  }
  if (f.bytes && common::unchangedSince(f.stamp, now)) return &f;
  f.bytes.reset();
  f.contents.reset();
  f.stamp.reset();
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
  File* f = refresh(folder(moduleFolder), name);
  return f ? f->bytes : nullptr;
}

std::shared_ptr<const ModuleContentsFile> ModuleFileCache::contents(const QString& moduleFolder) {
  File* f = refresh(folder(moduleFolder), TableOfContents::kFileName);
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
