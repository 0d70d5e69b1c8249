#include "annotations/notes.h"

#include "annotations/annotation_stores.h"
#include "annotations/mnotes.h"
#include "annotations/note_window.h"
#include "core/app_state.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace annotations {

NoteWindow* Notes::OpenNoteForArticle(core::AppState& state, QMdiArea* area, const QString& ref,
                                      const QString& caption) {
  const std::optional<QString> key = noteKeyOf(state, ref);
  if (!key || !area) return nullptr;
  for (NoteWindow* open : NoteWindow::all(area)) {
    if (open->thisRef != *key) continue;
    QMdiSubWindow* sub = open->subWindow();
    if (sub && sub->isMinimized()) sub->showNormal();
    if (sub) area->setActiveSubWindow(sub);
    return open;
  }
  NoteWindow* window = NoteWindow::create(state, area);
  window->thisRef = *key;
  window->ThisNoteRef = ref;
  // The stored note goes into the window just made, whatever is active.
  if (const int slot = MNotes::FindNoteByFile(state, *key + QStringLiteral(".rtf")); slot > 0)
    MNotes::LoadNoteIntoWindow(state, *window, slot);
  else
    window->NCaption()->setText(caption);
  return window;
}

bool Notes::SaveActiveNote(QMdiArea* area) {
  NoteWindow* window = NoteWindow::active(area);
  return window && window->SaveNote();
}

void Notes::SaveActiveNoteAs(core::AppState& state, QMdiArea* area) {
  if (NoteWindow* window = NoteWindow::active(area)) MNotes::SaveNoteAs(state, *window);
}

void Notes::SearchInActiveNote(core::AppState& state, QMdiArea* area) {
  if (NoteWindow* window = NoteWindow::active(area)) MNotes::SearchInNote(state, *window);
}

void Notes::SearchInActiveNoteAgain(core::AppState& state, QMdiArea* area) {
  if (NoteWindow* window = NoteWindow::active(area)) MNotes::SearchInNoteAgain(state, *window);
}

void Notes::PrintActiveNote(QMdiArea* area) {
  if (NoteWindow* window = NoteWindow::active(area)) window->PrintText();
}

}  // namespace annotations
