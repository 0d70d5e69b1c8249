// The context menus of the article text and the note text open from the
// keyboard as well as with the right button: the Menu key and Shift+F10,
// sent to the widget that has the focus.
#include "annotations/note_window.h"
#include "platform/rich_text_box.h"
#include "shell/tests/program_fixture.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The context menu that a key opens in the focus widget, by its band name;
// empty when none opened. The menu is closed again.
QString menuOpenedBy(ProgramFixture& p, QWidget* text, int key, Qt::KeyboardModifiers modifiers) {
  p.focusMainWindow();
  text->setFocus();
  QApplication::processEvents();
  QString opened;
  QTimer::singleShot(0, [&opened] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      opened = menu->objectName();
      menu->close();
    }
  });
  QWidget* focus = QApplication::focusWidget();
  if (focus != text) return QStringLiteral("(the text has no focus)");
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(focus, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(focus, &release);
  // A menu that did not open leaves the timer for this loop.
  QApplication::processEvents();
  return opened;
}

TEST(ContextMenuKeys, OpenTheArticleAndTheNoteMenuAtTheCaret) {
  ProgramFixture p;
  ASSERT_TRUE(p.started);
  article::TextWindow* article = p.openArticle(1);
  ASSERT_NE(article, nullptr);
  article->textfeld().setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), &article->textfeld());

  struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
  };
  const Key keys[] = {{Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}};
  for (const Key& k : keys)
    EXPECT_EQ(menuOpenedBy(p, &article->textfeld(), k.key, k.modifiers), QStringLiteral("TxtPopUp")) << k.key;
  // F10 alone is no request for the menu.
  EXPECT_EQ(menuOpenedBy(p, &article->textfeld(), Qt::Key_F10, Qt::NoModifier), QString());

  ASSERT_TRUE(p.click("note"));
  auto* note = qobject_cast<annotations::NoteWindow*>(p.area()->activeSubWindow()->widget());
  ASSERT_NE(note, nullptr);
  p.focusMainWindow();
  note->notizfeld()->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), note->notizfeld());
  const bool unsaved = note->unsaved;
  for (const Key& k : keys)
    EXPECT_EQ(menuOpenedBy(p, note->notizfeld(), k.key, k.modifiers), QStringLiteral("NotePopUp")) << k.key;
  // Asking for the menu changes nothing in the note.
  EXPECT_EQ(note->unsaved, unsaved);
}

}  // namespace
