// RTF as other programs write it, read through the control as the user
// pastes it or a module page carries it.
#include "testkit/real_world_rtf.h"
#include "platform/qt_print_job.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_lists.h"
#include "platform/rtf_reader.h"
#include "platform/tests/drawn_text.h"
#include "platform/tests/rich_text_test_support.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace platform {
namespace {

class RealWorldRtf : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::ensureApplication(); }
};

// The document as the control draws it: each list item's label (what is
// drawn before it) and a tab, bold text between "*", italic between "/".
QString look(const QTextDocument& doc) {
  QString out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    if (b != doc.begin()) out += QStringLiteral("\r\n");
    if (b.textList()) out += rtf_lists::shownLabel(b) + u'\t';
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      QString text = f.text();
      if (f.charFormat().fontItalic()) text = u'/' + text + u'/';
      if (f.charFormat().fontWeight() >= QFont::DemiBold) text = u'*' + text + u'*';
      out += text;
    }
  }
  return out;
}

TEST_F(RealWorldRtf, ShowsTheTextAWordProcessorShows) {
  for (const testkit::RtfCase& c : testkit::realWorldRtfCases()) {
    RichTextBox box;
    box.setTextRtfBytes(c.rtf);
    EXPECT_EQ(box.text(), QString::fromStdString(c.text)) << c.name;
    if (!c.look.empty()) {
      EXPECT_EQ(look(*box.document()), QString::fromStdString(c.look)) << c.name;
    }
  }
}

// What the user sees of the numbered lists: the labels the control draws
// beside each item, also where a list goes on from an earlier number.
TEST_F(RealWorldRtf, ListLabelsAreDrawnWithTheListsOwnNumbers) {
  for (const testkit::RtfCase& c : testkit::realWorldRtfCases()) {
    const QString name = QString::fromUtf8(c.name);
    if (!name.contains(QStringLiteral("list")) && !name.contains(QStringLiteral("numbers")))
      continue;
    RichTextBox box;
    box.resize(600, 600);
    box.setTextRtfBytes(c.rtf);
    QStringList expected;
    for (QString line : QString::fromStdString(c.look).split(QStringLiteral("\r\n"))) {
      line.remove(u'*').replace(u'\t', u'|').replace(QStringLiteral("\u2022|"), QString());
      if (!line.isEmpty()) expected << line;
    }
    EXPECT_EQ(testing::drawnLines(box).join(u'\n').toStdString(),
              expected.join(u'\n').toStdString())
        << c.name;
  }
}

// Every kind of number goes on from the label of a list's first item.
TEST_F(RealWorldRtf, ListsGoOnFromTheirFirstLabelInEveryKindOfNumber) {
  struct Case {
    const char* first;
    const char* second;
    QString drawn;
  };
  const Case cases[] = {
      {"7.", "8.", QStringLiteral("7.|Eins\n8.|Zwei")},
      {"c)", "d)", QStringLiteral("c)|Eins\nd)|Zwei")},
      {"C.", "D.", QStringLiteral("C.|Eins\nD.|Zwei")},
      {"iii.", "iv.", QStringLiteral("iii.|Eins\niv.|Zwei")},
      {"(IX)", "(X)", QStringLiteral("(IX)|Eins\n(X)|Zwei")},
  };
  for (const Case& c : cases) {
    RichTextBox box;
    box.resize(400, 200);
    box.setTextRtfBytes(std::string("{\\rtf1\\ansi{\\listtext ") + c.first +
                        "\\tab}\\pard\\li720 Eins\\par{\\listtext " + c.second +
                        "\\tab}\\pard\\li720 Zwei}");
    EXPECT_EQ(testing::drawnLines(box).join(u'\n').toStdString(), c.drawn.toStdString()) << c.first;
  }
}

// A printed article shows them as well.
TEST_F(RealWorldRtf, PrintedListsShowTheirOwnNumbers) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext fehlt";
  std::string rtf;
  for (const testkit::RtfCase& c : testkit::realWorldRtfCases())
    if (QString::fromUtf8(c.name).startsWith(QStringLiteral("lists that go on"))) rtf = c.rtf;
  ASSERT_FALSE(rtf.empty());
  QTextDocument doc;
  readRtf(rtf, doc);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("listen.pdf"));
  {
    const std::unique_ptr<QtPrintJob> job = QtPrintJob::toPdf(pdf);
    ASSERT_TRUE(job->begin());
    const QSizeF body = job->pageSizeTwips() - QSizeF(2880, 2880);
    ASSERT_EQ(job->paginate(doc, body), 1);
    job->drawDocumentPage(doc, 0, QRectF(QPointF(1440, 1440), body));
    job->end();
  }
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).simplified(),
            QStringLiteral("Fortsetzung der Gottesdienstordnung: 3. Predigt 4. Fürbitten 5. Segen "
                           "Abkündigungen: c) Kollekte für die Diakonie d) Gemeindefest am Sonntag "
                           "IV. Ausblick V. Nächste Woche Ende"));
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
    // List numbers, bold and italic come back too.
    EXPECT_EQ(look(*again.document()), look(*box.document())) << c.name;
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
