// How large the window commands and the opening of a new window make child
// windows: a tile short of room one way scrolls that way only, a cascade of
// few windows gives each the whole room but the steps, and a new window
// narrower than its content needs is widened.
#include "core/child_window_placement.h"
#include "platform/child_frame_scroller.h"
#include "platform/tests/qt_app.h"
#include "shell/window_commands.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QShowEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

using core::ChildWindowPlacement;
using shell::WindowCommands;

// A window area whose visible part is `room`.
std::unique_ptr<QMdiArea> areaOf(QSize room) {
  auto area = std::make_unique<QMdiArea>();
  area->resize(room);
  area->show();
  QApplication::processEvents();
  area->resize(room + (area->size() - area->viewport()->size()));
  QApplication::processEvents();
  return area;
}

QMdiSubWindow* addWindow(QMdiArea& area, QSize contentMinimum) {
  auto* content = new QWidget;
  content->setMinimumSize(contentMinimum);
  QMdiSubWindow* sub = area.addSubWindow(content);
  sub->resize(400, 300);
  sub->show();
  return sub;
}

void settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

TEST(WindowSizes, ATileShortOfRoomOneWayScrollsThatWayOnly) {
  ensureQtApplication();
  struct Case {
    const char* name;
    WindowCommands::Arrangement arrangement;
    QSize contentMinimum;
    bool across;
    bool down;
  };
  // Two tiles of an area of 1100 x 702: side by side 550 wide, one above the
  // other 351 high.
  const Case cases[] = {
      {"side by side, too narrow", WindowCommands::Arrangement::SideBySide, {700, 200}, true,
       false},
      {"one above the other, too low", WindowCommands::Arrangement::OneAboveOther, {300, 500},
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto area = areaOf({1100, 702});
    QMdiSubWindow* subs[] = {addWindow(*area, c.contentMinimum),
                             addWindow(*area, c.contentMinimum)};
    WindowCommands(area.get(), nullptr, nullptr).Arrange(c.arrangement);
    settle();
    for (QMdiSubWindow* sub : subs) {
      const platform::ChildFrameScroller* scroller = platform::ChildFrameScroller::of(sub);
      ASSERT_NE(scroller, nullptr);
      EXPECT_EQ(scroller->horizontalBar()->isVisible(), c.across);
      EXPECT_EQ(scroller->verticalBar()->isVisible(), c.down);
      // The way with room shows the whole content.
      if (!c.across) {
        EXPECT_GE(scroller->shownPart().width(), c.contentMinimum.width());
      }
      if (!c.down) {
        EXPECT_GE(scroller->shownPart().height(), c.contentMinimum.height());
      }
    }
  }
}

TEST(WindowSizes, ACascadeOfTwoGivesEachTheWholeRoomButOneStep) {
  ensureQtApplication();
  const QSize room(1100, 702);
  const auto area = areaOf(room);
  QMdiSubWindow* first = addWindow(*area, {200, 150});
  QMdiSubWindow* second = addWindow(*area, {200, 150});
  WindowCommands(area.get(), nullptr, nullptr).Arrange(WindowCommands::Arrangement::Overlapping);
  settle();
  const QPoint step = second->pos() - first->pos();
  EXPECT_EQ(first->pos(), QPoint(0, 0));
  EXPECT_GT(step.x(), 0);
  EXPECT_LE(step.x(), 40);
  EXPECT_EQ(step.y(), step.x());
  for (QMdiSubWindow* sub : {first, second})
    EXPECT_EQ(sub->size(), room - QSize(step.x(), step.y()));
}

// A window that learns its minimum when it is first shown, as the
// program's windows lay out their controls on showing.
class MeasuredWhenShown : public QWidget {
 public:
  explicit MeasuredWhenShown(QSize minimum) : minimum_(minimum) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    setMinimumSize(minimum_);
  }

 private:
  QSize minimum_;
};

TEST(WindowSizes, ANewWindowNarrowerOrLowerThanItsContentNeedsIsEnlargedThatWay) {
  ensureQtApplication();
  struct Case {
    const char* name;
    QSize minimum;  // of the content, learnt on showing
    QSize wanted;   // the frame the opener asks for
  };
  const Case cases[] = {
      {"too narrow only", {520, 100}, {300, 400}},
      {"too low only", {100, 330}, {500, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto area = areaOf({900, 650});
    auto* content = new MeasuredWhenShown(c.minimum);
    QMdiSubWindow* sub = area->addSubWindow(content);
    ChildWindowPlacement::ShowNew(area.get(), sub, c.wanted);
    settle();
    const QSize frame = ChildWindowPlacement::MinimumFrameSize(sub);
    EXPECT_EQ(sub->width(), std::max(c.wanted.width(), frame.width()));
    EXPECT_EQ(sub->height(), std::max(c.wanted.height(), frame.height()));
    EXPECT_TRUE(sub->contentsRect().contains(content->geometry()));
  }
}

}  // namespace
