#include "shell/tool_catalog.h"

#include "core/application.h"

#include <gtest/gtest.h>

#include <QSet>

#include <vector>

namespace {

using shell::BandKind;
using shell::ToolKind;

QString u(const char* text) { return QString::fromUtf8(text); }

// One placement as the menus, the icon toolbar and the context menus show
// it: name (empty for a separator), caption or, on the icon toolbar, tooltip.
struct Row {
  const char* name;
  const char* text;
  bool icon;
  bool check;
};
constexpr Row kSep{"", "", false, false};

struct GoldenBand {
  const char* name;
  const char* caption;
  BandKind kind;
  std::vector<Row> rows;
};

// Written out from the vocabulary the rest of the program relies on, not from
// the catalogue's source, so a changed caption, order or flag shows up here.
const std::vector<GoldenBand>& golden() {
  static const std::vector<GoldenBand> bands = {
      {"Menu Bar",
       "ZH 3",
       BandKind::MenuBar,
       {{"MenuMain", "&Datei", false, false},
        {"MenuEdit", "&Bearbeiten", false, false},
        {"MenuNav", "B&lättern", false, false},
        {"MenuSearch", "&Suchen", false, false},
        {"MenuOverview", "Ü&bersicht", false, false},
        {"MenuNote", "&Notizen", false, false},
        {"MenuWindow", "&Fenster", false, false},
        {"MenuExtras", "&Extras", false, false},
        {"HELP", "&Hilfe", false, false}}},
      {"MenuMain",
       "&Datei",
       BandKind::DropDown,
       {{"MenuMainExport", "Text/Bild exportieren", true, false},
        kSep,
        {"MenuMainPrint", "Text/Bild drucken", true, false},
        kSep,
        {"MenuMainExit", "Beenden", false, false}}},
      {"MenuEdit",
       "&Bearbeiten",
       BandKind::DropDown,
       {{"MenuEDitCut", "Ausschneiden", true, false},
        {"MenuEditCopy", "Kopieren", true, false},
        {"MenuEditPaste", "Einfügen", true, false},
        {"MenuEditDelete", "Löschen", true, false},
        kSep,
        {"MenuEditSelectAll", "Alles markieren", false, false}}},
      {"MenuNav",
       "B&lättern",
       BandKind::DropDown,
       {{"MenuNavNext", "Nächster Artikel", true, false},
        {"MenuNavPre", "Vorheriger Artikel", true, false},
        {"MenuNavDown", "Zum nächsten Absatz springen", true, false},
        {"MenuNavUp", "Zum vorherigen Absatz springen", true, false},
        {"MenuNavGoTo", "Gehe zu ...", false, false},
        {"MenuNavGoBack", "Zurück zu letzter Position", false, false},
        kSep,
        {"MenuNavHistory", "History", true, false},
        kSep,
        {"MenuNavCBookmark", "Lesezeichen anlegen ...", true, false},
        {"MenuNavMBookmark", "Lesezeichen verwalten ...", true, false},
        kSep,
        {"MenuNavTMarker", "Textmarker anlegen", true, true},
        {"MenuNavMMarker", "Textmarker verwalten ...", true, false}}},
      {"MenuSearch",
       "&Suchen",
       BandKind::DropDown,
       {{"MenuSearchWord", "Wort suchen", true, false},
        {"MenuSearchWordAgain", "Nächste Fundstelle", true, false},
        {"MenuSerachAgainBack", "Vorherige Fundstelle", true, false},
        kSep,
        {"MenuSearchNewItemList", "Trefferliste einblenden", false, true}}},
      {"MenuOverview",
       "Ü&bersicht",
       BandKind::DropDown,
       {{"MenuOverviewBuch1", "Übersicht öffnen", true, false},
        kSep,
        {"MenuOverviewAuthor", "Register (Autoren/Artikel)", true, false},
        {"OV_TS", "Bibelstellenverzeichnis (Der Tisander)", false, false},
        {"OverviewBIB", "Bibelstellenverzeichnis (Kalvoriten)", false, false},
        {"OverviewSW", "Stichwortverzeichnis (Kalvoriten)", false, false},
        kSep,
        {"MenuOverviewIndex", "Aktuelles Inhaltsverzeichnis", false, false},
        kSep,
        {"MenuOverviewShortCuts", "Verwendete Abkürzungen", false, false},
        kSep,
        {"MenuOverviewMitarbeiter", "Mitarbeiterverzeichnis", false, false},
        {"MenuOverviewTextnachweis", "Textnachweis", false, false},
        {"MenuOverviewBildnachweis", "Bildnachweis", false, false},
        {"MenuOverviewBibel", "Verwendete Bibelstellen", false, false}}},
      {"MenuNote",
       "&Notizen",
       BandKind::DropDown,
       {{"MenuNoteNew", "Neu/Bearbeiten ...", true, false},
        {"MenuNoteSave", "Speichern", true, false},
        {"MenuNoteExport", "Exportieren ...", false, false},
        {"MenuNoteFont", "Schriftart ...", true, false},
        {"MenuNotesLoad", "Liste der verfügbaren Notizen ...", true, false},
        kSep,
        {"MenuNoteSearchStart", "Notiz durchsuchen", true, false},
        {"MenuNoteSearchAgain", "Weitersuchen", true, false}}},
      {"MenuWindow",
       "&Fenster",
       BandKind::DropDown,
       {{"MenuWindowNeb", "Nebeneinander", true, false},
        {"MenuWindowUber", "Übereinander", true, false},
        {"MenuWindowUberl", "Überlappend", true, false},
        kSep,
        {"MenuWindowMini", "Aktuelles Fenster minimieren", false, false},
        {"MenuWindMiniAll", "Alle Fenster minimieren", false, false},
        {"MenuWindowClose", "Aktuelles Fenster schließen", false, false},
        {"MenuWindowCloseAll", "Alle Fenster schließen", false, false},
        {"MenuWindowList", "", false, false}}},
      {"MenuExtras",
       "&Extras",
       BandKind::DropDown,
       {{"MenuExtrasBible", "Bibelstelle aufschlagen", true, false},
        {"MenuExtrasText", "Textverarbeitung starten", true, false},
        kSep,
        {"MenuExtrasOptionsDisplay", "Bildschirmdarstellung", false, false},
        {"MenuExtrasOptionsProg", "Programmeinstellung", false, false},
        kSep,
        {"Backup", "Anwenderdaten exportieren/importieren...", false, false},
        {"Control", "Modul-/Ausgabenverwaltung", false, false}}},
      {"HELP",
       "&Hilfe",
       BandKind::DropDown,
       {{"MenuHelpHelp", "Hilfe ...", true, false},
        {"MenuHelpHB", "Handbuch ...", false, false},
        kSep,
        {"MenuHelpOrder", "Bestellinformationen", false, false},
        {"MenuHelpInet", "'Corvana' im Internet...", true, false},
        kSep,
        {"MenuHelpProgInfo", "Über das Programm...", false, false}}},
      {"Band11",
       "Band11",
       BandKind::IconBar,
       {{"Öffnen", "Buchübersicht öffnen", true, false},
        kSep,
        {"Speichern", "Aktive/n Text/Abb. exportieren", true, false},
        {"Drucken", "Aktive/n Text/Abb. drucken", true, false},
        kSep,
        {"Kopieren", "Kopieren", true, false},
        kSep,
        {"Suchen", "Suche starten", true, false},
        {"Find3", "Zur vorherigen Fundstelle wechseln", true, false},
        {"Find2", "Zur nächsten Fundstelle wechseln", true, false},
        kSep,
        {"Zurück", "Zum vorherigen Artikel", true, false},
        {"Weiter", "Zum nächsten Artikel", true, false},
        {"History", "History aufschlagen", true, false},
        kSep,
        {"BookmarkIcon", "Lesezeichen anlegen", true, false},
        {"BookmarkMgrIcon", "Lesezeichen verwalten", true, false},
        kSep,
        {"TMarkerCreate", "Text hervorheben", true, true},
        {"TMarkerM", "Textmarker verwalten", true, false},
        kSep,
        {"note", "Notiz zum aktuellen Text erstellen", true, false},
        {"NoteList", "Liste der bestehenden Notizen öffnen", true, false},
        kSep,
        {"Bible", "Bibelstelle aufschlagen", true, false},
        {"Text", "Textverarbeitung starten", true, false},
        kSep,
        {"F1", "Fenster nebeneinander anordnen", true, false},
        {"F2", "Fenster übereinander anordnen", true, false},
        {"F3", "Fenster überlappend anordnen", true, false},
        kSep,
        {"Hilfe", "Hilfe", true, false}}},
      {"TxtPopUp",
       "TxtPopUp",
       BandKind::PopUp,
       {{"TCSearch", "Suche starten", true, false},
        {"TCNote", "Notiz erstellen", true, false},
        kSep,
        {"TCTextprog", "Textverarbeitung starten", true, false},
        {"TCBible", "Bibelstelle aufschlagen", true, false},
        kSep,
        {"MenuNavGoTo", "Gehe zu ...", false, false},
        {"MenuNavGoBack", "Zurück zu letzter Position", false, false},
        kSep,
        {"TCCopy", "Kopieren", true, false},
        {"TCSelectAll", "Alles markieren", false, false},
        {"TCPrint", "Text drucken", true, false},
        {"TCExport", "Text exportieren", true, false},
        kSep,
        {"TCopenContent", "Inhaltsverzeichnis aufschlagen", true, false}}},
      {"NotePopUp",
       "Band13",
       BandKind::PopUp,
       {{"TNCopy", "Kopieren", true, false},
        {"TNCut", "Ausschneiden", true, false},
        {"TNPaste", "Einfügen", true, false},
        {"TNDel", "Löschen", true, false},
        kSep,
        {"TNSelectAll", "Alles markieren", false, false}}},
      {"GraphicPopUp",
       "Band14",
       BandKind::PopUp,
       {{"TGText", "Zur Abbildung gehörenden Text öffnen", true, false},
        kSep,
        {"TBCopy", "Abbildung kopieren", true, false},
        {"TBPrint", "Abbildung drucken", true, false},
        {"TBExport", "Abbildung exportieren", true, false},
        kSep,
        {"TBText", "Textverarbeitung starten", true, false}}},
  };
  return bands;
}

// Every name the command dispatcher compares a click with, in its order.
const char* const kRoutedNames[] = {
    "Backup",
    "Control",
    "MenuEditCopy",
    "MenuEDitCut",
    "MenuEditDelete",
    "MenuEditPaste",
    "MenuEditSelectAll",
    "MenuExtrasBible",
    "MenuExtrasOptionsDisplay",
    "MenuExtrasOptionsProg",
    "MenuExtrasText",
    "MenuHelpHelp",
    "MenuHelpInet",
    "MenuHelpOrder",
    "MenuHelpProgInfo",
    "MenuMainExit",
    "MenuMainExport",
    "MenuMainPrint",
    "MenuNavHistory",
    "MenuNavGoTo",
    "MenuNavGoBack",
    "MenuNavNext",
    "MenuNavPre",
    "MenuNavTMarker",
    "MenuNavMMarker",
    "MenuNavCBookmark",
    "MenuNavMBookmark",
    "MenuNavUp",
    "MenuNavDown",
    "MenuNoteExport",
    "MenuNoteFont",
    "MenuNoteNew",
    "MenuNoteSave",
    "MenuNoteSearchAgain",
    "MenuNoteSearchStart",
    "MenuNotesLoad",
    "MenuOverviewBibel",
    "MenuOverviewBildnachweis",
    "OverviewBIB",
    "OV_TS",
    "OverviewSW",
    "MenuOverviewAuthor",
    "MenuOverviewBuch1",
    "MenuOverviewIndex",
    "MenuOverviewMitarbeiter",
    "MenuOverviewShortCuts",
    "MenuOverviewTextnachweis",
    "MenuSearchWord",
    "MenuSearchWordAgain",
    "MenuSerachAgainBack",
    "MenuSearchNewItemList",
    "MenuWindowCloseAll",
    "MenuWindMiniAll",
    "MenuWindowClose",
    "MenuWindowMini",
    "MenuWindowNeb",
    "MenuWindowUber",
    "MenuWindowUberl",
    "Öffnen",
    "Speichern",
    "Drucken",
    "Kopieren",
    "Suchen",
    "Find2",
    "Find3",
    "Zurück",
    "Weiter",
    "History",
    "F1",
    "F2",
    "F3",
    "note",
    "NoteList",
    "Hilfe",
    "Text",
    "Bible",
    "BookmarkIcon",
    "BookmarkMgrIcon",
    "TMarkerCreate",
    "TMarkerM",
    "TCBible",
    "TCCopy",
    "TCExport",
    "TCNote",
    "TCopenContent",
    "TCPrint",
    "TCSelectAll",
    "TCSearch",
    "TCTextprog",
    "TBCopy",
    "TBPrint",
    "TBExport",
    "TGText",
    "TBText",
    "TNCopy",
    "TNCut",
    "TNDel",
    "TNPaste",
    "TNSelectAll",
    "menuVideo",
    "MenuHelpHB",
};

TEST(ToolCatalog, BandsStandInTheControlsOrderWithTheirTools) {
  const auto& bands = shell::bands();
  ASSERT_EQ(bands.size(), golden().size());
  for (size_t b = 0; b < bands.size(); ++b) {
    const GoldenBand& want = golden()[b];
    const shell::BandSpec& band = bands[b];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(band.name, u(want.name));
    EXPECT_EQ(band.caption, u(want.caption));
    EXPECT_EQ(band.kind, want.kind);
    EXPECT_EQ(shell::findBand(u(want.name)), &band);
    ASSERT_EQ(band.placements.size(), qsizetype(want.rows.size()));
    for (size_t i = 0; i < want.rows.size(); ++i) {
      const Row& row = want.rows[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(band.placements[qsizetype(i)], u(row.name));
      if (!*row.name) continue;
      const shell::ToolSpec* tool = shell::findTool(u(row.name));
      ASSERT_NE(tool, nullptr);
      if (want.kind == BandKind::IconBar) {
        EXPECT_EQ(tool->tooltip, u(row.text));
        EXPECT_TRUE(tool->caption.startsWith(QLatin1String("Tool"))) << tool->caption.toStdString();
      } else {
        EXPECT_EQ(tool->caption, u(row.text));
        EXPECT_TRUE(tool->tooltip.isEmpty());
      }
      EXPECT_EQ(tool->icon, row.icon);
      EXPECT_EQ(tool->checkTool, row.check);
      if (want.kind == BandKind::MenuBar)
        EXPECT_EQ(tool->subBand, tool->name);
      else
        EXPECT_TRUE(tool->subBand.isEmpty());
    }
  }
}

TEST(ToolCatalog, CountsNamesAndKinds) {
  const auto& tools = shell::tools();
  EXPECT_EQ(tools.size(), 111u);

  QSet<QString> names;
  QStringList checkTools;
  for (const shell::ToolSpec& t : tools) {
    EXPECT_FALSE(t.name.isEmpty());
    EXPECT_FALSE(names.contains(t.name)) << t.name.toStdString() << " twice";
    names.insert(t.name);
    EXPECT_EQ(shell::findTool(t.name), &t);
    EXPECT_NE(t.kind, ToolKind::Separator);
    if (t.checkTool) checkTools << t.name;
  }
  EXPECT_EQ(checkTools,
            (QStringList{u("MenuNavTMarker"), u("MenuSearchNewItemList"), u("TMarkerCreate")}));

  int separators = 0, placed = 0;
  QSet<QString> placedNames;
  for (const shell::BandSpec& band : shell::bands()) {
    if (band.kind == BandKind::MenuBar) continue;
    for (const QString& p : band.placements) {
      if (shell::isSeparator(p))
        ++separators;
      else
        ++placed, placedNames.insert(p);
    }
  }
  EXPECT_EQ(separators, 34);
  EXPECT_EQ(placed, 103);
  EXPECT_EQ(placedNames.size(), 101);  // "Gehe zu ..." and "Zurück zu ..." stand twice

  const shell::ToolSpec* video = shell::findTool(u("menuVideo"));
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->caption, u("Anleitungsfilme ..."));
  EXPECT_FALSE(placedNames.contains(video->name));
  EXPECT_EQ(shell::findTool(u("MenuWindowList"))->kind, ToolKind::WindowList);

  EXPECT_EQ(shell::findTool(u("MenuEditCopy"))->category, u("Menu"));
  EXPECT_EQ(shell::findTool(u("TCCopy"))->category, u("POP_TXT"));
  EXPECT_EQ(shell::findTool(u("TNCopy"))->category, u("POP_Note"));
  EXPECT_EQ(shell::findTool(u("TBCopy"))->category, u("POP_Graphic"));
  EXPECT_EQ(shell::findTool(u("Kopieren"))->category, QString());
}

TEST(ToolCatalog, NamesAreExactAsTheProgramUsesThem) {
  // The odd spellings are the real names; the tidy ones do not exist, and
  // names are compared case-sensitively.
  for (const char* name :
       {"MenuEDitCut", "MenuSerachAgainBack", "MenuWindMiniAll", "OV_TS", "note", "menuVideo"})
    EXPECT_NE(shell::findTool(u(name)), nullptr) << name;
  for (const char* name : {"MenuEditCut", "MenuSearchAgainBack", "MenuWindowMiniAll", "OV_Ts",
                           "Note", "MenuVideo", "miSeparator", "Oeffnen", ""})
    EXPECT_EQ(shell::findTool(u(name)), nullptr) << name;
  EXPECT_EQ(shell::findBand(u("SysMDI")), nullptr);

  EXPECT_EQ(u(shell::tool::Oeffnen), u("Öffnen"));
  EXPECT_EQ(u(shell::tool::Zurueck), u("Zurück"));
  EXPECT_NE(shell::findTool(u(shell::tool::Oeffnen)), nullptr);
  EXPECT_NE(shell::findTool(u(shell::tool::Zurueck)), nullptr);
}

TEST(ToolCatalog, EveryRoutedAndStartStateNameIsATool) {
  QSet<QString> routed;
  for (const char* name : kRoutedNames) {
    EXPECT_NE(shell::findTool(u(name)), nullptr) << name;
    routed.insert(u(name));
  }
  EXPECT_EQ(routed.size(), 101);
  // The start state names one tool to enable and 38 to disable.
  EXPECT_EQ(std::size(core::Application::kResetMenusEnabled), 1u);
  EXPECT_EQ(std::size(core::Application::kResetMenusDisabled), 38u);
  QSet<QString> startState;
  for (const char* name : core::Application::kResetMenusEnabled) startState.insert(u(name));
  for (const char* name : core::Application::kResetMenusDisabled) startState.insert(u(name));
  EXPECT_EQ(startState.size(), 39);
  for (const QString& name : startState)
    EXPECT_NE(shell::findTool(name), nullptr) << name.toStdString();

  // Every placed tool is a command, but the window list, which the toolbar
  // fills and serves itself; "menuVideo" is routed though placed nowhere.
  QSet<QString> commands;
  for (const shell::BandSpec& band : shell::bands())
    if (band.kind != BandKind::MenuBar)
      for (const QString& p : band.placements)
        if (!shell::isSeparator(p) && p != u("MenuWindowList")) commands.insert(p);
  commands.insert(u("menuVideo"));
  EXPECT_EQ(commands, routed);
}

TEST(ToolCatalog, ShortcutsOnlyOnMenuToolsAndNeverTwice) {
  QSet<QString> menuTools;
  for (const shell::BandSpec& band : shell::bands())
    if (band.kind == BandKind::DropDown)
      for (const QString& p : band.placements) menuTools.insert(p);

  QHash<QKeySequence, QString> owners;
  for (const shell::ToolSpec& t : shell::tools()) {
    if (t.shortcut.isEmpty()) continue;
    EXPECT_TRUE(menuTools.contains(t.name)) << t.name.toStdString();
    EXPECT_FALSE(owners.contains(t.shortcut))
        << t.shortcut.toString().toStdString() << " on " << owners.value(t.shortcut).toStdString()
        << " and " << t.name.toStdString();
    owners.insert(t.shortcut, t.name);
  }
  EXPECT_EQ(owners.value(QKeySequence(Qt::CTRL | Qt::Key_P)), u("MenuMainPrint"));
  EXPECT_EQ(owners.value(QKeySequence(Qt::CTRL | Qt::Key_C)), u("MenuEditCopy"));
  EXPECT_EQ(owners.value(QKeySequence(Qt::Key_F1)), u("MenuHelpHelp"));
  EXPECT_EQ(owners.value(QKeySequence(Qt::ALT | Qt::Key_Left)), u("MenuNavPre"));
}

}  // namespace
