// The operations of the notes store that act on note windows: opening and
// loading a note, the note search, the export and the notes list.
#include "annotations/annotation_stores.h"
#include "annotations/mnotes.h"
#include "annotations/note_window.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "core/product_title.h"
#include "platform/dialogs.h"
#include "platform/rich_text_box.h"
#include "platform/tool_registry.h"
#include "platform/write_failure.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cerrno>

namespace annotations {
namespace {

void focusWindow(QMdiArea* area, NoteWindow* window) {
  QMdiSubWindow* sub = window->subWindow();
  if (!sub) return;
  if (sub->isMinimized()) sub->showNormal();
  area->setActiveSubWindow(sub);
}

void information(core::AppState& state, QWidget* owner, const QString& text,
                 platform::MessageIcon icon, const QString& title) {
  if (state.services.dialogs)
    state.services.dialogs->message(owner, text, icon, platform::MessageButtons::Ok, title);
}

QString hint() { return core::productTitle() + QStringLiteral(" - Hinweis"); }

// Selects the word at or after `from` in the note; false when it is not there.
bool findFrom(NoteWindow& window, int from) {
  platform::RichTextBox& box = *window.notizfeld();
  const int found = box.find(window.suchtext, from);
  if (found < 0) return false;
  box.setSelStart(found);
  box.setSelLength(static_cast<int>(window.suchtext.size()));
  return true;
}

}  // namespace

void MNotes::OpenNoteWindow(core::AppState& state, QMdiArea* area, int slot) {
  const NoteEntry* entry = AnnotationStores::of(state).notes.slot(slot);
  if (!entry || !area) return;
  QString key = entry->file2;
  if (key.endsWith(QLatin1String(".rtf"))) key.chop(4);
  for (NoteWindow* open : NoteWindow::all(area)) {
    if (open->thisRef != key) continue;
    focusWindow(area, open);
    return;
  }
  NoteWindow* window = NoteWindow::create(state, area);
  window->thisRef = key;
  const qsizetype sep = key.indexOf(u'_');
  std::optional<int> row;
  if (sep > 0 && state.Modules)
    row = state.Modules->moduleTable().FindModuleByFolder(key.left(sep));
  window->ThisNoteRef =
      QStringLiteral("b%1*%2").arg(row.value_or(0)).arg(sep > 0 ? key.mid(sep + 1) : QString());
  LoadNoteIntoWindow(state, *window, slot);
}

void MNotes::LoadNoteIntoWindow(core::AppState& state, NoteWindow& window, int slot) {
  const NoteEntry* entry = AnnotationStores::of(state).notes.slot(slot);
  if (!entry) return;
  window.NCaption()->setText(entry->title);
  window.NArray_Number = slot;
  const std::optional<QString> path = noteFilePath(state, slot);
  if (!path || !window.loadNoteFile(*path))
    information(state, &window, QStringLiteral("Die Notizdatei konnte nicht gelesen werden."),
                platform::MessageIcon::Exclamation, hint());
  window.markLoaded();
}

void MNotes::LoadNoteIntoActiveWindow(core::AppState& state, QMdiArea* area, int slot) {
  if (NoteWindow* window = NoteWindow::active(area)) LoadNoteIntoWindow(state, *window, slot);
}

void MNotes::SearchInNote(core::AppState& state, NoteWindow& window) {
  if (!state.services.dialogs) return;
  const std::optional<QString> word = state.services.dialogs->inputBox(
      &window,
      QStringLiteral("Suchwort eingeben ...\r\n\r\n(Die Suche erfolgt ab der Cursorposition.)"),
      QStringLiteral("Suchen"), QString());
  window.suchtext = word.value_or(QString());
  if (window.suchtext.isEmpty()) return;
  platform::RichTextBox& box = *window.notizfeld();
  if (!findFrom(window, box.selStart() + box.selLength()))
    information(state, &window, QStringLiteral("Das Suchwort wurde nicht gefunden"),
                platform::MessageIcon::Information, hint());
  window.Toolbar1().setEnabled(QStringLiteral("Suchen"), true);
  if (state.services.tools)
    state.services.tools->setEnabled(QStringLiteral("MenuNoteSearchAgain"), true);
  box.setFocus();
}

void MNotes::SearchInNoteAgain(core::AppState& state, NoteWindow& window) {
  // Without a word there is nothing to find again.
  if (window.suchtext.isEmpty()) return;
  platform::RichTextBox& box = *window.notizfeld();
  if (findFrom(window, box.selStart() + box.selLength())) {
    box.setFocus();
    return;
  }
  information(state, &window, QStringLiteral("Das Suchwort wurde nicht nochmal gefunden"),
              platform::MessageIcon::None, QStringLiteral("Hinweis"));
}

void MNotes::SaveNoteAs(core::AppState& state, NoteWindow& window) {
  platform::Dialogs* dialogs = window.CmDialog1();
  if (!dialogs) return;
  QString path = dialogs->saveFileName(&window, QStringLiteral("Text speichern unter ..."),
                                       QStringLiteral("*.rtf"),
                                       QStringLiteral("RTF-Datei (*.rtf);;Text-Datei (*.txt)"));
  if (path.isEmpty()) return;
  const bool asText = path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
  // A name without either ending gets the one of the first filter.
  if (!asText && !path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
    path += QStringLiteral(".rtf");
  const platform::RichTextBox& box = *window.notizfeld();
  const bool saved = asText ? box.saveTextFile(path) : box.saveRtfFile(path);
  if (!saved) {
    const QString cause = platform::writeFailureCause(path, errno);
    information(state, &window,
                QStringLiteral("Die Notiz konnte nicht unter \"%1\" gespeichert werden.").arg(path) +
                    (cause.isEmpty() ? QString() : u' ' + cause),
                platform::MessageIcon::Exclamation, hint());
  }
}

void MNotes::FillNotesList(core::AppState& state, QListWidget& NList) {
  const NoteIndexTable& notes = AnnotationStores::of(state).notes;
  // Every listed note, in slot order: entry i stays slot i + 1, so a note
  // without a title must not end the list.
  for (int slot = 1; slot <= notes.count(); ++slot) NList.addItem(listTitle(state, slot));
}

void MNotes::ClearNotesList(QListWidget& NList) { NList.clear(); }

}  // namespace annotations
