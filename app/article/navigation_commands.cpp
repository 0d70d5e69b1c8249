#include "article/navigation_commands.h"

#include "article/bib_vostikon.h"
#include "article/bibel_st.h"
#include "article/bible_bridge.h"
#include "core/app_state.h"
#include "shell/startup_sequence.h"

namespace article {

void provideStartupSteps(shell::StartupSequence& startup, core::AppState& state) {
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

}  // namespace article
