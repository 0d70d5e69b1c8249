#pragma once
// The twins of the program's commands, written from the routing of the
// tools: a menu entry and the toolbar button or the context-menu or window
// tool that give the same command. Tests compare their enabled states in a
// window state with apart(); an empty answer means they agree.

#include "annotations/note_window.h"
#include "article/text_window.h"
#include "output/graphic_window.h"
#include "platform/tool_registry.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <cstddef>
#include <iterator>
#include <string>

namespace tooltwins {

struct Twin {
  const char* first;
  const char* second;
};

// Tools that give the same command in every window: the routing table's
// "as row N" rows, the arranging buttons and their menu entries, and the
// toolbar buttons with the menu entries of the same caption.
constexpr Twin kEverywhere[] = {
    {"MenuWindowNeb", "F1"},         {"MenuWindowUber", "F2"},
    {"MenuWindowUberl", "F3"},       {"MenuNavHistory", "History"},
    {"MenuSearchWord", "Suchen"},    {"MenuNoteNew", "note"},
    {"MenuNotesLoad", "NoteList"},   {"MenuExtrasText", "Text"},
    {"MenuExtrasBible", "Bible"},    {"MenuHelpHelp", "Hilfe"},
    {"MenuOverviewBuch1", "Öffnen"}, {"MenuNavCBookmark", "BookmarkIcon"},
    {"MenuNavMBookmark", "BookmarkMgrIcon"}, {"MenuNavTMarker", "TMarkerCreate"},
    {"MenuNavMMarker", "TMarkerM"},  {"MenuEditCopy", "Kopieren"},
    {"MenuMainExport", "Speichern"}, {"MenuMainPrint", "Drucken"},
    {"MenuSearchWordAgain", "Find2"}, {"MenuSerachAgainBack", "Find3"},
};

// The article's context menu and the menu entries it repeats.
constexpr Twin kArticleMenu[] = {
    {"TCCopy", "MenuEditCopy"},        {"TCNote", "MenuNoteNew"},
    {"TCSearch", "MenuSearchWord"},    {"TCPrint", "MenuMainPrint"},
    {"TCExport", "MenuMainExport"},    {"TCopenContent", "MenuOverviewIndex"},
    {"TCSelectAll", "MenuEditSelectAll"}, {"TCTextprog", "MenuExtrasText"},
    {"Weiter", "MenuNavNext"},         {"Zurück", "MenuNavPre"},
};

// The note's context menu and the edit menu.
constexpr Twin kNoteMenu[] = {
    {"TNCopy", "MenuEditCopy"},  {"TNCut", "MenuEDitCut"},
    {"TNPaste", "MenuEditPaste"}, {"TNDel", "MenuEditDelete"},
    {"TNSelectAll", "MenuEditSelectAll"},
};

// The picture's context menu and the main window's tools that give the same
// command on the active picture: copy, print with the printer dialog, export
// and the word processor.
constexpr Twin kPictureMenu[] = {
    {"TBCopy", "MenuEditCopy"},
    {"TBPrint", "MenuMainPrint"},
    {"TBExport", "MenuMainExport"},
    {"TBText", "MenuExtrasText"},
};

// The commands that arrange, minimise and close all child windows: offered
// while more than one child window is open, whichever of them is active.
constexpr const char* kWindowCommands[] = {"MenuWindowNeb",   "MenuWindowUber",     "MenuWindowUberl",
                                           "MenuWindMiniAll", "MenuWindowCloseAll", "F1",
                                           "F2",              "F3"};

inline std::string greyed(const platform::ToolRegistry& tools, const char* const* names,
                          std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i)
    if (!tools.isEnabled(QString::fromUtf8(names[i]))) out += std::string(names[i]) + " ";
  return out;
}

// The window commands that are greyed.
inline std::string greyedWindowCommands(const platform::ToolRegistry& tools) {
  return greyed(tools, kWindowCommands, std::size(kWindowCommands));
}

// The note window's own toolbar and the note menu.
constexpr Twin kNoteOwn[] = {
    {"Speichern", "MenuNoteSave"},
    {"font", "MenuNoteFont"},
    {"Weitersuchen", "MenuNoteSearchStart"},
    {"Suchen", "MenuNoteSearchAgain"},
};

template <std::size_t N>
std::string apart(const platform::ToolRegistry& first, const platform::ToolRegistry& second,
                  const Twin (&twins)[N]) {
  std::string out;
  for (const Twin& t : twins) {
    const bool a = first.isEnabled(QString::fromUtf8(t.first));
    const bool b = second.isEnabled(QString::fromUtf8(t.second));
    if (a != b)
      out += std::string(t.first) + (a ? " lit, " : " greyed, ") + t.second +
             (b ? " lit\n" : " greyed\n");
  }
  return out;
}

// Every twin pair that disagrees with the active child window of `area` as
// it is, and the window commands greyed while more than one child window is
// open; empty when all is well.
inline std::string disagreements(QMdiArea* area, const platform::ToolRegistry& main) {
  std::string out = apart(main, main, kEverywhere);
  QMdiSubWindow* sub = area->activeSubWindow();
  QWidget* active = sub ? sub->widget() : nullptr;
  if (qobject_cast<article::TextWindow*>(active)) {
    out += apart(main, main, kArticleMenu);
  } else if (auto* note = qobject_cast<annotations::NoteWindow*>(active)) {
    out += apart(main, main, kNoteMenu);
    out += apart(note->Toolbar1(), main, kNoteOwn);
  } else if (qobject_cast<output::GraphicWindow*>(active)) {
    out += apart(main, main, kPictureMenu);
  }
  int open = 0;
  for (QMdiSubWindow* s : area->subWindowList())
    if (!s->isHidden()) ++open;
  if (const std::string greyed = greyedWindowCommands(main); open > 1 && !greyed.empty())
    out += "greyed with " + std::to_string(open) + " windows open: " + greyed + "\n";
  return out;
}

}  // namespace tooltwins
