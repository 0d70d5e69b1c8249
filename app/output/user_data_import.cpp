#include "output/user_data_import.h"

#include "annotations/annotation_merge.h"
#include "annotations/annotation_stores.h"
#include "common/file_unit.h"
#include "common/lines.h"
#include "common/little_endian.h"
#include "common/paths.h"
#include "common/settings_lines.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "core/user_data_recovery.h"
#include "output/user_file_ops.h"
#include "platform/cp1252_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace output {

namespace {

// A file of the export folder: found by its name ignoring case, and only
// when it is a regular file right in the folder. A link is refused, also one
// to a file beside it: an export made by the program holds none.
// A file larger than the program writes of its kind is not read at all.
enum class ExportFile { Missing, Refused, Read };
ExportFile readExportFile(UserFileOps& files, const QString& folder, const QString& name,
                          std::string& bytes, qint64 maxBytes = UserDataImport::kMaxFileBytes) {
  const auto path = findFileIgnoringCase(folder, name);
  if (!path) return ExportFile::Missing;
  if (!isRegularFileNotLink(*path)) return ExportFile::Refused;
  if (QFileInfo(*path).size() > maxBytes) return ExportFile::Missing;
  auto read = files.read(*path);
  if (!read) return ExportFile::Missing;
  bytes = std::move(*read);
  return ExportFile::Read;
}

std::optional<std::string> readIndex(UserFileOps& files, const QString& folder) {
  std::string bytes;
  if (readExportFile(files, folder, QStringLiteral("_findex.tqx"), bytes) != ExportFile::Read)
    return std::nullopt;
  return bytes;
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
  // Line by line as the program reads it: a value that would break the
  // articles' RTF keeps the user's own file.
  if (userName == QStringLiteral("settings.dat"))
    return common::unusableSettingsLines(bytes).empty();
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
  registryRefused_ = false;
  // The names of module folders inside the export (an empty file name reads
  // no registry), then its registry, a regular file only.
  core::ImportInformation::ReadModuleRegistry(map_, importFolder, 0, QString());
  std::string registry;
  const ExportFile read =
      readExportFile(files_, importFolder, QStringLiteral("cindex.tqx"), registry);
  if (read == ExportFile::Read) core::ImportInformation::ReadModuleRegistryLines(map_, 0, registry);
  registryRefused_ = read == ExportFile::Refused;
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

namespace {

// The module folder of a record key "b" n sep article; nothing when the key
// has not that form.
std::optional<int> keyFolder(const QString& key, QChar separator) {
  const qsizetype sep = key.indexOf(separator);
  if (sep < 2 || key[0] != u'b') return std::nullopt;
  const auto folder = core::ImportInformation::moduleFolderNumber(key.left(sep));
  const QString article = key.mid(sep + 1);
  if (!folder || article.isEmpty() || article.size() > 9 ||
      !std::all_of(article.begin(), article.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
    return std::nullopt;
  return folder;
}

}  // namespace

std::optional<QString> UserDataImport::translateKey(const QString& key, QChar separator) const {
  const auto folder = keyFolder(key, separator);
  if (!folder) return std::nullopt;
  const auto mapped = translateFolder(*folder);
  if (!mapped) return std::nullopt;
  return u'b' + QString::number(*mapped) + separator + key.mid(key.indexOf(separator) + 1);
}

void UserDataImport::step() {
  ++progressDone_;
  if (progress) progress(progressDone_, progressTotal_);
}

bool UserDataImport::commitUnit(const std::vector<std::pair<QString, std::string>>& changes) {
  const QString folder = state_.UserPath;
  std::vector<common::FileChange> unit;
  for (const auto& [path, bytes] : changes) {
    const QString name = path.startsWith(folder) ? path.mid(folder.size()) : QString();
    if (folder.isEmpty() || !core::isUnitFileName(name)) break;
    unit.push_back({QFile::encodeName(name).toStdString(), bytes});
  }
  if (unit.size() != changes.size()) {
    // Not below the user folder's own names: one file after the other.
    bool written = true;
    for (const auto& [path, bytes] : changes) written = files_.write(path, bytes) && written;
    return written;
  }
  common::FileUnitOps ops;
  ops.read = [this](const std::string& path) {
    return files_.read(QFile::decodeName(path.c_str()));
  };
  ops.write = [this](const std::string& path, std::string_view bytes) {
    return files_.write(QFile::decodeName(path.c_str()), bytes);
  };
  ops.remove = [this](const std::string& path) {
    return files_.remove(QFile::decodeName(path.c_str()));
  };
  return common::commitFiles(QFile::encodeName(folder).toStdString(), unit, ops);
}

std::optional<std::string> UserDataImport::readExport(const QString& importFolder,
                                                      const QString& name, Result& result,
                                                      qint64 maxBytes) {
  std::string bytes;
  switch (readExportFile(files_, importFolder, name, bytes, maxBytes)) {
    case ExportFile::Read: return bytes;
    case ExportFile::Refused: ++result.linksRefused; break;
    case ExportFile::Missing: break;
  }
  ++result.notTaken;
  return std::nullopt;
}

void UserDataImport::importSettingsFile(const QString& importFolder, const QString& exportName,
                                        const QString& userName, Result& result) {
  const auto bytes = readExport(importFolder, exportName, result);
  if (!bytes) return;
  // A missing or unfit copy must not take the user's file away: without
  // "pdata.cbs" the next start would seed the user folder afresh.
  if (!isPlausibleUserFile(userName, *bytes) ||
      !files_.write(core::joinPath(state_.UserPath, userName), *bytes))
    ++result.notTaken;
}

void UserDataImport::importNotes(const QString& importFolder, Result& result) {
  const auto bytes = readExport(importFolder, QStringLiteral("zh_n.tqx"), result);
  if (!bytes) return;
  files_.makeFolder(state_.NotesPath);
  const QString indexPath = core::joinPath(state_.NotesPath, QStringLiteral("ndata.cbs"));
  std::string index = files_.read(indexPath).value_or(std::string());
  annotations::NoteIndexTable present;
  present.parse(index);
  if (!index.empty() && index.back() != '\n') index += "\r\n";

  QSet<QString> taken;
  for (const auto& e : present.entries()) taken.insert(e.file2);
  int count = present.count();
  // The note files and the longer index are written as one unit, held here
  // until then: their sum is bounded too.
  std::vector<std::pair<QString, std::string>> unit;
  qint64 held = 0;
  const std::vector<std::string> lines = common::splitLines(*bytes);
  progressTotal_ += static_cast<qint64>(lines.size());
  for (const std::string& raw : lines) {
    step();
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
    // Only rich text becomes a note: the note window shows nothing else.
    // A larger note than kMaxNoteBytes would keep the note window from
    // answering for a long time when it is opened.
    const auto note = readExport(importFolder, name, result, kMaxNoteBytes);
    if (!note) continue;
    if (!note->starts_with("{\\rtf") || held + qint64(note->size()) > kMaxNotesBytes) {
      ++result.notTaken;
      continue;
    }
    held += qint64(note->size());
    taken.insert(newName);
    ++count;
    unit.emplace_back(core::joinPath(state_.NotesPath, newName), *note);
    index += platform::toCp1252(entry.title + u'|' + newName + u'|' + newName + u'|') + "\r\n";
  }
  if (unit.empty()) return;
  const int notes = static_cast<int>(unit.size());
  unit.emplace_back(indexPath, index);
  if (!commitUnit(unit)) result.notTaken += notes;
}

namespace {

// The user's record file whole records only: a torn last record would shift
// every appended one.
std::string wholeRecords(std::string bytes, size_t size) {
  bytes.resize(bytes.size() - bytes.size() % size);
  return bytes;
}

}  // namespace

namespace {

// A record key field that was never written: NUL throughout.
bool isUnusedRecord(std::string_view record, size_t keyAt, size_t keyWidth) {
  const std::string_view key = record.substr(keyAt, keyWidth);
  return std::all_of(key.begin(), key.end(), [](char c) { return c == '\0'; });
}

// What the bookmark format allows: a sign at a text position of 0 or more,
// or the whole article with the position -1.
bool isAllowedBookmark(const annotations::BookmarkEntry& e) {
  if (e.type == QLatin1String("0")) return e.isCursor();
  return e.type == QLatin1String("1") && e.position == QLatin1String("-1");
}

}  // namespace

void UserDataImport::readBookmarks(const QString& importFolder, Result& result) {
  using annotations::BookmarkRecord;
  bookmarksListed_ = true;
  const auto bytes = readExport(importFolder, QStringLiteral("zh_u_1.tqx"), result);
  if (!bytes) return;
  const size_t size = BookmarkRecord::kSize;
  // A file cut inside a record lost the signs behind the cut.
  bookmarksWhole_ = bytes->size() % size == 0;
  if (!bookmarksWhole_) ++result.notTaken;
  for (size_t at = 0; at + size <= bytes->size(); at += size) {
    const std::string_view record = std::string_view(*bytes).substr(at, size);
    if (isUnusedRecord(record, BookmarkRecord::kLabelWidth, BookmarkRecord::kKeyWidth)) continue;
    auto entry = BookmarkRecord::decode(record);
    // A record whose article cannot be told may have held a sign of any
    // article: no marker can be placed with certainty.
    if (!entry || !keyFolder(entry->key, u'*')) {
      bookmarksWhole_ = false;
      ++result.notTaken;
      continue;
    }
    // A record the format does not allow showed no sign where it was made.
    if (!isAllowedBookmark(*entry)) {
      ++result.notTaken;
      continue;
    }
    const auto key = translateKey(entry->key, u'*');
    if (!key) {
      ++result.notTaken;
      continue;
    }
    entry->key = *key;
    // A key too long for the field is not stored; its sign still counts for
    // the markers placed with it.
    const bool fits = annotations::fitsField(*key, BookmarkRecord::kKeyWidth);
    if (!fits) ++result.notTaken;
    incomingBookmarks_.push_back({*entry, fits});
  }
}

void UserDataImport::readMarkers(const QString& importFolder, Result& result) {
  using annotations::TextMarkerRecord;
  const auto bytes = readExport(importFolder, QStringLiteral("zh_u_2.tqx"), result);
  if (!bytes) return;
  const size_t size = TextMarkerRecord::kSize;
  if (bytes->size() % size != 0) ++result.notTaken;
  for (size_t at = 0; at + size <= bytes->size(); at += size) {
    const std::string_view raw = std::string_view(*bytes).substr(at, size);
    if (isUnusedRecord(raw, 130, TextMarkerRecord::kKeyWidth)) continue;
    auto record = TextMarkerRecord::decode(raw);
    // A marker covers at least one character, from a position of 0 on.
    if (!record || record->start < 0 || record->end <= record->start) {
      ++result.notTaken;
      continue;
    }
    const auto key = translateKey(record->key, u'*');
    if (!key || !annotations::fitsField(*key, TextMarkerRecord::kKeyWidth)) {
      ++result.notTaken;
      continue;
    }
    record->key = *key;
    incomingMarkers_.push_back(*record);
  }
}

int UserDataImport::mergeAnnotations(Result& result) {
  using annotations::BookmarkRecord;
  using annotations::TextMarkerRecord;
  const QString bookmarkPath = core::joinPath(state_.UserPath, QStringLiteral("bookmark.cbs"));
  const QString markerPath = core::joinPath(state_.UserPath, QStringLiteral("textmarker.cbs"));
  // No file yet counts as one without records.
  std::string bookmarkFile =
      wholeRecords(files_.read(bookmarkPath).value_or(std::string()), BookmarkRecord::kSize);
  std::string markerFile =
      wholeRecords(files_.read(markerPath).value_or(std::string()), TextMarkerRecord::kSize);
  annotations::BookmarkTable bookmarks;
  bookmarks.parse(bookmarkFile);
  annotations::TextMarkerTable markers;
  markers.parse(markerFile);

  const annotations::AnnotationMerge merge =
      annotations::mergeAnnotations(bookmarks, markers, incomingBookmarks_, incomingMarkers_);
  result.notTaken += merge.bookmarksLeftOut + merge.markersLeftOut;

  // The user's own markers are moved in their records; every other byte of
  // the file stays as it was.
  bool markersMoved = false;
  const size_t size = TextMarkerRecord::kSize;
  size_t slot = 0;
  for (size_t at = 0; at + size <= markerFile.size(); at += size) {
    if (!TextMarkerRecord::decode(std::string_view(markerFile).substr(at, size))) continue;
    const auto [start, end] = merge.ownMarkers[slot];
    const TextMarkerRecord& before = markers.entries()[slot++];
    if (start == before.start && end == before.end) continue;
    std::string positions;
    common::appendInt16LE(positions, start);
    common::appendInt16LE(positions, end);
    markerFile.replace(at + 142, positions.size(), positions);
    markersMoved = true;
  }
  for (const annotations::BookmarkEntry& e : merge.bookmarks)
    bookmarkFile += BookmarkRecord::encode(e);
  for (const TextMarkerRecord& m : merge.markers) markerFile += m.encode();

  if (!merge.bookmarks.empty()) annotationUnit_.emplace_back(bookmarkPath, std::move(bookmarkFile));
  if (markersMoved || !merge.markers.empty())
    annotationUnit_.emplace_back(markerPath, std::move(markerFile));
  return static_cast<int>(merge.bookmarks.size() + merge.markers.size());
}

UserDataImport::Result UserDataImport::run(const QString& folderText,
                                           const UserDataGroups& groups) {
  Result result;
  const auto folder = existingAbsoluteFolder(folderText);
  const auto index = folder ? readIndex(files_, *folder) : std::nullopt;
  if (!index) return result;
  result.indexFound = true;
  readNameMap(*folder);
  if (registryRefused_) {
    ++result.notTaken;
    ++result.linksRefused;
  }

  // Bookmarks and text markers are written together once both are read: the
  // markers of an article are never found without the bookmark signs they
  // were placed among.
  annotationUnit_.clear();
  incomingBookmarks_.clear();
  incomingMarkers_.clear();
  bookmarksListed_ = false;
  bookmarksWhole_ = false;
  bool annotationsRead = false;
  // One step per line of the index, per line of the notes index and the
  // merge of bookmarks and markers.
  const std::vector<QString> listed = indexLines(*index);
  progressDone_ = 0;
  progressTotal_ = static_cast<qint64>(listed.size()) + 1;
  // Each file acts once, however often the index names it.
  QSet<QString> done;
  auto once = [&done](const char* name) {
    if (done.contains(QLatin1String(name))) return false;
    done.insert(QLatin1String(name));
    return true;
  };
  for (const QString& line : listed) {
    step();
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
      if (line.contains(QStringLiteral("zh_u_1.tqx")) && once("zh_u_1.tqx")) {
        readBookmarks(*folder, result);
        annotationsRead = true;
      }
      if (line.contains(QStringLiteral("zh_u_2.tqx")) && once("zh_u_2.tqx")) {
        readMarkers(*folder, result);
        annotationsRead = true;
      }
      if (line.contains(QStringLiteral("zh_u_3.tqx")) && once("zh_u_3.tqx"))
        importSettingsFile(*folder, QStringLiteral("zh_u_3.tqx"), QStringLiteral("tmarker.dat"),
                           result);
    }
  }
  // Markers stand among the bookmark signs of their folder: without all of
  // its bookmarks none of them can be placed on its words.
  if (!bookmarksListed_ || !bookmarksWhole_) {
    result.notTaken += static_cast<int>(incomingMarkers_.size());
    incomingMarkers_.clear();
  }
  if (annotationsRead) {
    const int annotationRecords = mergeAnnotations(result);
    if (!commitUnit(annotationUnit_)) result.notTaken += annotationRecords;
  }
  step();
  annotationUnit_.clear();
  incomingBookmarks_.clear();
  incomingMarkers_.clear();
  return result;
}

}  // namespace output
