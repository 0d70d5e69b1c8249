#pragma once

#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "core/text_library.h"
#include "platform/fixed_printer_probe.h"
#include "platform/recording_launcher.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "platform/tool_registry.h"
#include "testkit/display_settings.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"

#include <QMdiArea>

#include <memory>
#include <string>

// A program folder with one Kalvoriten issue of three articles, read by the
// built text library, and a window area with the main tools the article
// window switches.
struct ArticleFixture {
  static testkit::ModuleSpec module() {
    using namespace testkit::markup;
    auto m = testkit::periodicalIssue(testkit::Family::Kalvoriten, 1, 3, 2005);
    m.section("Gottesdienste");
    m.article({.title = "Erster Artikel",
               .headings = {"Anfang"},
               .authors = "Anna Beispiel",
               .text = title("Erster Artikel") + heading("Anfang") + paragraph("Kurzer Text.")});
    m.article({.title = "Zweiter Artikel", .headings = {}, .authors = "", .text = {}});
    m.section("Predigten");
    // The heading positions of this article stand early by what the picture
    // arrow, the author paragraph and the fixed blank show before them.
    std::string text = title("Licht im Advent") +
                       paragraph("Siehe " + jump(2) + " und " + bible("Mt 24,37-44") + ".") +
                       pictureLink("k1") + "|NVon |AMaier\n" + "|NEin |Lxx Wort.\n" +
                       heading("Eröffnung") + paragraph("<1> Einzug und Lied.");
    for (int i = 0; i < 30; ++i) text += paragraph("Zeile " + std::to_string(i) + " des Textes.");
    text += authorLine("Anna Beispiel") + heading("Segen") + paragraph("<2> Segen und Entlassung.");
    for (int i = 0; i < 30; ++i) text += paragraph("Nachwort " + std::to_string(i) + ".");
    text += authorLine("Bernd Muster");
    m.article({.title = "Licht im Advent",
               .headings = {"Eröffnung", "Segen"},
               .authors = "Bernd Muster",
               .text = text});
    return m;
  }

  ArticleFixture() {
    ensureQtApplication();
    testkit::ProgramFolderSpec spec;
    spec.modules = {module()};
    testkit::writeProgramFolder(program, spec);
    testkit::writeDisplaySettings(user, testkit::standardDisplaySettings());
    library.setAppPath(QString::fromStdString(user));
    library.readSetting();
    state = core::AppState(core::Environment{q(program), q(dir.file("appdata"))},
                           core::Services{&dialogs, &launcher, &library, &printer, &tools});
    state.ContentPath = q(program + "/");
    state.Modules = std::make_unique<core::Module_Def>(state.ContentPath);
    state.Modules->setWriteDescriptionFiles(false);
    state.Modules->ScanModules();
    state.TextBackColour = {QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("212")};
    state.ProgramOptions.ini_len = QStringLiteral("70");
    for (const char* t : {"MenuOverviewIndex",
                          "MenuMainPrint",
                          "MenuNoteExport",
                          "MenuNoteFont",
                          "MenuNoteNew",
                          "MenuNoteSave",
                          "MenuNoteSearchAgain",
                          "MenuNoteSearchStart",
                          "MenuEdit",
                          "MenuMainExport",
                          "MenuOverviewBildnachweis",
                          "MenuOverviewMitarbeiter",
                          "MenuOverviewTextnachweis",
                          "MenuOverviewBibel",
                          "MenuNavNext",
                          "MenuNavPre",
                          "Drucken",
                          "Speichern",
                          "Kopieren",
                          "F1",
                          "F2",
                          "F3",
                          "Weiter",
                          "Zurück",
                          "note",
                          "BookmarkIcon",
                          "MenuNavDown",
                          "MenuNavUp",
                          "MenuNavGoTo",
                          "MenuNavGoBack",
                          "MenuNavTMarker",
                          "MenuNavCBookmark",
                          "TMarkerCreate",
                          "Find2",
                          "Find3",
                          "MenuSearchWordAgain",
                          "MenuSerachAgainBack",
                          "MenuEditCopy",
                          "TCCopy",
                          "MenuSearchNewItemList",
                          "MenuNote",
                          "History",
                          "MenuNavHistory",
                          "MenuEDitCut",
                          "MenuEditDelete",
                          "MenuEditPaste"})
      tools.add(QString::fromUtf8(t))->setEnabled(false);  // as the start-up leaves them
    area.resize(900, 700);
    area.show();
  }
  ArticleFixture(const ArticleFixture&) = delete;
  ArticleFixture& operator=(const ArticleFixture&) = delete;

  static QString q(const std::string& s) { return QString::fromStdString(s); }

  article::TextWindow* open(int articleNo) {
    return article::MTextModul::OpenArticle(state, &area, articleNo, 0);
  }

  // The application comes first: the text library finds itself beside it.
  struct ApplicationFirst {
    ApplicationFirst() { ensureQtApplication(); }
  } applicationFirst;
  testkit::TempDir dir;
  std::string program = dir.file("programm");
  std::string user = dir.file("user") + "/";
  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  core::TextLibrary library;
  platform::FixedPrinterProbe printer{true};
  platform::ToolRegistry tools;
  core::AppState state;
  QMdiArea area;
};
