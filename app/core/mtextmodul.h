#pragma once

#include "core/outcome.h"

#include <QString>

namespace core {
struct AppState;
}

namespace core::MTextModul {

// The first start-up step: sets ContentPath, ProgramPath, the help file,
// SmmbPackagePath, prepares the user folder (Application::InitUserFolder),
// hands it to the text library, sets NotesPath, clears ImportRunning and
// ExitWithoutAsking, makes sure the notes index exists, resets the book
// list and probes the printer. Fails only when the text library cannot take
// the user folder; the later steps then do not run.
Outcome InitApplicationPaths(AppState& state);

// Reads the eight lines of "pdata.cbs" into ProgramOptions, switches the
// Bible and word-processor tools, and has the text library read the display
// settings. The library reads them even when the options file is missing or
// short, so articles never render without styles; the missing or short file
// is still reported.
Outcome LoadProgramOptions(AppState& state);

// Applies one line "key=value" of "pdata.cbs"; the result carries no meaning.
int ParseOptionLine(AppState& state, const QString& line);

// What the program-options dialog `POptions` holds when its values are taken.
struct POptionsValues {
  int Prog = 0;         // the chosen Bible program option 1..4; 0 when none is chosen
  QString bpfad;        // path of the Bible program
  bool tprog0 = false;  // the word-processor option "Deaktiviert" is chosen
  QString tpfad;        // path of the word processor
  bool pexit = false;   // "Beim Beenden des Programmes nachfragen"
  QString LenF;         // line length in percent
};

// Copies the dialog's values into ProgramOptions.
void TakeOptionsFromDialog(AppState& state, const POptionsValues& dialog);

// Writes ProgramOptions to "pdata.cbs" (eight lines). A failed write keeps
// the old file and is reported.
Outcome SaveProgramOptions(const AppState& state);

}  // namespace core::MTextModul
