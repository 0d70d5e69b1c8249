#include "search/search_startup.h"

#include "article/match_list.h"
#include "search/module2.h"
#include "core/app_state.h"
#include "core/main_window_access.h"
#include "core/startup_sequence.h"

namespace search {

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
  article::InstallSearchHooks(window.state(), window.mdiArea());
}

}  // namespace search
