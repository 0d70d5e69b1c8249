#include "search/search_startup.h"

#include "article/match_list.h"
#include "search/module2.h"
#include "shell/main_window.h"

namespace search {

void ProvideSearchAndIndexes(shell::MainWindow& window) {
  shell::MainWindow* w = &window;
  window.startup().provide(QStringLiteral("Module2.ScanKglIssues"), [w] {
    Module2::ScanKglIssues(w->state());
    return core::Outcome::success();
  });
  window.startup().provide(QStringLiteral("Module2.ScanTisIssues"), [w] {
    Module2::ScanTisIssues(w->state());
    return core::Outcome::success();
  });
  article::InstallSearchHooks(window.state(), window.mdiArea());
}

}  // namespace search
