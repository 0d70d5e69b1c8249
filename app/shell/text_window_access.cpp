#include "shell/text_window_access.h"

#include "article/text_window.h"

namespace shell {

TextWindowAccess* TextWindowAccess::of(article::TextWindow* window) {
  if (!window) return nullptr;
  if (auto* existing = window->findChild<TextWindowAccess*>(QString(), Qt::FindDirectChildrenOnly))
    return existing;
  return new TextWindowAccess(window);
}

TextWindowAccess::TextWindowAccess(article::TextWindow* window)
    : QObject(window), window_(window) {}

QWidget* TextWindowAccess::window() { return window_; }
platform::RichTextBox& TextWindowAccess::textfeld() { return window_->textfeld(); }
QString TextWindowAccess::thisRef() const { return window_->State.thisRef; }
QString TextWindowAccess::caption() const { return window_->caption(); }
QString TextWindowAccess::thisSearch() const { return window_->State.thisSearch; }
QString TextWindowAccess::thisResultList() const { return window_->State.thisResultList; }
QString TextWindowAccess::JumpPosList() const { return window_->State.JumpPosList; }
double TextWindowAccess::lastSelPosition() const { return window_->State.lastSelPosition; }
bool TextWindowAccess::ShowNewMatchList() const { return window_->State.ShowNewMatchList; }
void TextWindowAccess::setShowNewMatchList(bool show) { window_->State.ShowNewMatchList = show; }
void TextWindowAccess::SResize() { window_->SResize(); }
void TextWindowAccess::PrintText() { window_->PrintText(); }
void TextWindowAccess::PrintText1() { window_->PrintText1(); }
void TextWindowAccess::setMiniToolEnabled(const QString& tool, bool enabled) {
  window_->setMiniToolEnabled(tool, enabled);
}

}  // namespace shell
