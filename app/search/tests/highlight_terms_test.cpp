// Search words in bold: the word edges, the words of the Part's examples and
// the words that spell RTF markup, read back through the RTF reader.
#include "platform/rtf_reader.h"
#include "platform/tests/qt_app.h"
#include "search/msearch.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace search {
namespace {

using MSearch::HighlightTerms;
using MSearch::IsWordDelimiter;

TEST(IsWordDelimiter, TheTwentySevenCharactersAndTheEmptyText) {
  const QString yes = QString::fromUtf8("\t\n\r !#'()*+,-./:;<=>?\\|}\u00ab\u00b6\u00bb");
  ASSERT_EQ(yes.size(), 27);
  for (const QChar c : yes) EXPECT_TRUE(IsWordDelimiter(c)) << int(c.unicode());
  EXPECT_TRUE(IsWordDelimiter(QString()));
  for (const char* no : {"a", "Z", "0", "9", "{", "\"", "[", "]", "&", "%", "\xc3\xa4", "_", "@"})
    EXPECT_FALSE(IsWordDelimiter(QString::fromUtf8(no))) << no;
  EXPECT_TRUE(MSearch::IsWordDelimiterByte(0xBB));
  EXPECT_TRUE(MSearch::IsWordDelimiterByte(0xB6));
  EXPECT_FALSE(MSearch::IsWordDelimiterByte(0xE4));
}

TEST(HighlightTerms, ThePartsCasesOnText) {
  struct Case {
    const char* rtf;
    const char* words;
    const char* expected;
  } cases[] = {
      {"Gott, der Herr", "gott|", "\\b Gott\\b0 , der Herr"},
      {"Gottes Wort", "gott|", "Gottes Wort"},
      {"Gottes Wort", "wort|", "Gottes \\b Wort\\b0 "},
      {"}Gott ist", "gott|", "}\\b Gott\\b0  ist"},
      {"{Gott ist}", "gott|", "{Gott ist}"},
      {"Herr Gott Herr", "herr|gott|", "\\b Herr\\b0  \\b Gott\\b0  \\b Herr\\b0 "},
      {"gott gott", "gott|", "\\b gott\\b0  \\b gott\\b0 "},
      {"Gott", "|", "Gott"},
      // A character outside the code page never matches its stand-in "?".
      {"Wer ? Gott", "\xe2\x80\x8b|", "Wer ? Gott"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HighlightTerms(QByteArray(c.rtf), QString::fromUtf8(c.words)), QByteArray(c.expected))
        << c.rtf << " / " << c.words;
  // Umlauts: the code page's lower case, the found letters kept.
  EXPECT_EQ(HighlightTerms(QByteArray("\xdc"
                                      "ber \xfc"
                                      "ber"),
                           QString::fromUtf8("\xc3\xbc"
                                             "ber|")),
            QByteArray("\\b \xdc"
                       "ber\\b0  \\b \xfc"
                       "ber\\b0 "));
}

// The plain text and the bold words of a document.
struct ReadBack {
  QString text;
  QStringList bold;
};

ReadBack readBack(const QByteArray& rtf) {
  ensureQtApplication();
  QTextDocument doc;
  platform::readRtf(std::string_view(rtf.constData(), static_cast<size_t>(rtf.size())), doc);
  ReadBack out;
  out.text = doc.toPlainText();
  QString run;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (f.charFormat().fontWeight() >= QFont::Bold) {
        run += f.text();
      } else if (!run.isEmpty()) {
        out.bold << run;
        run.clear();
      }
    }
    if (!run.isEmpty()) {
      out.bold << run;
      run.clear();
    }
  }
  return out;
}

TEST(HighlightTerms, WordsThatSpellMarkupLeaveTheDocumentWhole) {
  const QByteArray rtf(
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Gott Sans;}}"
      "{\\colortbl;\\red0\\green0\\blue0;}{\\*\\generator gott par;}"
      "\\pard\\plain\\f0\\fs20 Gott ist die Liebe, par tab.\\par\n"
      "\\pard{\\pntext\\f1 gott\\tab}Der Herr, unser Gott\\tab liebt \\'fcber alles.\\par\n"
      "\\pard\\b0 Arial und \xdc"
      "ber.\\par\n}");
  const ReadBack before = readBack(rtf);
  struct Case {
    const char* words;
    QStringList bold;
  } cases[] = {
      {"gott|", {"Gott", "Gott"}},
      {"par|", {"par"}},
      {"pard|", {}},
      {"tab|", {"tab"}},
      {"b0|", {}},
      {"arial|", {"Arial"}},
      {"fs20|", {}},
      {"red0|", {}},
      {"\xc3\xbc"
       "ber|",
       {"\xc3\x9c"
        "ber"}},
      {"liebe|gott|", {"Gott", "Liebe", "Gott"}},
  };
  for (const Case& c : cases) {
    const QByteArray out = HighlightTerms(rtf, QString::fromUtf8(c.words));
    const ReadBack after = readBack(out);
    EXPECT_EQ(after.text, before.text) << c.words;
    QStringList expected;
    for (const QString& s : c.bold) expected << s;
    EXPECT_EQ(after.bold, expected) << c.words << "\n" << out.constData();
  }
}

}  // namespace
}  // namespace search
