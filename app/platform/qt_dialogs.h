#pragma once

#include "platform/dialogs.h"

namespace platform {

// The Dialogs of the running program: Qt's message box, input dialog, file,
// font, colour and print dialogs and folder chooser.
class QtDialogs final : public Dialogs {
 public:
  MessageResult message(QWidget* owner, const QString& text, MessageIcon icon,
                        MessageButtons buttons, const QString& title) override;
  std::optional<QString> inputBox(QWidget* owner, const QString& prompt, const QString& title,
                                  const QString& initialText) override;
  QString openFileName(QWidget* owner, const QString& title, const QString& initialPath,
                       const QString& filter) override;
  QString saveFileName(QWidget* owner, const QString& title, const QString& initialPath,
                       const QString& filter) override;
  std::optional<QFont> chooseFont(QWidget* owner, const QString& title,
                                  const QFont& initial) override;
  std::optional<QColor> chooseColour(QWidget* owner, const QString& title,
                                     const QColor& initial) override;
  bool choosePrinter(QWidget* owner, QPrinter& printer) override;
  QString browseForFolder(QWidget* owner, const QString& title) override;

 private:
  // The folder of the last file saved through saveFileName; a save dialog
  // whose initial path names no folder starts there (else in the user's
  // documents).
  QString lastSaveFolder_;
};

}  // namespace platform
