#pragma once

class QMdiArea;

namespace core {
struct AppState;
class TreeSink;
}

namespace core {
struct SearchState;
}

namespace search {

namespace NewMatchList {

// The nodes of the stored hits: per hit "k" and its id (blank kept) with the
// title and the stored image, under it "k" id "a" with the subtitle ("n2")
// and the author nodes "k" id "b" ("n3", one per name between "/", keyed
// with "i" and the name's number). A hit whose key is taken is skipped with
// its nodes.
void AddHitNodes(core::TreeSink& tree, const core::SearchState& s);

// Fills the hit-list pane of the active article window from NewMatchStore,
// shows it as the option "Trefferliste im Artikelfenster anzeigen" says and
// ticks "MenuSearchNewItemList" alike; the store is emptied in every case.
void FillNewMatchList(core::AppState& state, QMdiArea* area);

// The tool "MenuSearchNewItemList": shows or hides the hit-list pane of the
// active article window, with the tool's check mark.
void MenuSearchNewItemList(core::AppState& state, QMdiArea* area);

}  // namespace NewMatchList
}  // namespace search
