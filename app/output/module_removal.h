#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

namespace output {

class UserFileOps;

// The files a module removal deletes in a module folder, in order. Only
// names of `listing` (the regular files and links directly in the folder)
// are ever targets.
struct RemovalPlan {
  QStringList targets;
  // Lines of the removal list that were not used: empty, or naming a
  // folder, a drive or a parent.
  QStringList refusedLines;
};

// The fixed removal set, used when the module folder has no readable
// "cbsfiles.tqx" ("info.rtf" twice, as the set has it).
const QStringList& fixedRemovalSet();

// Whether a file name fits a removal-list pattern: "*" any run of
// characters, "?" one character, case ignored; blanks and dots at the
// pattern's end do not count.
bool removalPatternMatches(const QString& pattern, const QString& name);

// The plan: "inhalt.cbs" first, so the module leaves the module table with
// the first deletion; then the names the removal list's lines fit (without
// a list: the fixed set), then "cbsfiles.tqx" and "config.tqx". Each file
// once. `removalList` is the bytes of "cbsfiles.tqx" (code page 1252, CR LF),
// nothing when there is none.
RemovalPlan PlanRemoval(const QStringList& listing,
                        const std::optional<std::string_view>& removalList);

// Removes the module files of the module folder by the plan. When
// "inhalt.cbs" cannot go, nothing else goes and the answer is false; files
// after it that cannot go are skipped.
struct RemovalResult {
  bool removed = false;
  int filesNotRemoved = 0;
};
RemovalResult RemoveModuleFiles(UserFileOps& files, const QString& moduleFolder);

}  // namespace output
