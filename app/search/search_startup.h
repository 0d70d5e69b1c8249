#pragma once

class QMdiArea;

namespace core {
struct AppState;
class MainWindowAccess;
}  // namespace core

namespace search {

// What the search and index part gives the main window: the start-up steps
// "Module2.ScanKglIssues" and "Module2.ScanTisIssues", and the article
// window's hooks for highlighting, the hit table and the hit-list pane.
void ProvideSearchAndIndexes(core::MainWindowAccess& window);

// Fills the article window's hooks for the search: highlighting, the hit
// table and the double click on the hit-list pane.
void InstallSearchHooks(core::AppState& state, QMdiArea* area);

}  // namespace search
