#pragma once
// The twins of the program's commands, written from the routing of the
// tools: a menu entry and the toolbar button or the context-menu or window
// tool that give the same command. Tests compare their enabled states in a
// window state with apart(); an empty answer means they agree.

#include "platform/tool_registry.h"

#include <cstddef>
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

}  // namespace tooltwins
