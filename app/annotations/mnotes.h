#pragma once

#include "core/outcome.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QListWidget;
class QMdiArea;

namespace core {
class ArticleView;
struct AppState;
}
namespace platform {
class ToolRegistry;
}

namespace annotations {

using ArticleView = core::ArticleView;
class NoteWindow;

// One line of the notes index: the title and the note file's name twice.
// Every lookup uses the second name.
struct NoteEntry {
  QString title;
  QString file1;
  QString file2;
  bool operator==(const NoteEntry&) const = default;
};

// The notes index "ndata.cbs": one note per article, slots from 1 in file
// order. Every line of the file is kept and written back; the limit of 499
// binds only the creation of a new note.
class NoteIndexTable {
 public:
  static constexpr int kMaxNotes = 499;

  void clear() {
    entries_.clear();
    unreadable_.clear();
  }
  // Replaces the table with the lines of the index (code page 1252; CR LF,
  // LF or a last line without an end). Blank lines carry no note and go. A
  // line that is no index line (cut short, damaged: no note file name in its
  // place) lists no note; it is kept as it was.
  void parse(std::string_view bytes);
  // "title|file|file|" CR LF per slot, the second name in both fields; then
  // the lines that are no index lines, each as it was read, with CR LF.
  std::string bytes() const;

  // The title and the two names of a line. The two fields before the last
  // "|" are the names, everything before them the title (so a title with
  // "|" from an older index stays whole); a line with fewer fields fills
  // the columns from the left.
  static NoteEntry ParseIndexLine(const QString& line);
  // Whether the line reads as an index line: three fields, the last a note
  // file name.
  static bool isIndexLine(const QString& line);
  // The title as the index can hold it: "|" becomes "¦", CR and LF go.
  static QString cleanTitle(const QString& title);
  // A note file the store may touch: "b<digits>_<digits>.rtf".
  static bool isNoteFileName(const QString& name);

  int count() const { return static_cast<int>(entries_.size()); }
  const std::vector<NoteEntry>& entries() const { return entries_; }
  // The lines that are no index lines, as read (without their line end).
  const std::vector<std::string>& unreadableLines() const { return unreadable_; }
  // The entry of a slot (from 1); nullptr outside the table.
  const NoteEntry* slot(int slot) const;
  // The first slot whose second name equals the name exactly; 0 for none.
  int FindNoteByFile(const QString& file) const;

  // Puts the note into the slot of its key, or a new slot at the end; 0 when
  // a new note would pass the limit.
  int put(const QString& title, const QString& noteKey);
  // Removes the slot; the later slots move up.
  void remove(int slot);

 private:
  std::vector<NoteEntry> entries_;
  std::vector<std::string> unreadable_;
};

// The notes: their index "ndata.cbs" and the note files beside it in
// NotesPath. Each operation that writes returns its outcome and has told the
// user of a refusal or failure once.
class MNotes {
 public:
  // Start-up: takes the lock of the user folder, then reads the index anew.
  // An empty index disables "NoteList" and "MenuNotesLoad".
  static core::Outcome LoadNotesIndex(core::AppState& state, platform::ToolRegistry* tools);
  static core::Outcome SaveNotesIndex(core::AppState& state);

  struct Stored {
    core::Outcome outcome;
    int slot = 0;  // the note's slot; 0 when nothing was stored
  };
  // Stores the note of the key: its file (the RTF the note window hands
  // over, as RichTextBox::textRtf gives it) first, then the index line. The slot is found by the
  // key, so a window whose slot moved still saves into its own note. Refused, with nothing written:
  // a blank title, a key that is no note key, a 500th note.
  static Stored StoreNote(core::AppState& state, const QString& title, const QString& noteKey,
                          const QString& rtf);
  // Removes the slot (from 1) and its note file; the question is the list's.
  static core::Outcome DeleteNote(core::AppState& state, int slot);

  static int FindNoteByFile(core::AppState& state, const QString& file);
  // NotesPath + the slot's file name, when the name is a note file name.
  static std::optional<QString> noteFilePath(core::AppState& state, int slot);

  // Lights the note indicator "nok" of the active article window when a
  // note of the article `ref` is listed. Nothing when `active` is null.
  static void UpdateNoteIndicator(core::AppState& state, ArticleView* active, const QString& ref);
  // The same for a given article window, active or not.
  static void UpdateNoteIndicatorOf(core::AppState& state, ArticleView* window, const QString& ref);

  // ---- the note windows (note_window_ops.cpp) ----

  // Opens the note of the slot: focuses its open window (restored when
  // minimised), else a new note window filled with the stored note.
  static void OpenNoteWindow(core::AppState& state, QMdiArea* area, int slot);
  // Fills the given note window with the slot's title and note file; the
  // window is clean afterwards. A note file that cannot be read leaves the
  // text empty and says so; the index entry stays.
  static void LoadNoteIntoWindow(core::AppState& state, NoteWindow& window, int slot);
  // The same for the area's active child window when it is a note window.
  static void LoadNoteIntoActiveWindow(core::AppState& state, QMdiArea* area, int slot);
  // Asks for a word and finds it in the note from the end of the selection.
  static void SearchInNote(core::AppState& state, NoteWindow& window);
  // Finds the remembered word again; nothing while there is none.
  static void SearchInNoteAgain(core::AppState& state, NoteWindow& window);
  // Exports the note as RTF or as text (code page 1252, CR LF).
  static void SaveNoteAs(core::AppState& state, NoteWindow& window);
  // The text that lists the slot (from 1): its title; for a note without a
  // title the title of its article, marked as such.
  static QString listTitle(core::AppState& state, int slot);
  // The titles of the listed notes into the notes list (entry i is slot i+1).
  static void FillNotesList(core::AppState& state, QListWidget& NList);
  static void ClearNotesList(QListWidget& NList);
};

}  // namespace annotations
