#pragma once

#include "article/match_list.h"
#include "article/tests/article_fixture.h"
#include "search/index_window.h"
#include "search/module2.h"
#include "search/msearch.h"
#include "search/search_startup.h"
#include "testkit/index_lists.h"
#include "testkit/word_index.h"

// A program folder with a KGL issue of 2005 (slot 9) whose articles speak of
// God and love, its index lists, the built text library and a window area
// with the search hooks in place.
struct SearchWindowFixture : testkit::ProgramState {
  static testkit::ModuleSpec module() {
    using namespace testkit::markup;
    auto m = testkit::periodicalIssue(testkit::Family::Kalvoriten, 0, 3, 2005);
    m.article(
        {.title = "Gott ist die Liebe",
         .headings = {"Anfang"},
         .authors = "Anna Beispiel/Bernd Muster",
         .text =
             title("Gott ist die Liebe") + heading("Anfang") +
             paragraph("Wer in der Liebe bleibt, bleibt in Gott. Gottes Liebe ist gro\xC3\x9F.")});
    m.article({.title = "Ohne Treffer",
               .headings = {},
               .authors = "",
               .text = title("Ohne Treffer") + paragraph("Hier steht nichts davon.")});
    m.article({.title = "Lob und Dank",
               .headings = {},
               .authors = "Carla Probe",
               .text = title("Lob und Dank") + paragraph("Lobt den Herrn, denn Gott ist gut.")});
    return m;
  }

  SearchWindowFixture()
      : ProgramState(specOf({module()}), [](const std::string& program) {
          testkit::writeWordIndex(program + "/" + testkit::moduleFolderName(module()),
                                  testkit::articleTexts(module()));
          testkit::writeIndexList(program, "swlst.tqx",
                                  {testkit::indexHeadingLine("G", {9}),
                                   testkit::indexEntryLine("Gott", {{9, 1}, {9, 3}}),
                                   testkit::indexHeadingLine("X", {2}),
                                   testkit::indexEntryLine("Fremd", {{2, 1}})});
        }) {
    search::Module2::ScanKglIssues(state);
    search::Module2::ScanTisIssues(state);
    state.ArticleHooks.ShowAuthor = [this](const QString& name, int mode) {
      authors << QStringLiteral("%1|%2").arg(name).arg(mode);
      return 1;
    };
    search::InstallSearchHooks(state, &area);
    for (const char* t : {"MenuWindowNeb", "MenuWindowUber", "MenuWindowUberl", "MenuWindMiniAll",
                          "MenuWindowCloseAll", "F1", "F2", "F3", "MenuSearchNewItemList",
                          "MenuNavDown", "MenuNavUp", "MenuNavGoTo", "MenuNavGoBack"})
      tools.add(QString::fromUtf8(t))->setEnabled(false);
    area.resize(900, 700);
    area.show();
  }
  SearchWindowFixture(const SearchWindowFixture&) = delete;
  SearchWindowFixture& operator=(const SearchWindowFixture&) = delete;

  QStringList authors;
};
