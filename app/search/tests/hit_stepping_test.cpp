// Stepping through the hits of a search with fakes of the article window
// and the display: within an article, across the listed articles, by id
// value for an article not listed, and the messages at both ends.
#include "article/match_list.h"
#include "core/product_title.h"
#include "platform/scripted_dialogs.h"
#include "search/msearch.h"
#include "search/search_state.h"

#include <QMap>

#include <gtest/gtest.h>

namespace search {
namespace {

using namespace MSearch;

// Articles by id (row, article) with the positions of their occurrences;
// one window that shows one of them, with a caret and a selection.
class FakeSteppingWorld : public HitStepping, public HitWindow {
 public:
  explicit FakeSteppingWorld(SearchState& s) : s_(s) {}

  void addArticle(int row, int article, std::vector<int> positions, int length = 100) {
    std::vector<article::MatchEntry> list;
    for (int p : positions) list.push_back({p, 4});
    articles_[HitIdDigits(row, article)] = {list, length};
  }
  void open(int row, int article, const QString& resultList, QString search = "gott") {
    open_ = true;
    search_ = std::move(search);
    resultList_ = resultList;
    showArticle(article, row);
    shown_.clear();
  }
  QString shownId() const { return current_; }
  // The selected occurrence's position (1-based), 0 when nothing is selected.
  int selectedPos() const { return selLength_ > 0 ? selStart_ + 1 : 0; }
  void place(int caret, int length = 0) {
    selStart_ = caret;
    selLength_ = length;
  }

  // HitStepping
  HitWindow* activeArticleWindow() override { return open_ ? this : nullptr; }
  int singleSelectSearchWindow() override {
    const auto& a = articles_[current_];
    const int start = selStart_;
    const int length = selLength_;
    selLength_ = 0;
    const auto hit = article::ChooseHit(a.matches, start, length, s_.HitDirection, false);
    if (!hit) {
      s_.HitFound = 0;
      return 0;
    }
    selStart_ = hit->MatchPos - 1;
    selLength_ = hit->length;
    s_.HitFound = -1;
    return 1;
  }
  void showArticle(int article, int row) override {
    current_ = HitIdDigits(row, article);
    shown_ << current_;
    ref_ = QStringLiteral("b%1*%2").arg(row).arg(article);
    selStart_ = 0;
    selLength_ = 0;
    s_.OpenedFromSearch = 0;
  }
  int moduleLastRow() const override { return lastRow_; }
  void message(const QString& text, const QString& title) override {
    dialogs.message(nullptr, text, platform::MessageIcon::Information, platform::MessageButtons::Ok,
                    title);
  }

  // HitWindow
  QString thisSearch() const override { return search_; }
  QString thisRef() const override { return ref_; }
  QString thisResultList() const override { return resultList_; }
  int selLength() const override { return selLength_; }
  int textLength() const override { return articles_.value(current_).length; }
  void setSelStart(int position) override {
    selStart_ = position;
    selLength_ = 0;
  }

  platform::ScriptedDialogs dialogs;
  QStringList shown_;
  int lastRow_ = 20;

 private:
  struct Article {
    std::vector<article::MatchEntry> matches;
    int length = 0;
  };
  SearchState& s_;
  QMap<QString, Article> articles_;
  bool open_ = false;
  QString search_, resultList_, ref_, current_;
  int selStart_ = 0, selLength_ = 0;
};

QString list(std::initializer_list<const char*> ids) {
  QString out;
  for (const char* id : ids) out += QString::fromLatin1(id) + u'\r';
  return out;
}

const QString kLast = QStringLiteral("Der letzte Treffer der Suche wurde erreicht.");
const QString kFirst = QStringLiteral("Der erste Treffer der Suche wurde erreicht.");

TEST(HitStepping, HitIdsOfRowsAndArticles) {
  EXPECT_EQ(HitIdDigits(12, 7), QStringLiteral("1120007"));
  int row = -1, article = -1;
  ASSERT_TRUE(DecodeHitId(QStringLiteral(" 1120007"), 12, row, article));
  EXPECT_EQ(row, 12);
  EXPECT_EQ(article, 7);
  ASSERT_TRUE(DecodeHitId(QStringLiteral("1120007"), 40, row, article));
  EXPECT_EQ(row, 12);
  // With fewer rows no row has so many articles.
  EXPECT_FALSE(DecodeHitId(QStringLiteral("1120007"), 10, row, article));
  EXPECT_FALSE(DecodeHitId(QStringLiteral("1000000"), 5, row, article));
  EXPECT_FALSE(DecodeHitId(QStringLiteral("0"), 5, row, article));
  EXPECT_FALSE(DecodeHitId(QStringLiteral("abc"), 5, row, article));
}

TEST(HitStepping, OneListedArticleEndsWithBothMessages) {
  SearchState s;
  FakeSteppingWorld w(s);
  w.addArticle(1, 3, {5, 40});
  w.open(1, 3, list({"1010003"}));
  NextHitCommand(s, w, QStringLiteral("MenuSearchWordAgain"));
  EXPECT_EQ(w.selectedPos(), 5);
  NextHitCommand(s, w, QStringLiteral("MenuSearchWordAgain"));
  EXPECT_EQ(w.selectedPos(), 40);
  EXPECT_TRUE(w.dialogs.messages().isEmpty());
  NextHitCommand(s, w, QStringLiteral("MenuSearchWordAgain"));
  NextHitCommand(s, w, QStringLiteral("Find2"));
  EXPECT_EQ(w.dialogs.messages(),
            QStringList({core::productTitle() + QStringLiteral(" - Hinweis|") + kLast,
                         QStringLiteral("Hinweis|") + kLast}));
  EXPECT_EQ(s.OpenedFromSearch, 0);

  w.place(4, 4);  // the first occurrence selected
  PreviousHitCommand(s, w, QStringLiteral("MenuSerachAgainBack"));
  PreviousHitCommand(s, w, QStringLiteral("Find3"));
  EXPECT_EQ(w.dialogs.messages().mid(2), QStringList({QStringLiteral("Hinweis|") + kFirst,
                                                      QStringLiteral("Hinweis|") + kFirst}));
  EXPECT_TRUE(w.shown_.isEmpty());
  EXPECT_EQ(s.OpenedFromSearch, 0);
}

TEST(HitStepping, AcrossTheListedArticles) {
  SearchState s;
  FakeSteppingWorld w(s);
  const QString ids = list({"1000001", "1000002", "1020005"});
  w.addArticle(0, 1, {3, 20});
  // The last occurrence stands on the last character of the text.
  w.addArticle(0, 2, {7, 100}, 100);
  w.addArticle(2, 5, {11, 60});
  w.open(0, 2, ids);
  w.place(99, 4);  // at the last occurrence of the second article
  NextHitCommand(s, w, QStringLiteral("Find2"));
  EXPECT_EQ(w.shownId(), QStringLiteral("1020005"));
  EXPECT_EQ(w.selectedPos(), 11);
  // Back over the first occurrence: the second article at its last one.
  PreviousHitCommand(s, w, QStringLiteral("Find3"));
  EXPECT_EQ(w.shownId(), QStringLiteral("1000002"));
  EXPECT_EQ(w.selectedPos(), 100);
  w.place(6, 4);
  PreviousHitCommand(s, w, QStringLiteral("Find3"));
  EXPECT_EQ(w.shownId(), QStringLiteral("1000001"));
  EXPECT_EQ(w.selectedPos(), 20);
  EXPECT_EQ(w.shown_, QStringList({"1020005", "1000002", "1000001"}));
  EXPECT_TRUE(w.dialogs.messages().isEmpty());
}

TEST(HitStepping, AnArticleNotListedGoesByIdValue) {
  SearchState s;
  FakeSteppingWorld w(s);
  w.addArticle(0, 4, {});  // reached by a link, no occurrence
  w.addArticle(0, 2, {8});
  w.addArticle(0, 9, {15});
  w.addArticle(1, 1, {30});
  const QString ids = list({"1000002", "1000009", "1010001"});
  w.open(0, 4, ids);
  NextHitCommand(s, w, QStringLiteral("Find2"));
  EXPECT_EQ(w.shownId(), QStringLiteral("1000009"));
  EXPECT_EQ(w.selectedPos(), 15);

  w.open(0, 4, ids);
  PreviousHitCommand(s, w, QStringLiteral("Find3"));
  EXPECT_EQ(w.shownId(), QStringLiteral("1000002"));
  EXPECT_EQ(w.selectedPos(), 8);

  // Above every listed id: previous gives the last listed article.
  w.addArticle(3, 3, {});
  w.open(3, 3, ids);
  PreviousHitCommand(s, w, QStringLiteral("Find3"));
  EXPECT_EQ(w.shownId(), QStringLiteral("1010001"));
  EXPECT_EQ(w.selectedPos(), 30);
}

TEST(HitStepping, NothingWithoutASearchOrAWindow) {
  SearchState s;
  FakeSteppingWorld w(s);
  w.addArticle(0, 1, {3});
  NextHitCommand(s, w, QStringLiteral("Find2"));  // no window
  EXPECT_EQ(s.OpenedFromSearch, 0);
  w.open(0, 1, list({"1000001"}), QString());
  NextHitCommand(s, w, QStringLiteral("Find2"));
  PreviousHitCommand(s, w, QStringLiteral("Find3"));
  EXPECT_EQ(w.selectedPos(), 0);
  EXPECT_TRUE(w.dialogs.messages().isEmpty());
  EXPECT_EQ(s.OpenedFromSearch, 0);
}

TEST(HitStepping, AnOldHitFoundNeverSkipsTheStep) {
  // A previous step in another window left HitFound at -1: the command still
  // looks for the article's previous occurrence.
  SearchState s;
  FakeSteppingWorld w(s);
  w.addArticle(0, 1, {3, 30});
  w.addArticle(0, 7, {});  // not listed, nothing in it
  w.open(0, 7, list({"1000001"}));
  s.HitFound = -1;
  PreviousHitCommand(s, w, QStringLiteral("Find3"));
  EXPECT_EQ(w.shownId(), QStringLiteral("1000001"));
  EXPECT_EQ(w.selectedPos(), 30);
}

}  // namespace
}  // namespace search
