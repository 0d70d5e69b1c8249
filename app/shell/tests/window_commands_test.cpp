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
  // The tiles share the room above the icons of the minimised windows,
  // which stay in sight.
  const QRect view = area->viewport()->rect();
  int iconsTop = view.bottom() + 1;
  for (QWidget* w : {bibView, bibViewTS, swView})
    iconsTop = std::min(iconsTop, subOf(w)->geometry().top());
  ASSERT_LT(iconsTop, view.bottom() + 1);
  const QList<QRect> places =
      WindowCommands::tiles(QRect(0, 0, view.width(), iconsTop), 3, Arrangement::SideBySide);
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

}  // namespace
