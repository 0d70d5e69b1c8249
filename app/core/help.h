#pragma once

#include "core/outcome.h"

#include <QString>

namespace core {
struct AppState;
}

namespace core::HELP {

// The help viewer: the program named by the environment variable
// CORVANA_HELP_VIEWER, else the first viewer of compiled help files found on
// the PATH ("xchm", "kchmviewer"); empty text when there is none.
QString FindHelpViewer();

// Shows the program's help file ("KQ_Corvana.chm" of the program folder):
// starts `viewer` with the file as its one argument, never through a shell,
// so a program folder with blanks stays one argument; without a viewer the
// file is opened with the user's registered program. The program does not
// wait for the viewer. A failure, a help file that is not there among
// them, is reported to the calling command.
Outcome ShowHelp(AppState& state, const QString& viewer);
Outcome ShowHelp(AppState& state);

}  // namespace core::HELP
