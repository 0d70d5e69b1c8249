#pragma once

#include "core/child_access.h"

#include <QObject>

namespace annotations {

class NoteWindow;

// The main window's commands' view of a note window: a small object the
// window holds as its child, so it lives exactly as long as the window.
class NoteWindowAccess : public QObject, public core::NoteAccess {
  Q_OBJECT

 public:
  explicit NoteWindowAccess(NoteWindow* window);

  QWidget* window() override;
  platform::RichTextBox& notizfeld() override;
  QLineEdit& NCaption() override;
  FocusedControl focusedControl() const override;
  QString thisRef() const override;
  QString ThisNoteRef() const override;
  int NArray_Number() const override;
  void setNArray_Number(int slot) override;
  void setUnsaved(bool unsaved) override;
  bool askBeforeClosing() override;
  void forgetClosingAnswer() override;
  void setOwnToolEnabled(const QString& tool, bool enabled) override;

 private:
  NoteWindow* window_;
};

}  // namespace annotations
