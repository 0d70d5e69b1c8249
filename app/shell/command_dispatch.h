#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace core {
struct AppState;
struct CommandTargets;
}  // namespace core

namespace shell {


// The commands that tool names lead to. Several names share a command.
enum class Command {
  DataImExPort,
  ModuleManager,
  Copy,
  Cut,
  Delete,
  Paste,
  Selectall,
  Bible,
  DisplayOptions,
  ProgramOptions,
  WordProcessor,
  Help,
  WebPage,
  ProductInformation,
  About,
  Exit,
  Export,
  Print,
  PrintWithoutDialog,
  History,
  GoTo,
  GoBack,
  NextArticle,
  PreviousArticle,
  TextMarkerMode,
  MarkerManager,
  CreateBookmark,
  BookmarkManager,
  PreviousHeading,
  NextHeading,
  NoteExport,
  NoteFont,
  NoteOfArticle,
  SaveNote,
  NoteSearchAgain,
  NoteSearch,
  NotesList,
  BookInfo,  // argument: the page
  BibView,
  BibViewTS,
  SwView,
  AuthorRegister,
  ReopenOverview,
  ArticleContents,
  Abbreviations,
  SearchDialog,
  NextHit,  // argument: 0 from the menu, 1 from the icon toolbar (message title)
  PreviousHit,
  HitListPane,
  CloseAll,
  MinimiseAll,
  CloseActive,
  MinimiseActive,
  TileSideBySide,
  TileOneAboveOther,
  Cascade,
  Back,
  Forward,
  PictureText,
  Videos,
  HandbookNotice,
};

// One row of the routing table.
struct Route {
  const char* name;  // UTF-8
  Command command;
  int argument = 0;
};

// `MainWindow.DispatchToolClick` without the window: finds the command of a
// clicked tool by its name and carries it out. Names are compared exactly,
// case-sensitive, with the rows in their fixed order; the first equal name
// wins and a name of no row does nothing. Commands that need an article,
// note or picture window do nothing when the active child window is of
// another kind or there is none. The compound commands (hit stepping,
// heading jumps, going back, text-marker mode, the hit-list pane, saving a
// note from the menu, printing, the word processor, the tutorial videos) run
// here; everything else goes to an entry point of CommandTargets.
//
// A command that fails does not take the program down: the user is told and
// the program goes on.
class CommandDispatch {
 public:
  struct Windows {
    // The active child window of the main window, read once per click;
    // nullptr for none.
    std::function<QWidget*()> active;
    // The open child windows from the first.
    std::function<QList<QWidget*>()> open;
    // The owner of the messages.
    QWidget* owner = nullptr;
  };

  CommandDispatch(core::AppState& state, core::CommandTargets& targets, Windows windows);

  // Runs the command of the tool `name`. False when no row has that name.
  bool dispatch(const QString& name);

  // The routing table in the order of comparison.
  static const std::vector<Route>& routes();
  // The first row of that name.
  static std::optional<Route> routeOf(const QString& name);

 private:
  void run(const Route& route, const QString& name);

  core::AppState& state_;
  core::CommandTargets& targets_;
  Windows windows_;
};

}  // namespace shell
