#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <vector>

namespace shell {

// The tool vocabulary of the main window: every command of the program is a
// tool with a fixed name, placed in the menu bar's drop-down menus, the icon
// toolbar or the context menus of the child windows. The program addresses
// tools only by these names (compared exactly, case-sensitive); the bands and
// tools never change while the program runs, only the tools' enabled and
// checked states do. Pure data, no widgets: the toolbar builds its widgets
// from it and tests read it directly.

enum class ToolKind { Button, Separator, WindowList };
enum class BandKind { MenuBar, DropDown, IconBar, PopUp };

struct ToolSpec {
  QString name;
  // Menu text, "&" before the access key. Icon-toolbar tools carry a
  // placeholder ("Tool" and a number): they show only their icon.
  QString caption;
  // Shown when the pointer rests on an icon-toolbar button; empty elsewhere.
  QString tooltip;
  // A grouping label without effect on behaviour.
  QString category;
  // For a menu-bar entry: the drop-down band that opens under it.
  QString subBand;
  ToolKind kind = ToolKind::Button;
  bool icon = false;
  // Carries a check mark that the program sets (the user's click does not).
  bool checkTool = false;
  QKeySequence shortcut;
};

struct BandSpec {
  QString name;
  QString caption;
  BandKind kind = BandKind::DropDown;
  // Tool names in display order; an empty entry is a separator.
  QStringList placements;
};

// A placement that is a separator rather than a tool.
inline bool isSeparator(const QString& placement) { return placement.isEmpty(); }

// Every named tool once: the menu-bar entries, then the tools of the bands in
// band order (a tool placed twice is listed at its first place), then
// "menuVideo", which stands in no band.
const std::vector<ToolSpec>& tools();
// The 14 bands in the control's order.
const std::vector<BandSpec>& bands();
// nullptr when there is no tool or band of that name.
const ToolSpec* findTool(const QString& name);
const BandSpec* findBand(const QString& name);

// Band names.
namespace band {
inline constexpr char MenuBar[] = "Menu Bar";
inline constexpr char MenuMain[] = "MenuMain";
inline constexpr char MenuEdit[] = "MenuEdit";
inline constexpr char MenuNav[] = "MenuNav";
inline constexpr char MenuSearch[] = "MenuSearch";
inline constexpr char MenuOverview[] = "MenuOverview";
inline constexpr char MenuNote[] = "MenuNote";
inline constexpr char MenuWindow[] = "MenuWindow";
inline constexpr char MenuExtras[] = "MenuExtras";
inline constexpr char HELP[] = "HELP";
inline constexpr char Band11[] = "Band11";
inline constexpr char TxtPopUp[] = "TxtPopUp";
inline constexpr char NotePopUp[] = "NotePopUp";
inline constexpr char GraphicPopUp[] = "GraphicPopUp";
}  // namespace band

// Tool names, for the code that enables, checks or dispatches them. The odd
// spellings are the tools' real names.
namespace tool {
// Menu bar
inline constexpr char MenuMain[] = "MenuMain";
inline constexpr char MenuEdit[] = "MenuEdit";
inline constexpr char MenuNav[] = "MenuNav";
inline constexpr char MenuSearch[] = "MenuSearch";
inline constexpr char MenuOverview[] = "MenuOverview";
inline constexpr char MenuNote[] = "MenuNote";
inline constexpr char MenuWindow[] = "MenuWindow";
inline constexpr char MenuExtras[] = "MenuExtras";
inline constexpr char HELP[] = "HELP";
// "&Datei"
inline constexpr char MenuMainExport[] = "MenuMainExport";
inline constexpr char MenuMainPrint[] = "MenuMainPrint";
inline constexpr char MenuMainExit[] = "MenuMainExit";
// "&Bearbeiten"
inline constexpr char MenuEDitCut[] = "MenuEDitCut";
inline constexpr char MenuEditCopy[] = "MenuEditCopy";
inline constexpr char MenuEditPaste[] = "MenuEditPaste";
inline constexpr char MenuEditDelete[] = "MenuEditDelete";
inline constexpr char MenuEditSelectAll[] = "MenuEditSelectAll";
// "B&lättern"
inline constexpr char MenuNavNext[] = "MenuNavNext";
inline constexpr char MenuNavPre[] = "MenuNavPre";
inline constexpr char MenuNavDown[] = "MenuNavDown";
inline constexpr char MenuNavUp[] = "MenuNavUp";
inline constexpr char MenuNavGoTo[] = "MenuNavGoTo";
inline constexpr char MenuNavGoBack[] = "MenuNavGoBack";
inline constexpr char MenuNavHistory[] = "MenuNavHistory";
inline constexpr char MenuNavCBookmark[] = "MenuNavCBookmark";
inline constexpr char MenuNavMBookmark[] = "MenuNavMBookmark";
inline constexpr char MenuNavTMarker[] = "MenuNavTMarker";
inline constexpr char MenuNavMMarker[] = "MenuNavMMarker";
// "&Suchen"
inline constexpr char MenuSearchWord[] = "MenuSearchWord";
inline constexpr char MenuSearchWordAgain[] = "MenuSearchWordAgain";
inline constexpr char MenuSerachAgainBack[] = "MenuSerachAgainBack";
inline constexpr char MenuSearchNewItemList[] = "MenuSearchNewItemList";
// "Ü&bersicht"
inline constexpr char MenuOverviewBuch1[] = "MenuOverviewBuch1";
inline constexpr char MenuOverviewAuthor[] = "MenuOverviewAuthor";
inline constexpr char OV_TS[] = "OV_TS";
inline constexpr char OverviewBIB[] = "OverviewBIB";
inline constexpr char OverviewSW[] = "OverviewSW";
inline constexpr char MenuOverviewIndex[] = "MenuOverviewIndex";
inline constexpr char MenuOverviewShortCuts[] = "MenuOverviewShortCuts";
inline constexpr char MenuOverviewMitarbeiter[] = "MenuOverviewMitarbeiter";
inline constexpr char MenuOverviewTextnachweis[] = "MenuOverviewTextnachweis";
inline constexpr char MenuOverviewBildnachweis[] = "MenuOverviewBildnachweis";
inline constexpr char MenuOverviewBibel[] = "MenuOverviewBibel";
// "&Notizen"
inline constexpr char MenuNoteNew[] = "MenuNoteNew";
inline constexpr char MenuNoteSave[] = "MenuNoteSave";
inline constexpr char MenuNoteExport[] = "MenuNoteExport";
inline constexpr char MenuNoteFont[] = "MenuNoteFont";
inline constexpr char MenuNotesLoad[] = "MenuNotesLoad";
inline constexpr char MenuNoteSearchStart[] = "MenuNoteSearchStart";
inline constexpr char MenuNoteSearchAgain[] = "MenuNoteSearchAgain";
// "&Fenster"
inline constexpr char MenuWindowNeb[] = "MenuWindowNeb";
inline constexpr char MenuWindowUber[] = "MenuWindowUber";
inline constexpr char MenuWindowUberl[] = "MenuWindowUberl";
inline constexpr char MenuWindowMini[] = "MenuWindowMini";
inline constexpr char MenuWindMiniAll[] = "MenuWindMiniAll";
inline constexpr char MenuWindowClose[] = "MenuWindowClose";
inline constexpr char MenuWindowCloseAll[] = "MenuWindowCloseAll";
inline constexpr char MenuWindowList[] = "MenuWindowList";
// "&Extras"
inline constexpr char MenuExtrasBible[] = "MenuExtrasBible";
inline constexpr char MenuExtrasText[] = "MenuExtrasText";
inline constexpr char MenuExtrasOptionsDisplay[] = "MenuExtrasOptionsDisplay";
inline constexpr char MenuExtrasOptionsProg[] = "MenuExtrasOptionsProg";
inline constexpr char Backup[] = "Backup";
inline constexpr char Control[] = "Control";
// "&Hilfe"
inline constexpr char MenuHelpHelp[] = "MenuHelpHelp";
inline constexpr char MenuHelpHB[] = "MenuHelpHB";
inline constexpr char MenuHelpOrder[] = "MenuHelpOrder";
inline constexpr char MenuHelpInet[] = "MenuHelpInet";
inline constexpr char MenuHelpProgInfo[] = "MenuHelpProgInfo";
// Icon toolbar
inline constexpr char Oeffnen[] = "Öffnen";
inline constexpr char Speichern[] = "Speichern";
inline constexpr char Drucken[] = "Drucken";
inline constexpr char Kopieren[] = "Kopieren";
inline constexpr char Suchen[] = "Suchen";
inline constexpr char Find3[] = "Find3";
inline constexpr char Find2[] = "Find2";
inline constexpr char Zurueck[] = "Zurück";
inline constexpr char Weiter[] = "Weiter";
inline constexpr char History[] = "History";
inline constexpr char BookmarkIcon[] = "BookmarkIcon";
inline constexpr char BookmarkMgrIcon[] = "BookmarkMgrIcon";
inline constexpr char TMarkerCreate[] = "TMarkerCreate";
inline constexpr char TMarkerM[] = "TMarkerM";
inline constexpr char note[] = "note";
inline constexpr char NoteList[] = "NoteList";
inline constexpr char Bible[] = "Bible";
inline constexpr char Text[] = "Text";
inline constexpr char F1[] = "F1";
inline constexpr char F2[] = "F2";
inline constexpr char F3[] = "F3";
inline constexpr char Hilfe[] = "Hilfe";
// Context menu of the article window
inline constexpr char TCSearch[] = "TCSearch";
inline constexpr char TCNote[] = "TCNote";
inline constexpr char TCTextprog[] = "TCTextprog";
inline constexpr char TCBible[] = "TCBible";
inline constexpr char TCCopy[] = "TCCopy";
inline constexpr char TCSelectAll[] = "TCSelectAll";
inline constexpr char TCPrint[] = "TCPrint";
inline constexpr char TCExport[] = "TCExport";
inline constexpr char TCopenContent[] = "TCopenContent";
// Context menu of the note window
inline constexpr char TNCopy[] = "TNCopy";
inline constexpr char TNCut[] = "TNCut";
inline constexpr char TNPaste[] = "TNPaste";
inline constexpr char TNDel[] = "TNDel";
inline constexpr char TNSelectAll[] = "TNSelectAll";
// Context menu of the picture window
inline constexpr char TGText[] = "TGText";
inline constexpr char TBCopy[] = "TBCopy";
inline constexpr char TBPrint[] = "TBPrint";
inline constexpr char TBExport[] = "TBExport";
inline constexpr char TBText[] = "TBText";
// In no band: the tutorial videos
inline constexpr char menuVideo[] = "menuVideo";
}  // namespace tool

}  // namespace shell
