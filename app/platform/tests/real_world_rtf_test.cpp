// RTF as other programs write it, read through the control as the user
// pastes it or a module page carries it.
#include "testkit/real_world_rtf.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_reader.h"
#include "platform/tests/rich_text_test_support.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

class RealWorldRtf : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::ensureApplication(); }
};

TEST_F(RealWorldRtf, ShowsTheTextAWordProcessorShows) {
  for (const testkit::RtfCase& c : testkit::realWorldRtfCases()) {
    RichTextBox box;
    box.setTextRtfBytes(c.rtf);
    EXPECT_EQ(box.text(), QString::fromStdString(c.text)) << c.name;
  }
}

TEST_F(RealWorldRtf, WrittenBackTheTextStaysTheSame) {
  // The note editor stores what it read as RTF of its own: Greek, Hebrew and
  // Japanese text must come back unchanged.
  for (const testkit::RtfCase& c : testkit::realWorldRtfCases()) {
    RichTextBox box;
    box.setTextRtfBytes(c.rtf);
    RichTextBox again;
    again.setTextRtf(box.textRtf());
    EXPECT_EQ(again.text(), box.text()) << c.name;
  }
}

TEST_F(RealWorldRtf, FontNamesAreReadInTheirOwnCodePage) {
  QTextDocument doc;
  readRtf(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
      "{\\f1\\froman\\fcharset128 \\'82\\'6c\\'82\\'72 \\'96\\'be\\'92\\'a9;}}"
      "\\f1 \\'95\\'5c\\par}",
      doc);
  QTextCursor cursor(&doc);
  cursor.setPosition(1);
  EXPECT_EQ(cursor.charFormat().fontFamilies().toStringList(),
            QStringList{QStringLiteral("ＭＳ 明朝")});
}

TEST_F(RealWorldRtf, BrokenDoubleByteTextStillGivesADocument) {
  struct Case {
    const char* name;
    std::string body;
    QString text;
  };
  const Case cases[] = {
      {"lead byte before a control word", "\\'95\\par x", QStringLiteral("\r\nx")},
      {"lead byte before a group end", "{\\'95}x", QStringLiteral("x")},
      {"lead byte at the end of the input", "x\\'95", QStringLiteral("x")},
      {"trail byte below 0x40", "\\'95\\'20y", QStringLiteral(" y")},
      {"pair without a character", "\\'85\\'40z", QStringLiteral("\uFFFDz")},
  };
  for (const Case& c : cases) {
    QTextDocument doc;
    readRtf("{\\rtf1\\ansi\\ansicpg932 " + c.body + "}", doc);
    EXPECT_EQ(testing::legacyText(doc), c.text) << c.name;
  }
}

}  // namespace
}  // namespace platform
