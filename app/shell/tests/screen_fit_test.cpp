// The main window and the windows it opens on the screen the program starts
// on. CTest runs the cases named ScreenFit once on each screen size the
// program serves (see app/CMakeLists.txt); the plain run has the offscreen
// platform's own screen.
#include "core/child_window_placement.h"
#include "shell/tests/program_fixture.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using core::ChildWindowPlacement;

std::string describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The place of a top-level window with its frame: the frame the window
// system reports, or the one a window manager is expected to add where the
// platform draws none.
QRect withFrame(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  if (frame != window->geometry()) return frame;
  return window->geometry().marginsAdded(ChildWindowPlacement::ExpectedWindowFrame());
}

TEST(MainWindowPlace, TheDesignedSizeWhereItFitsElseTheAvailableAreaCentred) {
  const QMargins frame(4, 30, 4, 4);
  struct Case {
    QRect available;
    QSize size;  // of the window without its frame
  };
  const Case cases[] = {
      {{0, 0, 800, 600}, {792, 566}},
      {{0, 0, 1024, 768}, {1016, 734}},
      {{0, 0, 1366, 768}, {1100, 734}},
      {{0, 0, 1280, 1024}, {1100, 760}},
      // A panel at the top of the screen.
      {{0, 40, 1366, 728}, {1100, 694}},
  };
  for (const Case& c : cases) {
    const QRect place = ChildWindowPlacement::MainWindowPlace(c.available, {1100, 760}, frame);
    const QRect framed = place.marginsAdded(frame);
    EXPECT_EQ(place.size(), c.size) << describe(c.available);
    EXPECT_TRUE(c.available.contains(framed)) << describe(c.available) << ": " << describe(framed);
    EXPECT_LE(std::abs((framed.left() - c.available.left()) -
                       (c.available.right() - framed.right())),
              1)
        << describe(c.available);
    EXPECT_LE(std::abs((framed.top() - c.available.top()) -
                       (c.available.bottom() - framed.bottom())),
              1)
        << describe(c.available);
  }
}

TEST(MainWindowPlace, ArrangedWindowsLeaveTheIconsOfMinimisedOnesInSight) {
  const QSize room(800, 500);
  EXPECT_EQ(ChildWindowPlacement::RoomAboveIcons(room, {}), room);
  // Two rows of icons at the bottom.
  EXPECT_EQ(ChildWindowPlacement::RoomAboveIcons(
                room, {QRect(0, 470, 160, 30), QRect(160, 470, 160, 30), QRect(0, 440, 160, 30)}),
            QSize(800, 440));
  // An icon the user dragged beyond the area is none in it.
  EXPECT_EQ(ChildWindowPlacement::RoomAboveIcons(room, {QRect(0, 520, 160, 30)}), room);
}

// The whole program on the screen CTest gives it.
class ScreenFit : public ::testing::Test {
 protected:
  ScreenFit() {
    available = QGuiApplication::primaryScreen()->availableGeometry();
    // The run for a named screen size must have that screen, or it tests
    // nothing.
    if (const char* named = std::getenv("CORVANA_TEST_SCREEN")) {
      EXPECT_EQ(QStringLiteral("%1x%2").arg(available.width()).arg(available.height()),
                QString::fromLatin1(named));
    }
  }

  // The rectangle of `w` on the screen.
  static QRect onScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

  ProgramFixture program;
  QRect available;
};

TEST_F(ScreenFit, TheMainWindowStandsWholeOnTheScreenAndSoDoesTheFirstArticle) {
  ASSERT_TRUE(program.started);
  shell::MainWindow& window = *program.window;
  const std::string screen = describe(available);
  EXPECT_TRUE(available.contains(withFrame(&window)))
      << screen << ": the main window at " << describe(withFrame(&window));
  // Its window area with the right column and the bottom row of tiles.
  EXPECT_TRUE(available.contains(onScreen(program.area())))
      << screen << ": the window area at " << describe(onScreen(program.area()));
  // The size it was laid out for where the screen has room for it.
  if (available.width() >= 1108 && available.height() >= 794) {
    EXPECT_EQ(window.size(), QSize(1100, 760)) << screen;
  }

  article::TextWindow* first = program.openArticle(3);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(available.contains(onScreen(first->parentWidget())))
      << screen << ": the article at " << describe(onScreen(first->parentWidget()));
}

TEST_F(ScreenFit, TheAbbreviationsShowTheirButtonOnTheScreen) {
  ASSERT_TRUE(program.click("MenuOverviewShortCuts"));
  QWidget* list = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowTitle() == QStringLiteral("Verwendete Abkürzungen"))
      list = top;
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(available.contains(withFrame(list)))
      << describe(available) << ": the list at " << describe(withFrame(list));
  auto* close = list->findChild<QPushButton*>(QStringLiteral("Command2"));
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(available.contains(onScreen(close))) << describe(onScreen(close));
  list->close();
}

// The window manager's frame, once drawn, may differ from the one the main
// window was placed for (here 20 pixels at the top and 5 at the bottom):
// the window with that frame then stands whole on the screen, as large as
// the screen lets it be.
TEST_F(ScreenFit, TheMainWindowFitsTheFrameTheWindowManagerDraws) {
  ASSERT_TRUE(program.started);
  shell::MainWindow& window = *program.window;
  for (const QMargins frame : {QMargins(5, 20, 5, 5), QMargins(2, 40, 2, 10)}) {
    window.frameDecorated(frame);
    const QRect framed = window.geometry().marginsAdded(frame);
    const std::string what = describe(available) + ", frame top " + std::to_string(frame.top());
    EXPECT_TRUE(available.contains(framed)) << what << ": the main window at " << describe(framed);
    EXPECT_EQ(window.width(), std::min(1100, available.width() - frame.left() - frame.right()))
        << what;
    EXPECT_EQ(window.height(), std::min(760, available.height() - frame.top() - frame.bottom()))
        << what;
  }
}

}  // namespace
