// Text-marker mode with double and triple clicks of the mouse: the
// selection the user ends with becomes the marker.
#include "annotations/tests/windows_fixture.h"

#include "annotations/text_marker.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <gtest/gtest.h>

namespace annotations {
namespace {

using testing::WindowsFixture;

struct MarkerClicks : ::testing::Test {
  MarkerClicks() {
    w = f.a.open(3);
    f.area()->activateWindow();
    QApplication::setActiveWindow(f.area());
    f.state().TextMarkerMode = true;
    f.tools().setChecked(QStringLiteral("TMarkerCreate"), true);
    f.tools().setChecked(QStringLiteral("MenuNavTMarker"), true);
  }

  platform::RichTextBox& box() { return w->textfeld(); }
  QWidget* viewport() { return box().viewport(); }
  int at(const QString& words) { return static_cast<int>(box().text().indexOf(words)); }
  // A point of the viewport inside the character at `pos`.
  QPoint pointInside(int pos) {
    QTextCursor c(box().document());
    c.setPosition(box().fromLegacy(pos));
    const QRect left = box().cursorRect(c);
    c.setPosition(box().fromLegacy(pos + 1));
    const QRect right = box().cursorRect(c);
    return {(left.left() + right.left()) / 2, left.center().y()};
  }
  void mouse(QEvent::Type type, QPoint p) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, p, viewport()->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &e);
  }
  void click(QPoint p) {
    mouse(QEvent::MouseButtonPress, p);
    mouse(QEvent::MouseButtonRelease, p);
  }
  // A double click as the window system delivers it: the second press comes
  // as a press and as a double click.
  void doubleClick(QPoint p) {
    click(p);
    mouse(QEvent::MouseButtonPress, p);
    mouse(QEvent::MouseButtonDblClick, p);
    mouse(QEvent::MouseButtonRelease, p);
  }
  // Lets the time for a further click of a double click pass.
  static void waitPastTheDoubleClickTime() {
    QEventLoop loop;
    QTimer::singleShot(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 300, &loop,
                       &QEventLoop::quit);
    loop.exec();
  }
  // The paragraph of the text that holds `pos`.
  QString paragraphAt(int pos) {
    QTextCursor c(box().document());
    c.setPosition(box().fromLegacy(pos));
    return c.block().text();
  }

  const std::vector<TextMarkerRecord>& markers() { return f.stores().markers.entries(); }
  void expectModeEnded() {
    EXPECT_FALSE(f.state().TextMarkerMode);
    EXPECT_FALSE(f.tools().isChecked(QStringLiteral("TMarkerCreate")));
    EXPECT_FALSE(f.tools().isChecked(QStringLiteral("MenuNavTMarker")));
  }

  WindowsFixture f;
  article::TextWindow* w = nullptr;
};

TEST_F(MarkerClicks, ATripleClickMarksTheWholeLineItSelected) {
  const int word = at(QStringLiteral("Einzug"));
  ASSERT_GT(word, 0);
  const QString line = paragraphAt(word);
  ASSERT_TRUE(line.contains(QStringLiteral("Einzug und Lied")));
  const int lineStart = at(line);
  ASSERT_GT(lineStart, 0);

  const QPoint p = pointInside(word + 2);
  doubleClick(p);
  click(p);

  ASSERT_EQ(markers().size(), 1u);
  EXPECT_EQ(markers()[0].start, lineStart);
  EXPECT_GE(markers()[0].end, lineStart + line.size());
  EXPECT_EQ(markers()[0].text.trimmed(), line);
  expectModeEnded();
}

TEST_F(MarkerClicks, ADoubleClickAloneMarksItsWord) {
  const int word = at(QStringLiteral("Einzug"));
  ASSERT_GT(word, 0);
  doubleClick(pointInside(word + 2));
  waitPastTheDoubleClickTime();
  ASSERT_EQ(markers().size(), 1u);
  EXPECT_EQ(markers()[0].text, QStringLiteral("Einzug"));
  EXPECT_EQ(markers()[0].start, word);
  EXPECT_EQ(markers()[0].end, word + 6);
  expectModeEnded();
}

// A triple click held and dragged down, as a hand does it, selects line by
// line; all the lines passed over become the one marker on release.
TEST_F(MarkerClicks, ATripleClickHeldAndDraggedMarksEveryLinePassed) {
  const QString firstLine = QStringLiteral("Zeile 3 des Textes.");
  const QString lastLine = QStringLiteral("Zeile 6 des Textes.");
  const int first = at(firstLine);
  const int last = at(lastLine);
  ASSERT_GT(first, 0);
  ASSERT_GT(last, first);
  const QPoint p = pointInside(first + 2);
  doubleClick(p);
  mouse(QEvent::MouseButtonPress, p);
  const QPoint to = pointInside(last + 2);
  ASSERT_GT(to.y(), p.y());
  for (int y = p.y() + 4; y < to.y(); y += 4) mouse(QEvent::MouseMove, {p.x(), y});
  mouse(QEvent::MouseMove, to);
  // Still held: nothing is taken yet.
  EXPECT_TRUE(markers().empty());
  mouse(QEvent::MouseButtonRelease, to);

  ASSERT_EQ(markers().size(), 1u);
  EXPECT_EQ(markers()[0].start, first);
  EXPECT_GE(markers()[0].end, last + lastLine.size());
  EXPECT_EQ(markers()[0].text,
            QStringLiteral("Zeile 3 des Textes. / Zeile 4 des Textes. / Zeile 5 des Textes. / "
                           "Zeile 6 des Textes."));
  expectModeEnded();
}

}  // namespace
}  // namespace annotations
