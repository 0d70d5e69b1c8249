// The hit table of an article opened from a search and the choice of the
// occurrence a step selects.
#include "article/match_list.h"

#include <gtest/gtest.h>

#include <utility>

namespace article {
namespace {

std::vector<std::pair<int, int>> entries(const std::vector<MatchEntry>& list) {
  std::vector<std::pair<int, int>> out;
  for (const MatchEntry& e : list) out.emplace_back(e.MatchPos, e.length);
  return out;
}

TEST(CreateMatchList, RecordsWholeWordsByWordThenTextOrder) {
  struct Case {
    const char* text;
    const char* words;
    std::vector<std::pair<int, int>> expected;
  } cases[] = {
      {"Gott, der Herr", "gott|", {{1, 4}}},
      {"Gottes Wort", "gott|", {}},
      {"Gottes Wort", "wort|", {{8, 4}}},
      {"Vergott gott2 gott-los »gott« gott\u00b6x", "gott|", {{15, 4}, {25, 4}, {31, 4}}},
      // Two words: the first word's occurrences come first.
      {"Herr Gott und Herr", "gott|herr|", {{6, 4}, {1, 4}, {15, 4}}},
      // The umlaut is lowered like every other letter, lengths unchanged.
      {"\u00dcBER \u00fcber \u00fcberall", "\u00fcber|", {{1, 4}, {6, 4}}},
      // The search goes on at p + 5: "ab ab" (the second 3 later) is one.
      {"ab ab ab", "ab|", {{1, 2}, {7, 2}}},
      // Positions count CR LF as two characters.
      {"Titel\r\nGott ist da", "gott|", {{8, 4}}},
      {"", "gott|", {}},
      {"Gott", "", {}},
      // No 181 limit: every occurrence is in the table.
  };
  for (const Case& c : cases)
    EXPECT_EQ(entries(CreateMatchList(QString::fromUtf8(c.text), QString::fromUtf8(c.words))),
              c.expected)
        << c.text << " / " << c.words;

  QString many;
  for (int i = 0; i < 300; ++i) many += QStringLiteral("Gott ");
  EXPECT_EQ(CreateMatchList(many, QStringLiteral("gott|")).size(), 300u);
}

TEST(ChooseHit, NearestOccurrenceInTheDirection) {
  // Table order by word: "herr" at 1 and 30, then "gott" at 10 and 50.
  const std::vector<MatchEntry> list = {{1, 4}, {30, 4}, {10, 4}, {50, 4}};
  struct Case {
    int selStart;
    int selLength;
    int direction;
    int expected;  // MatchPos, 0 none
  } cases[] = {
      {0, 0, 1, 1},    // caret at 0, hit at position 1 not selected: it is the next
      {0, 4, 1, 10},   // the hit at 1 selected: the one after it
      {0, 4, 2, 0},    // and nothing before it
      {9, 4, 1, 30},   // from the hit at 10 to the nearest after, not the table's next
      {29, 0, 2, 10},  // back from 30 to 10
      {49, 4, 1, 0},   // after the last: nothing
      {60, 0, 2, 50},  // from the end: the last
      {5, 0, 2, 1},
  };
  for (const Case& c : cases) {
    const auto hit = ChooseHit(list, c.selStart, c.selLength, c.direction, false);
    EXPECT_EQ(hit ? hit->MatchPos : 0, c.expected)
        << c.selStart << "/" << c.selLength << " dir " << c.direction;
  }
  EXPECT_FALSE(ChooseHit(list, 0, 0, 1, true));
  EXPECT_FALSE(ChooseHit({}, 0, 0, 1, false));
  // Equal positions: the earlier entry.
  const auto tie = ChooseHit({{5, 2}, {5, 3}}, 0, 0, 1, false);
  ASSERT_TRUE(tie);
  EXPECT_EQ(tie->length, 2);
}

TEST(HitListKeys, EveryNodeOfAHitGivesItsId) {
  EXPECT_EQ(HitIdOfKey(QStringLiteral("k 1000012")), QStringLiteral("1000012"));
  EXPECT_EQ(HitIdOfKey(QStringLiteral("k 1000012a")), QStringLiteral("1000012"));
  EXPECT_EQ(HitIdOfKey(QStringLiteral("k 1000012b")), QStringLiteral("1000012"));
  EXPECT_EQ(HitIdOfKey(QStringLiteral("k 1000012bi1")), QStringLiteral("1000012"));
  EXPECT_EQ(HitIdOfKey(QStringLiteral("k12")), QStringLiteral("12"));
  EXPECT_EQ(HitIdOfKey(QStringLiteral("k0")), QStringLiteral("0"));
  EXPECT_EQ(HitIdOfKey(QString()), QString());
  EXPECT_EQ(HitIdOfKey(QStringLiteral("x12")), QString());
}

}  // namespace
}  // namespace article
