#pragma once

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/book_registry.h"
#include "core/module_config.h"
#include "core/module_file_cache.h"
#include "core/module_table.h"
#include "core/mro_functions.h"

namespace core {

// The module registry: finds the installed modules in the content root, gives
// each a description file, fills the sorted module table and the family
// facts, reads the book list with its issue groups, and replaces the
// contributors' pages of older issues. No widget: the caller applies the
// tool states that InitModules answers.
class Module_Def {
 public:
  // The nine data file names, in this order.
  static constexpr std::array<const char*, 9> kDataFileNames = {
      "inhalt.cbs", "com_mit.rtf", "com_bild.rtf", "com_text.rtf",  "com_bibst.rtf",
      "data.cbs",   "zhsh.cbs",    "bookmark.cbs", "textmarker.cbs"};

  struct ScanReport {
    int modules = 0;
    // Module folders beyond the table's 301 rows; they are left untouched.
    int foldersBeyondTable = 0;
    // Description files that could not be written; their modules got rows
    // from the description built in memory.
    int descriptionsNotWritten = 0;
    // The user-visible note on modules beyond the table; empty when all fit.
    QString tableFullMessage() const;
  };

  // The overview tools that fit the content found, and whether every step ran.
  struct InitModulesResult {
    bool MenuOverviewShortCuts = false;
    bool OverviewBIB = false;
    bool OV_TS = false;
    bool OverviewSW = false;
    // False when the book list, a group file or a book's "text.cbs" could not
    // be read; the step ended there.
    bool completed = false;
    // What the scan found, for the note on modules beyond the table.
    ScanReport scan;
    std::vector<std::pair<QString, bool>> toolStates() const;
  };

  // contentPath: the content root (the program folder), with or without "/".
  explicit Module_Def(const QString& contentPath);

  const QString& contentPath() const { return contentPath_; }
  void setInfoTextReader(InfoTextReader reader) { infoTextReader_ = std::move(reader); }
  void setLjInfoInstaller(MrOFunctions::LjInfoInstaller installer) {
    ljInfoInstaller_ = std::move(installer);
  }
  // The module probe looks without writing: missing description files are
  // then built in memory only.
  void setWriteDescriptionFiles(bool write) { writeDescriptionFiles_ = write; }

  // Refills the module table and the family facts from the module folders
  // "b0", "b1", ... of the content root, in the order of their numbers.
  ScanReport ScanModules();

  // The start-up step: scan, overview tool states, book list "cbs.dat" with
  // its issue groups, and the books' text information. The registry and the
  // group lists are cleared first, so a second run shows only what it reads.
  InitModulesResult InitModules();

  // Fills BookTextInfo for every registry row; false at the first "text.cbs"
  // that cannot be read.
  bool ReadBookTextInfo();

  // Gives the issues of KGL and MrO before 2007 the contributors' page of the
  // shared folder "xrk". The module's own page is replaced only by a source
  // that exists, and only once the copy is complete.
  void ReplaceContributorPages();

  // When the folder has no readable description file: builds it, writes it
  // and answers the record built. Nothing when the folder has one.
  std::optional<ModuleConfig> CreatePeriodicalConfig(ModuleFamily family,
                                                     const QString& moduleFolder,
                                                     const QString& contentsFirstLine);
  std::optional<ModuleConfig> CreateCdVolumeConfig(const QString& moduleFolder);

  // Writes a description file and marks the modules as changed.
  bool WriteModuleConfig(const ModuleConfig& config, const QString& moduleFolder);

  const ModuleTable& moduleTable() const { return table_; }
  const FamilyFound& familyFound() const { return family_; }
  const BookRegistry& bookRegistry() const { return registry_; }
  BookRegistry& bookRegistry() { return registry_; }

  // "<content root>/<folder>/" of a row in use.
  std::optional<QString> GetModulePath(int row) const {
    return table_.GetModulePath(contentPath_, row);
  }

  // Set by every write of a description file and by the module manager; the
  // author register is rebuilt at start-up only when it is set.
  bool ModulesChanged() const { return modulesChanged_; }
  // A change of the module set (removal, import) also drops what was kept
  // of the module files.
  void setModulesChanged(bool changed) {
    modulesChanged_ = changed;
    if (changed) files_->clear();
  }

  // What the search, the index windows and the article window read again
  // and again of the module folders; emptied by every scan.
  ModuleFileCache& files() const { return *files_; }

 private:
  struct Candidate {
    int number;
    QString path;  // ends with "/"
  };
  std::vector<Candidate> findModuleFolders() const;

  QString contentPath_;
  InfoTextReader infoTextReader_;
  MrOFunctions::LjInfoInstaller ljInfoInstaller_;
  bool writeDescriptionFiles_ = true;
  bool lastWriteFailed_ = false;

  ModuleTable table_;
  FamilyFound family_;
  BookRegistry registry_;
  bool modulesChanged_ = false;
  std::unique_ptr<ModuleFileCache> files_ = std::make_unique<ModuleFileCache>();
};

}  // namespace core
