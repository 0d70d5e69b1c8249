// The icons of the note window's tools are the same icons in every note
// window: the pictures drawn of them go into the application's pixmap cache
// under the icon, so icons of their own would leave the pictures of every
// closed note window behind there.
#include "annotations/note_window.h"
#include "annotations/notes.h"
#include "annotations/tests/windows_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace annotations {
namespace {

using testing::WindowsFixture;

std::vector<qint64> iconKeys(const NoteWindow& w) {
  std::vector<qint64> keys;
  for (const QAction* a : w.Band1()->actions())
    if (!a->isSeparator()) keys.push_back(a->icon().cacheKey());
  keys.push_back(w.NLink()->icon().cacheKey());
  return keys;
}

TEST(NoteWindowIcons, ANoteOpenedAfterAnotherClosedShowsTheSameIcons) {
  WindowsFixture f;
  NoteWindow* first = Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(1), QString());
  ASSERT_NE(first, nullptr);
  QApplication::processEvents();
  const std::vector<qint64> before = iconKeys(*first);
  ASSERT_EQ(before.size(), 9u);
  first->subWindow()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(f.openWindows(), 0);

  NoteWindow* second = Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(2), QString());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(iconKeys(*second), before);
}

}  // namespace
}  // namespace annotations
