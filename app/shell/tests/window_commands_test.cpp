#include <gtest/gtest.h>

#include "platform/child_frame_scroller.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "platform/tests/window_checks.h"
#include "shell/tests/command_fakes.h"
#include "shell/window_commands.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <memory>

namespace {

using platform::MessageResult;
using shell::WindowCommands;
using shell_test::FakeArticle;
using shell_test::FakeNote;
using Arrangement = WindowCommands::Arrangement;

// A window area with an article, a note, the overview, both Bible-reference
// indexes and the keyword index, in that order of opening.
class WindowCommandsTest : public ::testing::Test {
 protected:
  WindowCommandsTest() {
    ensureQtApplication();
    area = std::make_unique<QMdiArea>();
    area->resize(1200, 800);
    article = new FakeArticle(&log);
    note = new FakeNote(&log);
    add(article);
    add(note);
    overview = add(shell_test::kindWindow("NewBook"));
    bibView = add(shell_test::kindWindow("bibView"));
    bibViewTS = add(shell_test::kindWindow("bibViewTS"));
    swView = add(shell_test::kindWindow("swView"));
    area->show();
    area->setActiveSubWindow(area->subWindowList().first());
  }

  QWidget* add(QWidget* content) {
    QMdiSubWindow* sub = area->addSubWindow(content);
    sub->resize(300, 200);
    sub->show();
    return content;
  }

  bool open(QWidget* content) const {
    for (QMdiSubWindow* sub : area->subWindowList())
      if (sub->widget() == content) return true;
    return false;
  }
  QMdiSubWindow* subOf(QWidget* content) const {
    return qobject_cast<QMdiSubWindow*>(content->parentWidget());
  }

  QStringList log;
  platform::ScriptedDialogs dialogs;
  std::unique_ptr<QMdiArea> area;
  FakeArticle* article = nullptr;
  FakeNote* note = nullptr;
  QWidget* overview = nullptr;
  QWidget* bibView = nullptr;
  QWidget* bibViewTS = nullptr;
  QWidget* swView = nullptr;
};

TEST_F(WindowCommandsTest, CloseAllAsksOnceAndLeavesARefusingNoteOpenWithoutAskingItAgain) {
  note->refuseClose = true;
  dialogs.answerMessage(MessageResult::Yes);
  WindowCommands(area.get(), &dialogs, nullptr).CmdCloseAllWindows();
  QCoreApplication::processEvents();

  EXPECT_EQ(dialogs.messages(),
            QStringList{QStringLiteral("Nachfrage|Möchten Sie wirklich alle Fenster schließen ?")});
  EXPECT_EQ(note->closeAsked, 1);
  EXPECT_TRUE(open(note));
  EXPECT_TRUE(open(overview));
  EXPECT_TRUE(open(bibViewTS));
  EXPECT_EQ(area->subWindowList().size(), 3);
}

TEST_F(WindowCommandsTest, CloseAllAnsweredNoOrWithoutActiveWindowClosesNothing) {
  dialogs.answerMessage(MessageResult::No);
  WindowCommands commands(area.get(), &dialogs, nullptr);
  commands.CmdCloseAllWindows();
  QCoreApplication::processEvents();
  EXPECT_EQ(area->subWindowList().size(), 6);

  area->setActiveSubWindow(nullptr);
  commands.CmdCloseAllWindows();
  EXPECT_EQ(dialogs.asked().size(), 1u);
  EXPECT_EQ(area->subWindowList().size(), 6);
}

TEST_F(WindowCommandsTest, MinimiseAllKeepsTheOverviewAndTheTisanderIndexAsTheyAre) {
  WindowCommands(area.get(), &dialogs, nullptr).MinimiseAllWindows();
  for (QWidget* w : {static_cast<QWidget*>(article), static_cast<QWidget*>(note), bibView, swView})
    EXPECT_TRUE(subOf(w)->isMinimized());
  EXPECT_FALSE(subOf(overview)->isMinimized());
  EXPECT_FALSE(subOf(bibViewTS)->isMinimized());
}

TEST_F(WindowCommandsTest, CloseActiveSparesTheOverviewMinimiseActiveTakesAnyKind) {
  WindowCommands commands(area.get(), &dialogs, nullptr);
  area->setActiveSubWindow(subOf(overview));
  commands.CloseActiveWindow();
  QCoreApplication::processEvents();
  EXPECT_TRUE(open(overview));
  commands.MinimiseActiveWindow();
  EXPECT_TRUE(subOf(overview)->isMinimized());

  area->setActiveSubWindow(subOf(article));
  commands.CloseActiveWindow();
  QCoreApplication::processEvents();
  EXPECT_FALSE(open(article));
}

TEST_F(WindowCommandsTest, SideBySideTilesEveryShownWindowWithoutOverlap) {
  // Three windows minimised first: the arrangement places the others.
  for (QWidget* w : {bibView, bibViewTS, swView}) subOf(w)->showMinimized();
  WindowCommands(area.get(), &dialogs, nullptr).Arrange(Arrangement::SideBySide);
  const QRect view = area->viewport()->rect();
  const QList<QRect> places = WindowCommands::tiles(view, 3, Arrangement::SideBySide);
  EXPECT_EQ(subOf(article)->geometry(), places[0]);
  EXPECT_EQ(subOf(note)->geometry(), places[1]);
  EXPECT_EQ(subOf(overview)->geometry(), places[2]);
  EXPECT_TRUE(subOf(swView)->isMinimized());
}

TEST(WindowTiles, LinesAndGridsFillTheAreaExactly) {
  const QRect area(0, 0, 1200, 800);
  struct Case {
    int count;
    Arrangement arrangement;
    QList<QRect> places;
  };
  const Case cases[] = {
      {1, Arrangement::SideBySide, {QRect(0, 0, 1200, 800)}},
      {3,
       Arrangement::SideBySide,
       {QRect(0, 0, 400, 800), QRect(400, 0, 400, 800), QRect(800, 0, 400, 800)}},
      {2, Arrangement::OneAboveOther, {QRect(0, 0, 1200, 400), QRect(0, 400, 1200, 400)}},
      {4,
       Arrangement::SideBySide,
       {QRect(0, 0, 600, 400), QRect(600, 0, 600, 400), QRect(0, 400, 600, 400),
        QRect(600, 400, 600, 400)}},
      // Five side by side: two rows, the lower one taking the third window.
      {5,
       Arrangement::SideBySide,
       {QRect(0, 0, 600, 400), QRect(600, 0, 600, 400), QRect(0, 400, 400, 400),
        QRect(400, 400, 400, 400), QRect(800, 400, 400, 400)}},
      {5,
       Arrangement::OneAboveOther,
       {QRect(0, 0, 600, 400), QRect(0, 400, 600, 400), QRect(600, 0, 600, 266),
        QRect(600, 266, 600, 267), QRect(600, 533, 600, 267)}},
      {0, Arrangement::SideBySide, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WindowCommands::tiles(area, c.count, c.arrangement), c.places) << c.count;
}


// Windows of a readable size: the overview's content needs 634 x 500, the
// others 240 x 160 and stand at 500 x 400. The window area is the main
// window's at 1100 x 760.
class ArrangedSizesTest : public ::testing::Test {
 protected:
  ArrangedSizesTest() {
    ensureQtApplication();
    area = std::make_unique<QMdiArea>();
    area->resize(1100, 702);
    for (int i = 0; i < 5; ++i) {
      auto* content = new QWidget;
      content->setMinimumSize(i == 2 ? QSize(634, 500) : QSize(240, 160));
      QMdiSubWindow* sub = area->addSubWindow(content);
      sub->setGeometry(30 * i, 20 * i, i == 2 ? 650 : 500, i == 2 ? 540 : 400);
      subs << sub;
    }
    area->show();
    area->setActiveSubWindow(subs[1]);
  }

  // Each window inside the area, with its content whole or reached by
  // scrolling.
  void expectWholeInside(const char* when) {
    const QRect room(QPoint(0, 0), area->viewport()->size());
    for (QMdiSubWindow* sub : subs) {
      EXPECT_TRUE(room.contains(sub->geometry())) << when;
      EXPECT_GE(sub->width(), sub->minimumSizeHint().width()) << when;
      EXPECT_GE(sub->height(), sub->minimumSizeHint().height()) << when;
      EXPECT_EQ(windowchecks::outOfReach(sub), "") << when;
    }
  }

  std::unique_ptr<QMdiArea> area;
  QList<QMdiSubWindow*> subs;
};

TEST_F(ArrangedSizesTest, OverlappingKeepsEachWindowsSizeAndShowsEveryTitleBar) {
  QList<QSize> before;
  for (QMdiSubWindow* sub : subs) before << sub->size();
  WindowCommands(area.get(), nullptr, nullptr).Arrange(Arrangement::Overlapping);
  expectWholeInside("overlapping");
  QList<int> tops;
  for (qsizetype i = 0; i < subs.size(); ++i) {
    EXPECT_EQ(subs[i]->size(), before[i]) << i;
    EXPECT_FALSE(tops.contains(subs[i]->y())) << i << " hides a title bar";
    tops << subs[i]->y();
  }
  // The active window ends the cascade, in front.
  EXPECT_EQ(area->activeSubWindow(), subs[1]);
  EXPECT_EQ(subs[1]->y(), *std::max_element(tops.begin(), tops.end()));

  // A window larger than the area becomes as large as the area.
  subs[0]->resize(1500, 900);
  WindowCommands(area.get(), nullptr, nullptr).Arrange(Arrangement::Overlapping);
  expectWholeInside("overlapping a large window");
  EXPECT_EQ(subs[0]->geometry(), QRect(QPoint(0, 0), area->viewport()->size()));
}

// The overview with four windows cannot have the room it needs in a tile:
// it gets the largest tile and scrolls; the tiles lie apart.
TEST_F(ArrangedSizesTest, TilesNeverCutAWindowBelowWhatItsContentNeeds) {
  for (Arrangement a : {Arrangement::SideBySide, Arrangement::OneAboveOther}) {
    const char* when = a == Arrangement::SideBySide ? "side by side" : "one above the other";
    WindowCommands(area.get(), nullptr, nullptr).Arrange(a);
    expectWholeInside(when);
    long long largest = 0;
    for (qsizetype i = 0; i < subs.size(); ++i) {
      largest = std::max(largest, static_cast<long long>(subs[i]->width()) * subs[i]->height());
      for (qsizetype j = i + 1; j < subs.size(); ++j)
        EXPECT_FALSE(subs[i]->geometry().intersects(subs[j]->geometry())) << when << i << j;
    }
    EXPECT_EQ(static_cast<long long>(subs[2]->width()) * subs[2]->height(), largest) << when;
    const platform::ChildFrameScroller* scroller = platform::ChildFrameScroller::of(subs[2]);
    ASSERT_NE(scroller, nullptr) << when;
    EXPECT_TRUE(scroller->scrolls()) << when;
  }
  // Cascaded, every window has its room again and nothing scrolls.
  WindowCommands(area.get(), nullptr, nullptr).Arrange(Arrangement::Overlapping);
  expectWholeInside("overlapping after tiles");
  EXPECT_FALSE(platform::ChildFrameScroller::of(subs[2])->scrolls());
}


// Tiles for windows that need more room than an even share: each window
// gets at least what it needs, inside the area, and no window lies over
// another; where the room cannot hold them so, there are no tiles.
TEST(WindowTiles, WindowsThatNeedMoreRoomGetItWithoutOverlap) {
  const QRect area(0, 0, 1100, 702);
  const QSize overview(642, 528);
  const QSize article(248, 188);
  const QSize note(268, 208);
  struct Case {
    const char* what;
    QList<QSize> minimums;
    bool apart;  // the room holds them side by side
  };
  const Case cases[] = {
      {"overview, article, note", {overview, article, note}, true},
      {"article, overview, note, article", {article, overview, note, article}, true},
      {"two articles, a note", {article, article, note}, true},
      {"three overviews", {overview, overview, overview}, false},
  };
  for (const Case& c : cases)
    for (Arrangement a : {Arrangement::SideBySide, Arrangement::OneAboveOther}) {
      const std::string what =
          std::string(c.what) + (a == Arrangement::SideBySide ? ", side by side" : ", one above");
      const std::optional<QList<QRect>> tiled = WindowCommands::tilesFor(area, c.minimums, a);
      if (!c.apart) {
        EXPECT_FALSE(tiled) << what;
        continue;
      }
      ASSERT_TRUE(tiled) << what;
      const QList<QRect>& places = *tiled;
      ASSERT_EQ(places.size(), c.minimums.size()) << what;
      for (qsizetype i = 0; i < places.size(); ++i) {
        EXPECT_TRUE(area.contains(places[i])) << what << " " << i;
        EXPECT_GE(places[i].width(), c.minimums[i].width()) << what << " " << i;
        EXPECT_GE(places[i].height(), c.minimums[i].height()) << what << " " << i;
        for (qsizetype j = i + 1; j < places.size(); ++j)
          EXPECT_FALSE(places[i].intersects(places[j])) << what << " " << i << " " << j;
      }
    }
  // Windows that fit the even tiles keep them.
  const QList<QSize> small(5, QSize(120, 80));
  for (Arrangement a : {Arrangement::SideBySide, Arrangement::OneAboveOther})
    EXPECT_EQ(WindowCommands::tilesFor(area, small, a), WindowCommands::tiles(area, 5, a));
}

// Where no tiles hold every window at its minimum, tiles that scroll their
// content: apart, inside the area, never smaller than a small article
// window, the windows that need the most room in the largest tiles; none
// where the area cannot hold that many.
TEST(WindowTiles, WindowsTooLargeForTheAreaGetTheLargestTilesAndScroll) {
  const QRect area(0, 0, 1100, 702);
  const QSize overview(642, 528);
  const QSize article(248, 188);
  const QSize note(268, 208);
  const QSize authors(668, 380);
  const QSize keywords(522, 352);
  const QList<QSize> five{overview, article, note, authors, keywords};
  const QSize smallest(240, 180);
  for (Arrangement a : {Arrangement::SideBySide, Arrangement::OneAboveOther}) {
    const char* what = a == Arrangement::SideBySide ? "side by side" : "one above";
    ASSERT_FALSE(WindowCommands::tilesFor(area, five, a)) << what;
    const std::optional<QList<QRect>> tiled = WindowCommands::scrollingTilesFor(area, five, a);
    ASSERT_TRUE(tiled) << what;
    const QList<QRect>& places = *tiled;
    ASSERT_EQ(places.size(), five.size()) << what;
    const auto size = [](const QRect& r) { return static_cast<long long>(r.width()) * r.height(); };
    for (qsizetype i = 0; i < places.size(); ++i) {
      EXPECT_TRUE(area.contains(places[i])) << what << " " << i;
      EXPECT_GE(places[i].width(), std::min(smallest.width(), five[i].width())) << what << i;
      EXPECT_GE(places[i].height(), std::min(smallest.height(), five[i].height())) << what << i;
      for (qsizetype j = i + 1; j < places.size(); ++j)
        EXPECT_FALSE(places[i].intersects(places[j])) << what << " " << i << " " << j;
      // The overview and the register lie in tiles no smaller than any
      // other window's.
      if (i != 0 && i != 3) {
        EXPECT_GE(size(places[0]), size(places[i])) << what << i;
        EXPECT_GE(size(places[3]), size(places[i])) << what << i;
      }
    }
  }
  // Twenty windows would leave tiles too small to read.
  EXPECT_FALSE(WindowCommands::scrollingTilesFor(area, QList<QSize>(20, article),
                                                 Arrangement::SideBySide));
}

}  // namespace
