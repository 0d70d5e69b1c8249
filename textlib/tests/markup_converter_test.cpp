#include "textlib/markup_converter.h"
#include "textlib/rtf_styles.h"

#include <gtest/gtest.h>

#include "module_fixture.h"

namespace {

using textlib_test::kEnd;
using textlib_test::kLineBreak;
using textlib_test::kNormal;
using textlib_test::kStandardHeader;
using textlib_test::ModuleFixture;
using textlib_test::split;

const std::string kUl0 = "\\ul0 ";
const std::string kItalic = "\\plain\\f4\\fs20\\cf4\\i ";
const std::string kBible = "\\plain\\f6\\fs20\\cf6\\ul ";
const std::string kBibleItalic = "\\plain\\f6\\fs20\\cf6\\i\\ul ";
const std::string kBlanks(1026, ' ');

class MarkupConverter : public ModuleFixture, public ::testing::Test {};

// Article bytes -> heading lists, span list and picture state. Bare line
// feeds, as in the format's own examples; each position is counted as the
// format fixes it.
TEST_F(MarkupConverter, PositionsOfHeadingsSpansAndPictures) {
  const struct {
    std::string article;
    std::string headings;  // level-2 list, then heading list
    std::string spans;
    int pictureFlag = 0;
    int picturePos = 0;
  } cases[] = {
      {"|Ux2Titel\nText", "1|1|", ""},
      {"|Ux1Eins\nText|Ux5Drei", "1|10|", ""},
      {"|aMeyers\n", "", "1|6|"},
      {"|VJoh 3,16|Y", "", "1|9|"},
      {"|PBild\n", "", "1|7|", 1, 1},
      {"|PBild|PZwei\n", "", "1|8|14|", 1, 7},
      {"|N|Gab", "", ""},
      {"|N|Ux7T", "", ""},
      {"|I|Vx|Y", "", "1|2|"},
      {"|Ia|Vx|Y", "", "2|3|"},
      {"|N|aName", "", "1|"},
      {"|N|SText|aName|Y", "", "1|5|9|"},
      {"Ab|ANa\r\nx", "", "5|7|"},
      {"|N|L12x|SB|Y", "", "3|4|"},
      {std::string("|Na\0b|Ux1T", 10), "4|", ""},
      {"|N|VJoh 3|N", "", "1|6|"},
      {"|N|VJoh 3\n", "", "1|7|"},
      {"|N|VJoh 3\r\n", "", "1|8|"},
      {"|N|aName\r\n", "", "1|5|"},
      {"|N|a\n", "", "1|0|"},
      {"|N|Xab|Mc|Sd|Oe", "", "1|3|4|5|"},
      // Headings lag behind the characters that A, P and L show.
      {"|AAb\n|Ux2T", "4|4|", "3|4|"},
      // A code cut off by the end of the article reads zeros there.
      {"ab|", "", ""},
      {"ab|U", "", ""},
      {"ab|Ux", "", ""},
      {"|L1", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.article));
    const auto answer = split(convert(c.article));
    EXPECT_EQ(answer.headings, c.headings);
    EXPECT_EQ(answer.spans, c.spans);
    EXPECT_EQ(state.picReturn(), c.pictureFlag);
    EXPECT_EQ(state.getPicPos(0), c.picturePos);
  }
}

TEST_F(MarkupConverter, BodiesOfCodes) {
  convert("|N");  // a conversion before, so the fragments carried over are known
  const struct {
    std::string article;
    std::string body;
  } cases[] = {
      {"|Ux2Titel\nText", "\\plain\\f2\\fs28\\cf2 Titel" + kLineBreak + "Text"},
      {"|Ux1Titel", "\\plain\\f1\\fs40\\cf1\xB6Titel"},
      // A letter the format does not know repeats the fragment in force.
      {"|N|Gab", kNormal + kNormal + "ab"},
      // A heading level it does not know leaves 1026 blanks.
      {"|N|Ux7T", kNormal + kBlanks + "T"},
      // A span end after such a heading takes the fragment before the heading.
      {"|N|Ux7T|Y", kNormal + kBlanks + "T" + kNormal + kUl0},
      {"|I|Vx|Y", kItalic + kBibleItalic + "x" + kItalic + kUl0},
      {"|Ia|Vx|Y", kItalic + "a" + kBible + "x" + kItalic + kUl0},
      // Span ends in a row add one "\ul0 " each.
      {"|N|Va|Y, |Vb|Y", kNormal + kBible + "a" + kNormal + kUl0 + ", " + kBible + "b" + kNormal +
                              kUl0 + kUl0},
      // A span opened by the first code ends with the header again.
      {"|VJoh 3,16|Y", kBible + "Joh 3,16" + kStandardHeader + kUl0},
      {"|N{\\b x}\\", kNormal + "{\\b x}\\"},
      {std::string("|Na\0b", 5), kNormal + "ab"},
      {"|N|L12x", kNormal + "\\pard\\plain\\ x"},
      {"|PBild", "\\plain\\f7\\fs20\\cf7\\ul -> Bild"},
      {"|Fx|Ky", "\\b x\\plain\\f0\\fs0\\cf0 y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.article));
    const std::string answer = convert(c.article);
    ASSERT_EQ(answer.compare(0, kStandardHeader.size(), kStandardHeader), 0);
    EXPECT_EQ(split(answer).body, c.body);
  }
}

// Each code letter makes its own style text current (the texts themselves
// are held against the standard settings in the styles test).
TEST_F(MarkupConverter, EachCodeLetterSelectsItsFragment) {
  const textlib::RtfStyles& s = state.styles();
  const struct {
    char code;
    std::string fragment;
  } cases[] = {
      {'>', s.centredBold}, {'A', s.authorParagraph}, {'a', s.authorLink}, {'B', s.bold},
      {'F', "\\b "},        {'I', s.italic},          {'K', s.chapter},    {'M', s.direction},
      {'N', s.normal},      {'O', s.spoken},          {'P', s.pictureLink}, {'Q', s.indented},
      {'S', s.otherLink},   {'V', s.bibleLink},       {'W', s.spokenBulleted},
      {'X', s.bibleColour}, {'Z', s.bulleted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.code));
    ASSERT_FALSE(c.fragment.empty());
    EXPECT_EQ(split(convert(std::string("|") + c.code + "x")).body, c.fragment + "x");
  }
}

TEST_F(MarkupConverter, EmptyArticleIsHeaderEndAndMarkers) {
  EXPECT_EQ(convert(""), kStandardHeader + kEnd + "#||#||##'");
  EXPECT_EQ(getText(2), kStandardHeader + kEnd + "#||#||##'");
}

// The header ends in "\plain"; a text byte that would continue that control
// word gets a blank before it, which the RTF reader takes as the delimiter.
TEST_F(MarkupConverter, TextRightAfterTheHeaderIsDelimited) {
  const struct {
    std::string article;
    std::string afterHeader;
  } cases[] = {
      {"Ab", " Ab"},   {"1. Advent", " 1. Advent"}, {"-x", " -x"},   {" x", "  x"},
      {"(x", "(x"},    {"\r\nx", "\r" + kLineBreak + "x"},            {std::string("\0Ab", 3), " Ab"},
      {"|Gab", kStandardHeader + " ab"},  // the header repeated by an unknown letter
      {"|Nab", kNormal + "ab"},           // an article starting with a code is unchanged
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.article));
    EXPECT_EQ(convert(c.article), kStandardHeader + c.afterHeader + kEnd + "#||#||##'");
  }
}

TEST_F(MarkupConverter, SpanEndAsFirstCodeRepeatsThePreviousConversionsEnd) {
  writeArticles({"|Yab"});
  EXPECT_EQ(split(getText(1)).body, kUl0 + "ab");
  EXPECT_EQ(split(getText(1)).body, kEnd + kUl0 + "ab");
}

TEST_F(MarkupConverter, RepeatedSpanEndsStopGrowing) {
  std::string article = "|N";
  for (int n = 0; n < 300; ++n) article += "|Va|Y";
  const std::string body = split(convert(article)).body;
  std::string most;
  for (int n = 0; n < 256; ++n) most += kUl0;
  EXPECT_TRUE(body.ends_with("a" + kNormal + most));
  EXPECT_LT(body.size(), 300u * (kBible.size() + 1 + kNormal.size() + most.size()) + 100);
}

// Example article with CR LF line ends: every span covers its link text in
// the count where a paragraph end takes two positions.
TEST_F(MarkupConverter, CompositeArticle) {
  const std::string article =
      "|Ux1Titel\r\n|aAutor\r\n|Ux2Teil\r\n|NText |VJoh 3,16|Y und |PBild1\r\n|Ux5Ende";
  const std::string answer = convert(article);
  EXPECT_TRUE(answer.ends_with(kEnd + "#||#||#15|1|15|46|#'8|13|26|34|39|47|"));
  EXPECT_EQ(state.picReturn(), 1);
  EXPECT_EQ(state.getPicPos(0), 55);
  const std::string cr = "\r";
  EXPECT_EQ(split(answer).body,
            "\\plain\\f1\\fs40\\cf1\xB6Titel" + cr + kLineBreak + "\\plain\\f5\\fs20\\cf5\\ul Autor" +
                cr + kLineBreak + "\\plain\\f2\\fs28\\cf2 Teil" + cr + kLineBreak + kNormal +
                "Text " + kBible + "Joh 3,16" + kNormal + kUl0 + " und " +
                "\\plain\\f7\\fs20\\cf7\\ul -> Bild1" + cr + kLineBreak +
                "\\plain\\f3\\fs26\\cf3 Ende");
}

TEST_F(MarkupConverter, ArticleOneUsesSubstitutionTableZero) {
  const std::vector<std::string> articles = {"|Ux1Gr\xFC\xDF Gott\r\n|NText \x80", "|NZwei"};
  writeArticles(articles, testkit::Substitution::Shuffled);
  EXPECT_EQ(split(getText(1)).body,
            "\\plain\\f1\\fs40\\cf1\xB6Gr\xFC\xDF Gott\r" + kLineBreak + kNormal + "Text \x80");
  EXPECT_EQ(split(getText(2)).body, kNormal + "Zwei");
}

TEST_F(MarkupConverter, ReadSettingAppliesNewStylesToLaterAnswers) {
  writeArticles({"|NText"});
  const std::string before = getText(1);
  std::vector<std::string> lines = testkit::standardDisplaySettings();
  lines[54] = "40";   // size of element 4
  lines[32] = "200";  // red of element 4
  testkit::writeDisplaySettings(user(), lines);
  EXPECT_EQ(getText(1), before);  // the styles change only with ReadSetting
  state.readSetting();
  const std::string after = getText(1);
  EXPECT_NE(after.find(";\\red200\\green0\\blue0;"), std::string::npos);
  EXPECT_TRUE(after.ends_with("\\pard\\plain\\plain\\f4\\fs40\\cf4 Text" + kEnd + "#||#||##'"));
}

// Whether text right after a style fragment needs the delimiting blank
// depends on how the fragment ends: only an open control word would take the
// text's first letter, digit, "-" or blank. An escaped backslash ("\\")
// ends no control word, so the letters after it are text already.
TEST(MarkupConverterFragmentEnds, OnlyAnOpenControlWordGetsTheBlank) {
  const struct {
    std::string fragment;
    std::string between;
  } cases[] = {
      {"\\plain\\cf4", " "},      // a control word
      {"\\plain\\fs-20", " "},    // one with a negative parameter
      {"\\plain\\\\abc", ""},     // an escaped backslash, then text
      {"\\plain\\\\\\abc", " "},  // an escaped backslash, then a control word
      {"\\plain\\\\", ""},        // an escaped backslash at the end
      {"\\plain\\cf4 ", ""},      // a control word delimited already
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fragment);
    textlib::RtfStyles styles;
    styles.header = "{\\rtf1 ";
    styles.normal = c.fragment;
    textlib::FragmentState fragments;
    textlib::PictureState pictures;
    std::string answer;
    textlib::convertArticle("|NAb", styles, fragments, pictures, answer);
    EXPECT_EQ(answer, "{\\rtf1 " + c.fragment + c.between + "Ab" + kEnd + "#||#||##'");
  }
}

}  // namespace
