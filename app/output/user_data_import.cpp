#include "output/user_data_import.h"

#include "annotations/annotation_stores.h"
#include "common/lines.h"
#include "common/paths.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "output/user_file_ops.h"
#include "platform/cp1252_text.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

namespace output {

namespace {

std::optional<std::string> readIndex(UserFileOps& files, const QString& folder) {
  const auto index = findFileIgnoringCase(folder, QStringLiteral("_findex.tqx"));
  if (!index) return std::nullopt;
  return files.read(*index);
}

std::vector<QString> indexLines(const std::string& bytes) {
  std::vector<QString> lines;
  for (const std::string& line : common::splitLines(bytes))
    lines.push_back(platform::fromCp1252(line));
  return lines;
}

bool isNumberLine(const std::string& line) {
  const QString text = QString::fromLatin1(line.data(), qsizetype(line.size())).trimmed();
  if (text.isEmpty() || text.size() > 5) return false;
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

bool isPlausibleUserFile(const QString& userName, std::string_view bytes) {
  const std::vector<std::string> lines = common::splitLines(bytes);
  if (userName == QStringLiteral("settings.dat")) return lines.size() >= 60;
  if (userName == QStringLiteral("pdata.cbs"))
    return lines.size() >= 8 && lines[0] == "[APOptions]";
  if (userName == QStringLiteral("bdata.cbs"))
    return lines.size() >= 3 && isNumberLine(lines[0]) && isNumberLine(lines[1]) &&
           isNumberLine(lines[2]);
  if (userName == QStringLiteral("tmarker.dat")) return lines.size() >= 5;
  return false;
}

std::optional<UserDataGroups> UserDataImport::offeredGroups(const QString& folderText) {
  const auto folder = existingAbsoluteFolder(folderText);
  if (!folder) return std::nullopt;
  UserFileOps files;
  const auto bytes = readIndex(files, *folder);
  if (!bytes) return std::nullopt;
  UserDataGroups offered{false, false, false};
  for (const QString& line : indexLines(*bytes)) {
    if (line.contains(QStringLiteral("zh_1.tqx"))) offered[SettingsGroup] = true;
    if (line.contains(QStringLiteral("zh_n.tqx"))) offered[NotesGroup] = true;
    if (line.contains(QStringLiteral("zh_u_1.tqx"))) offered[AnnotationGroup] = true;
  }
  return offered;
}

void UserDataImport::readNameMap(const QString& importFolder) {
  map_ = {};
  core::ImportInformation::ReadModuleRegistry(map_, importFolder, 0, QStringLiteral("cindex.tqx"));
  // The registry of the running program holds the reset line only; its
  // module table knows the modules.
  if (state_.Modules)
    core::ImportInformation::ReadModuleTable(map_, 1, state_.Modules->moduleTable());
}

std::optional<int> UserDataImport::translateFolder(int folder) const {
  const QString name = map_.name(0, folder);
  if (name.isEmpty() || name == QStringLiteral("NULL")) return folder;
  const int mapped = core::ImportInformation::MapModuleNumber(map_, name);
  if (mapped < 0) return std::nullopt;
  return mapped;
}

std::optional<QString> UserDataImport::translateKey(const QString& key, QChar separator) const {
  const qsizetype sep = key.indexOf(separator);
  if (sep < 2 || key[0] != u'b') return std::nullopt;
  const auto folder = core::ImportInformation::moduleFolderNumber(key.left(sep));
  const QString article = key.mid(sep + 1);
  if (!folder || article.isEmpty() || article.size() > 9 ||
      !std::all_of(article.begin(), article.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
    return std::nullopt;
  const auto mapped = translateFolder(*folder);
  if (!mapped) return std::nullopt;
  return u'b' + QString::number(*mapped) + separator + article;
}

void UserDataImport::importSettingsFile(const QString& importFolder, const QString& exportName,
                                        const QString& userName, Result& result) {
  const auto source = findFileIgnoringCase(importFolder, exportName);
  const auto bytes = source ? files_.read(*source) : std::nullopt;
  // A missing or unfit copy must not take the user's file away: without
  // "pdata.cbs" the next start would seed the user folder afresh.
  if (!bytes || !isPlausibleUserFile(userName, *bytes) ||
      !files_.write(core::joinPath(state_.UserPath, userName), *bytes))
    ++result.notTaken;
}

void UserDataImport::importNotes(const QString& importFolder, Result& result) {
  const auto source = findFileIgnoringCase(importFolder, QStringLiteral("zh_n.tqx"));
  const auto bytes = source ? files_.read(*source) : std::nullopt;
  if (!bytes) {
    ++result.notTaken;
    return;
  }
  files_.makeFolder(state_.NotesPath);
  const QString indexPath = core::joinPath(state_.NotesPath, QStringLiteral("ndata.cbs"));
  std::string index = files_.read(indexPath).value_or(std::string());
  annotations::NoteIndexTable present;
  present.parse(index);
  if (!index.empty() && index.back() != '\n') index += "\r\n";

  QSet<QString> taken;
  for (const auto& e : present.entries()) taken.insert(e.file2);
  int count = present.count();
  bool appended = false;
  for (const std::string& raw : common::splitLines(*bytes)) {
    const QString line = platform::fromCp1252(raw);
    if (line.trimmed().isEmpty()) continue;
    const annotations::NoteEntry entry = annotations::NoteIndexTable::ParseIndexLine(line);
    const QString& name = entry.file2;
    const bool fit = annotations::NoteIndexTable::isNoteFileName(name) &&
                     common::isPlainFileName(name.toStdString());
    const auto key = fit ? translateKey(name.chopped(4), u'_') : std::nullopt;
    if (!key) {
      ++result.notTaken;
      continue;
    }
    const QString newName = *key + QStringLiteral(".rtf");
    if (taken.contains(newName)) {
      result.noteAlreadyThere = true;
      continue;
    }
    if (count >= annotations::NoteIndexTable::kMaxNotes) {
      ++result.notTaken;
      continue;
    }
    const auto noteFile = findFileIgnoringCase(importFolder, name);
    // The line is added only once its note file stands.
    if (!noteFile || !files_.copy(*noteFile, core::joinPath(state_.NotesPath, newName))) {
      ++result.notTaken;
      continue;
    }
    taken.insert(newName);
    ++count;
    index += platform::toCp1252(entry.title + u'|' + newName + u'|' + newName + u'|') + "\r\n";
    appended = true;
  }
  if (appended && !files_.write(indexPath, index)) ++result.notTaken;
}

namespace {

// The user's record file whole records only: a torn last record would shift
// every appended one.
std::string wholeRecords(std::string bytes, size_t size) {
  bytes.resize(bytes.size() - bytes.size() % size);
  return bytes;
}

}  // namespace

void UserDataImport::importBookmarks(const QString& importFolder, Result& result) {
  using annotations::BookmarkRecord;
  const auto source = findFileIgnoringCase(importFolder, QStringLiteral("zh_u_1.tqx"));
  const auto bytes = source ? files_.read(*source) : std::nullopt;
  if (!bytes) {
    ++result.notTaken;
    return;
  }
  const QString path = core::joinPath(state_.UserPath, QStringLiteral("bookmark.cbs"));
  // No bookmark file yet counts as one without bookmarks.
  std::string file = wholeRecords(files_.read(path).value_or(std::string()), BookmarkRecord::kSize);
  annotations::BookmarkTable table;
  table.parse(file);
  using Same = std::tuple<QString, QString, QString, QString>;
  std::set<Same> present;
  for (const auto& e : table.entries()) present.insert({e.key, e.type, e.position, e.label});
  int count = table.BookmarkCount();
  bool appended = false;
  const size_t size = BookmarkRecord::kSize;
  for (size_t at = 0; at + size <= bytes->size(); at += size) {
    auto entry = BookmarkRecord::decode(std::string_view(*bytes).substr(at, size));
    if (!entry) continue;  // a record never written
    const auto key = translateKey(entry->key, u'*');
    if (!key || !annotations::fitsField(*key, BookmarkRecord::kKeyWidth)) {
      ++result.notTaken;
      continue;
    }
    entry->key = *key;
    if (!present.insert({entry->key, entry->type, entry->position, entry->label}).second) continue;
    if (count >= annotations::BookmarkTable::kMaxBookmarks) {
      ++result.notTaken;
      continue;
    }
    file += BookmarkRecord::encode(*entry);
    ++count;
    appended = true;
  }
  if (appended && !files_.write(path, file)) ++result.notTaken;
}

void UserDataImport::importMarkers(const QString& importFolder, Result& result) {
  using annotations::TextMarkerRecord;
  const auto source = findFileIgnoringCase(importFolder, QStringLiteral("zh_u_2.tqx"));
  const auto bytes = source ? files_.read(*source) : std::nullopt;
  if (!bytes) {
    ++result.notTaken;
    return;
  }
  const QString path = core::joinPath(state_.UserPath, QStringLiteral("textmarker.cbs"));
  std::string file =
      wholeRecords(files_.read(path).value_or(std::string()), TextMarkerRecord::kSize);
  annotations::TextMarkerTable table;
  table.parse(file);
  using Same = std::tuple<QString, int, int, QString>;
  std::set<Same> present;
  for (const auto& r : table.entries()) present.insert({r.key, r.start, r.end, r.text});
  int count = table.MarkerCount();
  bool appended = false;
  const size_t size = TextMarkerRecord::kSize;
  for (size_t at = 0; at + size <= bytes->size(); at += size) {
    auto record = TextMarkerRecord::decode(std::string_view(*bytes).substr(at, size));
    if (!record) continue;
    const auto key = translateKey(record->key, u'*');
    if (!key || !annotations::fitsField(*key, TextMarkerRecord::kKeyWidth)) {
      ++result.notTaken;
      continue;
    }
    record->key = *key;
    if (!present.insert({record->key, record->start, record->end, record->text}).second) continue;
    if (count >= annotations::TextMarkerTable::kMaxMarkers) {
      ++result.notTaken;
      continue;
    }
    file += record->encode();
    ++count;
    appended = true;
  }
  if (appended && !files_.write(path, file)) ++result.notTaken;
}

UserDataImport::Result UserDataImport::run(const QString& folderText,
                                           const UserDataGroups& groups) {
  Result result;
  const auto folder = existingAbsoluteFolder(folderText);
  const auto index = folder ? readIndex(files_, *folder) : std::nullopt;
  if (!index) return result;
  result.indexFound = true;
  readNameMap(*folder);

  // Each file acts once, however often the index names it.
  QSet<QString> done;
  auto once = [&done](const char* name) {
    if (done.contains(QLatin1String(name))) return false;
    done.insert(QLatin1String(name));
    return true;
  };
  for (const QString& line : indexLines(*index)) {
    if (groups[SettingsGroup]) {
      if (line.contains(QStringLiteral("zh_1.tqx")) && once("zh_1.tqx"))
        importSettingsFile(*folder, QStringLiteral("zh_1.tqx"), QStringLiteral("settings.dat"),
                           result);
      if (line.contains(QStringLiteral("zh_2.tqx")) && once("zh_2.tqx"))
        importSettingsFile(*folder, QStringLiteral("zh_2.tqx"), QStringLiteral("pdata.cbs"),
                           result);
      if (line.contains(QStringLiteral("zh_3.tqx")) && once("zh_3.tqx"))
        importSettingsFile(*folder, QStringLiteral("zh_3.tqx"), QStringLiteral("bdata.cbs"),
                           result);
    }
    if (groups[NotesGroup] && line.contains(QStringLiteral("zh_n.tqx")) && once("zh_n.tqx"))
      importNotes(*folder, result);
    if (groups[AnnotationGroup]) {
      if (line.contains(QStringLiteral("zh_u_1.tqx")) && once("zh_u_1.tqx"))
        importBookmarks(*folder, result);
      if (line.contains(QStringLiteral("zh_u_2.tqx")) && once("zh_u_2.tqx"))
        importMarkers(*folder, result);
      if (line.contains(QStringLiteral("zh_u_3.tqx")) && once("zh_u_3.tqx"))
        importSettingsFile(*folder, QStringLiteral("zh_u_3.tqx"), QStringLiteral("tmarker.dat"),
                           result);
    }
  }
  return result;
}

}  // namespace output
