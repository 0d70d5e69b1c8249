#pragma once

namespace core {
class MainWindowAccess;
}

namespace search {

// What the search and index part gives the main window: the start-up steps
// "Module2.ScanKglIssues" and "Module2.ScanTisIssues", and the article
// window's hooks for highlighting, the hit table and the hit-list pane.
void ProvideSearchAndIndexes(core::MainWindowAccess& window);

}  // namespace search
