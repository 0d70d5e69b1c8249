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
// changed. A module's entries go when the module set changes (dropModule,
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

  void dropModule(const QString& moduleFolder);
  void clear();

  // While a pass lasts, each file is compared with the disk once: a search
  // that looks up several words in a module stamps its files once.
  class Pass {
   public:
    explicit Pass(ModuleFileCache& files) : files_(files) {
      ++files_.pass_;
      files_.inPass_ = true;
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
  File* refresh(Folder& f, const std::string& name);
  void forgetOldFolders(const Folder& keep);

  std::unordered_map<std::string, std::unique_ptr<Folder>> folders_;
  int64_t filesOpened_ = 0;
  uint64_t uses_ = 0;
  uint64_t pass_ = 0;
  bool inPass_ = false;
};

}  // namespace core
