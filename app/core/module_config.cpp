#include "core/module_config.h"
#include "platform/cp1252_text.h"

#include <filesystem>
#include <fstream>

#include "common/atomic_file.h"
#include "common/cp1252.h"
#include "common/lines.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "core/cd_catalogue.h"
#include "core/rtf_plain_text.h"

namespace core {
using platform::fromCp1252;
using platform::toCp1252;

namespace {

std::optional<std::string> configPath(const QString& moduleFolder) {
  return common::resolveCaseInsensitive(moduleFolder.toStdString(), ModuleConfig::kFileName);
}

struct PeriodicalFacts {
  const char* key;
  int baseYear;
  const char* product;
  const char* groupName;
  const char* kind;
};

PeriodicalFacts factsOf(ModuleFamily family) {
  switch (family) {
    case ModuleFamily::KGL: return {"kgl", 2003, "Kalvoriten", "Kalvoriten", "mro_o"};
    case ModuleFamily::TiS: return {"tis", 2007, "Der Tisander", "Der Tisander", "mro_r"};
    case ModuleFamily::MrO:
    case ModuleFamily::CdVolume: break;
  }
  return {"mro", 2001, "Morovelle", "Morovelle", "mro_g"};
}

}  // namespace

std::optional<QString> readInfoPagePlainText(const QString& rtfPath) {
  const auto bytes = common::readFileBytes(rtfPath.toStdString(), size_t{16} << 20);
  if (!bytes) return std::nullopt;
  const std::u16string text = rtfPlainText(*bytes);
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<ModuleConfig> ReadModuleConfig(const QString& moduleFolder) {
  const auto path = configPath(moduleFolder);
  if (!path) return std::nullopt;
  // A description file is seven short lines; anything huge is not one.
  const auto bytes = common::readFileBytes(*path, size_t{1} << 20);
  if (!bytes) return std::nullopt;
  ModuleConfig config;
  common::LineReader reader(*bytes);
  for (QString& line : config.lines) {
    const auto next = reader.next();
    if (!next) break;
    line = fromCp1252(*next);
  }
  return config;
}

bool WriteModuleConfig(const ModuleConfig& config, const QString& moduleFolder) {
  std::string bytes;
  for (const QString& line : config.lines) {
    bytes += toCp1252(line);
    bytes += "\r\n";
  }
  return common::replaceFileAtomically(
      common::joinPath(moduleFolder.toStdString(), ModuleConfig::kFileName), bytes);
}

bool hasReadableModuleConfig(const QString& moduleFolder) {
  const auto path = configPath(moduleFolder);
  if (!path) return false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*path, ec)) return false;
  std::ifstream in(*path, std::ios::binary);
  return in.good();
}

QString moduleFolderName(const QString& moduleFolder) {
  QString path = moduleFolder;
  if (path.endsWith(u'/')) path.chop(1);
  return path.mid(path.lastIndexOf(u'/') + 1);
}

ModuleConfig buildPeriodicalConfig(ModuleFamily family, const QString& moduleFolder,
                                   const QString& contentsFirstLine) {
  const PeriodicalFacts facts = factsOf(family);
  ModuleConfig config;
  QString text = contentsFirstLine;
  text.replace(u'/', u' ');
  // The family test ignores case, so the heading code is removed in any case
  // too: a line "|oKGL 3/2005" still gives the label "KGL 3/2005".
  if (family == ModuleFamily::MrO) {
    text.replace(QStringLiteral("|O"), QStringLiteral(" "), Qt::CaseInsensitive);
    while (text.startsWith(u' ')) text.remove(0, 1);
    while (text.endsWith(u' ')) text.chop(1);
  } else {
    text.remove(QStringLiteral("|O"), Qt::CaseInsensitive);
  }
  const QStringList words = text.split(u' ');
  if (words.size() >= 3) {
    const QString& w0 = words[0];
    const QString& w1 = words[1];
    const QString& w2 = words[2];
    const double year = common::readLenientNumber(w2.toStdString());
    config.lines[ModuleConfig::Label] = w0 + u' ' + w1 + u'/' + w2;
    config.lines[ModuleConfig::Picture] = QString::fromLatin1(facts.key) +
                                          QString::number(year - facts.baseYear, 'g', 15) +
                                          QStringLiteral(".bmp");
    config.lines[ModuleConfig::Group] = QString::fromUtf8(facts.groupName) + u' ' + w2;
    config.lines[ModuleConfig::Key] = QString::fromLatin1(facts.key) + w1 + w2.right(2);
  }
  config.lines[ModuleConfig::Folder] = moduleFolderName(moduleFolder);
  config.lines[ModuleConfig::Product] = QString::fromUtf8(facts.product);
  config.lines[ModuleConfig::Kind] = QString::fromLatin1(facts.kind);
  return config;
}

ModuleConfig buildCdVolumeConfig(const QString& moduleFolder, const QString& infoPlainText) {
  ModuleConfig config;
  config.lines[ModuleConfig::Folder] = moduleFolderName(moduleFolder);
  for (const CdVolume& volume : kCdCatalogue) {
    if (!infoPlainText.contains(QString::fromUtf8(volume.searchedTitle))) continue;
    const QString cd = QString::number(volume.cd);
    const QString v = QString::number(volume.volume);
    config.lines[ModuleConfig::Label] = QString::fromUtf8(volume.storedTitle);
    config.lines[ModuleConfig::Picture] =
        QStringLiteral("zh") + cd + QStringLiteral("b0") + v + QStringLiteral(".bmp");
    config.lines[ModuleConfig::Product] = QString::fromUtf8(volume.topic);
    config.lines[ModuleConfig::Group] = QString::fromUtf8(kCdGroupTitle) + u' ' + cd;
    config.lines[ModuleConfig::Kind] = QStringLiteral("zh_cd");
    config.lines[ModuleConfig::Key] = QStringLiteral("zh") + cd + u'_' + v;
  }
  return config;
}

}  // namespace core
