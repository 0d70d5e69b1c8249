#include "search/search_startup.h"

#include "article/match_list.h"
#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "search/module2.h"
#include "search/msearch.h"
#include "core/app_state.h"
#include "core/keyed_tree.h"
#include "core/main_window_access.h"
#include "core/module_def.h"
#include "core/module_table.h"
#include "core/startup_sequence.h"

#include <QMdiArea>
#include <QPointer>
#include <QTreeWidget>

namespace search {
namespace {

// TextWindow.SList2_DblClick on the window's current node.
void SList2_DblClick(core::AppState& state, QMdiArea* area, article::TextWindow& w) {
  QTreeWidgetItem* item = w.SList2() ? w.SList2()->currentItem() : nullptr;
  if (!item) return;
  const QString key = core::KeyedTree::key(item);
  // A node is a child by its place in the tree, never by a "\" in a title.
  if (item->parent() && key.contains(u'b')) {
    if (state.ArticleHooks.ShowAuthor) state.ArticleHooks.ShowAuthor(item->text(0), 0);
    return;
  }
  if (item->text(0) == QLatin1String("Es wurde keine entsprechende Eintragung gefunden.")) return;
  const QString id = article::HitIdOfKey(key);
  int row = 0;
  int article = 0;
  const int lastRow = state.Modules ? state.Modules->moduleTable().ModuleLastRow() : -1;
  if (id.isEmpty() || !MSearch::DecodeHitId(id, lastRow, row, article)) return;
  state.Search.OpenedFromSearch = -1;
  article::MTextModul::ShowArticle(state, area, article, row);
  state.Search.OpenedFromSearch = 0;
  state.Search.HitDirection = 1;
  MSearch::SelectHitInActiveWindow(state, area);
}

}  // namespace

void InstallSearchHooks(core::AppState& state, QMdiArea* area) {
  core::ArticleHooks& hooks = state.ArticleHooks;
  hooks.HighlightTerms = [](const QByteArray& answer, const QString& words) {
    return MSearch::HighlightTerms(answer, words);
  };
  hooks.CreateMatchList = [](QWidget& window, const QString& text, const QString& words) {
    if (auto* w = qobject_cast<article::TextWindow*>(&window))
      w->MatchList = article::CreateMatchList(text, words);
  };
  QPointer<QMdiArea> guarded(area);
  hooks.HitListDoubleClick = [&state, guarded](QWidget& window) {
    auto* w = qobject_cast<article::TextWindow*>(&window);
    if (guarded && w) SList2_DblClick(state, guarded, *w);
  };
}

void ProvideSearchAndIndexes(core::MainWindowAccess& window) {
  core::MainWindowAccess* w = &window;
  window.startup().provide(QStringLiteral("Module2.ScanKglIssues"), [w] {
    Module2::ScanKglIssues(w->state());
    return core::Outcome::success();
  });
  window.startup().provide(QStringLiteral("Module2.ScanTisIssues"), [w] {
    Module2::ScanTisIssues(w->state());
    return core::Outcome::success();
  });
  InstallSearchHooks(window.state(), window.mdiArea());
}

}  // namespace search
