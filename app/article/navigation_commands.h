#pragma once

#include <QString>

class QWidget;

namespace core {
struct AppState;
}
namespace shell {
class StartupSequence;
}

// The entry points through which the main window, its command dispatch and
// the article window reach the navigation aids: the Bible book names, the
// Bible-program bridge and its dialogs.
namespace article {

// Provides the start-up step "BibAccessModule.LoadBibInfo": the Bible book
// names are read anew. Every run of the start-up scans the modules anew, so
// the navigation history, whose refs name module rows of the previous scan,
// is emptied in the same step.
void provideStartupSteps(shell::StartupSequence& startup, core::AppState& state);

// The Bible branch of following a link in an article window: `reference` is
// the link's text, trimmed and cut to the clicked line.
void FollowBibleLink(core::AppState& state, QWidget* owner, const QString& reference);

// The Bible dialogs of the tools "Bible", "MenuExtrasBible" and "TCBible",
// modal: BibelSt (a typed reference, kinds 1 and 4) and BibVostikon (book,
// chapter and verse for the concordance program, kind 2).
void ShowBibelSt(core::AppState& state, QWidget* owner);
void ShowBibVostikon(core::AppState& state, QWidget* owner);

}  // namespace article
