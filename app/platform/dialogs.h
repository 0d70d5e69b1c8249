#pragma once

#include <QString>

#include <optional>

class QColor;
class QFont;
class QPrinter;
class QWidget;

namespace platform {

// The icons of the program's message boxes.
enum class MessageIcon { None, Critical, Question, Exclamation, Information };

// The button sets of the program's message boxes. YesNoDefaultNo asks
// before something that cannot be undone: Enter answers No.
enum class MessageButtons {
  Ok,
  OkCancel,
  AbortRetryIgnore,
  YesNoCancel,
  YesNo,
  RetryCancel,
  YesNoDefaultNo
};

// The button the user pressed; closing the box counts as Cancel (or No where
// the box has no Cancel button).
enum class MessageResult { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

// Every question the program puts to the user goes through this service, so
// windows never call a Qt dialog themselves and tests can answer from a
// script (ScriptedDialogs) and check what was asked.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A message box with the text, icon, buttons and title; the answer.
  virtual MessageResult message(QWidget* owner, const QString& text, MessageIcon icon,
                                MessageButtons buttons, const QString& title) = 0;

  // A one-line input box; nothing when the user cancels.
  virtual std::optional<QString> inputBox(QWidget* owner, const QString& prompt,
                                          const QString& title, const QString& initialText) = 0;

  // File choosers. `filter` is in Qt's form ("RTF-Dateien (*.rtf)"); empty
  // text when the user cancels.
  virtual QString openFileName(QWidget* owner, const QString& title, const QString& initialPath,
                               const QString& filter) = 0;
  virtual QString saveFileName(QWidget* owner, const QString& title, const QString& initialPath,
                               const QString& filter) = 0;

  virtual std::optional<QFont> chooseFont(QWidget* owner, const QString& title,
                                          const QFont& initial) = 0;
  virtual std::optional<QColor> chooseColour(QWidget* owner, const QString& title,
                                             const QColor& initial) = 0;

  // The print dialog over `printer` (copies, pages, device); false when the
  // user cancels.
  virtual bool choosePrinter(QWidget* owner, QPrinter& printer) = 0;

  // The folder chooser: the chosen folder's path, empty text when the user
  // cancels.
  virtual QString browseForFolder(QWidget* owner, const QString& title) = 0;
};

}  // namespace platform
