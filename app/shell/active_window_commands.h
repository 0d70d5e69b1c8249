#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace platform {
class Dialogs;
}

namespace shell {

// The main window's commands on its active child window: clipboard, delete,
// select all, export and the note font. Each finds out the kind of the
// active child window first and does nothing when none fits.
class ActiveWindowCommands {
 public:
  ActiveWindowCommands(std::function<QWidget*()> activeChild, platform::Dialogs* dialogs,
                       QWidget* owner);

  // Empties the clipboard, then puts the selection of a note or article
  // window on it as RTF and plain text, or the picture of a picture window.
  void Copy();
  // Note window: the selection to the clipboard, then removed.
  void Cut();
  // Note window: removes the selection, or the character right of the caret,
  // in the control that has the focus.
  void Delete();
  // Note window: replaces the selection by the clipboard's content; RTF from
  // the clipboard is read by the program's own reader, formatted.
  void Paste();
  // Article or note window: selects the whole text.
  void Selectall();
  // Article window: saves the article as RTF, or as plain text when the
  // chosen name ends in ".txt" (any case); a name without an ending gets
  // ".rtf". Picture window: saves the print version of the picture as a
  // bitmap; when it is missing the picture shown is saved. A file that
  // cannot be written is reported and left as it was.
  void Export();
  // Note window: the font dialog for the selection (name, size, bold,
  // italic, strikethrough, underline), then the colour; cancelling either
  // leaves the text as it was.
  void NoteFont();

 private:
  void failed(const QString& text);

  std::function<QWidget*()> activeChild_;
  platform::Dialogs* dialogs_;
  QPointer<QWidget> owner_;
};

}  // namespace shell
