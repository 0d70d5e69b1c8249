#include "platform/rtf_reader.h"

#include "platform/rtf_lists.h"

#include "platform/tests/rich_text_test_support.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

using testing::kNormal;
using testing::legacyText;
using testing::libraryHeader;

class RtfReaderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::ensureApplication(); }

  QTextDocument& read(const std::string& rtf) {
    readRtf(rtf, doc_);
    return doc_;
  }
  // The format of the character at document position `pos`.
  QTextCharFormat formatAt(int pos) {
    QTextCursor c(&doc_);
    c.setPosition(pos + 1);
    return c.charFormat();
  }
  int find(const QString& s) { return legacyText(doc_).replace("\r\n", "\n").indexOf(s); }

  QTextDocument doc_;
};

struct TextCase {
  const char* name;
  std::string body;  // after the library header
  QString text;
};

TEST_F(RtfReaderTest, LibraryDialectGivesTheCountedText) {
  const std::string N = kNormal;
  const TextCase cases[] = {
      {"plain text and the end fragment", N + "Hallo Welt \\par }", "Hallo Welt \r\n"},
      {"line breaks", N + "eins\\par\\pard " + N + "zwei\\par\\pard " + N + "\\par }",
       "eins\r\nzwei\r\n\r\n"},
      {"heading with the pilcrow replaced by a blank",
       "\\plain\\f1\\fs32\\cf1 1. Advent\\par\\pard " + N + "Text \\par }",
       "1. Advent\r\nText \r\n"},
      {"control word parameter ends at a letter", "\\plain\\f1\\fs32\\cf1Titel \\par }",
       "Titel \r\n"},
      {"L code: backslash blank is one character", "\\pard\\plain\\ x" + N + "y \\par }",
       " xy \r\n"},
      {"bulleted paragraph adds no characters",
       "\\pard\\li720\\fi-720{\\*\\pn\\pnlvlblt\\pnf1\\pnindent720{\\pntxtb\\'b7}}" + N +
           "{\\pntext\\f4\\'b7\\tab}Punkt\\par\\pard " + N + "danach \\par }",
       "Punkt\r\ndanach \r\n"},
      {"W fragment",
       "\\pard\\cf0\\fs20{\\pntext\\f9\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf4\\pnindent0{\\pntxtb\\'B7}"
       "}"
       "\\fi-720\\li720\\cf9\\fs24 Sprecher \\par }",
       "Sprecher \r\n"},
      {"umlauts as raw bytes and as \\'hh",
       N + "Gr\xFC\xDF"
           "e \x84Zitat\x93 \\'fc\\'80\\'e4 \\par }",
       QString::fromUtf8("Grüße „Zitat“ ü€ä \r\n")},
      {"raw braces, backslash symbols and tab", N + "a\\{b\\}c\\\\d\\tab e \\par }",
       "a{b}c\\d\te \r\n"},
      {"raw CR LF in the source is no text", N + "ab\r\ncd\ref \\par }", "abcdef \r\n"},
      {"text after the closing brace is ignored", N + "Ende \\par }#||#||#3|#'1|5|", "Ende \r\n"},
      {"span end repeats a fragment with ul0",
       "\\plain\\f6\\fs24\\cf6\\ul Joh 3,16" + N + "\\ul0 weiter \\par }", "Joh 3,16weiter \r\n"},
      {"1026 blanks of an unknown heading level show as blanks",
       N + std::string(5, ' ') + "x \\par }", "     x \r\n"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(legacyText(read(libraryHeader() + c.body)), c.text);
  }
}

TEST_F(RtfReaderTest, OtherWritersRtf) {
  const TextCase cases[] = {
      {"note editor",
       "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
       "{\\*\\generator Notizen 2.1}\\viewkind4\\uc1 \r\n"
       "\\pard\\f0\\fs20 Gr\\'fc\\'dfe \\u8364? und \\u1488?\\par\r\nZeile\\par\r\n}\r\n",
       QString::fromUtf8("Grüße € und \u05D0\r\nZeile\r\n")},
      {"\\uc0 and \\uc2", "{\\rtf1 {\\uc0 a\\u228 b}{\\uc2 c\\u246 xyd}}",
       QString::fromUtf8("aäbcöd")},
      {"unknown destinations and pictures skipped",
       "{\\rtf1 a{\\*\\foo b{c}}d{\\pict\\pngblip 89504e47}e{\\info{\\title T}}f}", "adef"},
      {"binary picture data with braces", std::string("{\\rtf1 a{\\pict\\bin4 }{\0\\}b}", 27),
       "ab"},
      {"field result shown, instruction skipped",
       "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Link}}!}", "Link!"},
      {"special characters",
       "{\\rtf1 \\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\~\\bullet}",
       QString::fromUtf8("—–‘’“”\u00A0•")},
      {"plain text input", "Zeile 1\r\nZeile 2\n\xE4",
       QString::fromUtf8("Zeile 1\r\nZeile 2\r\nä")},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(legacyText(read(c.body)), c.text);
  }
}

TEST_F(RtfReaderTest, BrokenInputStillGivesADocument) {
  const TextCase cases[] = {
      {"unclosed document", "{\\rtf1 abc", "abc"},
      {"unclosed inner groups", "{\\rtf1 {{{x}", "x"},
      {"extra closing braces end the document", "{\\rtf1 a}}}b", "a"},
      {"second nested header", "{\\rtf1 a{\\rtf1\\ansi{\\fonttbl{\\f0 Z;}}{\\colortbl;\\red1;}b}c}",
       "abc"},
      {"huge numbers",
       "{\\rtf1 \\fs99999999999999999999\\cf-99999999999\\f77777777777 x\\u999999999?}", "x"},
      {"numbers at and beyond the 32-bit range",
       "{\\rtf1 \\fi-2147483649\\li-9223372036854775808\\ls99999999999\\ilvl-99999999999"
       "\\u-2147483648?\\uc99999999999\\uc1\\cf2147483647\\f-2147483648 x\\bin4294967296 }}",
       "x"},
      {"backslash at the end", "{\\rtf1 x\\", "x"},
      {"\\' without hex digits", "{\\rtf1 a\\'zz\\'}", "azz"},
      {"empty input", "", ""},
      {"deep nesting",
       "{\\rtf1 " + std::string(100000, '{') + "t" + std::string(100000, '}') + "u}", "tu"},
      {"fonts and colours out of range", "{\\rtf1{\\fonttbl{\\f0 A;}}\\f5\\cf9\\highlight3 y}",
       "y"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(legacyText(read(c.body)), c.text);
  }
  read("{\\rtf1 \\fs99999999999 x}");
  EXPECT_LE(formatAt(0).fontPointSize(), 400.0);
  EXPECT_GT(formatAt(0).fontPointSize(), 0.0);
}

TEST_F(RtfReaderTest, LibraryFormats) {
  const std::string N = kNormal;
  read(libraryHeader() + "\\plain\\f1\\fs32\\cf1 Kopf\\par\\pard " + N + "normal " +
       "\\plain\\f4\\fs24\\cf4\\b fett" + N + "\\plain\\f4\\fs24\\cf4\\i kursiv" +
       "\\plain\\f5\\fs22\\cf5\\ul Autor" + N + "\\ul0 rest\\par\\pard " +
       "\\qc\\plain\\f4\\fs24\\cf4\\b Mitte\\par\\pard \\pard\\plain\\pard\\li708" + N +
       "eingerueckt \\par }");

  const QTextCharFormat head = formatAt(find("Kopf"));
  EXPECT_EQ(head.fontFamilies().toStringList(), QStringList{"Font1"});
  EXPECT_DOUBLE_EQ(head.fontPointSize(), 16.0);
  EXPECT_EQ(head.foreground().color(), QColor(10, 20, 25));
  EXPECT_FALSE(head.fontUnderline());

  const QTextCharFormat normal = formatAt(find("normal"));
  EXPECT_EQ(normal.fontWeight(), QFont::Normal);
  EXPECT_FALSE(normal.fontItalic());
  EXPECT_EQ(normal.foreground().color(), QColor(40, 80, 100));
  EXPECT_EQ(formatAt(find("fett")).fontWeight(), QFont::Bold);
  EXPECT_TRUE(formatAt(find("kursiv")).fontItalic());
  EXPECT_EQ(formatAt(find("kursiv")).fontWeight(), QFont::Normal);  // \plain ended the bold

  const QTextCharFormat author = formatAt(find("Autor"));
  EXPECT_TRUE(author.fontUnderline());
  EXPECT_EQ(author.fontFamilies().toStringList(), QStringList{"Font5"});
  EXPECT_DOUBLE_EQ(author.fontPointSize(), 11.0);
  EXPECT_FALSE(formatAt(find("rest")).fontUnderline());

  const QTextBlock centred = doc_.findBlockByNumber(2);
  EXPECT_EQ(centred.text(), "Mitte");
  EXPECT_TRUE(centred.blockFormat().alignment() & Qt::AlignHCenter);
  const QTextBlock indented = doc_.findBlockByNumber(3);
  EXPECT_NEAR(indented.blockFormat().leftMargin(), 708 / 15.0, 0.01);
  EXPECT_FALSE(indented.blockFormat().alignment() & Qt::AlignHCenter);  // \pard ended the centring
}

TEST_F(RtfReaderTest, BulletsAreListFormattingOfTheirParagraphsOnly) {
  const std::string N = kNormal;
  const std::string Z =
      "\\pard\\li720\\fi-720{\\*\\pn\\pnlvlblt\\pnf1\\pnindent720{\\pntxtb\\'b7}}" + N +
      "{\\pntext\\f4\\'b7\\tab}";
  read(libraryHeader() + N + "vor\\par\\pard " + Z + "eins\\par\\pard " + Z + "zwei\\par\\pard " +
       N + "nach \\par }");
  ASSERT_EQ(doc_.blockCount(), 5);
  EXPECT_EQ(doc_.findBlockByNumber(0).textList(), nullptr);
  QTextList* list = doc_.findBlockByNumber(1).textList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->format().style(), QTextListFormat::ListDisc);
  EXPECT_EQ(doc_.findBlockByNumber(2).textList(), list);
  EXPECT_EQ(doc_.findBlockByNumber(3).textList(), nullptr);
  EXPECT_NEAR(doc_.findBlockByNumber(1).blockFormat().leftMargin(), 48.0, 0.01);
}

TEST_F(RtfReaderTest, ListsKeepTheNumberTheyStartWith) {
  // A list table with levels starting at 3 (decimal) and 1 (letters), an
  // override that starts level 0 of list 2 at 5.
  const std::string tables =
      "{\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat3{\\leveltext\\'02\\'00.;}}"
      "{\\listlevel\\levelnfc4\\levelstartat1{\\leveltext\\'02\\'01);}}\\listid11}"
      "{\\list{\\listlevel\\levelnfc1\\levelstartat1{\\leveltext\\'02\\'00.;}}\\listid12}}"
      "{\\*\\listoverridetable{\\listoverride\\listid11\\listoverridecount0\\ls1}"
      "{\\listoverride\\listid12\\listoverridecount1{\\lfolevel\\listoverridestartat"
      "\\levelstartat5}\\ls2}}";
  struct Case {
    const char* name;
    std::string body;
    QTextListFormat::Style style;
    const char* suffix;
    int start;
  };
  const Case cases[] = {
      {"level of the list table", "\\pard\\ls1 x\\par", QTextListFormat::ListDecimal, ".", 3},
      {"second level", "\\pard\\ls1\\ilvl1 x\\par", QTextListFormat::ListLowerAlpha, ")", 1},
      {"start of the override", "\\pard\\ls2 x\\par", QTextListFormat::ListUpperRoman, ".", 5},
      {"older writer's \\pnstart", "\\pard{\\*\\pn\\pnlvlbody\\pnlcrm\\pnstart4{\\pntxta )}}x\\par",
       QTextListFormat::ListLowerRoman, ")", 4},
      {"label of an unknown list", "{\\listtext 7.\\tab}\\pard\\ls9 x\\par",
       QTextListFormat::ListDecimal, ".", 7},
      {"lettered label", "{\\listtext (c)\\tab}\\pard\\ls9 x\\par", QTextListFormat::ListLowerAlpha,
       ")", 3},
      {"roman label", "{\\listtext XIV.\\tab}\\pard\\ls9 x\\par", QTextListFormat::ListUpperRoman,
       ".", 14},
  };
  for (const Case& c : cases) {
    read("{\\rtf1\\ansi" + tables + c.body + "}");
    const QTextList* list = doc_.begin().textList();
    ASSERT_NE(list, nullptr) << c.name;
    EXPECT_EQ(list->format().style(), c.style) << c.name;
    EXPECT_EQ(list->format().numberSuffix(), QString::fromLatin1(c.suffix)) << c.name;
    EXPECT_EQ(rtf_lists::start(list->format()), c.start) << c.name;
    EXPECT_EQ(legacyText(doc_), "x\r\n") << c.name;
  }
}

TEST_F(RtfReaderTest, ListItemsWithoutANumberAreNoItems) {
  struct Case {
    const char* name;
    std::string rtf;
  };
  const Case cases[] = {
      {"level without a number",
       "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc255{\\leveltext\\'00;}}\\listid1}}"
       "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}{\\listtext 1.\\tab}\\pard\\ls1 x}"},
      {"a word as the label", "{\\rtf1{\\listtext Schritt\\tab}\\pard\\ls3 x}"},
      {"the empty paragraph after the last one", "{\\rtf1{\\listtext 1.\\tab}\\pard\\ls3 x\\par}"},
  };
  for (const Case& c : cases) {
    read(c.rtf);
    EXPECT_EQ(doc_.lastBlock().textList(), nullptr) << c.name;
  }
}

TEST_F(RtfReaderTest, ColourTableWithAutomaticFirstEntry) {
  read("{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;}\\cf0 auto\\cf1 rot}");
  EXPECT_FALSE(formatAt(find("auto")).hasProperty(QTextFormat::ForegroundBrush));
  EXPECT_EQ(formatAt(find("rot")).foreground().color(), QColor(255, 0, 0));
}

TEST_F(RtfReaderTest, HangingFirstLineStaysInsideTheControl) {
  read("{\\rtf1 \\fi-720 links\\par \\li360\\fi-720 halb\\par \\li720\\fi-360 ganz}");
  EXPECT_DOUBLE_EQ(doc_.findBlockByNumber(0).blockFormat().textIndent(), 0.0);
  EXPECT_DOUBLE_EQ(doc_.findBlockByNumber(1).blockFormat().textIndent(), -24.0);
  EXPECT_DOUBLE_EQ(doc_.findBlockByNumber(2).blockFormat().textIndent(), -24.0);
  EXPECT_DOUBLE_EQ(doc_.findBlockByNumber(2).blockFormat().leftMargin(), 48.0);
}

TEST(RtfBytesFromString, KeepsCodePageAndEscapesTheRest) {
  EXPECT_EQ(rtfBytesFromString(QString::fromUtf8("{\\rtf1 ü€\u05D0}")),
            std::string("{\\rtf1 \xFC\x80\\u1488?}"));
}

}  // namespace
}  // namespace platform
