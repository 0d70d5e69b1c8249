// A child window made smaller than its content needs shows a part of the
// content and reaches the rest by its scroll bars, the wheel and the
// keyboard; made large again it is a plain window once more.
#include "platform/child_frame_scroller.h"
#include "platform/tests/qt_app.h"
#include "platform/tests/window_checks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using platform::ChildFrameScroller;

class ChildFrameScrollerTest : public ::testing::Test {
 protected:
  ChildFrameScrollerTest() {
    ensureQtApplication();
    area = std::make_unique<QMdiArea>();
    area->resize(1000, 700);
    content = new QWidget;
    content->setMinimumSize(600, 400);
    first = new QPushButton(QStringLiteral("Oben"), content);
    first->setGeometry(10, 10, 100, 30);
    last = new QPushButton(QStringLiteral("Unten"), content);
    last->setGeometry(480, 350, 100, 30);
    sub = area->addSubWindow(content);
    area->show();
    sub->setGeometry(0, 0, 700, 500);
    sub->show();
    QApplication::setActiveWindow(area.get());
    settle();
  }

  static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  // Where the content's shown part stands in the frame.
  QRect shownInFrame(const ChildFrameScroller& scroller) const {
    return QRect(content->mapTo(sub, scroller.shownPart().topLeft()), scroller.shownPart().size());
  }

  bool showsWhole(const ChildFrameScroller& scroller, const QWidget* control) const {
    return scroller.shownPart().contains(
        QRect(control->mapTo(content, QPoint(0, 0)), control->size()));
  }

  std::unique_ptr<QMdiArea> area;
  QWidget* content = nullptr;
  QPushButton* first = nullptr;
  QPushButton* last = nullptr;
  QMdiSubWindow* sub = nullptr;
};

TEST_F(ChildFrameScrollerTest, ASmallFrameShowsPartOfTheContentAndReachesTheRest) {
  ChildFrameScroller* scroller = ChildFrameScroller::install(sub);
  ASSERT_NE(scroller, nullptr);
  EXPECT_EQ(ChildFrameScroller::install(sub), scroller);
  sub->resize(300, 200);
  settle();
  // Still the frame's own content, at the size it needs.
  EXPECT_EQ(sub->widget(), content);
  EXPECT_EQ(content->parentWidget(), sub);
  EXPECT_EQ(content->size(), QSize(600, 400));
  ASSERT_TRUE(scroller->scrolls());
  QScrollBar* across = scroller->horizontalBar();
  QScrollBar* down = scroller->verticalBar();
  ASSERT_TRUE(across->isVisible());
  ASSERT_TRUE(down->isVisible());
  // The shown part and the two bars fill the frame's inner area; nothing of
  // the content covers the title bar or the borders.
  const QRect inner = sub->contentsRect();
  const QRect shown = shownInFrame(*scroller);
  EXPECT_EQ(shown.topLeft(), inner.topLeft());
  EXPECT_EQ(shown.width() + down->width(), inner.width());
  EXPECT_EQ(shown.height() + across->height(), inner.height());
  EXPECT_EQ(content->mask().boundingRect(), scroller->shownPart());
  EXPECT_EQ(across->maximum(), 600 - shown.width());
  EXPECT_EQ(down->maximum(), 400 - shown.height());
  EXPECT_TRUE(showsWhole(*scroller, first));
  EXPECT_FALSE(showsWhole(*scroller, last));

  // The bars at their ends show the lower right corner.
  across->setValue(across->maximum());
  down->setValue(down->maximum());
  EXPECT_TRUE(showsWhole(*scroller, last));
  EXPECT_EQ(shownInFrame(*scroller).topLeft(), inner.topLeft());

  // The wheel turned over the content, where no control takes it, reaches
  // the frame (the window system hands an unused wheel on to the parent;
  // a made-up event is not handed on, so it goes to the frame here).
  const QPointF over = QPointF(content->mapTo(sub, scroller->shownPart().topLeft() + QPoint(5, 5)));
  QWheelEvent wheel(over, sub->mapToGlobal(over), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  const int before = down->value();
  QApplication::sendEvent(sub, &wheel);
  EXPECT_LT(down->value(), before);
  EXPECT_EQ(across->value(), across->maximum());

  // The keyboard's focus brings its control into view: Tab from the first
  // button to the last, as a person's keys go to the widget with the focus.
  across->setValue(0);
  first->setFocus();
  settle();
  ASSERT_EQ(QApplication::focusWidget(), first);
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(QApplication::focusWidget(), &tab);
  settle();
  ASSERT_EQ(QApplication::focusWidget(), last);
  EXPECT_TRUE(showsWhole(*scroller, last));

  // A click into a control the user sees in part leaves the view where it
  // is; the focus given by the keyboard brings the control into view.
  across->setValue(0);
  down->setValue(0);
  first->setFocus();
  last->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(across->value(), 0);
  EXPECT_EQ(down->value(), 0);
  first->setFocus();
  last->setFocus(Qt::BacktabFocusReason);
  EXPECT_TRUE(showsWhole(*scroller, last));
}

TEST_F(ChildFrameScrollerTest, ALargeFrameIsAPlainWindowAgainAlsoAfterMinimising) {
  ChildFrameScroller* scroller = ChildFrameScroller::install(sub);
  sub->resize(300, 200);
  settle();
  ASSERT_TRUE(scroller->scrolls());
  scroller->verticalBar()->setValue(scroller->verticalBar()->maximum());

  sub->showMinimized();
  settle();
  EXPECT_FALSE(scroller->scrolls());
  sub->showNormal();
  settle();
  EXPECT_TRUE(scroller->scrolls());

  sub->resize(800, 600);
  settle();
  EXPECT_FALSE(scroller->scrolls());
  EXPECT_EQ(QRect(content->pos(), content->size()), sub->contentsRect());
  EXPECT_TRUE(content->mask().isEmpty());

  // Maximised, the content fills the whole area's frame.
  sub->showMaximized();
  settle();
  EXPECT_FALSE(scroller->scrolls());
  EXPECT_EQ(QRect(content->pos(), content->size()), sub->contentsRect());
}

// A frame short of room one way only gets the bar for that way; where that
// bar then hides the end of the content the other way, the frame gets the
// other bar too, so that the last lines and the last column stay reachable.
TEST_F(ChildFrameScrollerTest, ABarThatHidesTheContentsEndBringsTheOtherBar) {
  ChildFrameScroller* scroller = ChildFrameScroller::install(sub);
  const QSize frameAround = sub->size() - sub->contentsRect().size();
  const int bar = 5;  // less than either bar is thick
  struct Case {
    const char* what;
    QSize inner;
  };
  const Case cases[] = {
      {"too narrow, high enough without a bar", {300, 400 + bar}},
      {"too low, wide enough without a bar", {600 + bar, 200}},
  };
  for (const Case& c : cases) {
    sub->resize(c.inner + frameAround);
    settle();
    ASSERT_EQ(sub->contentsRect().size(), c.inner) << c.what;
    QScrollBar* across = scroller->horizontalBar();
    QScrollBar* down = scroller->verticalBar();
    EXPECT_TRUE(across->isVisible()) << c.what;
    EXPECT_TRUE(down->isVisible()) << c.what;
    EXPECT_EQ(windowchecks::outOfReach(sub), "") << c.what;
    // Both bars at their ends show the last button whole, inside the frame.
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    EXPECT_TRUE(showsWhole(*scroller, last)) << c.what;
    EXPECT_TRUE(sub->contentsRect().contains(shownInFrame(*scroller))) << c.what;
    across->setValue(0);
    down->setValue(0);
  }
}

// A window wider than its frame, a heading at its left edge above a text
// wider than the frame. Across, the keyboard's focus coming into the text
// leaves the heading's first letters in view: the view follows only to a
// control wholly out of sight, and then to its start. The focus a frame
// hands to its control on becoming active, or a window gives itself, moves
// the view only for a control wholly out of sight.
TEST_F(ChildFrameScrollerTest, TheFocusInAWideControlKeepsTheLeftEdgeInView) {
  auto* heading = new QPushButton(QStringLiteral("Wege durch den Advent"), content);
  heading->setGeometry(2, 2, 250, 30);
  auto* text = new QPushButton(QStringLiteral("Text"), content);
  text->setGeometry(12, 60, 580, 200);
  auto* beside = new QPushButton(QStringLiteral("Rechts"), content);
  beside->setGeometry(520, 300, 60, 30);
  for (QWidget* w : {heading, text, beside}) w->show();
  ChildFrameScroller* scroller = ChildFrameScroller::install(sub);
  sub->resize(300, 200);
  settle();
  ASSERT_TRUE(scroller->scrolls());
  QScrollBar* across = scroller->horizontalBar();
  QScrollBar* down = scroller->verticalBar();
  struct Case {
    const char* what;
    Qt::FocusReason reason;
    QPoint startAt;  // where the view stands
    QWidget* control;
    std::optional<QPoint> expectedAt;  // none: any place that shows the control whole
  };
  const Case cases[] = {
      {"Tab into the wide text, its start in sight", Qt::TabFocusReason, {0, 0}, text,
       QPoint(0, 60)},
      {"Tab into the wide text, the view beyond its start", Qt::TabFocusReason, {100, 60}, text,
       QPoint(12, 60)},
      {"Tab to a control wholly to the right", Qt::TabFocusReason, {0, 0}, beside, std::nullopt},
      {"the frame's own focus, the text in sight", Qt::OtherFocusReason, {150, 100}, text,
       QPoint(150, 100)},
      {"the frame's own focus, a control out of sight", Qt::OtherFocusReason, {0, 0}, beside,
       std::nullopt},
  };
  for (const Case& c : cases) {
    first->setFocus(Qt::MouseFocusReason);
    across->setValue(c.startAt.x());
    down->setValue(c.startAt.y());
    c.control->setFocus(c.reason);
    settle();
    if (c.expectedAt) {
      EXPECT_EQ(QPoint(across->value(), down->value()), *c.expectedAt) << c.what;
    } else {
      EXPECT_TRUE(showsWhole(*scroller, c.control)) << c.what;
    }
  }
}

}  // namespace
