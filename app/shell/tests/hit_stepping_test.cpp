// Next and previous hit from the menu and the icons on real article windows
// opened from a search for "gott liebe" (articles 1 and 3 of module row 0):
// the dispatch's order of steps over the search's own steps.
#include "search/tests/search_window_fixture.h"

#include "core/product_title.h"
#include "search/msearch.h"
#include "shell/main_window_commands.h"

#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace {

struct HitSteppingTest : public ::testing::Test, public SearchWindowFixture {
  article::TextWindow* openHit(int articleNo) {
    state.Search.SearchWordList = QStringLiteral("gott|liebe|");
    state.Search.OpenedFromSearch = -1;
    article::TextWindow* w = article::MTextModul::OpenArticle(state, &area, articleNo, 0);
    w->State.thisSearch = QStringLiteral("gott liebe");
    w->State.thisResultList = QStringLiteral("1000001\r1000003\r");
    state.Search.HitDirection = 1;
    search::MSearch::SelectHitInActiveWindow(state, &area);
    return w;
  }
  QString where() {
    article::TextWindow* w = article::activeTextWindow(&area);
    return QStringLiteral("%1:%2@%3")
        .arg(w->State.thisRef, w->textfeld().selText())
        .arg(w->textfeld().selStart());
  }
  void click(const char* name) { commands.dispatch.dispatch(QString::fromUtf8(name)); }

  shell::MainWindowCommands commands{state, &area, nullptr};
};

TEST_F(HitSteppingTest, StepsThroughEveryHitToTheLastAndBackToTheFirst) {
  article::TextWindow* w = openHit(1);
  ASSERT_NE(w, nullptr);
  const QString text = w->textfeld().text();
  const int gott2 = static_cast<int>(text.indexOf(QLatin1String("Gott.")));
  const int liebe2 = static_cast<int>(text.indexOf(QLatin1String("Liebe bleibt")));
  const int liebe3 = static_cast<int>(text.indexOf(QLatin1String("Liebe ist")));
  ASSERT_EQ(where(), QStringLiteral("b0*1:Gott@0"));

  QStringList forward;
  for (const char* tool : {"MenuSearchWordAgain", "Find2", "Find2", "Find2", "Find2",
                           "MenuSearchWordAgain", "Find2"}) {
    click(tool);
    forward << where();
  }
  const int gott3 = static_cast<int>(
      article::activeTextWindow(&area)->textfeld().text().indexOf(QLatin1String("Gott ist")));
  const QString end = QStringLiteral("b0*3:@%1").arg(gott3);
  EXPECT_EQ(forward, QStringList({QStringLiteral("b0*1:Liebe@13"),
                                  QStringLiteral("b0*1:Liebe@%1").arg(liebe2),
                                  QStringLiteral("b0*1:Gott@%1").arg(gott2),
                                  QStringLiteral("b0*1:Liebe@%1").arg(liebe3),
                                  QStringLiteral("b0*3:Gott@%1").arg(gott3), end, end}));
  // The menu's message has the product in its title, the icon's does not.
  EXPECT_EQ(
      dialogs.messages(),
      QStringList({core::productTitle() +
                       QStringLiteral(" - Hinweis|Der letzte Treffer der Suche wurde erreicht."),
                   QStringLiteral("Hinweis|Der letzte Treffer der Suche wurde erreicht.")}));
  EXPECT_EQ(w, article::activeTextWindow(&area));
  EXPECT_EQ(state.Search.OpenedFromSearch, 0);

  w->textfeld().setSelStart(gott3);
  w->textfeld().setSelLength(4);
  QStringList back;
  for (const char* tool : {"Find3", "MenuSerachAgainBack", "Find3", "Find3", "Find3", "Find3"}) {
    click(tool);
    back << where();
  }
  EXPECT_EQ(back, QStringList({QStringLiteral("b0*1:Liebe@%1").arg(liebe3),
                               QStringLiteral("b0*1:Gott@%1").arg(gott2),
                               QStringLiteral("b0*1:Liebe@%1").arg(liebe2),
                               QStringLiteral("b0*1:Liebe@13"), QStringLiteral("b0*1:Gott@0"),
                               QStringLiteral("b0*1:@0")}));
  EXPECT_EQ(dialogs.messages().mid(2),
            QStringList({QStringLiteral("Hinweis|Der erste Treffer der Suche wurde erreicht.")}));
  EXPECT_EQ(state.Search.OpenedFromSearch, 0);
}

// The three index windows from their tools; the window commands tell the
// Tisander index from the other two.
TEST_F(HitSteppingTest, IndexWindowsOpenFromTheirToolsAndKeepTheirKindForTheWindowCommands) {
  click("OverviewBIB");
  click("OverviewSW");
  click("OV_TS");
  ASSERT_NE(search::FindIndexWindow(&area, search::IndexKind::Bib), nullptr);
  ASSERT_NE(search::FindIndexWindow(&area, search::IndexKind::Sw), nullptr);
  search::IndexWindow* tisander = search::FindIndexWindow(&area, search::IndexKind::BibTs);
  ASSERT_NE(tisander, nullptr);
  EXPECT_EQ(area.currentSubWindow()->widget(), tisander);

  click("MenuWindMiniAll");
  EXPECT_TRUE(search::FindIndexWindow(&area, search::IndexKind::Sw)->parentWidget()->isMinimized());
  EXPECT_FALSE(tisander->parentWidget()->isMinimized());

  dialogs.answerMessage(platform::MessageResult::Yes);
  click("MenuWindowCloseAll");
  QCoreApplication::processEvents();
  EXPECT_EQ(search::FindIndexWindow(&area, search::IndexKind::Bib), nullptr);
  EXPECT_EQ(search::FindIndexWindow(&area, search::IndexKind::Sw), nullptr);
  EXPECT_EQ(search::FindIndexWindow(&area, search::IndexKind::BibTs), tisander);
}

}  // namespace
