#include "search/new_match_list.h"

#include "article/text_window.h"
#include "core/app_state.h"
#include "core/keyed_tree.h"
#include "core/search_state.h"
#include "overview/module_def.h"
#include "platform/tool_registry.h"

namespace search::NewMatchList {

void AddHitNodes(core::TreeSink& tree, const core::SearchState& s) {
  const int count = std::clamp(s.NewMatchCount, 0, core::SearchState::kMaxHits + 1);
  for (int c = 0; c < count; ++c) {
    const core::NewMatchRow& row = s.NewMatchStore[static_cast<size_t>(c)];
    const QString key = QStringLiteral("k") + row.hitId;
    if (!tree.addNode(QString(), key, row.title, row.imageKey)) continue;
    if (!row.subtitle.isEmpty()) tree.addNode(key, key + u'a', row.subtitle, QStringLiteral("n2"));
    if (!row.author.isEmpty())
      overview::Module_Def::AddTreeNodes(tree, key, row.author, QStringLiteral("n3"), key + u'b');
  }
}

void FillNewMatchList(core::AppState& state, QMdiArea* area) {
  if (article::TextWindow* w = article::activeTextWindow(area)) {
    w->State.ShowNewMatchList = state.ShowHitListOption;
    if (state.services.tools)
      state.services.tools->setChecked(QStringLiteral("MenuSearchNewItemList"),
                                       state.ShowHitListOption);
    if (auto* pane = qobject_cast<core::KeyedTree*>(w->SList2())) AddHitNodes(*pane, state.Search);
    w->SResize();
    w->State.Prozent = 0.75f;
    w->State.alreadyOpen = true;
  }
  state.Search.ClearNewMatchList();
}

void MenuSearchNewItemList(core::AppState& state, QMdiArea* area) {
  article::TextWindow* w = article::activeTextWindow(area);
  if (!w) return;
  platform::ToolRegistry* tools = state.services.tools;
  const QString name = QStringLiteral("MenuSearchNewItemList");
  const bool show = !(tools ? tools->isChecked(name) : w->State.ShowNewMatchList);
  if (tools) tools->setChecked(name, show);
  w->State.ShowNewMatchList = show;
  w->SResize();
}

}  // namespace search::NewMatchList
