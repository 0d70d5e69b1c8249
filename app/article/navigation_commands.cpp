#include "article/navigation_commands.h"

#include "article/bib_vostikon.h"
#include "article/bibel_st.h"
#include "article/bible_bridge.h"
#include "article/d_go_to.h"
#include "article/d_history.h"
#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/app_state.h"
#include "core/command_targets.h"
#include "core/main_window_access.h"
#include "core/startup_sequence.h"

#include <QMdiArea>

namespace article {

void installNavigation(core::MainWindowAccess& window) {
  core::AppState& state = window.state();
  provideStartupSteps(window.startup(), state);
  installArticleHooks(state, window.mainWidget());
  core::CommandTargets& targets = window.commandTargets();
  QMdiArea* area = window.mdiArea();
  targets.ShowHistory = [&state, area] { ShowHistoryDialog(state, area); };
  targets.ShowGoTo = [&state, area] { ShowGoToDialog(state, area); };
  QWidget* owner = window.mainWidget();
  targets.ShowBibelSt = [&state, owner] { ShowBibelSt(state, owner); };
  targets.ShowBibVostikon = [&state, owner] { ShowBibVostikon(state, owner); };
}

void installArticleHooks(core::AppState& state, QWidget* owner) {
  state.ArticleHooks.AddHistoryEntry = [&state](const QString& caption, const QString& ref) {
    state.History.AddEntry(caption, ref);
  };
  state.ArticleHooks.OpenBibleReference = [&state, owner](const QString& reference) {
    FollowBibleLink(state, owner, reference);
  };
}

void provideStartupSteps(core::StartupSequence& startup, core::AppState& state) {
  startup.provide(QStringLiteral("BibAccessModule.LoadBibInfo"), [&state] {
    state.History.Clear();
    state.BibAccess.LoadBibInfo(state.ContentPath);
    return core::Outcome::success();
  });
}

void FollowBibleLink(core::AppState& state, QWidget* owner, const QString& reference) {
  BibleBridge bridge(state, owner);
  bridge.FollowLink(reference);
}

void ShowBibelSt(core::AppState& state, QWidget* owner) {
  BibleBridge bridge(state, owner);
  BibelSt dialog(bridge, state.ProgramOptions.itype, owner);
  dialog.exec();
}

void ShowBibVostikon(core::AppState& state, QWidget* owner) {
  BibleBridge bridge(state, owner);
  BibVostikon dialog(bridge, owner);
  dialog.exec();
}

void ShowHistoryDialog(core::AppState& state, QMdiArea* area) {
  DHistory dialog(
      state.History,
      [&state, area](int articleNo, int row) {
        MTextModul::OpenArticle(state, area, articleNo, row);
      },
      area ? area->window() : nullptr);
  dialog.exec();
}

void ShowGoToDialog(core::AppState& state, QMdiArea* area) {
  DGoTo dialog(
      state,
      [area]() -> std::optional<GoToTarget> {
        TextWindow* window = activeTextWindow(area);
        if (!window) return std::nullopt;
        return GoToTarget{&window->textfeld(), &window->State.lastSelPosition};
      },
      area ? area->window() : nullptr);
  dialog.exec();
}

}  // namespace article
