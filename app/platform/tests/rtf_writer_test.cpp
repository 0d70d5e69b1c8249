#include "platform/rtf_writer.h"

#include "platform/rtf_lists.h"
#include "platform/rtf_reader.h"
#include "platform/tests/rich_text_test_support.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using testing::kNormal;
using testing::legacyText;
using testing::libraryHeader;

class RtfWriterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::ensureApplication(); }
};

// Text and formats of two documents agree character by character and block
// by block.
void expectSameDocument(const QTextDocument& a, const QTextDocument& b) {
  ASSERT_EQ(legacyText(a), legacyText(b));
  ASSERT_EQ(a.blockCount(), b.blockCount());
  for (QTextBlock x = a.begin(), y = b.begin(); x.isValid(); x = x.next(), y = y.next()) {
    SCOPED_TRACE(x.text().toStdString());
    EXPECT_EQ(x.blockFormat().alignment(), y.blockFormat().alignment());
    EXPECT_DOUBLE_EQ(x.blockFormat().leftMargin(), y.blockFormat().leftMargin());
    EXPECT_DOUBLE_EQ(x.blockFormat().textIndent(), y.blockFormat().textIndent());
    EXPECT_EQ(x.textList() != nullptr, y.textList() != nullptr);
    for (int i = 0; i < x.length() - 1; ++i) {
      QTextCursor cx(const_cast<QTextDocument*>(&a));
      QTextCursor cy(const_cast<QTextDocument*>(&b));
      cx.setPosition(x.position() + i + 1);
      cy.setPosition(y.position() + i + 1);
      const QTextCharFormat fx = cx.charFormat();
      const QTextCharFormat fy = cy.charFormat();
      SCOPED_TRACE(i);
      EXPECT_EQ(fx.fontFamilies(), fy.fontFamilies());
      EXPECT_DOUBLE_EQ(fx.fontPointSize(), fy.fontPointSize());
      EXPECT_EQ(fx.fontWeight(), fy.fontWeight());
      EXPECT_EQ(fx.fontItalic(), fy.fontItalic());
      EXPECT_EQ(fx.fontUnderline(), fy.fontUnderline());
      EXPECT_EQ(fx.foreground().color(), fy.foreground().color());
      EXPECT_EQ(fx.hasProperty(QTextFormat::ForegroundBrush),
                fy.hasProperty(QTextFormat::ForegroundBrush));
    }
  }
}

TEST_F(RtfWriterTest, RoundTripKeepsTextAndFormats) {
  const std::string N = kNormal;
  const std::string Z =
      "\\pard\\li720\\fi-720{\\*\\pn\\pnlvlblt\\pnf1\\pnindent720{\\pntxtb\\'b7}}" + N +
      "{\\pntext\\f4\\'b7\\tab}";
  const std::string sources[] = {
      libraryHeader() + "\\plain\\f1\\fs32\\cf1 Kopf\\par\\pard " + N +
          "Gr\xFC\xDF"
          "e \x84"
          "a\x93" +
          "\\plain\\f4\\fs24\\cf4\\b fett\\plain\\f4\\fs24\\cf4\\i kursiv" +
          "\\plain\\f5\\fs22\\cf5\\ul Autor" + N + "\\ul0 a{b}\\\\c\\tab d\\par\\pard " + Z +
          "eins\\par\\pard " + Z + "zwei\\par\\pard \\qc" + N + "Mitte\\par\\pard \\li708" + N +
          "rein\\par\\pard \\pard\\plain\\ x" + N + " \\par }",
      "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl ;\\red0\\green0\\blue255;}"
      "\\uc1\\f0\\fs20 \\u1488?\\u-10179?\\u-8704? \\cf1 blau\\cf0  auto \\line neu\\~x}",
      "{\\rtf1 }",
  };
  for (const std::string& source : sources) {
    QTextDocument first;
    readRtf(source, first);
    const std::string written = writeRtf(first);
    for (unsigned char c : written) ASSERT_LT(c, 0x80) << written;
    QTextDocument second;
    readRtf(written, second);
    expectSameDocument(first, second);
    // A second round gives the same bytes: nothing drifts.
    EXPECT_EQ(writeRtf(second), written);
  }
}

// Each list item of the document: its text, its label as Qt draws it and
// the number its list starts with.
struct Item {
  QString text;
  QString label;
  int start;
  bool operator==(const Item&) const = default;
};
std::vector<Item> itemsOf(const QTextDocument& doc) {
  std::vector<Item> out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const QTextList* list = b.textList();
    if (!list) continue;
    if (list->format().style() == QTextListFormat::ListDisc)
      out.push_back({b.text(), QStringLiteral("\u2022"), 0});  // a bullet has no number
    else
      out.push_back({b.text(), list->itemText(b), rtf_lists::start(list->format())});
  }
  return out;
}
void PrintTo(const Item& i, std::ostream* os) {
  *os << i.label.toStdString() << " " << i.text.toStdString() << " (" << i.start << ")";
}

TEST_F(RtfWriterTest, ListsComeBackWithTheirNumbers) {
  QTextDocument doc;
  QTextCursor c(&doc);
  auto listFormat = [](QTextListFormat::Style style, const char* prefix, const char* suffix,
                       int start) {
    QTextListFormat f;
    f.setStyle(style);
    f.setIndent(0);
    f.setNumberPrefix(QString::fromLatin1(prefix));
    f.setNumberSuffix(QString::fromLatin1(suffix));
    rtf_lists::setStart(f, start);
    return f;
  };
  c.insertText(QStringLiteral("Eins"));
  QTextList* decimal = c.createList(listFormat(QTextListFormat::ListDecimal, "", ".", 1));
  c.insertBlock();
  c.insertText(QStringLiteral("a"));
  c.createList(listFormat(QTextListFormat::ListLowerAlpha, "", ")", 1));
  c.insertBlock();
  c.insertText(QStringLiteral("b"));
  c.insertBlock(QTextBlockFormat());
  c.insertText(QStringLiteral("Zwei"));
  decimal->add(c.block());  // the list goes on after its lettered items
  for (const auto style : {QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerRoman,
                           QTextListFormat::ListUpperRoman, QTextListFormat::ListDisc}) {
    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("x"));
    c.createList(listFormat(style, "(", ")", 3));
  }
  c.insertBlock(QTextBlockFormat());
  c.insertText(QStringLiteral("Ende"));

  QTextDocument back;
  readRtf(writeRtf(doc), back);
  EXPECT_EQ(legacyText(back), legacyText(doc));
  EXPECT_EQ(itemsOf(back), itemsOf(doc));
  ASSERT_EQ(itemsOf(back).size(), 8u);
  EXPECT_EQ(itemsOf(back)[3].label, QStringLiteral("2."));
  EXPECT_EQ(back.findBlockByNumber(4).textList()->format().style(),
            QTextListFormat::ListUpperAlpha);
  EXPECT_EQ(rtf_lists::start(back.findBlockByNumber(6).textList()->format()), 3);
  EXPECT_EQ(back.findBlockByNumber(7).textList()->format().style(), QTextListFormat::ListDisc);

  // A part of a list starts at the number of its first item: "b" and "Zwei"
  // come as an item 2 and an item 2.
  QTextDocument part;
  const QTextBlock zwei = doc.findBlockByNumber(3);
  readRtf(writeRtf(doc, doc.findBlockByNumber(2).position(), zwei.position() + zwei.length() - 1),
          part);
  EXPECT_EQ(legacyText(part), "b\r\nZwei");
  const std::vector<Item> items = itemsOf(part);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].start, 2);
  EXPECT_EQ(items[1].start, 2);
}

TEST_F(RtfWriterTest, EncodesCodePageAndUnicode) {
  QTextDocument doc;
  QTextCursor(&doc).insertText(QString::fromUtf8("ü€\u05D0{\\}\u0081"));
  const std::string rtf = writeRtf(doc);
  EXPECT_NE(rtf.find("\\'fc\\'80\\u1488?\\{\\\\\\}\\u129?"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\ansicpg1252"), std::string::npos);
  EXPECT_NE(rtf.find("{\\fonttbl"), std::string::npos);
  EXPECT_NE(rtf.find("{\\colortbl"), std::string::npos);
}

TEST_F(RtfWriterTest, RangeWritesOnlyTheSelection) {
  QTextDocument doc;
  readRtf("{\\rtf1 abc\\par {\\b def}\\par ghi}", doc);
  // "bc", the paragraph end and "de" (document positions 1 to 6).
  QTextDocument part;
  readRtf(writeRtf(doc, 1, 6), part);
  EXPECT_EQ(legacyText(part), "bc\r\nde");
  QTextCursor c(&part);
  c.setPosition(5);
  EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
  // An empty range is an empty document.
  QTextDocument none;
  readRtf(writeRtf(doc, 2, 2), none);
  EXPECT_EQ(legacyText(none), "");
}

TEST(PlainTextCp1252, EncodesAndReplacesWhatTheCodePageLacks) {
  EXPECT_EQ(plainTextCp1252(QString::fromUtf8("Grüße\r\n€\u05D0")), std::string("Gr\xFC\xDF"
                                                                                "e\r\n\x80?"));
}

}  // namespace
}  // namespace platform
