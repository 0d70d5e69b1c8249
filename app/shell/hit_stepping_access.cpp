#include "shell/hit_stepping_access.h"

#include "article/match_list.h"
#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "core/module_table.h"
#include "platform/dialogs.h"
#include "platform/rich_text_box.h"
#include "core/child_access.h"
#include "shell/child_kind.h"

namespace shell {

HitSteppingAccess::HitSteppingAccess(core::AppState& state, QMdiArea* area,
                                     std::function<QWidget*()> activeChild)
    : state_(state), area_(area), activeChild_(activeChildOrNone(std::move(activeChild))) {}

search::MSearch::HitWindow* HitSteppingAccess::activeArticleWindow() {
  QWidget* active = activeChild_();
  core::ArticleAccess* article =
      childKind(active) == ChildKind::Article ? articleAccess(active) : nullptr;
  if (!article) return nullptr;
  window_.emplace(*article);
  return &*window_;
}

int HitSteppingAccess::singleSelectSearchWindow() {
  auto* text = qobject_cast<article::TextWindow*>(activeChild_());
  return text ? article::SingleSelectSearchWindow(*text, state_.Search) : 0;
}

void HitSteppingAccess::showArticle(int article, int row) {
  article::MTextModul::ShowArticle(state_, area_, article, row);
}

int HitSteppingAccess::moduleLastRow() const {
  return state_.Modules ? state_.Modules->moduleTable().ModuleLastRow() : -1;
}

void HitSteppingAccess::message(const QString& text, const QString& title) {
  if (state_.services.dialogs)
    state_.services.dialogs->message(activeChild_(), text,
                                     platform::MessageIcon::Information,
                                     platform::MessageButtons::Ok, title);
}

QString HitSteppingAccess::Window::thisSearch() const { return article_.thisSearch(); }
QString HitSteppingAccess::Window::thisRef() const { return article_.thisRef(); }
QString HitSteppingAccess::Window::thisResultList() const { return article_.thisResultList(); }
int HitSteppingAccess::Window::selLength() const { return article_.textfeld().selLength(); }
int HitSteppingAccess::Window::textLength() const { return article_.textfeld().textLength(); }
void HitSteppingAccess::Window::setSelStart(int position) {
  article_.textfeld().setSelStart(position);
}

}  // namespace shell
