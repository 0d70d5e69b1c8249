#include "shell/tool_catalog.h"

#include <QHash>

#include <initializer_list>

namespace shell {

namespace {

// One placement of a band: a tool with its caption (menus) or tooltip (icon
// toolbar), or a separator (no name).
struct Placement {
  const char* name = nullptr;
  const char* text = nullptr;
  bool icon = false;
  bool checkTool = false;
};

constexpr Placement kSeparator{};

struct BandRows {
  const char* name;
  const char* caption;
  BandKind kind;
  const char* category;
  std::initializer_list<Placement> rows;
};

// The drop-down menus, the icon toolbar and the context menus, in the
// control's order. The menu bar comes first and is made from the drop-downs.
const BandRows kBands[] = {
    {band::MenuMain,
     "&Datei",
     BandKind::DropDown,
     "Menu",
     {
         {tool::MenuMainExport, "Text/Bild exportieren", true},
         kSeparator,
         {tool::MenuMainPrint, "Text/Bild drucken", true},
         kSeparator,
         {tool::MenuMainExit, "Beenden"},
     }},
    {band::MenuEdit,
     "&Bearbeiten",
     BandKind::DropDown,
     "Menu",
     {
         {tool::MenuEDitCut, "Ausschneiden", true},
         {tool::MenuEditCopy, "Kopieren", true},
         {tool::MenuEditPaste, "Einfügen", true},
         {tool::MenuEditDelete, "Löschen", true},
         kSeparator,
         {tool::MenuEditSelectAll, "Alles markieren"},
     }},
    {band::MenuNav,
     "B&lättern",
     BandKind::DropDown,
     "Menu",
     {
         {tool::MenuNavNext, "Nächster Artikel", true},
         {tool::MenuNavPre, "Vorheriger Artikel", true},
         {tool::MenuNavDown, "Zum nächsten Absatz springen", true},
         {tool::MenuNavUp, "Zum vorherigen Absatz springen", true},
         {tool::MenuNavGoTo, "Gehe zu ..."},
         {tool::MenuNavGoBack, "Zurück zu letzter Position"},
         kSeparator,
         {tool::MenuNavHistory, "History", true},
         kSeparator,
         {tool::MenuNavCBookmark, "Lesezeichen anlegen ...", true},
         {tool::MenuNavMBookmark, "Lesezeichen verwalten ...", true},
         kSeparator,
         {tool::MenuNavTMarker, "Textmarker anlegen", true, true},
         {tool::MenuNavMMarker, "Textmarker verwalten ...", true},
     }},
    {band::MenuSearch,
     "&Suchen",
     BandKind::DropDown,
     "Menu",
     {
         {tool::MenuSearchWord, "Wort suchen", true},
         {tool::MenuSearchWordAgain, "Nächste Fundstelle", true},
         {tool::MenuSerachAgainBack, "Vorherige Fundstelle", true},
         kSeparator,
         {tool::MenuSearchNewItemList, "Trefferliste einblenden", false, true},
     }},
    {band::MenuOverview,
     "Ü&bersicht",
     BandKind::DropDown,
     "Menu",
     {
         {tool::MenuOverviewBuch1, "Übersicht öffnen", true},
         kSeparator,
         {tool::MenuOverviewAuthor, "Register (Autoren/Artikel)", true},
         {tool::OV_TS, "Bibelstellenverzeichnis (Der Tisander)"},
         {tool::OverviewBIB, "Bibelstellenverzeichnis (Kalvoriten)"},
         {tool::OverviewSW, "Stichwortverzeichnis (Kalvoriten)"},
         kSeparator,
         {tool::MenuOverviewIndex, "Aktuelles Inhaltsverzeichnis"},
         kSeparator,
         {tool::MenuOverviewShortCuts, "Verwendete Abkürzungen"},
         kSeparator,
         {tool::MenuOverviewMitarbeiter, "Mitarbeiterverzeichnis"},
         {tool::MenuOverviewTextnachweis, "Textnachweis"},
         {tool::MenuOverviewBildnachweis, "Bildnachweis"},
         {tool::MenuOverviewBibel, "Verwendete Bibelstellen"},
     }},
    {band::MenuNote,
     "&Notizen",
     BandKind::DropDown,
     "Menu",
     {
         {tool::MenuNoteNew, "Neu/Bearbeiten ...", true},
         {tool::MenuNoteSave, "Speichern", true},
         {tool::MenuNoteExport, "Exportieren ..."},
         {tool::MenuNoteFont, "Schriftart ...", true},
         {tool::MenuNotesLoad, "Liste der verfügbaren Notizen ...", true},
         kSeparator,
         {tool::MenuNoteSearchStart, "Notiz durchsuchen", true},
         {tool::MenuNoteSearchAgain, "Weitersuchen", true},
     }},
    {band::MenuWindow,
     "&Fenster",
     BandKind::DropDown,
     "Menu",
     {
         {tool::MenuWindowNeb, "Nebeneinander", true},
         {tool::MenuWindowUber, "Übereinander", true},
         {tool::MenuWindowUberl, "Überlappend", true},
         kSeparator,
         {tool::MenuWindowMini, "Aktuelles Fenster minimieren"},
         {tool::MenuWindMiniAll, "Alle Fenster minimieren"},
         {tool::MenuWindowClose, "Aktuelles Fenster schließen"},
         {tool::MenuWindowCloseAll, "Alle Fenster schließen"},
         {tool::MenuWindowList, ""},  // filled with the open child windows
     }},
    {band::MenuExtras,
     "&Extras",
     BandKind::DropDown,
     "Menu",
     {
         {tool::MenuExtrasBible, "Bibelstelle aufschlagen", true},
         {tool::MenuExtrasText, "Textverarbeitung starten", true},
         kSeparator,
         {tool::MenuExtrasOptionsDisplay, "Bildschirmdarstellung"},
         {tool::MenuExtrasOptionsProg, "Programmeinstellung"},
         kSeparator,
         {tool::Backup, "Anwenderdaten exportieren/importieren..."},
         {tool::Control, "Modul-/Ausgabenverwaltung"},
     }},
    {band::HELP,
     "&Hilfe",
     BandKind::DropDown,
     "Menu",
     {
         {tool::MenuHelpHelp, "Hilfe ...", true},
         {tool::MenuHelpHB, "Handbuch ..."},
         kSeparator,
         {tool::MenuHelpOrder, "Bestellinformationen"},
         {tool::MenuHelpInet, "'Corvana' im Internet...", true},
         kSeparator,
         {tool::MenuHelpProgInfo, "Über das Programm..."},
     }},
    // Icon toolbar: the text here is the tooltip; every button shows its icon.
    {band::Band11,
     "Band11",
     BandKind::IconBar,
     "",
     {
         {tool::Oeffnen, "Buchübersicht öffnen", true},
         kSeparator,
         {tool::Speichern, "Aktive/n Text/Abb. exportieren", true},
         {tool::Drucken, "Aktive/n Text/Abb. drucken", true},
         kSeparator,
         {tool::Kopieren, "Kopieren", true},
         kSeparator,
         {tool::Suchen, "Suche starten", true},
         {tool::Find3, "Zur vorherigen Fundstelle wechseln", true},
         {tool::Find2, "Zur nächsten Fundstelle wechseln", true},
         kSeparator,
         {tool::Zurueck, "Zum vorherigen Artikel", true},
         {tool::Weiter, "Zum nächsten Artikel", true},
         {tool::History, "History aufschlagen", true},
         kSeparator,
         {tool::BookmarkIcon, "Lesezeichen anlegen", true},
         {tool::BookmarkMgrIcon, "Lesezeichen verwalten", true},
         kSeparator,
         {tool::TMarkerCreate, "Text hervorheben", true, true},
         {tool::TMarkerM, "Textmarker verwalten", true},
         kSeparator,
         {tool::note, "Notiz zum aktuellen Text erstellen", true},
         {tool::NoteList, "Liste der bestehenden Notizen öffnen", true},
         kSeparator,
         {tool::Bible, "Bibelstelle aufschlagen", true},
         {tool::Text, "Textverarbeitung starten", true},
         kSeparator,
         {tool::F1, "Fenster nebeneinander anordnen", true},
         {tool::F2, "Fenster übereinander anordnen", true},
         {tool::F3, "Fenster überlappend anordnen", true},
         kSeparator,
         {tool::Hilfe, "Hilfe", true},
     }},
    {band::TxtPopUp,
     "TxtPopUp",
     BandKind::PopUp,
     "POP_TXT",
     {
         {tool::TCSearch, "Suche starten", true},
         {tool::TCNote, "Notiz erstellen", true},
         kSeparator,
         {tool::TCTextprog, "Textverarbeitung starten", true},
         {tool::TCBible, "Bibelstelle aufschlagen", true},
         kSeparator,
         {tool::MenuNavGoTo, "Gehe zu ..."},  // the same tool as in "B&lättern"
         {tool::MenuNavGoBack, "Zurück zu letzter Position"},
         kSeparator,
         {tool::TCCopy, "Kopieren", true},
         {tool::TCSelectAll, "Alles markieren"},
         {tool::TCPrint, "Text drucken", true},
         {tool::TCExport, "Text exportieren", true},
         kSeparator,
         {tool::TCopenContent, "Inhaltsverzeichnis aufschlagen", true},
     }},
    {band::NotePopUp,
     "Band13",
     BandKind::PopUp,
     "POP_Note",
     {
         {tool::TNCopy, "Kopieren", true},
         {tool::TNCut, "Ausschneiden", true},
         {tool::TNPaste, "Einfügen", true},
         {tool::TNDel, "Löschen", true},
         kSeparator,
         {tool::TNSelectAll, "Alles markieren"},
     }},
    {band::GraphicPopUp,
     "Band14",
     BandKind::PopUp,
     "POP_Graphic",
     {
         {tool::TGText, "Zur Abbildung gehörenden Text öffnen", true},
         kSeparator,
         {tool::TBCopy, "Abbildung kopieren", true},
         {tool::TBPrint, "Abbildung drucken", true},
         {tool::TBExport, "Abbildung exportieren", true},
         kSeparator,
         {tool::TBText, "Textverarbeitung starten", true},
     }},
};

// The help menu's secondary entries and the tutorial videos form a group of
// their own.
bool inHelpGroup(const QString& name) {
  static const QStringList group{tool::MenuHelpHB, tool::MenuHelpOrder, tool::MenuHelpInet,
                                 tool::MenuHelpProgInfo, tool::menuVideo};
  return group.contains(name);
}

// Keys a Linux user expects, on menu tools only: a context-menu tool or an
// icon button has a menu twin with the same command that carries the key, and
// one key on two actions of a window would be ambiguous. Window shortcuts, so
// dialogs keep their own keys; editing keys give way to a focused text field,
// which handles them itself.
QKeySequence shortcutOf(const QString& name) {
  struct Key {
    const char* tool;
    QKeyCombination key;
  };
  static const Key keys[] = {
      {tool::MenuMainPrint, Qt::CTRL | Qt::Key_P},
      {tool::MenuMainExit, Qt::CTRL | Qt::Key_Q},
      {tool::MenuEDitCut, Qt::CTRL | Qt::Key_X},
      {tool::MenuEditCopy, Qt::CTRL | Qt::Key_C},
      {tool::MenuEditPaste, Qt::CTRL | Qt::Key_V},
      {tool::MenuEditSelectAll, Qt::CTRL | Qt::Key_A},
      {tool::MenuNavNext, Qt::ALT | Qt::Key_Right},
      {tool::MenuNavPre, Qt::ALT | Qt::Key_Left},
      {tool::MenuSearchWord, Qt::CTRL | Qt::Key_F},
      {tool::MenuSearchWordAgain, QKeyCombination(Qt::Key_F3)},
      {tool::MenuSerachAgainBack, Qt::SHIFT | Qt::Key_F3},
      {tool::MenuNoteSave, Qt::CTRL | Qt::Key_S},
      {tool::MenuHelpHelp, QKeyCombination(Qt::Key_F1)},
  };
  for (const Key& k : keys)
    if (name == QLatin1String(k.tool)) return QKeySequence(k.key);
  return {};
}

struct Catalog {
  std::vector<ToolSpec> tools;
  std::vector<BandSpec> bands;
  QHash<QString, size_t> toolIndex;
  QHash<QString, size_t> bandIndex;

  void addTool(ToolSpec spec) {
    spec.shortcut = shortcutOf(spec.name);
    toolIndex.insert(spec.name, tools.size());
    tools.push_back(std::move(spec));
  }

  Catalog() {
    BandSpec menuBar{band::MenuBar, QStringLiteral("ZH 3"), BandKind::MenuBar, {}};
    for (const BandRows& b : kBands) {
      if (b.kind != BandKind::DropDown) continue;
      ToolSpec entry;
      entry.name = QString::fromUtf8(b.name);
      entry.caption = QString::fromUtf8(b.caption);
      entry.category = QStringLiteral("Menu");
      entry.subBand = entry.name;
      menuBar.placements << entry.name;
      addTool(std::move(entry));
    }
    bands.push_back(std::move(menuBar));

    int iconNumber = 0;
    for (const BandRows& b : kBands) {
      BandSpec spec{QString::fromUtf8(b.name), QString::fromUtf8(b.caption), b.kind, {}};
      for (const Placement& p : b.rows) {
        const QString name = p.name ? QString::fromUtf8(p.name) : QString();
        spec.placements << name;
        if (name.isEmpty() || toolIndex.contains(name)) continue;
        ToolSpec t;
        t.name = name;
        if (b.kind == BandKind::IconBar) {
          t.caption = QStringLiteral("Tool%1").arg(++iconNumber);
          t.tooltip = QString::fromUtf8(p.text);
        } else {
          t.caption = QString::fromUtf8(p.text);
        }
        t.category = inHelpGroup(name) ? QStringLiteral("miHilfe") : QString::fromUtf8(b.category);
        t.kind =
            name == QLatin1String(tool::MenuWindowList) ? ToolKind::WindowList : ToolKind::Button;
        t.icon = p.icon;
        t.checkTool = p.checkTool;
        addTool(std::move(t));
      }
      bandIndex.insert(spec.name, bands.size());
      bands.push_back(std::move(spec));
    }
    bandIndex.insert(QString::fromUtf8(band::MenuBar), 0);

    ToolSpec video;
    video.name = QString::fromUtf8(tool::menuVideo);
    video.caption = QStringLiteral("Anleitungsfilme ...");
    video.category = QStringLiteral("miHilfe");
    addTool(std::move(video));
  }
};

const Catalog& catalog() {
  static const Catalog c;
  return c;
}

}  // namespace

const std::vector<ToolSpec>& tools() { return catalog().tools; }

const std::vector<BandSpec>& bands() { return catalog().bands; }

const ToolSpec* findTool(const QString& name) {
  const Catalog& c = catalog();
  const auto it = c.toolIndex.constFind(name);
  return it == c.toolIndex.cend() ? nullptr : &c.tools[*it];
}

const BandSpec* findBand(const QString& name) {
  const Catalog& c = catalog();
  const auto it = c.bandIndex.constFind(name);
  return it == c.bandIndex.cend() ? nullptr : &c.bands[*it];
}

}  // namespace shell
