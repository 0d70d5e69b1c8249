// What the article window's own tools do with the annotations, in a real
// article window with the hooks the program installs.
#include "annotations/annotation_windows.h"
#include "annotations/bookmark.h"
#include "annotations/tests/windows_fixture.h"

#include <gtest/gtest.h>

namespace annotations {
namespace {

using testing::WindowsFixture;

// "bok" sets the caret to the smallest position among the article's
// bookmarks in the text, whatever order they were made in; the message is
// for an article without one.
TEST(ArticleWindowTools, BokGoesToTheArticlesFirstBookmarkInTheText) {
  WindowsFixture f;
  article::TextWindow* shown = f.a.open(3);
  platform::RichTextBox& box = shown->textfeld();
  for (int at : {300, 120}) {
    box.setSelStart(at);
    ASSERT_TRUE(Bookmark::AddBookmark(f.state(), shown, Bookmark::kCursor, QStringLiteral("Hier"),
                                      shown->caption()));
  }
  box.setSelStart(0);
  ASSERT_TRUE(shown->miniTools().trigger(QStringLiteral("bok")));
  EXPECT_EQ(box.selStart(), 120);
  EXPECT_EQ(box.selLength(), 0);
  EXPECT_TRUE(f.dialogs().messages().isEmpty());
}

// What the main window installs for the annotations includes what a shown
// article needs of them: a new window of the article shows the sign.
TEST(ArticleWindowTools, TheMainWindowsInstallationShowsTheSignsInANewWindow) {
  WindowsFixture f;
  f.state().ArticleHooks = {};
  InstallAnnotationWindows(f.state(), f.area());
  article::TextWindow* first = f.a.open(3);
  first->textfeld().setSelStart(120);
  ASSERT_TRUE(Bookmark::AddBookmark(f.state(), first, Bookmark::kCursor, QStringLiteral("Hier"),
                                    first->caption()));
  article::TextWindow* second = f.a.open(3);
  EXPECT_EQ(second->textfeld().text().mid(120, 1), Bookmark::signCharacter());
  EXPECT_TRUE(second->miniTools().isEnabled(QStringLiteral("bok")));
}

}  // namespace
}  // namespace annotations
