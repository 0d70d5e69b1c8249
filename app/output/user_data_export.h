#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace core {
struct AppState;
}

namespace output {

class UserFileOps;

// The three groups of user data, in the order of the dialog's boxes.
enum UserDataGroup { SettingsGroup = 0, NotesGroup = 1, AnnotationGroup = 2 };
using UserDataGroups = std::array<bool, 3>;

// The export of the user's data into the folder "ZH_Export" of a chosen
// folder: the copies of the chosen groups, the module registry "cindex.tqx"
// made from the module table, and the index "_findex.tqx". No widget.
class UserDataExport {
 public:
  struct Result {
    int failures = 0;
    // The lines of "_findex.tqx" as written.
    QStringList indexLines;
  };

  UserDataExport(core::AppState& state, UserFileOps& files) : state_(state), files_(files) {}

  // Where an export goes: "ZH_Export" inside the chosen folder, or why it
  // cannot go there.
  struct Target {
    std::optional<QString> folder;
    // A German sentence naming the cause when there is no folder.
    QString problem;
  };
  // The export folder for the typed or chosen folder, made with every folder
  // that leads to it when they do not exist yet. An empty or relative text
  // makes nothing (it would land in the root or the working folder).
  static Target exportFolder(const QString& chosen);
  // Whether the export folder already holds an index of an earlier export.
  bool hasEarlierExport(const QString& exportFolder) const;

  // Copies the chosen groups. A failed step is counted and the next one
  // runs; a copy that fails keeps the old copy of the earlier export. The
  // index lists every file it was to copy, a failed one too. First the
  // temporary files an earlier export that ended in the middle of a copy
  // left in the folder go (names of the export's own making only).
  Result run(const QString& exportFolder, const UserDataGroups& groups);

 private:
  void removeLeftovers(const QString& exportFolder);

  core::AppState& state_;
  UserFileOps& files_;
};

}  // namespace output
