// What the article window's own tools do with the annotations, in a real
// article window with the hooks the program installs.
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

}  // namespace
}  // namespace annotations
