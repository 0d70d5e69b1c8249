#include "core/search_state.h"

#include <gtest/gtest.h>

namespace {

using core::HitRef;
using core::SearchState;

TEST(SearchHitId, BuildsWithLeadingBlankAndDecodesByRow) {
  EXPECT_EQ(core::BuildSearchHitId(3, 12), QStringLiteral(" 1030012"));
  EXPECT_EQ(core::BuildSearchHitId(12, 7), QStringLiteral(" 1120007"));
  EXPECT_EQ(core::DecodeSearchHitId(QStringLiteral(" 1030012"), 5), (core::HitRef{3, 12}));
  EXPECT_EQ(core::DecodeSearchHitId(QStringLiteral("1120007"), 12), (core::HitRef{12, 7}));
  EXPECT_EQ(core::DecodeSearchHitId(QStringLiteral(" 1000001"), 0), (core::HitRef{0, 1}));
  // No row fits: article 0 of row 0, or text that is no number.
  EXPECT_EQ(core::DecodeSearchHitId(QStringLiteral(" 1000000"), 4), std::nullopt);
  EXPECT_EQ(core::DecodeSearchHitId(QString(), 4), std::nullopt);
  EXPECT_EQ(core::DecodeSearchHitId(QStringLiteral(" 1030012"), -1), std::nullopt);
}

TEST(SearchHistory, KeepsTwentyOneTermsNewestFirst) {
  core::SearchState s;
  s.AddSearchHistory(QStringLiteral("gott"));
  s.AddSearchHistory(QStringLiteral("gott"));
  s.AddSearchHistory(QStringLiteral("liebe"));
  EXPECT_EQ(s.SearchHistory[0], QStringLiteral("gott"));
  EXPECT_EQ(s.SearchHistory[1], QStringLiteral("liebe"));
  EXPECT_TRUE(s.SearchHistory[2].isEmpty());
  EXPECT_EQ(s.FillSearchHistory(), (QStringList{"liebe", "gott"}));
  // Case and blanks count: these are new entries.
  s.AddSearchHistory(QStringLiteral("Liebe"));
  s.AddSearchHistory(QStringLiteral(" Liebe "));
  EXPECT_EQ(s.FillSearchHistory().size(), 4);

  core::SearchState full;
  for (int i = 0; i < 21; ++i) full.AddSearchHistory(QString::number(i));
  full.AddSearchHistory(QStringLiteral("20"));  // the last slot holds it: stored again
  EXPECT_EQ(full.SearchHistory[0], QStringLiteral("1"));
  EXPECT_EQ(full.SearchHistory[19], QStringLiteral("20"));
  EXPECT_EQ(full.SearchHistory[20], QStringLiteral("20"));
  EXPECT_EQ(full.FillSearchHistory().front(), QStringLiteral("20"));
  EXPECT_EQ(full.FillSearchHistory().size(), 21);
}

TEST(SearchState, ResultListTakesAtMost1200IdsUpToTheFirstGap) {
  core::SearchState s;
  for (int n = 1; n <= 1300; ++n) s.SearchResultIds[n] = core::BuildSearchHitId(0, n % 100 + 1);
  const QString list = s.ResultListForArticleWindow();
  EXPECT_EQ(list.count(u'\r'), 1200);
  EXPECT_EQ(list.size(), 1200 * 8);
  EXPECT_TRUE(list.startsWith(QStringLiteral("1000002\r")));

  s.SearchResultIds[3].clear();
  EXPECT_EQ(s.ResultListForArticleWindow(), QStringLiteral("1000002\r1000003\r"));
}

TEST(SearchState, ClearNewMatchListEmptiesTextsAndCount) {
  core::SearchState s;
  s.NewMatchStore[0] = {"Titel", "Unter", "Autor", " 1000001", "n1"};
  s.NewMatchCount = 1;
  s.ClearNewMatchList();
  EXPECT_EQ(s.NewMatchCount, 0);
  EXPECT_TRUE(s.NewMatchStore[0].title.isEmpty());
  EXPECT_TRUE(s.NewMatchStore[0].subtitle.isEmpty());
  EXPECT_TRUE(s.NewMatchStore[0].author.isEmpty());
}

}  // namespace
