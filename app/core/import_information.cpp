#include "core/import_information.h"

#include "common/atomic_file.h"
#include "common/lines.h"
#include "common/paths.h"
#include "core/app_state.h"
#include "core/module_table.h"
#include "core/table_of_contents.h"
#include "platform/cp1252_text.h"

#include <QDir>

#include <QFile>
#include <QFileInfo>

namespace core::ImportInformation {

QString GetLastModuleFolder(const QString& root) {
  const QString folder = withTrailingSlash(root);
  for (int i = 0; i <= 1024; ++i) {
    if (!QFileInfo(folder + u'b' + QString::number(i)).isDir())
      return u'b' + QString::number(i - 1);
  }
  return {};
}

bool ResetModuleRegistry(const QString& root) {
  const QString folder = withTrailingSlash(root);
  const QString line = QStringLiteral("NULL|NULL.bmp|") + GetLastModuleFolder(folder) +
                       QStringLiteral("|NULL|NULL|\r\n");
  const bool written = common::replaceFileAtomically(
      (folder + QStringLiteral("cbs.dat")).toStdString(), line.toStdString());
  for (int i = 1; i <= 6; ++i) QFile::remove(folder + QStringLiteral("kgl%1.dat").arg(i));
  for (int i = 1; i <= 8; ++i) QFile::remove(folder + QStringLiteral("mro%1.dat").arg(i));
  return written;
}

QString ModuleNameMap::name(int side, int folder) const {
  if (side < 0 || side > 1) return {};
  const auto it = sides[side].find(folder);
  return it == sides[side].end() ? QString() : it->second;
}

std::optional<int> moduleFolderNumber(const QString& folder) {
  if (folder.size() < 2 || folder.size() > 6 || folder[0] != u'b') return std::nullopt;
  int n = 0;
  for (qsizetype i = 1; i < folder.size(); ++i) {
    const QChar c = folder[i];
    if (c < u'0' || c > u'9') return std::nullopt;
    n = n * 10 + (c.unicode() - u'0');
  }
  return n;
}

namespace {

// Field 3 of a registry line with every "b" removed, as a folder number.
std::optional<int> registryFolderNumber(QString field) {
  field.remove(u'b');
  if (field.isEmpty() || field.size() > 5) return std::nullopt;
  bool ok = false;
  const int n = field.toInt(&ok);
  if (!ok || n < 0 || field.startsWith(u'+') || field.startsWith(u'-')) return std::nullopt;
  return n;
}

// A value as a registry line can hold it: "|" and "#" would move or hide the
// fields for the reader. Both sides of an import go through it, so a label
// with such a character still finds itself.
QString registryValue(QString text) {
  text.replace(u'|', u' ');
  text.replace(u'#', u' ');
  text.remove(u'\r');
  text.remove(u'\n');
  return text;
}

}  // namespace

void ReadModuleRegistryLines(ModuleNameMap& map, int side, std::string_view bytes) {
  if (side < 0 || side > 1) return;
  for (const std::string& raw : common::splitLines(bytes)) {
    const QString line = platform::fromCp1252(raw);
    if (line.contains(u'#')) continue;
    const QStringList fields = line.split(u'|');
    if (fields.size() < 3) continue;
    if (const auto n = registryFolderNumber(fields[2])) map.sides[side][*n] = fields[0];
  }
}

void ReadModuleRegistry(ModuleNameMap& map, const QString& folder, int side,
                        const QString& registryFile) {
  if (side < 0 || side > 1) return;
  const std::string root = folder.toStdString();
  const QDir dir(folder);
  for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const auto n = moduleFolderNumber(entry);
    if (!n) continue;
    const auto line = TableOfContents::readFirstLine(
        QString::fromStdString(common::joinPath(root, entry.toStdString())));
    if (!line) continue;
    if (line->contains(QStringLiteral("MrO")) || line->contains(QStringLiteral("KGL")))
      map.sides[side][*n] = line->mid(2);
  }
  if (!common::isPlainFileName(registryFile.toStdString())) return;
  const auto registry = common::resolveCaseInsensitive(root, registryFile.toStdString());
  if (!registry) return;
  if (const auto bytes = common::readFileBytes(*registry, size_t{16} << 20))
    ReadModuleRegistryLines(map, side, *bytes);
}

void ReadModuleTable(ModuleNameMap& map, int side, const ModuleTable& table) {
  if (side < 0 || side > 1) return;
  for (int r = 0; r < table.size(); ++r) {
    const ModuleRow* row = table.rowAt(r);
    if (!row) continue;
    if (const auto n = moduleFolderNumber(row->folder()))
      map.sides[side][*n] = registryValue(row->label());
  }
}

int MapModuleNumber(const ModuleNameMap& map, const QString& name) {
  if (name.isEmpty() || name == QStringLiteral("NULL")) return -1;
  for (const auto& [folder, entry] : map.sides[1])
    if (entry == name) return folder;  // the map is ordered: the smallest first
  return -1;
}

std::string ModuleRegistryBytes(const ModuleTable& table) {
  std::string out;
  for (int r = 0; r < table.size(); ++r) {
    const ModuleRow* row = table.rowAt(r);
    if (!row) continue;
    const auto field = registryValue;
    const QString line = field(row->label()) + u'|' + field(row->picture()) + u'|' +
                         field(row->folder()) + u'|' + field(row->group()) + u'|' +
                         field(row->key()) + u'|';
    out += platform::toCp1252(line);
    out += "\r\n";
  }
  return out;
}

}  // namespace core::ImportInformation
