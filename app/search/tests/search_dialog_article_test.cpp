#include "search/search_dialog_launch.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTreeWidget>

#include "article/tests/article_fixture.h"
#include "article/text_window.h"
#include "search/full_text_library.h"
#include "search/search_dialog.h"
#include "testkit/word_index.h"

namespace {

// A hit opened from the dialog comes up in a real article window, which
// takes the term, the hit ids and the search words.
TEST(SearchDialogWithArticleWindow, OpensTheHitAndHandsTheSearchOver) {
  ArticleFixture f;
  testkit::writeWordIndex(f.program + "/b1", testkit::articleTexts(ArticleFixture::module()));
  search::FullTextLibrary library;
  search::SearchDialog dialog(f.state, library, search::ArticleWindowHitOpener(f.state, &f.area));
  dialog.show();
  dialog.SearchText->setEditText(QStringLiteral("Kurzer"));
  dialog.SearchStart_Click();
  ASSERT_GE(dialog.SList2->topLevelItemCount(), 1);
  EXPECT_EQ(dialog.SList2->topLevelItem(0)->text(0), QStringLiteral("Erster Artikel"));
  dialog.SList2->setCurrentItem(dialog.SList2->topLevelItem(0));
  dialog.SList2_DblClick();

  article::TextWindow* window = article::activeTextWindow(&f.area);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->moduleRow, 0);
  EXPECT_EQ(window->articleNumber, 1);
  EXPECT_EQ(window->State.thisSearch, QStringLiteral("Kurzer"));
  EXPECT_EQ(window->State.thisResultList, QStringLiteral("1000001\r"));
  EXPECT_EQ(window->State.thisSW_List, QStringLiteral("kurzer|"));
  EXPECT_EQ(f.state.Search.SearchWordList, QString());
  EXPECT_EQ(f.state.Search.OpenedFromSearch, 0);
  EXPECT_EQ(f.state.Search.HitDirection, 1);
  // The window was active before it had the term: the hit-stepping tools
  // still follow the term, as after switching to another window and back.
  for (const char* t : {"Find2", "Find3", "MenuSearchWordAgain", "MenuSerachAgainBack"})
    EXPECT_TRUE(f.tools.isEnabled(QString::fromUtf8(t))) << t;
}

}  // namespace
