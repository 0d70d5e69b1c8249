#pragma once

#include "annotations/note_window_tools.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QToolBar;
class QToolButton;

namespace core {
struct AppState;
}
namespace platform {
class Dialogs;
class RichTextBox;
class ToolRegistry;
}  // namespace platform

namespace annotations {

// The editor of one note: a child window "Notiz" with the note's title, its
// formatted text, a small toolbar of its own and a button that leads to the
// note's article. It keeps track of unsaved changes and asks before it
// discards them, however it is closed.
class NoteWindow : public QWidget {
  Q_OBJECT

 public:
  NoteWindow(core::AppState& state, QMdiArea* area, QWidget* parent = nullptr);
  ~NoteWindow() override;

  // Makes a note window in the area, shown as its active child window; its
  // loading and activation have run.
  static NoteWindow* create(core::AppState& state, QMdiArea* area);
  // The note window of the area's active child window; nullptr when that is
  // no note window.
  static NoteWindow* active(QMdiArea* area);
  // The open note windows, in the order in which they were opened.
  static QList<NoteWindow*> all(QMdiArea* area);

  // The note's NoteKey (module folder "_" article); the file name without
  // ".rtf". Set by the opener.
  QString thisRef;
  // The note's slot in the notes index; 0 while it is not stored.
  int NArray_Number = 0;
  // The last search word of the note search.
  QString suchtext;
  // True after an edit of the title or the text until the note is saved or
  // loaded.
  bool unsaved = false;
  // The ArticleRef of the note's article as the opener gave it. The window
  // finds the article's row anew from the folder in thisRef at each use.
  QString ThisNoteRef;

  QLineEdit* NCaption() const { return NCaption_; }
  platform::RichTextBox* notizfeld() const { return notizfeld_; }
  QToolButton* NLink() const { return NLink_; }
  platform::ToolRegistry& Toolbar1() { return *toolbar1_; }
  QToolBar* Band1() const { return band1_; }
  // The window's common dialogs.
  platform::Dialogs* CmDialog1() const;
  QMdiSubWindow* subWindow() const;

  // The ArticleRef of the note's article, its row taken from the module
  // folder in thisRef now; nothing when that folder is not installed.
  std::optional<QString> articleRef() const;

  // Gives this window the input focus (resize of all windows).
  Q_INVOKABLE void Note_Resize();

  // The save of the tool "Speichern", the menu's note save and the close
  // question's Yes: stores title and text, lights the note indicator of the
  // first article window showing the note's article, and only then marks the
  // note saved ("Speichern" off, "notizen_liste 1" on). False, with the
  // window left dirty, when the store refused or failed (the user was told).
  bool SaveNote();

  // The save question of a close, asked now: true when the window may close
  // (nothing unsaved, Yes and the note stored, or No); a close that follows
  // does not ask again. False after Cancel or a failed store.
  bool QueryClose();
  // The close that was asked for did not come: the next one asks again.
  void ForgetCloseAnswer() { closeAnswered_ = false; }

  // The click of a tool of Toolbar1, by name.
  void Toolbar1Click(const QString& name);
  // The button that leads to the note's article.
  void NLink_Click();
  // Prints the selection or the whole note after the printer dialog.
  void PrintText();

  // Loads the note file; false when it cannot be read (the text is empty then).
  bool loadNoteFile(const QString& path);
  // Marks the note clean after an opener filled it.
  void markLoaded();

  // Follows the activation of its frame in the window area; create() calls
  // it once the window stands there.
  void watchActivation();

  // Switches the main tools as the table says for the moment.
  void switchMainTools(NoteEvent event);

 signals:
  // The window is going away (after its close was accepted).
  void noteClosed(NoteWindow* window);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void Form_Activate();
  void captionEdited();
  void textEdited();
  void onSelChange();
  void toggleFormat(const QString& tool);
  void setMainTool(const char* name, bool enabled);
  void setOwnTool(const char* name, bool enabled);
  void layoutControls();
  void keepOpen();
  bool textEmpty() const;

  core::AppState& state_;
  QPointer<QMdiArea> area_;
  QPointer<platform::ToolRegistry> tools_;
  bool active_ = false;
  bool closing_ = false;
  bool closeAnswered_ = false;

  QLineEdit* NCaption_ = nullptr;
  platform::RichTextBox* notizfeld_ = nullptr;
  QToolButton* NLink_ = nullptr;
  platform::ToolRegistry* toolbar1_ = nullptr;
  QToolBar* band1_ = nullptr;
};

// The title box or text box of a note window that holds the input focus;
// nullptr when neither does. A menu or dialog taking the focus for a moment
// leaves it as it was, so the edit commands still find their control.
QWidget* FocusedNoteControl();

}  // namespace annotations
