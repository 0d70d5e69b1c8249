#pragma once

#include <array>

namespace annotations {

// The moments at which a note window switches the main window's tools.
enum class NoteEvent { Load, Activate, Deactivate, Close };

// What a moment does to one tool: nothing, on, off, or on unless the note
// text is empty at that moment.
enum class ToolSwitch { Untouched, On, Off, OnUnlessEmpty };

struct NoteToolRow {
  const char* tool;
  ToolSwitch load;
  ToolSwitch activate;
  ToolSwitch deactivate;
  ToolSwitch close;

  ToolSwitch at(NoteEvent event) const {
    switch (event) {
      case NoteEvent::Load: return load;
      case NoteEvent::Activate: return activate;
      case NoteEvent::Deactivate: return deactivate;
      case NoteEvent::Close: return close;
    }
    return ToolSwitch::Untouched;
  }
};

// The main tools a note window switches as it is loaded, activated,
// deactivated and closed. Printing and the export of the note follow the
// note commands: a note window prints its own text, from the menu and from
// the toolbar alike. The tools that act only on an article (a note for the
// shown article) stay off; the save, font and search commands follow their
// twins on the note's own toolbar and the copy and
// cut commands the selection, so both are off until the note is changed or
// text is selected. The commands over all windows are offered while a note
// is active, whatever window was left for it.
inline constexpr std::array<NoteToolRow, 24> kNoteMainTools = {{
    // clang-format off
    //  tool                   load                       activate                   deactivate         close
    {"MenuNote",              ToolSwitch::On,            ToolSwitch::On,            ToolSwitch::On,    ToolSwitch::On},
    {"MenuNoteNew",           ToolSwitch::Off,           ToolSwitch::Off,           ToolSwitch::Off,   ToolSwitch::Off},
    {"MenuNoteSave",          ToolSwitch::Off,           ToolSwitch::Untouched,     ToolSwitch::Off,   ToolSwitch::Off},
    {"MenuNoteExport",        ToolSwitch::On,            ToolSwitch::On,            ToolSwitch::Off,   ToolSwitch::Off},
    {"MenuMainPrint",         ToolSwitch::On,            ToolSwitch::On,            ToolSwitch::Off,   ToolSwitch::Off},
    {"Drucken",               ToolSwitch::On,            ToolSwitch::On,            ToolSwitch::Off,   ToolSwitch::Off},
    {"MenuNoteFont",          ToolSwitch::Off,           ToolSwitch::Untouched,     ToolSwitch::Off,   ToolSwitch::Off},
    {"MenuNoteSearchStart",   ToolSwitch::OnUnlessEmpty, ToolSwitch::Untouched,     ToolSwitch::Off,   ToolSwitch::Off},
    {"MenuNoteSearchAgain",   ToolSwitch::Off,           ToolSwitch::Untouched,     ToolSwitch::Off,   ToolSwitch::Off},
    {"note",                  ToolSwitch::Untouched,     ToolSwitch::Untouched,     ToolSwitch::Untouched, ToolSwitch::Off},
    {"MenuEdit",              ToolSwitch::On,            ToolSwitch::On,            ToolSwitch::Off,   ToolSwitch::Off},
    {"MenuEditPaste",         ToolSwitch::Off,           ToolSwitch::On,            ToolSwitch::Off,   ToolSwitch::Off},
    {"MenuEditDelete",        ToolSwitch::Off,           ToolSwitch::On,            ToolSwitch::Off,   ToolSwitch::Off},
    {"MenuEDitCut",           ToolSwitch::Off,           ToolSwitch::Off,           ToolSwitch::Off,   ToolSwitch::Off},
    {"MenuEditCopy",          ToolSwitch::Untouched,     ToolSwitch::Off,           ToolSwitch::Untouched, ToolSwitch::Untouched},
    {"Kopieren",              ToolSwitch::Untouched,     ToolSwitch::Off,           ToolSwitch::Untouched, ToolSwitch::Untouched},
    {"TCCopy",                ToolSwitch::Untouched,     ToolSwitch::Off,           ToolSwitch::Off,   ToolSwitch::Untouched},
    {"TNCopy",                ToolSwitch::Untouched,     ToolSwitch::Off,           ToolSwitch::Untouched, ToolSwitch::Untouched},
    {"TNCut",                 ToolSwitch::Off,           ToolSwitch::Off,           ToolSwitch::Off,   ToolSwitch::Off},
    {"F1",                    ToolSwitch::On,            ToolSwitch::On,            ToolSwitch::Off,   ToolSwitch::Off},
    {"F2",                    ToolSwitch::On,            ToolSwitch::On,            ToolSwitch::Off,   ToolSwitch::Off},
    {"F3",                    ToolSwitch::On,            ToolSwitch::On,            ToolSwitch::Off,   ToolSwitch::Off},
    {"MenuWindMiniAll",       ToolSwitch::On,            ToolSwitch::On,            ToolSwitch::Untouched, ToolSwitch::Untouched},
    {"MenuWindowCloseAll",    ToolSwitch::On,            ToolSwitch::On,            ToolSwitch::Untouched, ToolSwitch::Untouched},
    // clang-format on
}};

}  // namespace annotations
