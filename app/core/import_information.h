#pragma once

#include <QString>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace core {
class ModuleTable;
}

namespace core::ImportInformation {

// The names of the modules by module folder number ("b" n), for two
// installations: side 0 the one that made an export, side 1 this one. Keyed
// by the folder number, with no upper limit; a folder without a name has no
// entry.
struct ModuleNameMap {
  std::map<int, QString> sides[2];
  // The name of folder n on a side; empty when there is none.
  QString name(int side, int folder) const;
};

// The folder number of a module folder name "b<digits>"; nothing for any
// other name.
std::optional<int> moduleFolderNumber(const QString& folder);

// Fills one side of the map: first the first line of "inhalt.cbs" of each
// module folder of `folder` that holds "MrO" or "KGL" (the line without its
// first two characters), then the lines of the registry file (found
// ignoring case): field 1 the name, field 3 the folder "b" n. Lines with
// "#", without a third field or whose third field names no folder number
// are skipped; names from the registry file replace those from the module
// folders.
void ReadModuleRegistry(ModuleNameMap& map, const QString& folder, int side,
                        const QString& registryFile = QStringLiteral("cbs.dat"));
// The registry part alone, over the file's bytes.
void ReadModuleRegistryLines(ModuleNameMap& map, int side, std::string_view bytes);
// Fills one side from a module table: the label of each row under its folder.
void ReadModuleTable(ModuleNameMap& map, int side, const ModuleTable& table);

// The smallest folder number of side 1 whose name equals `name` exactly;
// -1 when there is none. An empty name and the placeholder "NULL" of the
// reset registry name no module and give -1.
int MapModuleNumber(const ModuleNameMap& map, const QString& name);

// The registry an export carries ("cindex.tqx"): one line
// "label|picture|folder|group title|module key|" per row of the module
// table, code page 1252, CR LF.
std::string ModuleRegistryBytes(const ModuleTable& table);

// "b" and n - 1 for the first n from 0 to 1024 whose folder "b" n does not
// exist in `root` ("b-1" when "b0" is missing); empty text when all 1025
// exist. Only the unbroken run from b0 counts.
QString GetLastModuleFolder(const QString& root);

// Rewrites the book list "cbs.dat" of `root` as the one line
// "NULL|NULL.bmp|" + GetLastModuleFolder(root) + "|NULL|NULL|" and deletes
// the issue group lists "kgl1.dat".."kgl6.dat" and "mro1.dat".."mro8.dat".
// Runs at every start; each step ignores its own failure. The book list is
// replaced whole or not at all: a failed write keeps the old list. Returns
// whether the list was written (the start-up does not look).
bool ResetModuleRegistry(const QString& root);

}  // namespace core::ImportInformation
