// The search's steps through the hits with fakes of the article window and
// the display: hit ids, and across the listed articles.
#include "article/match_list.h"
#include "platform/scripted_dialogs.h"
#include "search/msearch.h"
#include "core/search_state.h"

#include <QMap>

#include <gtest/gtest.h>

namespace search {
namespace {

using namespace MSearch;

// Articles by id (row, article) with the positions of their occurrences;
// one window that shows one of them, with a caret and a selection.
class FakeSteppingWorld : public HitStepping, public HitWindow {
 public:
  explicit FakeSteppingWorld(core::SearchState& s) : s_(s) {}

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
  core::SearchState& s_;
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

// The search's single steps across the listed articles, in the order the
// main window's commands take them (the commands themselves are tested with
// real article windows in HitsInArticle).
TEST(HitStepping, AcrossTheListedArticles) {
  core::SearchState s;
  FakeSteppingWorld w(s);
  const QString ids = list({"1000001", "1000002", "1020005"});
  w.addArticle(0, 1, {3, 20});
  // The last occurrence stands on the last character of the text.
  w.addArticle(0, 2, {7, 100}, 100);
  w.addArticle(2, 5, {11, 60});
  w.open(0, 2, ids);
  w.place(99, 4);  // at the last occurrence of the second article
  s.HitDirection = 1;
  GotoNeighbourHit(s, w, 1);
  EXPECT_EQ(w.shownId(), QStringLiteral("1020005"));
  EXPECT_EQ(s.HitFound, 0);
  SelectHitInActiveWindow(w);
  EXPECT_EQ(w.selectedPos(), 11);
  // Back over the first occurrence: the second article with the caret at its
  // very end, so its occurrence on the last character is found.
  s.HitDirection = 2;
  GotoNeighbourHit(s, w, 0);
  EXPECT_EQ(w.shownId(), QStringLiteral("1000002"));
  EXPECT_EQ(s.HitFound, 0);
  SelectHitInActiveWindow(w);
  EXPECT_EQ(w.selectedPos(), 100);
  w.place(6, 4);
  GotoNeighbourHit(s, w, 0);
  SelectHitInActiveWindow(w);
  EXPECT_EQ(w.shownId(), QStringLiteral("1000001"));
  EXPECT_EQ(w.selectedPos(), 20);
  EXPECT_EQ(w.shown_, QStringList({"1020005", "1000002", "1000001"}));
  EXPECT_EQ(s.HitListEnd, 0);
  EXPECT_TRUE(w.dialogs.messages().isEmpty());
}

}  // namespace
}  // namespace search
