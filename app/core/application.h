#pragma once

#include "core/outcome.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

class QWidget;

namespace core {
struct AppState;
class DisplayOptionsControls;
}  // namespace core

namespace platform {
class ToolRegistry;
}

namespace core::Application {

// The nine default user files copied from the seed folder into a new user folder.
inline constexpr const char* kSeededUserFiles[9] = {"back.cbs",  "bdata.cbs",      "bookmark.cbs",
                                                    "pdata.cbs", "settings.cbs",   "settings.dat",
                                                    "tdata.cbs", "textmarker.cbs", "tmarker.dat"};

// The seed folder: ContentPath + "std/" when the installation marks it with
// "std/install.inf", else ContentPath.
QString SeedFolder(const AppState& state);
// Whether the program folder holds content at all: a module folder "b0" or
// one of the seed files in the seed folder.
bool ProgramFolderHasContent(const AppState& state);

// Chooses the seed folder and sets up the user folder; answers why the
// user's data is kept in the program folder (empty when it is not).
// `cause` (when given) gets why the user folder cannot be made or written,
// as a sentence of its own; empty when it can or no cause is known.
QString InitUserFolder(AppState& state, QString* cause = nullptr);

// Sets UserPath to <app data>/Tamrisoft/KQ_Corvana/user/ (creating it and
// its "anm" folder), seeds it at the first start and falls back to
// `fallbackFolder` when "pdata.cbs" still cannot be read there. Only the
// seed files the user folder lacks are copied: a user's own bookmarks,
// markers and settings are never replaced. Without an application-data
// folder nothing is created (never at the top of the file system) and the
// fallback is used. Notes are seeded into an empty "anm" folder. Every step
// goes on past its own failure. Answers why the fallback was taken, as the
// end of a sentence ("weil ..."); empty when the user folder was set up.
//
// The fallback folder gets the seed files it lacks (and an "anm" folder)
// in the same way, so the program reads the standard values there. A
// fallback without options that cannot be written is not used: UserPath is
// then the seed folder itself, whose standard values are read and where no
// change can be kept.
QString SetupUserFolder(AppState& state, const QString& fallbackFolder, const QString& seedFolder,
                        QString* cause = nullptr);

// Whether a file can be made in `folder` (Environment::folderWriteError when
// it is set).
bool CanWriteFolder(const AppState& state, const QString& folder);
// Why no file can be made in `folder`, as platform::folderFailureCause
// tells it (possibly empty); nothing when one can.
std::optional<QString> FolderWriteProblem(const AppState& state, const QString& folder);

// Puts the standard "settings.dat" and "bdata.cbs" of the seed folder into
// the user folder where the user folder has no file of that name (a file
// the user deleted). Answers the paths of the files put in place.
QStringList RestoreDisplaySettingsFiles(const AppState& state);
// The program's message for display settings files that were missing and
// now hold the standard values.
QString missingSettingsMessage(const QStringList& paths);

// A display settings file of the user folder that was damaged and is
// replaced by the standard one; the damaged file is kept beside it.
struct RepairedFile {
  QString path;    // the file that holds the standard values now
  QString keptAs;  // where the damaged file is
};
// Replaces a "settings.dat" or "bdata.cbs" of the user folder that cannot
// be read (larger than the program reads included) or holds a value the
// program cannot take: the damaged file is renamed to "<name>.beschädigt"
// ("<name>.beschädigt-2" ... when that name is taken: an earlier damaged
// file is never replaced) and the standard file of the seed folder (the
// built-in values when that one is damaged too) takes its place. Both
// happen or neither; a folder that cannot be written keeps the damaged
// file, which the loads then report. Nothing happens in the seed folder
// itself or to a missing file. Answers the files replaced.
std::vector<RepairedFile> RepairDisplaySettingsFiles(const AppState& state);
// The program's message for the replaced files: which file, that the
// standard values are used now, where the damaged copy is.
QString repairedSettingsMessage(const std::vector<RepairedFile>& files);

// "settings.dat" <-> DisplaySettings (and DisplayColours on loading). A
// missing or short file fails: the values read so far are set, the others
// and DisplayColours keep theirs. Saving writes rows 0 to 5 with leading
// blanks removed; a failed write keeps the old file.
// A value that the articles' RTF cannot take (a "}" in a font name, a
// colour that is no number) is loaded as its standard value, and the load
// fails with damagedSettingsMessage after all values are set.
Outcome LoadDisplaySettings(AppState& state);
Outcome SaveDisplaySettings(const AppState& state);
// The program's message for a damaged display settings file.
QString damagedSettingsMessage(const QString& path);
// That message when "settings.dat" of the user folder cannot be read (too
// large included) or holds a line the text library replaces by its standard
// value; nothing for a sound or missing file.
std::optional<QString> CheckDisplaySettingsFile(const AppState& state);

// "bdata.cbs" <-> TextBackColour (three lines, leading blanks removed on loading).
// A file that cannot be read, is short or holds a value that is no colour
// (0 to 255, digits) fails, and TextBackColour takes the standard colour
// whole: the seed folder's "bdata.cbs" when that one is sound, else
// standardBackColour(). The failure says so in the words of a damaged
// "settings.dat".
Outcome LoadBackgroundColour(AppState& state);
// The start's load: as LoadBackgroundColour, and a failure is told to the
// user, the same failure once per run.
Outcome LoadBackgroundColourAtStart(AppState& state);
Outcome SaveBackgroundColour(const AppState& state);

// Moves element p (0 to 10) between the tables and the dialog's controls.
// An index outside 0 to 10 fails before anything is shown or stored.
Outcome ShowDisplaySetting(AppState& state, DisplayOptionsControls& controls, int p);
Outcome TakeDisplaySetting(AppState& state, DisplayOptionsControls& controls, int p);

// The font entry ("fswiss Verdana") of the font of the dialog's preview:
// the preview's font table entry of that font, matched whole. When the font
// is not in the table the user is told ("Fehler beim Wählen der
// Schriftart") and nothing is returned.
std::optional<QString> GetPreviewFontName(AppState& state, DisplayOptionsControls& controls);

// The font entry of the font named `name` in the font table of `rtf`: the
// last control word before the name (family or character set, without its
// backslash), a blank and the name; "fcharset0 " and the name when the
// entry has no such word. Names are compared whole, after decoding the RTF
// escapes; nothing when no entry has that name.
std::optional<QString> fontEntryFromRtf(const QString& rtf, const QString& name);

// A size in half points (as in "settings.dat") as the dialog shows it, in
// points with the locale's decimal sign ("21" -> "10,5"), and back. Reading
// back accepts the locale's decimal sign and ".", so what was shown reads
// back unchanged.
QString sizeTextFromHalfPoints(const QString& halfPoints, const QLocale& locale = QLocale());
QString halfPointsFromSizeText(const QString& sizeText, const QLocale& locale = QLocale());

// The start state of the main window's tools, with no article, note or
// picture window open: the note menu stays open, everything that needs an
// open text is disabled. The Bible and word-processor tools, which the
// program options switch, and every tool not named keep their state.
inline constexpr const char* kResetMenusEnabled[] = {"MenuNote"};
inline constexpr const char* kResetMenusDisabled[] = {
    // note menu
    "MenuNoteExport", "MenuNoteFont", "MenuNoteNew", "MenuNoteSave", "MenuNoteSearchAgain",
    "MenuNoteSearchStart",
    // file and edit menus
    "MenuMainPrint", "MenuEdit", "MenuMainExport",
    // overview menu
    "MenuOverviewBildnachweis", "MenuOverviewMitarbeiter", "MenuOverviewTextnachweis",
    "MenuOverviewBibel", "MenuOverviewIndex",
    // navigation menu
    "MenuNavUp", "MenuNavDown", "MenuNavGoTo", "MenuNavGoBack", "MenuNavNext", "MenuNavPre",
    "MenuNavHistory", "MenuNavTMarker", "MenuNavCBookmark",
    // search menu
    "MenuSearchWordAgain", "MenuSearchNewItemList",
    // icon toolbar
    "History", "Drucken", "Speichern", "Kopieren", "F1", "F2", "F3", "Weiter", "Zurück", "note",
    "Find2", "Find3", "TMarkerCreate"};

// Puts the tools into their start state (see above).
void ResetMenus(platform::ToolRegistry& tools);

// After the child windows were arranged: every content window, in the order
// the windows were opened, lays itself out again and takes the focus, so the
// window opened last ends up active. A window is recognised by its class
// (namespaces aside) and its member is called by name:
//   TextWindow -> Text_Resize, NoteWindow -> Note_Resize,
//   GraphicWindow -> Graphic1_Resize, BookInfo -> Bookinfo_Resize,
//   AuthorInfo -> Author_Resize.
// Other windows (the overview, dialogs) are passed over. Answers how many
// members were called.
int ResizeAllWindows(const QList<QWidget*>& windowsInOpeningOrder);

// Called once the user has confirmed leaving the program. Nothing is saved
// here: every kind of user data is written when it changes.
void BeforeExit();

}  // namespace core::Application
