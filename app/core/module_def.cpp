#include "core/module_def.h"
#include "platform/cp1252_text.h"

#include <algorithm>
#include <filesystem>

#include "common/atomic_file.h"
#include "common/cp1252.h"
#include "common/lines.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "core/global_fe_functions.h"
#include "core/table_of_contents.h"

namespace core {
using platform::fromCp1252;
using platform::toCp1252;

namespace {

QString folderPath(const QString& root, const QString& name) {
  return QString::fromStdString(
      common::withTrailingSlash(common::joinPath(root.toStdString(), name.toStdString())));
}

// "b" and a number without leading zeros, as the module folders are named.
std::optional<int> moduleFolderNumber(std::string_view name) {
  if (name.size() < 2 || name.size() > 10 || name[0] != 'b') return std::nullopt;
  if (name[1] == '0' && name.size() > 2) return std::nullopt;
  int number = 0;
  for (char c : name.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

std::vector<std::pair<QString, bool>> Module_Def::InitModulesResult::toolStates() const {
  return {{QStringLiteral("MenuOverviewShortCuts"), MenuOverviewShortCuts},
          {QStringLiteral("OverviewBIB"), OverviewBIB},
          {QStringLiteral("OV_TS"), OV_TS},
          {QStringLiteral("OverviewSW"), OverviewSW}};
}

QString Module_Def::ScanReport::tableFullMessage() const {
  if (foldersBeyondTable <= 0) return QString();
  return QString::fromUtf8(
             "Es sind mehr Module installiert, als das Programm verwalten kann "
             "(h\u00f6chstens %1). %2 Modulordner wurden nicht aufgenommen.")
      .arg(ModuleTable::kMaxRows)
      .arg(foldersBeyondTable);
}

Module_Def::Module_Def(const QString& contentPath)
    : contentPath_(QString::fromStdString(common::withTrailingSlash(contentPath.toStdString()))),
      infoTextReader_(readInfoPagePlainText) {}

std::vector<Module_Def::Candidate> Module_Def::findModuleFolders() const {
  std::vector<Candidate> candidates;
  std::error_code ec;
  std::filesystem::directory_iterator it(contentPath_.toStdString(), ec);
  if (ec) return candidates;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    const auto number = moduleFolderNumber(name);
    if (!number || !entry.is_directory(ec)) continue;
    candidates.push_back({*number, folderPath(contentPath_, QString::fromStdString(name))});
  }
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.number < b.number; });
  return candidates;
}

bool Module_Def::WriteModuleConfig(const ModuleConfig& config, const QString& moduleFolder) {
  if (!writeDescriptionFiles_) return false;
  const bool written = core::WriteModuleConfig(config, moduleFolder);
  if (written) modulesChanged_ = true;
  return written;
}

std::optional<ModuleConfig> Module_Def::CreatePeriodicalConfig(ModuleFamily family,
                                                               const QString& moduleFolder,
                                                               const QString& contentsFirstLine) {
  lastWriteFailed_ = false;
  if (hasReadableModuleConfig(moduleFolder)) return std::nullopt;
  ModuleConfig config = buildPeriodicalConfig(family, moduleFolder, contentsFirstLine);
  lastWriteFailed_ = !WriteModuleConfig(config, moduleFolder);
  return config;
}

std::optional<ModuleConfig> Module_Def::CreateCdVolumeConfig(const QString& moduleFolder) {
  lastWriteFailed_ = false;
  family_.CDFound = true;
  if (hasReadableModuleConfig(moduleFolder)) return std::nullopt;
  QString infoText;
  if (const auto page = common::resolveCaseInsensitive(moduleFolder.toStdString(), "info.rtf")) {
    if (infoTextReader_)
      infoText = infoTextReader_(QString::fromStdString(*page)).value_or(QString());
  }
  ModuleConfig config = buildCdVolumeConfig(moduleFolder, infoText);
  lastWriteFailed_ = !WriteModuleConfig(config, moduleFolder);
  return config;
}

Module_Def::ScanReport Module_Def::ScanModules() {
  ScanReport report;
  table_.clear();
  files_->clear();
  family_ = FamilyFound{};

  for (const Candidate& candidate : findModuleFolders()) {
    const auto firstLine = TableOfContents::readFirstLine(candidate.path);
    if (!firstLine) continue;  // no table of contents: no module
    if (table_.isFull()) {
      // Checked before any file is written for it.
      ++report.foldersBeyondTable;
      continue;
    }

    std::optional<ModuleConfig> built;
    const ModuleFamily family = TableOfContents::familyOf(*firstLine);
    switch (family) {
      case ModuleFamily::KGL:
        family_.KGLFound = true;
        ++family_.KGLCount;
        break;
      case ModuleFamily::TiS:
        family_.TiSFound = true;
        ++family_.TiSCount;
        break;
      case ModuleFamily::MrO:
        family_.MrOFound = true;
        ++family_.MrOCount;
        break;
      case ModuleFamily::CdVolume: ++family_.CDCount; break;
    }
    if (family == ModuleFamily::CdVolume)
      built = CreateCdVolumeConfig(candidate.path);
    else
      built = CreatePeriodicalConfig(family, candidate.path, *firstLine);
    if (built && lastWriteFailed_) ++report.descriptionsNotWritten;

    // A fresh record for every module: a description that cannot be read
    // never lends the row another module's values. When the file could not
    // be written, the record just built stands in for it.
    ModuleConfig config;
    if (auto read = ReadModuleConfig(candidate.path))
      config = std::move(*read);
    else if (built)
      config = std::move(*built);
    // The row's folder is the folder scanned, whatever the file says: every
    // file of the module is reached through it.
    config.lines[ModuleConfig::Folder] = moduleFolderName(candidate.path);

    ModuleRow row;
    row.columns[ModuleRow::SortKey] = config.lines[ModuleConfig::Group] + QStringLiteral(" ~ ") +
                                      config.lines[ModuleConfig::Label];
    for (int line = 0; line < ModuleConfig::LineCount; ++line)
      row.columns[static_cast<size_t>(line + 1)] = config.lines[static_cast<size_t>(line)];
    table_.append(row);
  }
  table_.SortModuleTable();
  report.modules = table_.size();
  return report;
}

Module_Def::InitModulesResult Module_Def::InitModules() {
  InitModulesResult result;
  registry_.clear();
  result.scan = ScanModules();
  result.OverviewBIB = family_.KGLFound;
  result.OverviewSW = family_.KGLFound;
  result.OV_TS = family_.TiSFound;

  const auto path = common::resolveCaseInsensitive(contentPath_.toStdString(), "cbs.dat");
  if (!path) return result;
  const auto bytes = common::readFileBytes(*path, size_t{16} << 20);
  if (!bytes) return result;

  common::LineReader reader(*bytes);
  while (registry_.BookRegistryCount() < BookRegistry::kMaxRows) {
    const auto next = reader.next();
    if (!next) break;
    QString line = fromCp1252(*next);
    const qsizetype hash = line.indexOf(u'#');
    if (hash >= 0) {
      if (!MrOFunctions::LoadFolderList(registry_, contentPath_, line.left(hash), ljInfoInstaller_))
        return result;
      line = line.mid(hash + 1);
    } else {
      result.MenuOverviewShortCuts = true;
    }
    BookRegistry::Row row;
    for (QString& column : row) {
      const qsizetype bar = line.indexOf(u'|');
      if (bar < 0) break;
      column = line.left(bar);
      line = line.mid(bar + 1);
    }
    registry_.rows.push_back(row);
  }
  result.completed = ReadBookTextInfo();
  return result;
}

bool Module_Def::ReadBookTextInfo() {
  registry_.BookTextInfo.assign(registry_.rows.size(), BookRegistry::TextInfo{});
  for (size_t r = 0; r < registry_.rows.size(); ++r) {
    const std::string folder = registry_.rows[r][2].toStdString();
    if (!common::isPlainFileName(folder)) return false;
    const auto path = common::resolveCaseInsensitive(
        common::joinPath(contentPath_.toStdString(), folder), "text.cbs");
    if (!path) return false;
    const auto bytes = common::readFileBytes(*path, size_t{16} << 20);
    if (!bytes) return false;
    common::LineReader reader(*bytes);
    for (QString& line : registry_.BookTextInfo[r]) {
      const auto next = reader.next();
      if (!next) break;
      line = fromCp1252(*next);
    }
  }
  return true;
}

void Module_Def::ReplaceContributorPages() {
  const std::string root = contentPath_.toStdString();
  for (int r = 0; r < table_.size(); ++r) {
    const ModuleRow& row = *table_.rowAt(r);
    const QString& label = row.label();
    const bool isMrO = label.contains(QStringLiteral("MrO"));
    if (!isMrO && !label.contains(QStringLiteral("KGL"))) continue;
    const qsizetype slash = label.indexOf(u'/');
    if (slash < 0) continue;
    // A label without a year is left alone.
    const auto year = common::readStrictInt(label.mid(slash + 1).toStdString());
    if (!year || *year >= 2007) continue;

    QString sourceName = GlobalFEFunctions::TrimBlanks(label);
    sourceName.replace(u' ', u'_');
    sourceName.replace(u'/', u'_');
    sourceName += QStringLiteral(".rtf");
    if (!common::isPlainFileName(sourceName.toStdString())) continue;
    const std::string sourceFolder = common::joinPath(root, isMrO ? "xrk/mro_cnt" : "xrk/kgl_cnt");
    const auto source = common::resolveCaseInsensitive(sourceFolder, sourceName.toStdString());
    if (!source) continue;  // without a source the module keeps its own page
    const auto bytes = common::readFileBytes(*source);
    if (!bytes) continue;
    const std::string target =
        common::joinPath(common::joinPath(root, row.folder().toStdString()), "com_mit.rtf");
    common::replaceFileAtomically(target, *bytes);
  }
}

}  // namespace core
