#pragma once

#include <QString>

class QMdiArea;
class QWidget;

namespace core {
struct AppState;
class MainWindowAccess;
class StartupSequence;
}  // namespace core

// The entry points through which the main window, its command dispatch and
// the article window reach the navigation aids: the Bible book names, the
// Bible-program bridge and its dialogs.
namespace article {

// Joins the navigation aids to the main window: the start-up step below,
// and the article window's hooks.
void installNavigation(core::MainWindowAccess& window);

// The article window's hooks for the history (every shown article is
// recorded) and for Bible links (to the Bible-program bridge, messages over
// `owner`).
void installArticleHooks(core::AppState& state, QWidget* owner);

// Provides the start-up step "BibAccessModule.LoadBibInfo": the Bible book
// names are read anew. Every run of the start-up scans the modules anew, so
// the navigation history, whose refs name module rows of the previous scan,
// is emptied in the same step.
void provideStartupSteps(core::StartupSequence& startup, core::AppState& state);

// The Bible branch of following a link in an article window: `reference` is
// the link's text, trimmed and cut to the clicked line.
void FollowBibleLink(core::AppState& state, QWidget* owner, const QString& reference);

// The Bible dialogs of the tools "Bible", "MenuExtrasBible" and "TCBible",
// modal: BibelSt (a typed reference, kinds 1 and 4) and BibVostikon (book,
// chapter and verse for the concordance program, kind 2).
void ShowBibelSt(core::AppState& state, QWidget* owner);
void ShowBibVostikon(core::AppState& state, QWidget* owner);

// "MenuNavHistory" and "History": the history dialog, modal; a double click
// reopens the article in a new article window of `area`.
void ShowHistoryDialog(core::AppState& state, QMdiArea* area);
// "MenuNavGoTo": the go-to dialog, modal, over the active article window of
// `area`.
void ShowGoToDialog(core::AppState& state, QMdiArea* area);

}  // namespace article
