// Text-marker mode as the user works it: a selection made with the mouse or
// the keyboard in an article window becomes one marker over all of it.
#include "annotations/tests/windows_fixture.h"

#include "annotations/bookmark.h"
#include "annotations/text_marker.h"
#include "annotations/text_marker_windows.h"
#include "core/keyed_tree.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace annotations {
namespace {

using testing::WindowsFixture;

struct MarkerModeTest : ::testing::Test {
  MarkerModeTest() {
    w = f.a.open(3);
    f.area()->activateWindow();
    QApplication::setActiveWindow(f.area());
  }

  // As the tool "TMarkerCreate" leaves it.
  void markerModeOn() {
    f.state().TextMarkerMode = true;
    f.tools().setChecked(QStringLiteral("TMarkerCreate"), true);
    f.tools().setChecked(QStringLiteral("MenuNavTMarker"), true);
  }

  platform::RichTextBox& box() { return w->textfeld(); }
  int at(const QString& words) const {
    return static_cast<int>(w->textfeld().text().indexOf(words));
  }
  // The point of the text's viewport where the caret stands before `pos`.
  QPoint pointBefore(int pos) {
    QTextCursor c(box().document());
    c.setPosition(box().fromLegacy(pos));
    const QRect r = box().cursorRect(c);
    return {r.left(), r.center().y()};
  }
  void mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget* viewport = box().viewport();
    QMouseEvent e(type, p, viewport->mapToGlobal(p), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &e);
  }
  void key(QEvent::Type type, int code, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent e(type, code, modifiers);
    QApplication::sendEvent(target, &e);
  }

  const std::vector<TextMarkerRecord>& markers() { return f.stores().markers.entries(); }
  void expectModeEnded() {
    EXPECT_FALSE(f.state().TextMarkerMode);
    EXPECT_FALSE(f.tools().isChecked(QStringLiteral("TMarkerCreate")));
    EXPECT_FALSE(f.tools().isChecked(QStringLiteral("MenuNavTMarker")));
    EXPECT_EQ(box().mousePointer(), platform::RichTextBox::MousePointer::Default);
  }

  WindowsFixture f;
  article::TextWindow* w = nullptr;
};

TEST_F(MarkerModeTest, AMouseDragOverThreeWordsMarksThemAllOnRelease) {
  markerModeOn();
  const QString words = QStringLiteral("Einzug und Lied");
  const int from = at(words);
  const int to = from + static_cast<int>(words.size());
  ASSERT_GT(from, 0);
  const QPoint start = pointBefore(from);
  const QPoint end = pointBefore(to);
  ASSERT_EQ(start.y(), end.y());

  mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  for (int x = start.x() + 3; x < end.x(); x += 3)
    mouse(QEvent::MouseMove, {x, start.y()}, Qt::NoButton, Qt::LeftButton);
  mouse(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
  // Still growing: nothing is taken yet, the mode is still on.
  EXPECT_TRUE(markers().empty());
  EXPECT_TRUE(f.state().TextMarkerMode);
  mouse(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);

  ASSERT_EQ(markers().size(), 1u);
  EXPECT_EQ(markers()[0].text, words);
  EXPECT_EQ(markers()[0].start, from);
  EXPECT_EQ(markers()[0].end, to);
  EXPECT_EQ(markers()[0].key, f.folder + QStringLiteral("*3"));
  expectModeEnded();
  // The whole of it is shown marked, up to the last letter.
  box().setSelStart(to - 1);
  box().setSelLength(1);
  EXPECT_EQ(box().selBold(), platform::RichTextBox::TriState::On);
}

TEST_F(MarkerModeTest, ShiftArrowsMarkTheWholeSelectionWhenTheKeysAreLetGo) {
  const QString words = QStringLiteral("Segen und Entlassung");
  const int from = at(words);
  ASSERT_GT(from, 0);
  box().setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), &box());
  box().setSelStart(from);
  markerModeOn();

  key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  for (qsizetype i = 0; i < words.size(); ++i) {
    key(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
    key(QEvent::KeyRelease, Qt::Key_Right, Qt::ShiftModifier);
  }
  ASSERT_EQ(box().selText(), words);
  EXPECT_TRUE(markers().empty());
  key(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);

  ASSERT_EQ(markers().size(), 1u);
  EXPECT_EQ(markers()[0].text, words);
  EXPECT_EQ(markers()[0].start, from);
  EXPECT_EQ(markers()[0].end, from + words.size());
  expectModeEnded();

  // With the mode off a further selection is no marker.
  key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  key(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
  key(QEvent::KeyRelease, Qt::Key_Right, Qt::ShiftModifier);
  key(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
  EXPECT_EQ(markers().size(), 1u);
}

// Keys held down in the text and let go in another window (the Alt of
// Alt+Tab, the Return that answers a dialog) never come back to the text:
// the next selection in marker mode still becomes a marker.
TEST_F(MarkerModeTest, KeysLetGoInAnotherWindowLeaveNoKeyHeld) {
  const struct {
    const char* what;
    int key;
    Qt::KeyboardModifiers held;
    QString words;
  } cases[] = {{"Alt", Qt::Key_Alt, Qt::AltModifier, QStringLiteral("Einzug und Lied")},
               {"Return", Qt::Key_Return, Qt::NoModifier, QStringLiteral("Segen und Entlassung")}};
  size_t expected = 0;
  for (const auto& c : cases) {
    const int from = at(c.words);
    const int to = from + static_cast<int>(c.words.size());
    ASSERT_GT(from, 0) << c.what;
    box().setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), &box()) << c.what;
    key(QEvent::KeyPress, c.key, c.held);
    // Another window takes the keys, and the key is let go there.
    QDialog other;
    QLineEdit field(&other);
    other.show();
    QApplication::setActiveWindow(&other);
    field.setFocus(Qt::ActiveWindowFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), &field) << c.what;
    key(QEvent::KeyRelease, c.key, Qt::NoModifier);
    other.close();
    f.area()->activateWindow();
    QApplication::setActiveWindow(f.area());

    markerModeOn();
    const QPoint start = pointBefore(from);
    const QPoint end = pointBefore(to);
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(markers().size(), ++expected) << c.what;
    EXPECT_EQ(markers().back().text, c.words) << c.what;
    expectModeEnded();
  }
}

// A marker dragged over bookmark signs keeps the words it covers: the signs
// stand in the text for the reader, not in the marker's text that the
// marker manager lists.
TEST_F(MarkerModeTest, AMarkerOverBookmarkSignsKeepsOnlyTheWords) {
  const QString words = QStringLiteral("Einzug und Lied");
  const int from = at(words);
  ASSERT_GT(from, 0);
  // Two signs inside the words, before "und" and before "Lied", as two
  // bookmarks there put them.
  for (const QString& before : {QStringLiteral("und Lied"), QStringLiteral("Lied")}) {
    box().setSelStart(at(before));
    ASSERT_TRUE(Bookmark::AddBookmark(f.state(), w, Bookmark::kCursor, QStringLiteral("Hier"),
                                      w->caption()));
  }
  ASSERT_EQ(box().text().mid(from, words.size() + 2),
            QStringLiteral("Einzug %1und %1Lied").arg(Bookmark::signCharacter()));

  markerModeOn();
  const QPoint start = pointBefore(from);
  const QPoint end = pointBefore(from + static_cast<int>(words.size()) + 2);
  ASSERT_EQ(start.y(), end.y());
  mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  for (int x = start.x() + 3; x < end.x(); x += 3)
    mouse(QEvent::MouseMove, {x, start.y()}, Qt::NoButton, Qt::LeftButton);
  mouse(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);

  ASSERT_EQ(markers().size(), 1u);
  // The place covers the signs too: they stay marked in the text.
  EXPECT_EQ(markers()[0].start, from);
  EXPECT_EQ(markers()[0].end, from + words.size() + 2);
  TextMarkerWindows manager(f.state(), f.area());
  QTreeWidgetItem* listed = manager.TMList()->itemByKey(QStringLiteral("n0"));
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->text(0), words);
}

}  // namespace
}  // namespace annotations
