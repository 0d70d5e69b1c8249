#include "annotations/note_window_access.h"

#include "annotations/note_window.h"
#include "platform/rich_text_box.h"
#include "platform/tool_registry.h"

#include <QLineEdit>

namespace annotations {

NoteWindowAccess::NoteWindowAccess(NoteWindow* window) : QObject(window), window_(window) {}

QWidget* NoteWindowAccess::window() { return window_; }
platform::RichTextBox& NoteWindowAccess::notizfeld() { return *window_->notizfeld(); }
QLineEdit& NoteWindowAccess::NCaption() { return *window_->NCaption(); }

core::NoteAccess::FocusedControl NoteWindowAccess::focusedControl() const {
  QWidget* focused = FocusedNoteControl();
  if (focused && focused == window_->notizfeld()) return FocusedControl::Text;
  if (focused && focused == window_->NCaption()) return FocusedControl::Caption;
  return FocusedControl::None;
}

QString NoteWindowAccess::thisRef() const { return window_->thisRef; }
QString NoteWindowAccess::ThisNoteRef() const {
  return window_->articleRef().value_or(window_->ThisNoteRef);
}
int NoteWindowAccess::NArray_Number() const { return window_->NArray_Number; }
void NoteWindowAccess::setNArray_Number(int slot) { window_->NArray_Number = slot; }

void NoteWindowAccess::setUnsaved(bool unsaved) { window_->unsaved = unsaved; }
bool NoteWindowAccess::askBeforeClosing() { return window_->QueryClose(); }
void NoteWindowAccess::forgetClosingAnswer() { window_->ForgetCloseAnswer(); }

void NoteWindowAccess::setOwnToolEnabled(const QString& tool, bool enabled) {
  window_->Toolbar1().setEnabled(tool, enabled);
}

}  // namespace annotations
