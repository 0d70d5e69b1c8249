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
#include "platform/rich_text_limits.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <map>

namespace output {

namespace {

// A file of the export folder: found by its name ignoring case, and only
// when it is a regular file right in the folder. A link is refused, also one
// to a file beside it: an export made by the program holds none.
// A file larger than the program writes of its kind is not read at all.
enum class ExportFile { Missing, Refused, TooLarge, Read };
ExportFile readExportFile(UserFileOps& files, const QString& folder, const QString& name,
                          std::string& bytes) {
  const auto path = findFileIgnoringCase(folder, name);
  if (!path) return ExportFile::Missing;
  if (!isRegularFileNotLink(*path)) return ExportFile::Refused;
  if (QFileInfo(*path).size() > UserDataImport::kMaxFileBytes) return ExportFile::TooLarge;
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

// A size in MB as the user reads it ("6,4").
QString megabytes(qint64 bytes) {
  return QLocale(QLocale::German).toString(double(bytes) / double(1 << 20), 'f', 1);
}

// What a file of the export holds, in the user's words.
QString contentOf(const QString& name) {
  if (name.startsWith(QLatin1String("zh_u_1"))) return QStringLiteral("Lesezeichen");
  if (name.startsWith(QLatin1String("zh_u_2"))) return QStringLiteral("Textmarker");
  if (name.startsWith(QLatin1String("zh_u_3"))) return QStringLiteral("Textmarkerfarben");
  if (name.startsWith(QLatin1String("zh_n"))) return QStringLiteral("Notizverzeichnis");
  if (name.startsWith(QLatin1String("cindex"))) return QStringLiteral("Modulverzeichnis");
  return QStringLiteral("Programmeinstellungen");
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

std::optional<QString> UserDataImport::importFolder(const QString& folderText) {
  const auto chosen = existingAbsoluteFolder(folderText);
  if (!chosen) return std::nullopt;
  UserFileOps files;
  if (readIndex(files, *chosen)) return chosen;
  // The export went into "ZH_Export" of the folder the user chose for it.
  const QString inside = core::joinPath(*chosen, QStringLiteral("ZH_Export"));
  if (QFileInfo(inside).isDir() && !QFileInfo(inside).isSymLink() && readIndex(files, inside))
    return inside;
  return std::nullopt;
}

std::optional<UserDataGroups> UserDataImport::offeredGroups(const QString& folderText) {
  const auto folder = importFolder(folderText);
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

void UserDataImport::step(qint64 work) {
  progressDone_ += work;
  if (progress) progress(progressDone_, progressTotal_);
}

bool UserDataImport::commitUnit(const std::vector<std::pair<QString, std::string>>& changes,
                                const std::vector<std::pair<QString, QString>>& staged) {
  const QString folder = state_.UserPath;
  auto below = [&folder](const QString& path) {
    const QString name = path.startsWith(folder) ? path.mid(folder.size()) : QString();
    return QFile::encodeName(name).toStdString();
  };
  std::vector<common::FileChange> unit;
  bool ownNames = !folder.isEmpty();
  // The staged copies take their places first: the index that lists them
  // comes last.
  for (const auto& [from, to] : staged) {
    const QString name = QFile::decodeName(below(to).c_str());
    ownNames = ownNames && core::isUnitFileName(name);
    unit.push_back({below(to), std::nullopt, below(from)});
  }
  for (const auto& [path, bytes] : changes) {
    ownNames = ownNames && core::isUnitFileName(QFile::decodeName(below(path).c_str()));
    unit.push_back({below(path), bytes});
  }
  if (!ownNames) {
    // Not below the user folder's own names: one file after the other.
    bool written = true;
    for (const auto& [from, to] : staged) written = files_.rename(from, to) && written;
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
  ops.rename = [this](const std::string& from, const std::string& to) {
    return files_.rename(QFile::decodeName(from.c_str()), QFile::decodeName(to.c_str()));
  };
  return common::commitFiles(QFile::encodeName(folder).toStdString(), unit, ops);
}

std::optional<std::string> UserDataImport::readExport(const QString& importFolder,
                                                      const QString& name, Result& result) {
  std::string bytes;
  switch (readExportFile(files_, importFolder, name, bytes)) {
    case ExportFile::Read: return bytes;
    case ExportFile::Refused: ++result.linksRefused; break;
    case ExportFile::Missing: break;
    case ExportFile::TooLarge: {
      // How many entries it held is unknown: the file is named instead.
      const auto path = findFileIgnoringCase(importFolder, name);
      const qint64 size = path ? QFileInfo(*path).size() : 0;
      result.leftOut << QStringLiteral(
                            "Die Datei \"%1\" (%2) ist zu groß und wurde nicht gelesen: Sie "
                            "umfasst %3 MB, gelesen werden höchstens %4 MB.")
                            .arg(name, contentOf(name), megabytes(size))
                            .arg(kMaxFileBytes >> 20);
      return std::nullopt;
    }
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

namespace {

// A note of the export that is to come in.
struct IncomingNote {
  QString title;    // as the message names it
  QString from;     // in the export folder
  QString name;     // the new file name
  QString line;     // its line of the notes index
  qint64 size = 0;
  QString staged;   // the copy beside its place
  bool refused = false;  // not rich text, or grown too large
};

}  // namespace

void UserDataImport::importNotes(const QString& importFolder, Result& result) {
  const auto bytes = readExport(importFolder, QStringLiteral("zh_n.tqx"), result);
  if (!bytes) return;
  files_.makeFolder(state_.NotesPath);
  const QString indexPath = core::joinPath(state_.NotesPath, QStringLiteral("ndata.cbs"));
  std::string index = files_.read(indexPath).value_or(std::string());
  annotations::NoteIndexTable present;
  present.parse(index);
  if (!index.empty() && index.back() != '\n') index += "\r\n";

  // The notes here: those listed and those whose file the next start lists
  // again. A staged copy never takes the place of a file that is there.
  QSet<QString> here;
  for (const auto& e : present.entries()) here.insert(e.file2);
  for (const QString& name : files_.listFiles(state_.NotesPath))
    if (annotations::NoteIndexTable::isNoteFileName(name)) here.insert(name);
  int count = present.count();
  auto leaveOut = [&result](const IncomingNote& note, const QString& why) {
    ++result.notTaken;
    result.leftOut << QStringLiteral("Notiz \"%1\": %2").arg(note.title, why);
  };
  auto held = [this](qint64 bytes) {
    if (noteBytesHeld) noteBytesHeld(bytes);
  };
  // Whether the note is already here with the same bytes: no conflict.
  auto sameAs = [&](const QString& from, const QString& path) {
    return sameFileBytes(from, path, kHeldNoteBytes, held).value_or(false);
  };

  // First which notes come in, so that the progress knows their bytes.
  std::vector<IncomingNote> incoming;
  std::map<QString, QString> comingFrom;  // new name -> export file
  const std::vector<std::string> lines = common::splitLines(*bytes);
  for (const std::string& raw : lines) {
    const QString line = platform::fromCp1252(raw);
    if (line.trimmed().isEmpty()) continue;
    const annotations::NoteEntry entry = annotations::NoteIndexTable::ParseIndexLine(line);
    IncomingNote note;
    const QString& name = entry.file2;
    note.title = entry.title.trimmed().isEmpty() ? name : entry.title;
    const bool fit = annotations::NoteIndexTable::isNoteFileName(name) &&
                     common::isPlainFileName(name.toStdString());
    if (!fit) {
      leaveOut(note, QStringLiteral("Der Dateiname \"%1\" ist ungültig.").arg(name));
      continue;
    }
    const auto key = translateKey(name.chopped(4), u'_');
    if (!key) {
      leaveOut(note, QStringLiteral("Das zugehörige Buch ist hier nicht installiert."));
      continue;
    }
    note.name = *key + QStringLiteral(".rtf");
    const auto path = findFileIgnoringCase(importFolder, name);
    if (!path) {
      ++result.notTaken;
      result.leftOut << QStringLiteral("Notiz \"%1\": Die Datei \"%2\" fehlt im "
                                       "Exportverzeichnis.")
                            .arg(note.title, name);
      continue;
    }
    if (!isRegularFileNotLink(*path)) {
      ++result.linksRefused;
      leaveOut(note, QStringLiteral("Die Datei \"%1\" ist keine gewöhnliche Datei.").arg(name));
      continue;
    }
    note.from = *path;
    if (here.contains(note.name) || comingFrom.contains(note.name)) {
      const QString other = comingFrom.contains(note.name)
                                ? comingFrom[note.name]
                                : core::joinPath(state_.NotesPath, note.name);
      if (!sameAs(note.from, other)) result.notesAlreadyThere << note.title;
      continue;
    }
    if (count >= annotations::NoteIndexTable::kMaxNotes) {
      leaveOut(note, QStringLiteral("Es können höchstens %1 Notizen gespeichert werden.")
                         .arg(annotations::NoteIndexTable::kMaxNotes));
      continue;
    }
    note.size = QFileInfo(note.from).size();
    // What the note window would not open, the import does not take.
    if (note.size > qint64(platform::kMaxRichTextFileBytes)) {
      leaveOut(note, QStringLiteral("Die Datei ist zu groß: Sie umfasst %1 MB, eine Notiz darf "
                                    "höchstens %2 MB umfassen.")
                         .arg(megabytes(note.size))
                         .arg(platform::kMaxRichTextFileBytes >> 20));
      continue;
    }
    note.line = entry.title + u'|' + note.name + u'|' + note.name + u'|';
    comingFrom[note.name] = note.from;
    ++count;
    progressTotal_ += note.size;
    incoming.push_back(std::move(note));
  }

  // Each note copied beside its place piece by piece: only rich text
  // becomes a note, the note window shows nothing else. The bar moves by
  // each note's bytes, also for one that fails half way.
  const QString notWritten = QStringLiteral("Sie konnte nicht in den Notizordner geschrieben werden.");
  const QString notRich = QStringLiteral("Die Datei ist keine Notiz im RTF-Format.");
  bool writeFailed = false;
  for (IncomingNote& note : incoming) {
    if (writeFailed) {
      step(note.size);
      continue;
    }
    bool rich = true;
    qint64 copied = 0;
    note.staged = files_.stageCopy(
        note.from, core::joinPath(state_.NotesPath, note.name), kHeldNoteBytes,
        [&](std::string_view piece) {
          held(qint64(piece.size()));
          if (copied == 0 && !piece.starts_with("{\\rtf")) rich = false;
          const qint64 before = copied;
          copied += qint64(piece.size());
          if (!rich || copied > qint64(platform::kMaxRichTextFileBytes)) return false;
          step(std::max<qint64>(0, std::min(copied, note.size) - before));
          return true;
        });
    held(0);
    step(std::max<qint64>(0, note.size - copied));
    if (!note.staged.isEmpty() && copied > 0) continue;
    // Copied, but nothing: an empty file is no note either.
    const bool empty = !note.staged.isEmpty();
    if (empty) files_.remove(note.staged);
    note.staged.clear();
    note.refused = !rich || empty || copied > qint64(platform::kMaxRichTextFileBytes);
    if (!rich || empty)
      leaveOut(note, notRich);
    else if (note.refused)
      leaveOut(note, QStringLiteral("Die Datei ist zu groß."));
    else
      writeFailed = true;
  }
  // The copies reach the disk together, not one after the other.
  for (IncomingNote& note : incoming)
    if (!writeFailed && !note.staged.isEmpty()) writeFailed = !files_.sync(note.staged);
  std::vector<std::pair<QString, QString>> staged;
  for (IncomingNote& note : incoming) {
    if (note.staged.isEmpty()) continue;
    staged.emplace_back(note.staged, core::joinPath(state_.NotesPath, note.name));
    index += platform::toCp1252(note.line) + "\r\n";
  }
  // The copies and the longer index as one unit: after a crash all notes
  // are listed with their files, or none is new. A copy left staged goes at
  // the next start, or takes its place there when the unit is finished then.
  if (!writeFailed && (staged.empty() || commitUnit({{indexPath, index}}, staged))) return;
  // Nothing of the notes is new: each that was to come in is told.
  for (const IncomingNote& note : incoming) {
    if (note.refused) continue;
    if (writeFailed && !note.staged.isEmpty()) files_.remove(note.staged);
    leaveOut(note, notWritten);
  }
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
  const auto folder = importFolder(folderText);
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
