#include "search/search_dialog_launch.h"

#include <QMdiArea>

#include "core/app_state.h"
#include "search/search_dialog.h"

namespace search {

void FillNewMatchListOfActiveWindow(core::AppState& state, QMdiArea* /*area*/) {
  state.Search.ClearNewMatchList();
}

void SelectHitInActiveWindow(core::AppState& /*state*/, QMdiArea* /*area*/) {}

void ShowSearchDialog(core::AppState& state, QMdiArea* area, QWidget* parent) {
  HitOpener opener;
  opener.FillNewMatchList = [&state, area] { FillNewMatchListOfActiveWindow(state, area); };
  opener.SelectHitInActiveWindow = [&state, area] { SelectHitInActiveWindow(state, area); };
  SearchDialog dialog(state, ProgramFullTextLibrary(state), std::move(opener), parent);
  dialog.exec();
}

}  // namespace search
