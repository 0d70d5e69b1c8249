#include "search/search_dialog_launch.h"

#include <QMdiArea>

#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/app_state.h"
#include "search/msearch.h"
#include "search/new_match_list.h"
#include "search/search_dialog.h"

namespace search {

void FillNewMatchListOfActiveWindow(core::AppState& state, QMdiArea* area) {
  NewMatchList::FillNewMatchList(state, area);
}

void SelectHitInActiveWindow(core::AppState& state, QMdiArea* area) {
  MSearch::SelectHitInActiveWindow(state, area);
}

HitOpener ArticleWindowHitOpener(core::AppState& state, QMdiArea* area) {
  HitOpener opener;
  opener.OpenArticle = [&state, area](int article, int row) {
    article::MTextModul::OpenArticle(state, area, article, row);
  };
  opener.HandOver = [area](const QString& thisSearch, const QString& thisResultList) {
    article::TextWindow* window = article::activeTextWindow(area);
    if (!window) return false;
    window->State.thisSearch = thisSearch;
    window->State.thisResultList = thisResultList;
    // The window became active before it had the term: its hit-stepping
    // tools follow the term now, as on any later activation.
    window->UpdateSearchTools();
    return true;
  };
  opener.FillNewMatchList = [&state, area] { FillNewMatchListOfActiveWindow(state, area); };
  opener.SelectHitInActiveWindow = [&state, area] { SelectHitInActiveWindow(state, area); };
  return opener;
}

void ShowSearchDialog(core::AppState& state, QMdiArea* area, QWidget* parent) {
  SearchDialog dialog(state, ProgramFullTextLibrary(state), ArticleWindowHitOpener(state, area),
                      parent);
  dialog.exec();
}

}  // namespace search
