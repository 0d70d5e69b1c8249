#include "common/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTripThroughUtf16AndUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(common::utf16ToCp1252(common::cp1252ToUtf16(all)), all);
  EXPECT_EQ(common::utf8ToCp1252(common::cp1252ToUtf8(all)), all);
}

TEST(Cp1252, HighBytesAreWindowsCharactersNotLatin1) {
  struct Case {
    unsigned char byte;
    char16_t unicode;
  };
  const Case cases[] = {
      {0x80, u'€'}, {0x84, u'„'}, {0x93, u'“'}, {0x96, u'–'}, {0x8A, u'Š'}, {0x9F, u'Ÿ'},
      {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
      {0xE4, u'ä'}, {0xDF, u'ß'}, {0xA0, 0x00A0}, {'A', u'A'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common::cp1252ToUnicode(c.byte), c.unicode) << int(c.byte);
    unsigned char back = 0;
    ASSERT_TRUE(common::unicodeToCp1252(c.unicode, back)) << int(c.byte);
    EXPECT_EQ(back, c.byte);
  }
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeTheReplacement) {
  // U+0080 is not a cp1252 character (0x80 is the euro sign); neither is a
  // Cyrillic letter or an emoji (a surrogate pair in UTF-16).
  EXPECT_EQ(common::utf16ToCp1252(u"a\u0080b\u0416c\U0001F600d"), "a?b?c?d");
  EXPECT_EQ(common::utf8ToCp1252("x\xD0\x96y\xF0\x9F\x98\x80z"), "x?y?z");
}

TEST(Cp1252, BrokenUtf8IsReplacedAndReadingGoesOn) {
  EXPECT_EQ(common::utf8ToCp1252("a\xC3"), "a?");             // cut sequence at the end
  EXPECT_EQ(common::utf8ToCp1252("a\xC3z"), "a?z");           // lead byte without continuation
  EXPECT_EQ(common::utf8ToCp1252("a\xC0\xAFz"), "a?z");       // overlong "/"
  EXPECT_EQ(common::utf8ToCp1252("a\xED\xA0\x80z"), "a?z");   // encoded surrogate
  EXPECT_EQ(common::utf8ToCp1252("\xFF\xC3\xA4"), "?\xE4");   // stray byte, then ä
}

TEST(Cp1252, CaseMappingCoversUmlautsAndTheWindowsLetters) {
  EXPECT_EQ(common::cp1252ToUpper("gr\xFC\xDF" "e \xE4\xF6 \x9A\x9C\x9E\xFF x\xF7"),
            "GR\xDC\xDF" "E \xC4\xD6 \x8A\x8C\x8E\x9F X\xF7");
  EXPECT_EQ(common::cp1252ToLower("\xC4\xD6\xDC \x8A\x8C\x8E\x9F \xD7 AB"),
            "\xE4\xF6\xFC \x9A\x9C\x9E\xFF \xD7 ab");
  // Bytes without a partner stay: ß, µ, digits, the euro sign.
  EXPECT_EQ(common::cp1252ToUpper("\xDF\xB5" "1\x80"), "\xDF\xB5" "1\x80");
}

}  // namespace
