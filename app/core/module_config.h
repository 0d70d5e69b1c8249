#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "core/table_of_contents.h"

namespace core {

// A module's description file "config.tqx": seven lines (code page 1252, each
// ended by CR LF) that become the module's row of the module table.
struct ModuleConfig {
  static constexpr const char* kFileName = "config.tqx";
  enum Line { Label, Picture, Folder, Product, Group, Kind, Key, LineCount };
  std::array<QString, LineCount> lines;

  bool operator==(const ModuleConfig&) const = default;
};

// The plain text of a module's information page "info.rtf" (the path is
// given); nothing when it cannot be read.
using InfoTextReader = std::function<std::optional<QString>(const QString& rtfPath)>;

// Reads the page with our small RTF text reader.
std::optional<QString> readInfoPagePlainText(const QString& rtfPath);

// The seven lines of the folder's description file (its name in any case).
// Nothing when it cannot be read; lines a short file lacks are empty, lines
// after the seventh are ignored.
std::optional<ModuleConfig> ReadModuleConfig(const QString& moduleFolder);

// Writes the seven lines as "config.tqx" of the folder, replacing an old file
// only once the new one is complete. False when it could not be written.
bool WriteModuleConfig(const ModuleConfig& config, const QString& moduleFolder);

// True when the folder has a description file that can be read; such a file
// is never rebuilt.
bool hasReadableModuleConfig(const QString& moduleFolder);

// The last part of a module folder's path ("b" and a number).
QString moduleFolderName(const QString& moduleFolder);

// The description of a periodical issue, derived from line 1 of its table of
// contents (e.g. "|OKGL 3/2005"). Fields that cannot be formed stay empty.
ModuleConfig buildPeriodicalConfig(ModuleFamily family, const QString& moduleFolder,
                                   const QString& contentsFirstLine);

// The description of a volume of the CD series from the plain text of its
// information page: the last catalogue row in test order whose searched
// title the text contains; only the folder name when none matches.
ModuleConfig buildCdVolumeConfig(const QString& moduleFolder, const QString& infoPlainText);

}  // namespace core
