// An article opened from a search for "gott liebe": the words in bold, and
// the next- and previous-hit commands of the main window through every
// occurrence and listed article to both end messages, and from an article
// not listed; the double click in the hit-list pane.
#include "search/tests/search_window_fixture.h"

#include "annotations/bookmark.h"
#include "core/keyed_tree.h"
#include "core/product_title.h"
#include "shell/main_window_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace search {
namespace {

// The hits of the search as the search dialog hands them over: articles 1
// and 3 of module row 0.
article::TextWindow* openHit(SearchWindowFixture& f, int articleNo) {
  f.state.Search.SearchWordList = QStringLiteral("gott|liebe|");
  f.state.Search.OpenedFromSearch = -1;
  article::TextWindow* w = article::MTextModul::OpenArticle(f.state, &f.area, articleNo, 0);
  w->State.thisSearch = QStringLiteral("gott liebe");
  w->State.thisResultList = QStringLiteral("1000001\r1000003\r");
  f.state.Search.HitDirection = 1;
  MSearch::SelectHitInActiveWindow(f.state, &f.area);
  return w;
}

// Where the selection stands: article, selected text and its position.
QString where(article::TextWindow& w) {
  return QStringLiteral("%1:%2@%3")
      .arg(w.State.thisRef, w.textfeld().selText())
      .arg(w.textfeld().selStart());
}

// The main window's command dispatch with the search's targets.
struct Commands {
  explicit Commands(SearchWindowFixture& f) : commands(f.state, &f.area, nullptr) {}
  void click(const QString& name) { commands.dispatch.dispatch(name); }
  shell::MainWindowCommands commands;
};

TEST(HitsInArticle, StepsThroughEveryOccurrenceAndArticle) {
  SearchWindowFixture f;
  Commands commands(f);
  article::TextWindow* w = openHit(f, 1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(f.state.Search.SearchWordList, QString());
  EXPECT_EQ(w->State.thisSW_List, QStringLiteral("gott|liebe|"));
  EXPECT_EQ(f.state.Search.OpenedFromSearch, 0);
  const QString text = w->textfeld().text();
  // "Gott ist die Liebe\r\nAnfang\r\nWer in der Liebe bleibt, bleibt in Gott. Gottes Liebe ..."
  const int gott2 = static_cast<int>(text.indexOf(QLatin1String("Gott.")));
  const int liebe2 = static_cast<int>(text.indexOf(QLatin1String("Liebe bleibt")));
  const int liebe3 = static_cast<int>(text.indexOf(QLatin1String("Liebe ist")));
  EXPECT_EQ(where(*w), QStringLiteral("b0*1:Gott@0"));
  EXPECT_EQ(w->textfeld().selBold(), platform::RichTextBox::TriState::On);
  // "Gottes" is no whole word: neither bold nor a hit.
  w->textfeld().setSelStart(static_cast<int>(text.indexOf(QLatin1String("Gottes"))) + 5);
  EXPECT_NE(w->textfeld().selBold(), platform::RichTextBox::TriState::On);
  w->textfeld().setSelStart(0);
  w->textfeld().setSelLength(4);

  QStringList forward;
  for (int i = 0; i < 7; ++i) {
    commands.click(QStringLiteral("MenuSearchWordAgain"));
    forward << where(*article::activeTextWindow(&f.area));
  }
  const int gott3 = static_cast<int>(
      article::activeTextWindow(&f.area)->textfeld().text().indexOf(QLatin1String("Gott ist")));
  const QString last = QStringLiteral("b0*3:Gott@%1").arg(gott3);
  // At the end the selection stays collapsed where the last hit began.
  const QString end = QStringLiteral("b0*3:@%1").arg(gott3);
  EXPECT_EQ(forward, QStringList({QStringLiteral("b0*1:Liebe@13"),
                                  QStringLiteral("b0*1:Liebe@%1").arg(liebe2),
                                  QStringLiteral("b0*1:Gott@%1").arg(gott2),
                                  QStringLiteral("b0*1:Liebe@%1").arg(liebe3), last, end, end}));
  EXPECT_EQ(
      f.dialogs.messages(),
      QStringList({core::productTitle() +
                       QStringLiteral(" - Hinweis|Der letzte Treffer der Suche wurde erreicht."),
                   core::productTitle() +
                       QStringLiteral(" - Hinweis|Der letzte Treffer der Suche wurde erreicht.")}));
  EXPECT_EQ(w, article::activeTextWindow(&f.area));  // the same window all along
  EXPECT_EQ(f.state.Search.OpenedFromSearch, 0);

  // Back again: the last command already left the caret at the last hit.
  w->textfeld().setSelStart(gott3);
  w->textfeld().setSelLength(4);
  QStringList back;
  for (int i = 0; i < 6; ++i) {
    commands.click(QStringLiteral("Find3"));
    back << where(*w);
  }
  EXPECT_EQ(back, QStringList({QStringLiteral("b0*1:Liebe@%1").arg(liebe3),
                               QStringLiteral("b0*1:Gott@%1").arg(gott2),
                               QStringLiteral("b0*1:Liebe@%1").arg(liebe2),
                               QStringLiteral("b0*1:Liebe@13"), QStringLiteral("b0*1:Gott@0"),
                               QStringLiteral("b0*1:@0")}));
  EXPECT_EQ(f.dialogs.messages().mid(2),
            QStringList({QStringLiteral("Hinweis|Der erste Treffer der Suche wurde erreicht.")}));
  EXPECT_EQ(f.state.Search.OpenedFromSearch, 0);
  // The words shown again from the search stay bold.
  w->textfeld().setSelStart(liebe3 + 1);
  EXPECT_EQ(w->textfeld().selBold(), platform::RichTextBox::TriState::On);
}

// Shown again (as after a change of the display settings), the window of a
// search makes its words bold again; a window not opened from a search
// shows the same words plain.
TEST(HitsInArticle, ShowingTheArticlesAgainMakesTheSearchWordsBoldAgain) {
  SearchWindowFixture f;
  f.state.Search.OpenedFromSearch = 0;
  article::TextWindow* plain = article::MTextModul::OpenArticle(f.state, &f.area, 3, 0);
  article::TextWindow* w = openHit(f, 1);
  ASSERT_NE(plain, w);
  // Whether the first `length` characters of where `words` stand are bold.
  auto boldAt = [](article::TextWindow* window, const QString& words, int length) {
    platform::RichTextBox& box = window->textfeld();
    const int at = static_cast<int>(box.text().indexOf(words));
    EXPECT_GE(at, 0) << words.toStdString();
    box.setSelStart(at);
    box.setSelLength(length);
    return box.selBold() == platform::RichTextBox::TriState::On;
  };
  article::MTextModul::RefreshAllTextWindows(f.state, &f.area);
  EXPECT_TRUE(boldAt(w, QStringLiteral("Liebe bleibt"), 5));
  EXPECT_FALSE(boldAt(w, QStringLiteral("Gottes"), 1));
  EXPECT_TRUE(boldAt(w, QStringLiteral("Gott."), 4));
  EXPECT_FALSE(boldAt(plain, QStringLiteral("Gott ist gut"), 1));
  EXPECT_EQ(w->State.thisSW_List, QStringLiteral("gott|liebe|"));
  EXPECT_EQ(f.state.Search.OpenedFromSearch, 0);
  // Once more: the words are still known to the window.
  article::MTextModul::RefreshAllTextWindows(f.state, &f.area);
  EXPECT_TRUE(boldAt(w, QStringLiteral("Liebe ist"), 5));
}

// A bookmark made before the hits moves them with the text: stepping on
// selects the words themselves, not one character before them.
TEST(HitsInArticle, ABookmarkSignBeforeTheHitsMovesThem) {
  SearchWindowFixture f;
  Commands commands(f);
  const std::string home = f.dir.file("home") + "/";
  std::filesystem::create_directories(home);
  f.state.UserPath = SearchWindowFixture::q(home);
  ASSERT_TRUE(annotations::Bookmark::LoadBookmarks(f.state));
  article::TextWindow* w = openHit(f, 1);
  const QString before = w->textfeld().text();
  const int sign = static_cast<int>(before.indexOf(QLatin1String("Wer in")));
  const int liebe2 = static_cast<int>(before.indexOf(QLatin1String("Liebe bleibt")));
  const int gott2 = static_cast<int>(before.indexOf(QLatin1String("Gott.")));
  w->textfeld().setSelStart(sign);
  ASSERT_TRUE(annotations::Bookmark::AddBookmark(f.state, w, annotations::Bookmark::kCursor,
                                                 QStringLiteral("Hier"), w->caption()));
  ASSERT_EQ(w->textfeld().text().mid(sign, 7), QStringLiteral("2Wer in"));

  w->textfeld().setSelStart(sign);
  commands.click(QStringLiteral("MenuSearchWordAgain"));
  EXPECT_EQ(where(*w), QStringLiteral("b0*1:Liebe@%1").arg(liebe2 + 1));
  commands.click(QStringLiteral("MenuSearchWordAgain"));
  EXPECT_EQ(where(*w), QStringLiteral("b0*1:Gott@%1").arg(gott2 + 1));
  // A hit before the sign stays where it was.
  commands.click(QStringLiteral("Find3"));
  commands.click(QStringLiteral("Find3"));
  EXPECT_EQ(where(*w), QStringLiteral("b0*1:Liebe@13"));
}

// Article 2 has no occurrence and is not among the hits (reached by a
// link): the commands go to the listed neighbours by id value.
TEST(HitsInArticle, AnArticleNotListedStepsToItsListedNeighbours) {
  SearchWindowFixture f;
  Commands commands(f);
  const auto openUnlisted = [&f] {
    article::TextWindow* w = article::MTextModul::OpenArticle(f.state, &f.area, 2, 0);
    w->State.thisSearch = QStringLiteral("gott liebe");
    w->State.thisResultList = QStringLiteral("1000001\r1000003\r");
    w->State.thisSW_List = QStringLiteral("gott|liebe|");
    return w;
  };
  article::TextWindow* w = openUnlisted();
  ASSERT_NE(w, nullptr);
  commands.click(QStringLiteral("Find2"));
  article::TextWindow* shown = article::activeTextWindow(&f.area);
  const int gott3 = static_cast<int>(shown->textfeld().text().indexOf(QLatin1String("Gott ist")));
  EXPECT_EQ(where(*shown), QStringLiteral("b0*3:Gott@%1").arg(gott3));

  // Backwards the previous listed article at its last occurrence, also when
  // an earlier step left a hit found behind.
  w = openUnlisted();
  f.state.Search.HitFound = -1;
  commands.click(QStringLiteral("Find3"));
  shown = article::activeTextWindow(&f.area);
  const int liebe3 = static_cast<int>(shown->textfeld().text().indexOf(QLatin1String("Liebe ist")));
  EXPECT_EQ(where(*shown), QStringLiteral("b0*1:Liebe@%1").arg(liebe3));
  EXPECT_TRUE(f.dialogs.messages().isEmpty());
  EXPECT_EQ(f.state.Search.OpenedFromSearch, 0);
}

TEST(HitsInArticle, DoubleClickInTheHitListPane) {
  SearchWindowFixture f;
  article::TextWindow* w = openHit(f, 3);
  auto* pane = qobject_cast<core::KeyedTree*>(w->SList2());
  ASSERT_NE(pane, nullptr);
  // A title with a "\" stays a hit node.
  pane->addNode(QString(), QStringLiteral("k 1000001"), QStringLiteral("Gott \\ Welt"),
                QStringLiteral("n1"));
  pane->addNode(QStringLiteral("k 1000001"), QStringLiteral("k 1000001a"), QStringLiteral("Anfang"),
                QStringLiteral("n2"));
  pane->addNode(QStringLiteral("k 1000001"), QStringLiteral("k 1000001bi1"),
                QStringLiteral("Bernd Muster"), QStringLiteral("n3"));
  pane->addNode(QString(), QStringLiteral("k0"),
                QStringLiteral("Es wurde keine entsprechende Eintragung gefunden."),
                QStringLiteral("n1"));
  const auto click = [&](const char* key) {
    pane->setCurrentItem(pane->itemByKey(QString::fromLatin1(key)));
    emit pane->itemDoubleClicked(pane->currentItem(), 0);
  };
  click("k0");
  EXPECT_EQ(w->State.thisRef, QStringLiteral("b0*3"));
  click("k 1000001bi1");
  EXPECT_EQ(w->State.thisRef, QStringLiteral("b0*3"));
  EXPECT_EQ(f.authors, QStringList({QStringLiteral("Bernd Muster|0")}));
  click("k 1000001");
  EXPECT_EQ(w->State.thisRef, QStringLiteral("b0*1"));
  EXPECT_EQ(where(*w), QStringLiteral("b0*1:Gott@0"));
  EXPECT_EQ(w->textfeld().selBold(), platform::RichTextBox::TriState::On);
  w->textfeld().setSelStart(40);
  click("k 1000001a");
  EXPECT_EQ(where(*w), QStringLiteral("b0*1:Gott@0"));
  EXPECT_EQ(f.state.Search.OpenedFromSearch, 0);
}

}  // namespace
}  // namespace search
