#pragma once

#include <QString>

class QMdiArea;

namespace core {
struct AppState;
}

namespace annotations {

class NoteWindow;

// The note of an article, and the note commands of the main window on the
// active note window.
class Notes {
 public:
  // Focuses the open note window of the article `ref` (restored when
  // minimised); else opens a new one, filled with the listed note of the
  // article or, when there is none, titled with `caption` (unsaved then).
  // Answers the window; nullptr when the article's module is unknown.
  static NoteWindow* OpenNoteForArticle(core::AppState& state, QMdiArea* area, const QString& ref,
                                        const QString& caption);

  // The main window's note commands; each does nothing unless the active
  // child window is a note window.
  // "MenuNoteSave": the note stored as its own save tool does; false when
  // nothing was stored (the window stays unsaved).
  static bool SaveActiveNote(QMdiArea* area);
  static void SaveActiveNoteAs(core::AppState& state, QMdiArea* area);    // "MenuNoteExport"
  static void SearchInActiveNote(core::AppState& state, QMdiArea* area);  // "MenuNoteSearchStart"
  static void SearchInActiveNoteAgain(core::AppState& state,
                                      QMdiArea* area);  // "MenuNoteSearchAgain"
  // "MenuMainPrint" (and the other print-with-dialog tools) on a note window.
  static void PrintActiveNote(QMdiArea* area);
};

}  // namespace annotations
