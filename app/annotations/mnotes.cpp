#include "annotations/mnotes.h"

#include "annotations/annotation_stores.h"
#include "annotations/article_view.h"
#include "common/lines.h"
#include "core/app_state.h"
#include "core/article_titles.h"
#include "core/module_def.h"
#include "core/table_of_contents.h"
#include "platform/cp1252_text.h"
#include "platform/rich_text_limits.h"
#include "platform/tool_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace annotations {
namespace {

const QString kIndexFile = QStringLiteral("ndata.cbs");

void setListTools(core::AppState& state, platform::ToolRegistry* tools, bool enabled) {
  if (!tools) tools = state.services.tools;
  if (!tools) return;
  tools->setEnabled(QStringLiteral("NoteList"), enabled);
  tools->setEnabled(QStringLiteral("MenuNotesLoad"), enabled);
}

// A size in MB as the user reads it ("6,4").
QString megabytes(qint64 bytes) {
  return QLocale(QLocale::German).toString(double(bytes) / double(1 << 20), 'f', 1);
}

QString indexPath(const core::AppState& state) {
  return core::joinPath(state.NotesPath, kIndexFile);
}

// The title of the note's article ("b" folder "_" article), from the
// module's table of contents; a plain title when the module is gone.
QString articleTitleOf(const core::AppState& state, const QString& noteKey) {
  const qsizetype sep = noteKey.indexOf(u'_');
  bool ok = false;
  const int article = noteKey.mid(sep + 1).toInt(&ok);
  if (sep > 0 && ok && article > 0) {
    const QString root = state.Modules ? state.Modules->contentPath() : state.ContentPath;
    const auto contents = core::TableOfContents::load(core::joinPath(root, noteKey.left(sep)));
    if (contents) {
      const std::vector<QString> titles = core::ArticleTitles(*contents);
      if (static_cast<size_t>(article) < titles.size()) {
        const QString title = NoteIndexTable::cleanTitle(titles[static_cast<size_t>(article)]);
        if (!title.trimmed().isEmpty()) return title;
      }
    }
  }
  return QStringLiteral("Notiz ") + noteKey;
}

// A note file that the index does not list (the program ended between the
// two, or the index was lost) is listed again under its article's title,
// so that opening the article's note shows it and no save replaces it.
void takeBackUnlistedNotes(core::AppState& state, AnnotationStores& stores) {
  QStringList unlisted;
  const QDir folder(state.NotesPath);
  for (const QFileInfo& entry : folder.entryInfoList(QDir::Files, QDir::Name)) {
    const QString name = entry.fileName();
    if (entry.isSymLink() || !NoteIndexTable::isNoteFileName(name)) continue;
    if (stores.notes.FindNoteByFile(name) == 0) unlisted << name;
  }
  if (unlisted.isEmpty()) return;
  NoteIndexTable next = stores.notes;
  for (const QString& name : unlisted) {
    const QString key = name.chopped(4);
    if (next.put(articleTitleOf(state, key), key) == 0) break;  // the index is full
  }
  // Listed in memory even when the index cannot be written now: the next
  // save of any note writes the line.
  (void)stores.write(state, StoreKind::Notes, indexPath(state), next.bytes());
  stores.notes = std::move(next);
}

}  // namespace

// ---- NoteIndexTable ----

NoteEntry NoteIndexTable::ParseIndexLine(const QString& line) {
  const QStringList parts = line.split(u'|');
  const qsizetype bars = parts.size() - 1;
  NoteEntry entry;
  if (bars >= 3) {
    entry.file2 = parts[bars - 1];
    entry.file1 = parts[bars - 2];
    entry.title = parts.mid(0, bars - 2).join(u'|');
  } else {
    entry.title = parts[0];
    if (bars == 2) entry.file1 = parts[1];
  }
  return entry;
}

QString NoteIndexTable::cleanTitle(const QString& title) {
  QString clean = title;
  clean.replace(u'|', QChar(0x00A6));
  clean.remove(u'\r');
  clean.remove(u'\n');
  return clean;
}

bool NoteIndexTable::isNoteFileName(const QString& name) {
  static const QRegularExpression pattern(QStringLiteral("^b[0-9]+_[0-9]+\\.rtf$"));
  return pattern.match(name).hasMatch();
}

bool NoteIndexTable::isIndexLine(const QString& line) {
  return line.count(u'|') >= 3 && isNoteFileName(ParseIndexLine(line).file2);
}

void NoteIndexTable::parse(std::string_view bytes) {
  clear();
  for (const std::string& line : common::splitLines(bytes)) {
    const QString text = platform::fromCp1252(line);
    if (text.trimmed().isEmpty()) continue;
    // Written back as a record, a damaged line would list a note that
    // cannot be opened.
    if (!isIndexLine(text)) {
      unreadable_.push_back(line);
      continue;
    }
    entries_.push_back(ParseIndexLine(text));
  }
}

std::string NoteIndexTable::bytes() const {
  std::string out;
  for (const NoteEntry& e : entries_) {
    const QString line =
        cleanTitle(e.title) + u'|' + e.file2 + u'|' + e.file2 + QStringLiteral("|\r\n");
    out += platform::toCp1252(line);
  }
  for (const std::string& line : unreadable_) out += line + "\r\n";
  return out;
}

const NoteEntry* NoteIndexTable::slot(int slot) const {
  if (slot < 1 || slot > count()) return nullptr;
  return &entries_[static_cast<size_t>(slot - 1)];
}

int NoteIndexTable::FindNoteByFile(const QString& file) const {
  for (int i = 0; i < count(); ++i)
    if (entries_[static_cast<size_t>(i)].file2 == file) return i + 1;
  return 0;
}

int NoteIndexTable::put(const QString& title, const QString& noteKey) {
  const QString file = noteKey + QStringLiteral(".rtf");
  int slot = FindNoteByFile(file);
  if (slot == 0) {
    if (count() >= kMaxNotes) return 0;
    entries_.push_back({});
    slot = count();
  }
  entries_[static_cast<size_t>(slot - 1)] = NoteEntry{cleanTitle(title), file, file};
  return slot;
}

void NoteIndexTable::remove(int slot) {
  if (slot < 1 || slot > count()) return;
  entries_.erase(entries_.begin() + (slot - 1));
}

// ---- MNotes ----

core::Outcome MNotes::LoadNotesIndex(core::AppState& state, platform::ToolRegistry* tools) {
  AnnotationStores& stores = AnnotationStores::of(state);
  const bool locked = state.UserPath.isEmpty() || stores.lockUserFolder(state.UserPath);
  stores.notes.clear();
  const QString path = indexPath(state);
  const auto bytes = common::readFileBytes(QFile::encodeName(path).toStdString());
  if (!bytes)
    return core::Outcome::failure(
        QStringLiteral("Das Notizverzeichnis \"%1\" konnte nicht gelesen werden.").arg(path));
  stores.notes.parse(*bytes);
  if (locked && stores.holdsLock()) takeBackUnlistedNotes(state, stores);
  if (stores.notes.count() == 0) setListTools(state, tools, false);
  if (!locked) return core::Outcome::failure(userDataBusyMessage());
  return core::Outcome::success();
}

core::Outcome MNotes::SaveNotesIndex(core::AppState& state) {
  AnnotationStores& stores = AnnotationStores::of(state);
  core::Outcome written =
      stores.write(state, StoreKind::Notes, indexPath(state), stores.notes.bytes());
  tell(state, written);
  return written;
}

MNotes::Stored MNotes::StoreNote(core::AppState& state, const QString& title,
                                 const QString& noteKey, const QString& rtf) {
  AnnotationStores& stores = AnnotationStores::of(state);
  auto refuse = [&state](core::Outcome outcome) {
    tell(state, outcome);
    return Stored{std::move(outcome), 0};
  };
  if (core::Outcome may = stores.mayWrite(state); !may) return refuse(may);
  if (NoteIndexTable::cleanTitle(title).trimmed().isEmpty())
    return refuse(
        core::Outcome::failure(QStringLiteral("Bitte geben Sie einen Titel für die Notiz ein.")));
  const QString file = noteKey + QStringLiteral(".rtf");
  if (!NoteIndexTable::isNoteFileName(file))
    return refuse(core::Outcome::failure(
        QStringLiteral("Zu diesem Artikel kann keine Notiz gespeichert werden.")));
  NoteIndexTable next = stores.notes;
  const int slot = next.put(title, noteKey);
  if (slot == 0)
    return refuse(core::Outcome::failure(
        QStringLiteral("Es können höchstens 499 Notizen gespeichert werden.")));
  // The note's text and its index line as one unit: after a crash the note
  // is listed with its text, or neither is new.
  // RichTextBox::textRtf gives the document's bytes one per character.
  const QByteArray bytes = rtf.toLatin1();
  // The note window reads no larger file: a note saved beyond it could
  // neither be opened again nor be brought back from a backup.
  if (size_t(bytes.size()) > platform::kMaxRichTextFileBytes)
    return refuse(core::Outcome::failure(
        QStringLiteral("Die Notiz ist zu groß, um gespeichert zu werden: Sie umfasst %1 MB, eine "
                       "Notiz darf höchstens %2 MB umfassen. Bitte entfernen Sie Bilder oder "
                       "Text aus der Notiz.")
            .arg(megabytes(bytes.size()))
            .arg(platform::kMaxRichTextFileBytes >> 20)));
  if (core::Outcome saved = stores.commit(state, StoreKind::Notes,
                                          {{core::joinPath(state.NotesPath, file),
                                            std::string(bytes.constData(), size_t(bytes.size()))},
                                           {indexPath(state), next.bytes()}});
      !saved)
    return refuse(saved);
  stores.notes = std::move(next);
  setListTools(state, nullptr, true);
  return Stored{core::Outcome::success(), slot};
}

core::Outcome MNotes::DeleteNote(core::AppState& state, int slot) {
  AnnotationStores& stores = AnnotationStores::of(state);
  const NoteEntry* entry = stores.notes.slot(slot);
  if (!entry) return core::Outcome::success();
  const QString file = entry->file2;
  NoteIndexTable next = stores.notes;
  next.remove(slot);
  // The index line and the note's file go together: a file left without its
  // line would come back as a note at the next start. Only a name of the
  // note-file form is a file of this folder; anything else in the index is
  // never used as a path.
  std::vector<AnnotationStores::StoreChange> changes{{indexPath(state), next.bytes()}};
  if (NoteIndexTable::isNoteFileName(file))
    changes.push_back({core::joinPath(state.NotesPath, file), std::nullopt});
  core::Outcome written = stores.commit(state, StoreKind::Notes, changes);
  tell(state, written);
  if (!written) return written;
  stores.notes = std::move(next);
  return written;
}

QString MNotes::listTitle(core::AppState& state, int slot) {
  const NoteEntry* entry = AnnotationStores::of(state).notes.slot(slot);
  if (!entry) return {};
  if (!entry->title.trimmed().isEmpty()) return entry->title;
  return articleTitleOf(state, entry->file2.chopped(4)) + QStringLiteral(" (ohne Titel)");
}

int MNotes::FindNoteByFile(core::AppState& state, const QString& file) {
  return AnnotationStores::of(state).notes.FindNoteByFile(file);
}

std::optional<QString> MNotes::noteFilePath(core::AppState& state, int slot) {
  const NoteEntry* entry = AnnotationStores::of(state).notes.slot(slot);
  if (!entry || !NoteIndexTable::isNoteFileName(entry->file2)) return std::nullopt;
  return core::joinPath(state.NotesPath, entry->file2);
}

void MNotes::UpdateNoteIndicator(core::AppState& state, ArticleView* active, const QString& ref) {
  UpdateNoteIndicatorOf(state, active, ref);
}

void MNotes::UpdateNoteIndicatorOf(core::AppState& state, ArticleView* window, const QString& ref) {
  if (!window) return;
  window->setMiniToolEnabled(QStringLiteral("nok"), false);
  const auto key = noteKeyOf(state, ref);
  if (key && FindNoteByFile(state, *key + QStringLiteral(".rtf")) > 0)
    window->setMiniToolEnabled(QStringLiteral("nok"), true);
}

}  // namespace annotations
