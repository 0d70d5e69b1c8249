#pragma once

#include <QString>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "common/file_stamp.h"
#include "common/folder_watch.h"
#include "core/table_of_contents.h"

namespace core {

// A module's table of contents with its article titles (index n the title
// of article n, as core::ArticleTitles numbers them).
struct ModuleContentsFile {
  TableOfContents contents;
  std::vector<QString> titles;

  // What a reader works out from these lines, kept with them: a changed
  // file gives a new ModuleContentsFile, so nothing here goes stale.
  template <class T>
  T& derived() const {
    std::any& slot = derived_[std::type_index(typeid(T))];
    if (!slot.has_value()) slot = std::make_shared<T>();
    return *std::any_cast<std::shared_ptr<T>&>(slot);
  }

 private:
  mutable std::unordered_map<std::type_index, std::any> derived_;
};

// What the program reads again and again of the module folders, kept per
// folder: where a file is (its name in any case), a file's bytes, the table
// of contents "inhalt.cbs" with its titles. Filled on first use.
//
// Nothing it answers is stale: each answer is compared with the file on
// disk (size, times, inode) and read again when the file changed, or when
// it changed so shortly before it was read that the comparison cannot be
// sure. A file that was missing is looked for again once its folder
// changed. Where the kernel reports the changes of a module folder
// (common::FolderWatch), its files are compared with the disk only after
// something in the folder changed. A module's entries go when the module set changes (dropModule,
// clear); the folders used longest ago go once the kept bytes exceed a
// bound.
class ModuleFileCache {
 public:
  static constexpr size_t kKeptBytes = size_t{128} << 20;

  ModuleFileCache();
  ~ModuleFileCache();
  ModuleFileCache(const ModuleFileCache&) = delete;
  ModuleFileCache& operator=(const ModuleFileCache&) = delete;

  // The path of the file in the module folder, its name in any case;
  // nothing when there is none.
  std::optional<std::string> path(const QString& moduleFolder, const std::string& name);
  // The file's bytes; null when it is missing or cannot be read.
  std::shared_ptr<const std::string> bytes(const QString& moduleFolder, const std::string& name);
  // The module's "inhalt.cbs"; null when the folder has no readable one.
  std::shared_ptr<const ModuleContentsFile> contents(const QString& moduleFolder);

  // What a reader makes of a file's bytes (a lookup table of a word list),
  // made by `make(bytes)` on first use and kept with the bytes: a changed
  // file is read again and made anew. Null when the file is missing or
  // cannot be read.
  template <class T, class Make>
  std::shared_ptr<const T> made(const QString& moduleFolder, const std::string& name, Make make) {
    std::shared_ptr<const void>* slot = nullptr;
    const auto fileBytes = madeSlot(moduleFolder, name, typeid(T), slot);
    if (!fileBytes) return nullptr;
    if (!*slot) *slot = std::make_shared<const T>(make(*fileBytes));
    return std::static_pointer_cast<const T>(*slot);
  }

  // What a reader keeps about a file that another reader opens (the index
  // files the full-text library reads itself): a fresh T while the file is
  // new or changed since the last call, else the T kept from then. Only the
  // file's stamp is taken, its bytes are never read here. Null when the
  // file is missing.
  template <class T>
  std::shared_ptr<T> keptWhileUnchanged(const QString& moduleFolder, const std::string& name) {
    std::shared_ptr<void>* slot = keptSlot(moduleFolder, name, typeid(T));
    if (!slot) return nullptr;
    if (!*slot) *slot = std::make_shared<T>();
    return std::static_pointer_cast<T>(*slot);
  }

  void dropModule(const QString& moduleFolder);
  void clear();

  // While a pass lasts, each file is compared with the disk once: a search
  // that looks up several words in a module stamps its files once.
  class Pass {
   public:
    explicit Pass(ModuleFileCache& files) : files_(files) {
      ++files_.pass_;
      files_.inPass_ = true;
      files_.watch_.update();
    }
    ~Pass() { files_.inPass_ = false; }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

   private:
    ModuleFileCache& files_;
  };

  // Files read and folders searched for a name so far: what the kept
  // answers save.
  int64_t filesOpened() const { return filesOpened_; }

 private:
  struct Folder;
  struct File;
  Folder& folder(const QString& moduleFolder);
  // Compares the entry with the file on disk, once per pass; reads the
  // bytes only with readBytes. Null when the file is missing.
  File* refresh(Folder& f, std::unordered_map<std::string, File>& entries,
                const std::string& name, bool readBytes);
  File* compareWithDisk(Folder& folder, File& f, const std::string& name, bool readBytes);
  std::shared_ptr<const std::string> madeSlot(const QString& moduleFolder,
                                              const std::string& name, std::type_index type,
                                              std::shared_ptr<const void>*& slot);
  std::shared_ptr<void>* keptSlot(const QString& moduleFolder, const std::string& name,
                                  std::type_index type);
  void forgetOldFolders(const Folder& keep);

  std::unordered_map<std::string, std::unique_ptr<Folder>> folders_;
  int64_t filesOpened_ = 0;
  uint64_t uses_ = 0;
  uint64_t pass_ = 0;
  bool inPass_ = false;
  common::FolderWatch watch_;
};

}  // namespace core
