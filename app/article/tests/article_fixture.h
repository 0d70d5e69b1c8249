#pragma once

#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "platform/rich_text_box.h"
#include "platform/tool_registry.h"
#include "testkit/program_folder.h"
#include "testkit/program_state.h"

#include <QMdiArea>

#include <memory>
#include <string>

// A program folder with one Kalvoriten issue of three articles, read by the
// built text library, and a window area with the main tools the article
// window switches.
struct ArticleFixture : testkit::ProgramState {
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

  ArticleFixture() : ProgramState(specOf({module()})) {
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

  article::TextWindow* open(int articleNo) {
    return article::MTextModul::OpenArticle(state, &area, articleNo, 0);
  }
};
