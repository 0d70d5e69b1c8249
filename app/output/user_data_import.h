#pragma once

#include "annotations/annotation_merge.h"
#include "core/import_information.h"
#include "output/user_data_export.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {
struct AppState;
}

namespace output {

class UserFileOps;

// The import of an export folder made by UserDataExport into this
// installation: the settings files are replaced, notes, bookmarks and text
// markers added with their module folders translated to this
// installation's folders. No widget; the dialog asks and tells.
class UserDataImport {
 public:
  // The folder an import reads: the chosen one when it holds an index, else
  // its folder "ZH_Export" when that holds one (the folder chosen for the
  // export); nothing for an empty, relative or missing folder.
  static std::optional<QString> importFolder(const QString& folderText);

  // "Einlesen": the groups the index of the folder offers; nothing when
  // importFolder finds no index.
  static std::optional<UserDataGroups> offeredGroups(const QString& folderText);

  struct Result {
    bool indexFound = false;
    // Records and files that were to be taken and were not: a failed copy,
    // an unfit file, a record of a module not installed here, a key that
    // would not fit, a record beyond a table's capacity.
    int notTaken = 0;
    // What was left out that can be named, each in a sentence of its own:
    // a note with its title and why (counted in notTaken too), a file of
    // the export too large to be read (not counted: what it held is unknown).
    QStringList leftOut;
    // The titles of notes left out because their article has another note
    // here. A note that is here already with the same bytes is no conflict:
    // it counts as taken.
    QStringList notesAlreadyThere;
    // Links in the export folder that were not followed (counted in
    // notTaken too).
    int linksRefused = 0;
  };

  // The largest file of an export the import reads (record files, indexes,
  // settings): many times what the program writes of any of them. A note
  // may be as large as the note window reads (RichTextBox::kMaxFileBytes).
  static constexpr qint64 kMaxFileBytes = qint64{4} << 20;
  // The most note data held in memory at once: notes are copied and
  // compared piece by piece, whatever their size and number.
  static constexpr qint64 kHeldNoteBytes = qint64{1} << 20;

  UserDataImport(core::AppState& state, UserFileOps& files) : state_(state), files_(files) {}

  // Told as the import goes on: work done and work known so far, a note as
  // its bytes, every other step as one (the total grows once the notes of
  // the export are known).
  std::function<void(qint64 done, qint64 total)> progress;
  // Told the bytes of note data held in memory, each time they change hands.
  std::function<void(qint64 bytes)> noteBytesHeld;

  // "Importieren" after the question: reads the index of the folder again
  // and imports the checked groups it lists.
  Result run(const QString& folderText, const UserDataGroups& groups);

  // The translation of a record's module folder: the folder of this
  // installation, nothing to leave the record out. A folder without a name
  // on the export's side (an export of a reset registry) keeps its number.
  std::optional<int> translateFolder(int folder) const;
  const core::ImportInformation::ModuleNameMap& nameMap() const { return map_; }
  // Fills the map: side 0 from the export's registry, side 1 from the
  // running program's module table.
  void readNameMap(const QString& importFolder);

  // A record key "b" n sep article with n translated; nothing when the key
  // has not that form or its module is not installed here.
  std::optional<QString> translateKey(const QString& key, QChar separator) const;

 private:
  void importSettingsFile(const QString& importFolder, const QString& exportName,
                          const QString& userName, Result& result);
  void importNotes(const QString& importFolder, Result& result);
  // The bookmarks and markers of the export, keys translated.
  void readBookmarks(const QString& importFolder, Result& result);
  void readMarkers(const QString& importFolder, Result& result);
  // Adds them to the user's with every marker kept on its words (see
  // annotations::mergeAnnotations); the files wait in annotationUnit_.
  // Answers the records added.
  int mergeAnnotations(Result& result);
  // The bytes of a regular file of the export folder; a link is counted.
  std::optional<std::string> readExport(const QString& importFolder, const QString& name,
                                        Result& result);
  void step(qint64 work = 1);
  // Writes the files as one unit of the user folder (all old or all new
  // after a crash); true when all were written.
  // `staged`: copies made beside their targets (temporary path, target).
  bool commitUnit(const std::vector<std::pair<QString, std::string>>& changes,
                  const std::vector<std::pair<QString, QString>>& staged = {});

  core::AppState& state_;
  UserFileOps& files_;
  core::ImportInformation::ModuleNameMap map_;
  std::vector<std::pair<QString, std::string>> annotationUnit_;
  std::vector<annotations::IncomingBookmark> incomingBookmarks_;
  std::vector<annotations::TextMarkerRecord> incomingMarkers_;
  bool registryRefused_ = false;
  // The export's bookmark file was listed, and read to its last record.
  bool bookmarksListed_ = false;
  bool bookmarksWhole_ = false;
  qint64 progressDone_ = 0;
  qint64 progressTotal_ = 0;
};

// Whether the bytes are a settings file of that user file's form: sixty
// usable lines for "settings.dat" (common::unusableSettingsLines), "[APOptions]" and its seven
// lines for "pdata.cbs", three numbers for "bdata.cbs", five lines for "tmarker.dat".
bool isPlausibleUserFile(const QString& userName, std::string_view bytes);

}  // namespace output
