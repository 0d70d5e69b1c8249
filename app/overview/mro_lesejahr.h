#pragma once

#include "core/mro_functions.h"

#include <QString>
#include <QStringList>

namespace core {
struct AppState;
}

// Reading years of the Morovelle issues ("Lesejahr A", "B", "C" or all
// three) and the eight group captions of the author register: four reading
// years and the four editions of the CD series.
namespace overview::MROLesejahr {

inline constexpr int kCaptionCount = 8;

// The caption of index 0 to 7; the empty text for any other index.
QString IndexToLesejahr(int index);
// The index of a caption (exact, case-sensitive); 0 for any other text.
int LesejahrToIndex(const QString& caption);
// True when the text is one of the eight captions.
bool IsLesejahrCaption(const QString& caption);

// The reading year of the title in the lines of a module's "ljinfo.cbs":
// pairs "|T" title, "|K" code; the last pair for the title decides. "1",
// "2", "3", "123" become their captions, any other code stays as it is;
// the empty text when no pair names the title.
QString LesejahrIn(const QStringList& ljinfoLines, const QString& title);
// The same over "ljinfo.cbs" of the module in `row`; the empty text when
// the row is not in use or the module has no such file.
QString GetLesejahr(const core::AppState& state, const QString& title, int row);
// The lines of the module folder's "ljinfo.cbs" (found in any case); empty
// when it has none.
QStringList ReadLjInfo(const QString& moduleFolder);

// Gives a Morovelle issue (line 1 of its table of contents begins with
// "|OMrO ") its "ljinfo.cbs", copied from "xrk/ljinfo<issue>.cbs", where the
// issue is line 1 without "|OMrO " and with "/" as "_". Other modules are
// left alone. A source that is missing is reported once per run and folder;
// false when the module has no readable table of contents.
bool InstallLjInfo(core::AppState& state, const QString& moduleFolder);

// The start's installation: every Morovelle issue of the module table that
// lacks "ljinfo.cbs" gets it from its source in "xrk", where there is one;
// an issue without a source is left as it is, without a message. The number
// of files installed.
int InstallMissingLjInfo(core::AppState& state);

// InstallLjInfo as the issue-group loader takes it.
core::MrOFunctions::LjInfoInstaller Installer(core::AppState& state);

}  // namespace overview::MROLesejahr
