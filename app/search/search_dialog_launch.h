#pragma once

class QMdiArea;
class QWidget;

namespace core {
struct AppState;
}

namespace search {

struct HitOpener;

// The main window's search commands ("MenuSearchWord", "Suchen",
// "TCSearch"): shows "Suchen ..." modally over `parent`; a hit the user
// opens comes up in a new article window of `area`.
void ShowSearchDialog(core::AppState& state, QMdiArea* area, QWidget* parent);

// Opening a hit in a new article window of `area`: the article window's
// `MTextModul.OpenArticle`, the hand-over of the term and the hit ids to the
// active article window, and the two steps below.
HitOpener ArticleWindowHitOpener(core::AppState& state, QMdiArea* area);

// The steps of opening a hit that belong to the article window's hit list.
// `NewMatchList.FillNewMatchList`: fills the hit-list pane of the active
// article window from `NewMatchStore` and empties the store.
void FillNewMatchListOfActiveWindow(core::AppState& state, QMdiArea* area);
// `MSearch.SelectHitInActiveWindow`: selects the first occurrence of a
// search word in the active article window.
void SelectHitInActiveWindow(core::AppState& state, QMdiArea* area);

}  // namespace search
