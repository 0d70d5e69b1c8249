#pragma once

#include <QString>

#include <functional>

namespace core {

struct BookRegistry;
class ModuleTable;

// Issue groups of the periodicals and the position of an article title in an
// issue.
namespace MrOFunctions {

// Installs the reading-year information of one module folder (given as its
// path) when its group is loaded.
using LjInfoInstaller = std::function<void(const QString& moduleFolder)>;

// Reads the group file "<code>.dat" of the content root into the first free
// folder list, at most ten folders; a further group finds no free list and
// is left out. False when the group file cannot be read (the list stays
// empty) or the code cannot name a file.
bool LoadFolderList(BookRegistry& registry, const QString& contentPath, const QString& groupCode,
                    const LjInfoInstaller& installLjInfo = {});

// Number of filled entries 1 to 9 over all lists (entry 0, the group's first
// folder, is not counted); also stored as decimal text in GroupFolderCount.
int CountFolderLists(BookRegistry& registry);

// The article number of the title in the table of contents of the module in
// `row`: the count of article lines ("|T" or "|C") up to the last line that is
// "|T" or "|C" followed by the title exactly. 0 when no line is, when the row
// is not in use or the file cannot be read.
int TitlePosition(const QString& contentPath, const ModuleTable& table, const QString& title,
                  int row);

}  // namespace MrOFunctions
}  // namespace core
