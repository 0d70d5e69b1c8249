#include "search/wildcard_pattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WildcardPattern, MatchesWholeWords) {
  struct Case {
    std::u16string pattern, word;
    bool fits;
  };
  const std::vector<Case> cases = {
      {u"gott*", u"gott", true},
      {u"gott*", u"gottesdienst", true},
      {u"gott*", u"agott", false},
      {u"*dienst", u"gottesdienst", true},
      {u"*dienst", u"dienste", false},
      {u"go?t*", u"gott", true},
      {u"go?t*", u"gost", true},
      {u"go?t*", u"got", false},
      {u"go[td]*", u"gott", true},
      {u"go[td]*", u"godly", true},
      {u"go[td]*", u"golf", false},
      {u"go[!td]*", u"golf", true},
      {u"go[!td]*", u"gott", false},
      {u"psalm#", u"psalm1", true},
      {u"psalm#", u"psalmx", false},
      {u"[a-c]*", u"b", false},  // no ranges: "[a-c]" lists a, "-" and c
      {u"[a-c]*", u"-x", true},
      {u"gott*", u"Gott", false},  // exact case
      {u"ab[c", u"ab[c", true},    // an unclosed bracket stands for itself
      {u"g**t", u"gt", true},
      {u"*a*a*a*b", u"xaxaxab", true},
      {u"*a*a*a*b", u"aab", false},
      {u"g*tt*s", u"gottes", true},
      {u"g*tt*s", u"gottesdienst", false},
      {u"?", u"", false},
      {u"*", u"", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(search::WildcardMatch(c.word, c.pattern), c.fits)
        << std::string(c.pattern.begin(), c.pattern.end()) << " / "
        << std::string(c.word.begin(), c.word.end());
}

TEST(WildcardPattern, ManyStarsOverALongWordStayCheap) {
  // Each piece between stars is placed once; a backtracking matcher would
  // try every split of the word here.
  const std::u16string word(100000, u'a');
  EXPECT_FALSE(search::WildcardMatch(word, u"*a*a*a*a*a*a*a*a*a*a*b"));
  EXPECT_TRUE(search::WildcardMatch(word + u"b", u"*a*a*a*a*a*a*a*a*a*a*b"));
}

TEST(WildcardPattern, PlansListAndFixedStart) {
  struct Case {
    std::u16string pattern;
    int list;
    std::u16string fixedStart;
  };
  const std::vector<Case> cases = {
      {u"gott*", 1, u"gott"}, {u"*dienst", 2, u"tsneid"}, {u"go?t*", 1, u"go"},
      {u"go[td]*", 1, u"go"}, {u"psalm#*", 1, u"psalm"},  {u"*gott[es]", 2, u""},
      {u"*tes", 2, u"set"},   {u"?ott", 2, u"tto"},       {u"*[nr]ot", 2, u"to"},
      {u"go*tt", 1, u"go"},
  };
  for (const auto& c : cases) {
    const auto plan = search::PlanWildcardSearch(c.pattern);
    EXPECT_EQ(plan.list, c.list) << std::string(c.pattern.begin(), c.pattern.end());
    EXPECT_EQ(plan.fixedStart, c.fixedStart) << std::string(c.pattern.begin(), c.pattern.end());
  }
  EXPECT_TRUE(search::HasWildcardAtBothEnds(u"*gott?"));
  EXPECT_TRUE(search::HasWildcardAtBothEnds(u"?ott*"));
  EXPECT_FALSE(search::HasWildcardAtBothEnds(u"*gott"));
  EXPECT_FALSE(search::HasWildcardAtBothEnds(u"gott*"));
}

TEST(WildcardPattern, HashFitsEveryDigitAndNothingElse) {
  // Every character a word of the lists can hold: "#" takes "0" to "9" only.
  for (char16_t c = 0x20; c <= 0xFF; ++c) {
    const bool digit = c >= u'0' && c <= u'9';
    EXPECT_EQ(search::WildcardMatch(std::u16string(u"jahr") + c, u"jahr#"), digit) << int(c);
  }
}

}  // namespace
