#pragma once

#include <QImage>
#include <QString>

class QLineEdit;
class QWidget;

namespace platform {
class RichTextBox;
}

namespace core {

// What the main window's commands read and call on an article window
// (`TextWindow`). The article window offers it directly or through an
// adapter (see child_kind.h).
class ArticleAccess {
 public:
  virtual ~ArticleAccess() = default;

  // The window itself, whose redrawing the commands hold off.
  virtual QWidget* window() = 0;
  // The article's rich-text box `textfeld`.
  virtual platform::RichTextBox& textfeld() = 0;
  virtual QString thisRef() const = 0;
  // The window's caption (the article title).
  virtual QString caption() const = 0;
  // The search term that opened the article; empty when not opened from a search.
  virtual QString thisSearch() const = 0;
  // The hit ids of that search, each 7 digits followed by a carriage return.
  virtual QString thisResultList() const = 0;
  // The heading positions, each followed by "|".
  virtual QString JumpPosList() const = 0;
  // The caret position before the last in-text jump or go-to; 0 for none.
  virtual double lastSelPosition() const = 0;
  virtual bool ShowNewMatchList() const = 0;
  virtual void setShowNewMatchList(bool show) = 0;
  // Lays the title, text and hit-list pane out again.
  virtual void SResize() = 0;
  // Prints with the printer dialog / the whole article without one.
  virtual void PrintText() = 0;
  virtual void PrintText1() = 0;
  // Enables a tool of the window's small toolbar `miniTB` ("nok", "bok").
  virtual void setMiniToolEnabled(const QString& tool, bool enabled) = 0;
};

// What the commands read and call on a note window (`NoteWindow`).
class NoteAccess {
 public:
  virtual ~NoteAccess() = default;

  // Which of the note window's two text controls has the focus.
  enum class FocusedControl { None, Text, Caption };

  virtual QWidget* window() = 0;
  // The note text `notizfeld`.
  virtual platform::RichTextBox& notizfeld() = 0;
  // The title box `NCaption`.
  virtual QLineEdit& NCaption() = 0;
  // The control that last took the focus and has not lost it to another
  // control (a menu or dialog opening does not count).
  virtual FocusedControl focusedControl() const = 0;
  virtual QString thisRef() const = 0;
  // The ArticleRef of the article the note belongs to.
  virtual QString ThisNoteRef() const = 0;
  // The note's slot in the notes index; 0 while it has none.
  virtual int NArray_Number() const = 0;
  virtual void setNArray_Number(int slot) = 0;
  virtual void setUnsaved(bool unsaved) = 0;
  // The program ends: the note asks its save question now, before any window
  // closes. Yes stores the note, No lets it close without asking again,
  // Cancel (or a store that failed) keeps it open; false then.
  virtual bool askBeforeClosing() = 0;
  // The end was called off after the note's answer: its next close asks again.
  virtual void forgetClosingAnswer() = 0;
  // Enables a tool of the window's own toolbar `Toolbar1` ("Speichern",
  // "notizen_liste 1").
  virtual void setOwnToolEnabled(const QString& tool, bool enabled) = 0;
};

// What the commands read and call on a picture window (`GraphicWindow`).
class PictureAccess {
 public:
  virtual ~PictureAccess() = default;

  virtual QWidget* window() = 0;
  // The picture shown on screen (`Graphic`).
  virtual QImage shownPicture() const = 0;
  // The picture's data file: the module folder, the picture code and ".dat".
  virtual QString PicDatName() const = 0;
  virtual void PrintText() = 0;
  virtual void PrintText1() = 0;
  // Activates or reopens the article the picture belongs to.
  virtual void OpenRelText() = 0;
};

}  // namespace core
