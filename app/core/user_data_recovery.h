#pragma once

#include "common/file_unit.h"

#include <QString>

namespace core {

// The lock file of a user folder: the running program that holds it is the
// one that writes the folder's files.
QString userFolderLockName();

// Whether a program may replace the file through a commit record: a name
// below the user folder ("bookmark.cbs", "anm/ndata.cbs", "anm/b1_2.rtf").
bool isUnitFileName(const QString& name);

struct RecoveryReport {
  bool skipped = false;  // another running program holds the folder
  common::Recovery unit = common::Recovery::None;
  int temporaryFilesRemoved = 0;
};

// At start, before any user file is read: finishes the unit of files a
// crash interrupted (or drops a damaged record), then removes what the
// program's own whole-file writes left behind: temporary files of its own
// naming beside its user files and notes, nothing else. Nothing happens
// while another running program holds the folder.
RecoveryReport RecoverUserFolder(const QString& userPath, const QString& notesPath);

// At start, before the start writes into the program folder: removes the
// temporary files that its own whole-file writes there left behind when the
// program ended in the middle of one: beside the module registry, the
// author register in "xrk" and the files it writes into each module folder
// (the module description, the reading years, the contributors' page).
// Only names of the program's own making go. Answers how many.
int RemoveProgramFolderLeftovers(const QString& contentPath);

}  // namespace core
