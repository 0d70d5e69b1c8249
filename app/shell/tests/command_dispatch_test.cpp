#include <gtest/gtest.h>

#include "core/app_state.h"
#include "platform/recording_launcher.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "platform/tool_registry.h"
#include "shell/command_dispatch.h"
#include "core/command_targets.h"
#include "shell/tests/command_fakes.h"
#include "shell/tool_catalog.h"

#include <QSet>

#include <memory>

namespace {

using shell::CommandDispatch;
using shell_test::FakeArticle;
using shell_test::FakeNote;
using shell_test::FakePicture;

const QString kTitle =
    QStringLiteral("corvana: das digitale Arbeitsprogramm für Liturgie und Verkündigung");

// The window a row needs to act: none needed, an article, a note, a picture
// window, or the overview.
enum class Needs { Any, Article, Note, Picture, Overview };

struct GoldenRow {
  const char* name;
  Needs needs;
  QStringList calls;  // what happens with that window active
};

// The routing table in its order of comparison, each name with the window it
// needs and what it leads to. With the article, note and picture windows of
// the fixture (article b2*5 "Psalm 23" opened from a search, caret at 0,
// last position 7; note "Meine Notiz" of the same article), Bible program
// type 1, a word processor "/opt/textprog", the program folder "/prog/".
const std::vector<GoldenRow>& golden() {
  const QString hits1 = QStringLiteral("GotoNeighbourHit(1)");
  const QString hits0 = QStringLiteral("GotoNeighbourHit(0)");
  const QString select = QStringLiteral("SelectHitInActiveWindow");
  const QStringList wordProcessor{QStringLiteral("start:/opt/textprog")};
  const QStringList nextHit{hits1, select};
  const QStringList previousHit{hits0, select, QStringLiteral("GotoNeighbourBookHit(0)"), select};
  const QStringList noteOfArticle{QStringLiteral("OpenNoteForArticle(b2*5,Psalm 23)")};
  const QStringList contents{QStringLiteral("ReopenOverview"),
                             QStringLiteral("ShowGroupContents(2)")};
  const QStringList markerOn{QStringLiteral("TextMarkerMode=1")};
  static const std::vector<GoldenRow> rows = {
      {"Backup", Needs::Any, {"OpenDataImExPort"}},
      {"Control", Needs::Any, {"OpenModuleManager"}},
      {"MenuEditCopy", Needs::Any, {"Copy"}},
      {"MenuEDitCut", Needs::Note, {"Cut"}},
      {"MenuEditDelete", Needs::Note, {"Delete"}},
      {"MenuEditPaste", Needs::Note, {"Paste"}},
      {"MenuEditSelectAll", Needs::Any, {"Selectall"}},
      {"MenuExtrasBible", Needs::Any, {"ShowBibelSt"}},
      {"MenuExtrasOptionsDisplay", Needs::Any, {"ShowDisplayOptions"}},
      {"MenuExtrasOptionsProg", Needs::Any, {"ShowProgramOptions"}},
      {"MenuExtrasText", Needs::Any, wordProcessor},
      {"MenuHelpHelp", Needs::Any, {"ShowHelp"}},
      {"MenuHelpInet", Needs::Any, {"OpenProductWebPage"}},
      {"MenuHelpOrder", Needs::Any, {"ShowProductInformation"}},
      {"MenuHelpProgInfo", Needs::Any, {"ShowAbout"}},
      {"MenuMainExit", Needs::Any, {"Exit"}},
      {"MenuMainExport", Needs::Any, {"Export"}},
      {"MenuMainPrint", Needs::Article, {"article.PrintText"}},
      {"MenuNavHistory", Needs::Any, {"ShowHistory"}},
      {"MenuNavGoTo", Needs::Any, {"ShowGoTo"}},
      {"MenuNavGoBack", Needs::Article, {"caret=7"}},
      {"MenuNavNext", Needs::Any, {"NextArticle"}},
      {"MenuNavPre", Needs::Any, {"PreviousArticle"}},
      {"MenuNavTMarker", Needs::Any, markerOn},
      {"MenuNavMMarker", Needs::Any, {"ShowMarkerManager"}},
      {"MenuNavCBookmark", Needs::Article, {"ShowBookmarkDialog"}},
      {"MenuNavMBookmark", Needs::Any, {"ShowBookmarkManager"}},
      {"MenuNavUp", Needs::Article, {"FindJumpMark(0,1,12|40|)", "caret=12"}},
      {"MenuNavDown", Needs::Article, {"FindJumpMark(0,0,12|40|)", "caret=12"}},
      {"MenuNoteExport", Needs::Any, {"SaveNoteAs"}},
      {"MenuNoteFont", Needs::Note, {"NoteFont"}},
      {"MenuNoteNew", Needs::Article, noteOfArticle},
      {"MenuNoteSave",
       Needs::Note,
       {"StoreNote(Meine Notiz,b2*5,RTF)", "NArray_Number=4", "Psalm 23:nok=1", "unsaved=0",
        "note:Speichern=0", "note:notizen_liste 1=1"}},
      {"MenuNoteSearchAgain", Needs::Any, {"SearchInNoteAgain"}},
      {"MenuNoteSearchStart", Needs::Any, {"SearchInNote"}},
      {"MenuNotesLoad", Needs::Any, {"ShowNotesList"}},
      {"MenuOverviewBibel", Needs::Any, {"ShowBookInfo(3)"}},
      {"MenuOverviewBildnachweis", Needs::Any, {"ShowBookInfo(2)"}},
      {"OverviewBIB", Needs::Any, {"ShowBibView"}},
      {"OV_TS", Needs::Any, {"ShowBibViewTS"}},
      {"OverviewSW", Needs::Any, {"ShowSwView"}},
      {"MenuOverviewAuthor", Needs::Any, {"ShowAuthorRegister"}},
      {"MenuOverviewBuch1", Needs::Any, {"ReopenOverview"}},
      {"MenuOverviewIndex", Needs::Article, contents},
      {"MenuOverviewMitarbeiter", Needs::Any, {"ShowBookInfo(0)"}},
      {"MenuOverviewShortCuts", Needs::Any, {"ShowAbbreviations"}},
      {"MenuOverviewTextnachweis", Needs::Any, {"ShowBookInfo(1)"}},
      {"MenuSearchWord", Needs::Any, {"ShowSearchDialog"}},
      {"MenuSearchWordAgain", Needs::Article, nextHit},
      {"MenuSerachAgainBack", Needs::Article, previousHit},
      {"MenuSearchNewItemList", Needs::Article, {"ShowNewMatchList=1", "SResize"}},
      {"MenuWindowCloseAll", Needs::Any, {"CloseAllWindows"}},
      {"MenuWindMiniAll", Needs::Any, {"MinimiseAllWindows"}},
      {"MenuWindowClose", Needs::Any, {"CloseActiveWindow"}},
      {"MenuWindowMini", Needs::Any, {"MinimiseActiveWindow"}},
      {"MenuWindowNeb", Needs::Any, {"TileSideBySide"}},
      {"MenuWindowUber", Needs::Any, {"TileOneAboveOther"}},
      {"MenuWindowUberl", Needs::Any, {"Cascade"}},
      {"Öffnen", Needs::Any, {"ReopenOverview"}},
      {"Speichern", Needs::Any, {"Export"}},
      {"Drucken", Needs::Article, {"article.PrintText1(locked)"}},
      {"Kopieren", Needs::Any, {"Copy"}},
      {"Suchen", Needs::Any, {"ShowSearchDialog"}},
      {"Find2", Needs::Article, nextHit},
      {"Find3", Needs::Article, previousHit},
      {"Zurück", Needs::Overview, {"OverviewBack"}},
      {"Weiter", Needs::Overview, {"OverviewNext"}},
      {"History", Needs::Any, {"ShowHistory"}},
      {"F1", Needs::Any, {"TileSideBySide"}},
      {"F2", Needs::Any, {"TileOneAboveOther"}},
      {"F3", Needs::Any, {"Cascade"}},
      {"note", Needs::Article, noteOfArticle},
      {"NoteList", Needs::Any, {"ShowNotesList"}},
      {"Hilfe", Needs::Any, {"ShowHelp"}},
      {"Text", Needs::Any, wordProcessor},
      {"Bible", Needs::Any, {"ShowBibelSt"}},
      {"BookmarkIcon", Needs::Article, {"ShowBookmarkDialog"}},
      {"BookmarkMgrIcon", Needs::Any, {"ShowBookmarkManager"}},
      {"TMarkerCreate", Needs::Any, markerOn},
      {"TMarkerM", Needs::Any, {"ShowMarkerManager"}},
      {"TCBible", Needs::Any, {"ShowBibelSt"}},
      {"TCCopy", Needs::Any, {"Copy"}},
      {"TCExport", Needs::Any, {"Export"}},
      {"TCNote", Needs::Article, noteOfArticle},
      {"TCopenContent", Needs::Article, contents},
      {"TCPrint", Needs::Article, {"article.PrintText"}},
      {"TCSelectAll", Needs::Any, {"Selectall"}},
      {"TCSearch", Needs::Any, {"ShowSearchDialog"}},
      {"TCTextprog", Needs::Any, wordProcessor},
      {"TBCopy", Needs::Any, {"Copy"}},
      {"TBPrint", Needs::Article, {"article.PrintText"}},
      {"TBExport", Needs::Any, {"Export"}},
      {"TGText", Needs::Picture, {"picture.OpenRelText"}},
      {"TBText", Needs::Any, wordProcessor},
      {"TNCopy", Needs::Any, {"Copy"}},
      {"TNCut", Needs::Note, {"Cut"}},
      {"TNDel", Needs::Note, {"Delete"}},
      {"TNPaste", Needs::Note, {"Paste"}},
      {"TNSelectAll", Needs::Any, {"Selectall"}},
      {"menuVideo", Needs::Any, {"start:/prog/filme/start2.exe"}},
      {"MenuHelpHB", Needs::Any, {"ShowHandbookNotice"}},
  };
  return rows;
}

// The dispatch over recording entry points, with an article, a note, a
// picture window and the overview; `active` is the active child window.
class DispatchFixture : public ::testing::Test {
 protected:
  DispatchFixture() {
    state.services.dialogs = &dialogs;
    state.services.launcher = &launcher;
    state.services.tools = &tools;
    state.ProgramPath = QStringLiteral("/prog/");
    state.ProgramOptions.itype = QStringLiteral("1");
    state.ProgramOptions.interface2 = QStringLiteral("active");
    state.ProgramOptions.int_text = QStringLiteral("/opt/textprog");
    for (const char* name : {"MenuNavTMarker", "TMarkerCreate", "MenuSearchNewItemList"}) {
      tools.add(QString::fromUtf8(name));
      tools.setCheckTool(QString::fromUtf8(name), true);
    }
    shell_test::recordAll(targets, &log);
    article.search = QStringLiteral("Gnade");
    article.results = QStringLiteral("1020003\r1020005\r");
    article.lastSel = 7;
    article.textfeld().setTextRtf(
        QStringLiteral("Psalm 23\r\nDer Herr ist mein Hirte, mir wird nichts mangeln.\r\n"
                       "Er weidet mich auf einer grünen Aue."));
    note.NCaption().setText(QStringLiteral("Meine Notiz"));
    dispatch = std::make_unique<CommandDispatch>(
        state, targets,
        CommandDispatch::Windows{[this] { return active; },
                                 [this] {
                                   return QList<QWidget*>{&note, &article};
                                 },
                                 nullptr});
  }

  QWidget* windowFor(Needs needs) {
    switch (needs) {
      case Needs::Article: return &article;
      case Needs::Note: return &note;
      case Needs::Picture: return &picture;
      case Needs::Overview: return overview.get();
      case Needs::Any: return &article;
    }
    return nullptr;
  }

  // Clicks `name` and answers everything that happened: entry points,
  // window calls, programs started, caret moves, mode changes, messages.
  QStringList click(const QString& name) {
    log.clear();
    const int caretBefore = article.textfeld().selStart();
    const bool modeBefore = state.TextMarkerMode;
    const size_t startsBefore = launcher.calls().size();
    const size_t asked = dialogs.asked().size();
    dispatch->dispatch(name);
    QStringList all = log;
    for (size_t i = startsBefore; i < launcher.calls().size(); ++i)
      all << QStringLiteral("start:") + launcher.calls()[i].target;
    if (article.textfeld().selStart() != caretBefore)
      all << QStringLiteral("caret=%1").arg(article.textfeld().selStart());
    if (state.TextMarkerMode != modeBefore)
      all << QStringLiteral("TextMarkerMode=%1").arg(state.TextMarkerMode ? 1 : 0);
    for (size_t i = asked; i < dialogs.asked().size(); ++i)
      all << dialogs.asked()[i].title + QLatin1Char('|') + dialogs.asked()[i].text;
    return all;
  }

  void resetBetweenRows() {
    article.textfeld().setSelStart(0);
    article.matchList = false;
    note.slot = 0;
    state.TextMarkerMode = false;
    state.Search = {};
    for (const char* name : {"MenuNavTMarker", "TMarkerCreate", "MenuSearchNewItemList"})
      tools.setChecked(QString::fromUtf8(name), false);
  }

  struct QtFirst {
    QtFirst() { ensureQtApplication(); }
  } qtFirst;
  QStringList log;
  core::AppState state;
  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  platform::ToolRegistry tools;
  core::CommandTargets targets;
  FakeArticle article{&log};
  FakeNote note{&log};
  FakePicture picture{&log};
  std::unique_ptr<QWidget> overview{shell_test::kindWindow("NewBook")};
  QWidget* active = nullptr;
  std::unique_ptr<CommandDispatch> dispatch;
};

TEST_F(DispatchFixture, TheRoutingTableHoldsEveryNameOnceInItsOrder) {
  QStringList expected;
  for (const GoldenRow& row : golden()) expected << QString::fromUtf8(row.name);
  QStringList routed;
  for (const shell::Route& route : CommandDispatch::routes())
    routed << QString::fromUtf8(route.name);
  EXPECT_EQ(routed, expected);
  EXPECT_EQ(QSet<QString>(routed.begin(), routed.end()).size(), 101);

  // Every tool a user can click is routed: all tools of the catalogue but
  // the menu-bar entries and the window list.
  for (const shell::ToolSpec& spec : shell::tools()) {
    if (spec.kind != shell::ToolKind::Button || !spec.subBand.isEmpty()) continue;
    EXPECT_TRUE(routed.contains(spec.name)) << spec.name.toStdString();
  }
}

TEST_F(DispatchFixture, EveryRoutedNameReachesItsCommandWithTheWindowItNeeds) {
  for (const GoldenRow& row : golden()) {
    const QString name = QString::fromUtf8(row.name);
    resetBetweenRows();
    active = windowFor(row.needs);
    EXPECT_EQ(click(name), row.calls) << row.name;
  }
}

TEST_F(DispatchFixture, CommandsThatNeedAWindowKindDoNothingWithAnotherKindOrNone) {
  for (const GoldenRow& row : golden()) {
    if (row.needs == Needs::Any || row.needs == Needs::Overview) continue;
    const QString name = QString::fromUtf8(row.name);
    for (QWidget* other : {static_cast<QWidget*>(nullptr), overview.get(),
                           row.needs == Needs::Note ? static_cast<QWidget*>(&article)
                                                    : static_cast<QWidget*>(&note)}) {
      // A note window prints through the menu's and the toolbar's print
      // commands alike, with its dialog.
      if (other == &note && (row.calls == QStringList{"article.PrintText"} ||
                             row.calls == QStringList{"article.PrintText1(locked)"}))
        continue;
      resetBetweenRows();
      active = other;
      const QStringList calls = click(name);
      // Hit stepping shows nothing, moves nothing and calls nothing.
      EXPECT_TRUE(calls.isEmpty()) << row.name << ": " << calls.join(u',').toStdString();
    }
  }
}

TEST_F(DispatchFixture, BackAndForwardPageArticlesUnlessTheOverviewIsActive) {
  for (QWidget* window : {static_cast<QWidget*>(&article), static_cast<QWidget*>(nullptr)}) {
    active = window;
    EXPECT_EQ(click(QStringLiteral("Zurück")), QStringList{"PreviousArticle"});
    EXPECT_EQ(click(QStringLiteral("Weiter")), QStringList{"NextArticle"});
  }
}

TEST_F(DispatchFixture, NamesOutsideTheTableAndOtherSpellingsDoNothing) {
  active = &article;
  for (const char* name : {"", "menueditcopy", "MenuEditCut", "MenuNavManageBookmark",
                           "MenuWindowList", "Zuruck", "MenuEditCopy "}) {
    EXPECT_FALSE(dispatch->dispatch(QString::fromUtf8(name))) << name;
  }
  EXPECT_TRUE(log.isEmpty());
}

TEST_F(DispatchFixture, PrintingOnAPictureAndWithoutAPrinter) {
  active = &picture;
  EXPECT_EQ(click(QStringLiteral("TBPrint")), QStringList{"picture.PrintText"});
  EXPECT_EQ(click(QStringLiteral("Drucken")), QStringList{"picture.PrintText1(locked)"});
  EXPECT_TRUE(picture.updatesEnabled());
  active = overview.get();
  EXPECT_TRUE(click(QStringLiteral("MenuMainPrint")).isEmpty());
  active = &note;
  EXPECT_EQ(click(QStringLiteral("MenuMainPrint")), QStringList{"PrintNote"});
  EXPECT_EQ(click(QStringLiteral("Drucken")), QStringList{"PrintNote"});

  // Without a printer the tool that prints without asking says so; the
  // print dialog can still print into a file.
  state.NoPrinter = true;
  for (QWidget* window : {static_cast<QWidget*>(&article), static_cast<QWidget*>(&picture)}) {
    active = window;
    EXPECT_EQ(click(QStringLiteral("Drucken")),
              QStringList{kTitle + "|Es wurde kein Drucker auf diesem System installiert."});
    EXPECT_EQ(dialogs.asked().back().icon, platform::MessageIcon::None);
    const QString dialog = window == &article ? QStringLiteral("article.PrintText")
                                              : QStringLiteral("picture.PrintText");
    for (const char* name : {"MenuMainPrint", "TCPrint", "TBPrint"})
      EXPECT_EQ(click(QString::fromUtf8(name)), QStringList{dialog}) << name;
  }
  active = &note;
  EXPECT_EQ(click(QStringLiteral("MenuMainPrint")), QStringList{"PrintNote"});
}

TEST_F(DispatchFixture, TheBibleProgramTypeChoosesTheDialog) {
  struct Case {
    const char* itype;
    QStringList calls;
  };
  const Case cases[] = {{"1", {"ShowBibelSt"}},
                        {"4", {"ShowBibelSt"}},
                        {" 2", {"ShowBibVostikon"}},
                        {"3", {}},
                        {"", {}},
                        {"x", {}}};
  for (const Case& c : cases) {
    state.ProgramOptions.itype = QString::fromLatin1(c.itype);
    for (const char* name : {"MenuExtrasBible", "Bible", "TCBible"})
      EXPECT_EQ(click(QString::fromUtf8(name)), c.calls) << c.itype << " " << name;
  }
}

TEST_F(DispatchFixture, WordProcessorNotConfiguredOrNotStartable) {
  state.ProgramOptions.interface2 = QStringLiteral("not_active");
  EXPECT_EQ(click(QStringLiteral("MenuExtrasText")),
            QStringList{kTitle + " - Hinweis|Es wurde noch keine Textverarbeitung konfiguriert."});
  EXPECT_TRUE(launcher.calls().empty());

  state.ProgramOptions.interface2 = QStringLiteral("active");
  state.ProgramOptions.int_text = QStringLiteral("/opt/Text Verarbeitung/prog; rm -rf ~");
  launcher.setSucceeds(false);
  EXPECT_EQ(click(QStringLiteral("Text")),
            (QStringList{"start:/opt/Text Verarbeitung/prog; rm -rf ~",
                         kTitle + " - Hinweis|Der angegebene Pfad ist ungültig. Bitte prüfen Sie "
                                  "den Pfad unter Extras/Programmeinstellungen"}));
  // One program path, no arguments, no shell.
  EXPECT_TRUE(launcher.calls().back().arguments.isEmpty());
}

TEST_F(DispatchFixture, TutorialVideosThatCannotStartAreReported) {
  launcher.setSucceeds(false);
  EXPECT_EQ(click(QStringLiteral("menuVideo")),
            (QStringList{"start:/prog/filme/start2.exe",
                         kTitle + " - Hinweis|Fehler beim Aufrufen der Anleitungsfilme. Datei "
                                  "wurde nicht gefunden. (53)"}));
}

TEST_F(DispatchFixture, TextMarkerToolsAlwaysShowTheModeTogether) {
  active = nullptr;
  EXPECT_EQ(click(QStringLiteral("TMarkerCreate")), QStringList{"TextMarkerMode=1"});
  EXPECT_TRUE(tools.isChecked(QStringLiteral("TMarkerCreate")));
  EXPECT_TRUE(tools.isChecked(QStringLiteral("MenuNavTMarker")));
  EXPECT_EQ(click(QStringLiteral("MenuNavTMarker")), QStringList{"TextMarkerMode=0"});
  EXPECT_FALSE(tools.isChecked(QStringLiteral("TMarkerCreate")));
  EXPECT_FALSE(tools.isChecked(QStringLiteral("MenuNavTMarker")));
}

TEST_F(DispatchFixture, HitListPaneFollowsItsCheckMark) {
  active = &article;
  EXPECT_EQ(click(QStringLiteral("MenuSearchNewItemList")),
            (QStringList{"ShowNewMatchList=1", "SResize"}));
  EXPECT_TRUE(tools.isChecked(QStringLiteral("MenuSearchNewItemList")));
  EXPECT_EQ(click(QStringLiteral("MenuSearchNewItemList")),
            (QStringList{"ShowNewMatchList=0", "SResize"}));
  EXPECT_FALSE(tools.isChecked(QStringLiteral("MenuSearchNewItemList")));
  active = &note;
  EXPECT_TRUE(click(QStringLiteral("MenuSearchNewItemList")).isEmpty());
  EXPECT_FALSE(tools.isChecked(QStringLiteral("MenuSearchNewItemList")));
}

TEST_F(DispatchFixture, BookmarkOnALinkIsRefusedOnBoldLinkTextAllowed) {
  active = &article;
  platform::RichTextBox& box = article.textfeld();
  box.setTextRtf(QStringLiteral(
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Text {\\ul Verweis} {\\ul\\b Fett} Ende}"));
  const QString refusal = kTitle +
                          "|An dieser Textposition ist es nicht möglich ein Lesezeichen zu "
                          "erstellen, da es sich bei dieser Textpassage um einen Verweis handelt.";
  struct Case {
    int start, length;
    QStringList calls;
  };
  const Case cases[] = {
      {6, 3, {refusal}},                // inside the link
      {14, 2, {"ShowBookmarkDialog"}},  // bold and underlined
      {0, 8, {"ShowBookmarkDialog"}},   // mixed counts as not underlined
      {1, 0, {"ShowBookmarkDialog"}},   // plain caret
  };
  for (const Case& c : cases) {
    box.setSelStart(c.start);
    box.setSelLength(c.length);
    const int caret = box.selStart();
    QStringList calls = click(QStringLiteral("BookmarkIcon"));
    calls.removeIf([](const QString& s) { return s.startsWith(QLatin1String("caret=")); });
    EXPECT_EQ(calls, c.calls) << c.start;
    EXPECT_EQ(box.selStart(), caret);
  }
}

TEST_F(DispatchFixture, GoingBackWithoutALastPositionPutsTheCaretAtOne) {
  active = &article;
  article.lastSel = 0;
  article.textfeld().setSelStart(20);
  EXPECT_EQ(click(QStringLiteral("MenuNavGoBack")), QStringList{"caret=1"});
  article.lastSel = 100000;  // beyond the text: the caret stops at its end
  click(QStringLiteral("MenuNavGoBack"));
  EXPECT_EQ(article.textfeld().selStart(), article.textfeld().textLength());
}

TEST_F(DispatchFixture, HeadingJumpsMoveOnlyToAHeadingFound) {
  active = &article;
  targets.FindJumpMark = [](double, int, const QString&) { return -1.0; };
  article.textfeld().setSelStart(5);
  EXPECT_TRUE(click(QStringLiteral("MenuNavDown")).isEmpty());
  EXPECT_EQ(article.textfeld().selStart(), 5);
  EXPECT_TRUE(article.updatesEnabled());
  targets.FindJumpMark = nullptr;  // until the article part fills it
  EXPECT_TRUE(click(QStringLiteral("MenuNavUp")).isEmpty());
}

// Hit stepping with entry points that act as the search does: each call
// sets the shared flags as its scripted answer says.
TEST_F(DispatchFixture, NextHitStepsOnAndSaysWhenTheLastHitIsReached) {
  active = &article;
  int openedDuringStep = 99;
  targets.GotoNeighbourHit = [&](int forward) {
    log << QStringLiteral("GotoNeighbourHit(%1)").arg(forward);
    openedDuringStep = state.Search.OpenedFromSearch;
    state.Search.HitNotInList = -1;
    state.Search.HitListEnd = -1;
  };
  EXPECT_EQ(
      click(QStringLiteral("MenuSearchWordAgain")),
      (QStringList{"GotoNeighbourHit(1)", "GotoNeighbourBookHit(1)", "SelectHitInActiveWindow",
                   kTitle + " - Hinweis|Der letzte Treffer der Suche wurde erreicht."}));
  EXPECT_EQ(openedDuringStep, -1);
  EXPECT_EQ(state.Search.OpenedFromSearch, 0);
  EXPECT_EQ(state.Search.HitDirection, 1);
  EXPECT_EQ(click(QStringLiteral("Find2")).last(),
            QStringLiteral("Hinweis|Der letzte Treffer der Suche wurde erreicht."));

  // A hit selected in the article: no further call, no message.
  state.Search = {};
  targets.GotoNeighbourHit = [&](int) { state.Search.HitFound = -1; };
  EXPECT_TRUE(click(QStringLiteral("Find2")).isEmpty());

  // Not opened from a search: nothing, and the flag stays as it was.
  article.search.clear();
  state.Search.OpenedFromSearch = 0;
  EXPECT_TRUE(click(QStringLiteral("MenuSearchWordAgain")).isEmpty());
  EXPECT_EQ(state.Search.OpenedFromSearch, 0);
}

TEST_F(DispatchFixture, PreviousHitSaysWhenTheFirstHitIsReachedAndNothingIsSelected) {
  active = &article;
  const QString first = QStringLiteral("Hinweis|Der erste Treffer der Suche wurde erreicht.");
  struct Case {
    const char* results;
    int selected;  // selection length after stepping
    bool message;
  };
  const Case cases[] = {
      {"1020005\r1020007\r", 0, true},   // the shown article is the first of the hits
      {"1020003\r1020005\r", 0, false},  // an earlier article has hits
      {"1020003\r", 0, true},            // the article is not among the hits
      {"1020005\r1020007\r", 4, false},  // a hit is still selected
  };
  for (const Case& c : cases) {
    article.results = QString::fromLatin1(c.results);
    article.textfeld().setSelStart(10);
    article.textfeld().setSelLength(c.selected);
    const QStringList calls = click(QStringLiteral("Find3"));
    EXPECT_EQ(calls.contains(first), c.message) << c.results << c.selected;
    EXPECT_EQ(state.Search.HitDirection, 2);
    EXPECT_EQ(state.Search.OpenedFromSearch, 0);
  }
}

TEST_F(DispatchFixture, AFailingCommandIsReportedAndTheNextOneRuns) {
  targets.ShowHistory = [] { throw std::runtime_error("Datei fehlt"); };
  active = &article;
  article.search = QStringLiteral("Gnade");
  targets.GotoNeighbourHit = [](int) { throw std::runtime_error("kaputt"); };
  EXPECT_EQ(click(QStringLiteral("History")),
            QStringList{"Fehler|Der Befehl konnte nicht ausgeführt werden.\nDatei fehlt"});
  click(QStringLiteral("Find2"));
  // The stepping flag does not stay set after the failure.
  EXPECT_EQ(state.Search.OpenedFromSearch, 0);
  EXPECT_EQ(click(QStringLiteral("MenuNavNext")), QStringList{"NextArticle"});
}

TEST_F(DispatchFixture, SavingANoteFromTheMenuLightsTheFirstMatchingArticleOnly) {
  FakeArticle other{&log};
  other.title = QStringLiteral("Psalm 24");
  other.ref = QStringLiteral("b2*6");
  FakeArticle second{&log};
  second.title = QStringLiteral("Psalm 23 (zweites Fenster)");
  dispatch = std::make_unique<CommandDispatch>(
      state, targets,
      CommandDispatch::Windows{[this] { return active; },
                               [&] {
                                 return QList<QWidget*>{&other, &note, &article, &second};
                               },
                               nullptr});
  active = &note;
  const QStringList calls = click(QStringLiteral("MenuNoteSave"));
  EXPECT_EQ(calls,
            (QStringList{"StoreNote(Meine Notiz,b2*5,RTF)", "NArray_Number=4", "Psalm 23:nok=1",
                         "unsaved=0", "note:Speichern=0", "note:notizen_liste 1=1"}));

  // A note the store refused, or no store at all: nothing is claimed as saved.
  targets.StoreNote = [](const QString&, const QString&, const QString&) { return 0; };
  EXPECT_TRUE(click(QStringLiteral("MenuNoteSave")).isEmpty());
  targets.StoreNote = nullptr;
  EXPECT_TRUE(click(QStringLiteral("MenuNoteSave")).isEmpty());
}

TEST(CommandTargets, UnfilledNamesTheEmptyEntryPoints) {
  core::CommandTargets targets;
  const QStringList all = targets.unfilled();
  EXPECT_TRUE(all.contains(QStringLiteral("ShowSearchDialog")));
  EXPECT_TRUE(all.contains(QStringLiteral("FindJumpMark")));
  QStringList log;
  shell_test::recordAll(targets, &log);
  EXPECT_TRUE(targets.unfilled().isEmpty()) << targets.unfilled().join(u',').toStdString();
}

}  // namespace
