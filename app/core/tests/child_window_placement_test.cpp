// Where a new child window opens: inside the visible window area, never
// smaller than its content needs.
#include "core/child_window_placement.h"
#include "platform/tests/qt_app.h"
#include "platform/tests/window_checks.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShowEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using core::ChildWindowPlacement;

// A window that measures its controls when it is first shown, as the
// program's windows lay theirs out on showing: before that it knows no
// minimum.
class MeasuredWhenShown : public QWidget {
 protected:
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    if (!measured_) setMinimumSize(520, 330);
    measured_ = true;
  }

 private:
  bool measured_ = false;
};

TEST(NewChildWindow, OneThatLearnsItsMinimumWhenShownOpensAtLeastThatLarge) {
  ensureQtApplication();
  QMdiArea area;
  area.resize(900, 650);
  area.show();
  auto* content = new MeasuredWhenShown;
  QMdiSubWindow* sub = area.addSubWindow(content);
  // The opener asks for less than the window turns out to need.
  ChildWindowPlacement::ShowNew(&area, sub, QSize(300, 200));
  QApplication::processEvents();
  ASSERT_EQ(content->minimumSize(), QSize(520, 330));
  // The content has its size and lies inside the frame, which stands inside
  // the area.
  EXPECT_GE(content->width(), 520);
  EXPECT_GE(content->height(), 330);
  EXPECT_TRUE(sub->contentsRect().contains(content->geometry()))
      << content->geometry().width() << " in " << sub->contentsRect().width();
  EXPECT_EQ(windowchecks::outOfReach(sub), "");
  EXPECT_TRUE(QRect(QPoint(0, 0), area.viewport()->size()).contains(sub->geometry()));
  EXPECT_EQ(area.activeSubWindow(), sub);
}

// A separate window placed before it is shown has no frame yet; centred over
// the main window, it counts the frame the window manager will give it, so
// that the window with its frame stands in the middle (not lower by half the
// title bar and border).
TEST(SeparateWindow, CentredOverTheMainWindowWithTheFrameItWillGet) {
  ensureQtApplication();
  QWidget owner;
  owner.setGeometry(100, 80, 600, 420);
  owner.show();
  QWidget window(&owner, Qt::Window);
  window.resize(240, 150);
  ChildWindowPlacement::CentreOver(&window, &owner);
  const QRect withFrame(window.pos(), window.size().grownBy(ChildWindowPlacement::ExpectedWindowFrame()));
  const QPoint off = withFrame.center() - owner.frameGeometry().center();
  EXPECT_LE(std::abs(off.x()), 1) << off.x();
  EXPECT_LE(std::abs(off.y()), 1) << off.y();
}

}  // namespace
