// The positions the text library reports with an article (headings, link
// spans) must meet the positions the rich-text control gives for the shown
// text. This runs a whole article through the built libcorvana_txt.so, cleans
// its answer as the article window does, shows it in a RichTextBox and checks
// every position against the characters it names.
#include "core/text_library.h"
#include "platform/rich_text_box.h"
#include "platform/tests/rich_text_test_support.h"
#include "testkit/article_data.h"
#include "testkit/display_settings.h"
#include "testkit/temp_dir.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using TriState = RichTextBox::TriState;

// The answer as the article window shows it: everything before the first
// "{" and the terminating NUL dropped, the pilcrow that ends a heading's
// style ("\cf1" + pilcrow) made the blank that ends the control word, every
// other pilcrow removed.
QByteArray shownRtf(QByteArray answer) {
  const qsizetype brace = answer.indexOf('{');
  if (brace > 0) answer.remove(0, brace);
  if (answer.endsWith('\0')) answer.chop(1);
  answer.replace("\\cf1\xB6", "\\cf1 ");
  answer.replace("\xB6", "");
  return answer;
}

// The numbers of a list of "value|" entries.
QList<int> positions(const QByteArray& list) {
  QList<int> out;
  for (const QByteArray& entry : list.split('|')) {
    if (!entry.isEmpty()) out.append(entry.toInt());
  }
  return out;
}

// The paragraph of the shown text that holds the position (CR LF model).
QString paragraphAt(const QString& text, int position) {
  const qsizetype start = text.lastIndexOf(QLatin1String("\r\n"), position - 1);
  const qsizetype from = start < 0 ? 0 : start + 2;
  const qsizetype end = text.indexOf(QLatin1String("\r\n"), from);
  return text.mid(from, end < 0 ? -1 : end - from);
}

TEST(RichTextAlignment, LibraryPositionsMeetTheShownArticle) {
  testing::ensureApplication();
  testkit::TempDir dir;
  const std::string user = dir.path() + "/user/";
  const std::string module = dir.path() + "/b1/";
  testkit::writeDisplaySettings(user, testkit::standardDisplaySettings());
  // Headings of the three levels, every code that opens a span (a, A, P, S,
  // V in both variants, X), the span ends by "|Y", by a code and by a line
  // end, bullets (Z, W), an indented paragraph (Q, with its pilcrow), the
  // fixed blank of L and code page 1252 bytes. The headings stand before the
  // first code whose shown characters only the span count adds ("-> " of P,
  // the paragraph end of A, the blank of L): the heading count leaves those
  // out, so a heading behind them is reported that many characters early.
  const std::string article =
      "|U 1Erster Sonntag\r\n"
      "|NText mit |VJoh 3,16|Y und |I|VMt 5,3|Y weiter.\r\n"
      "|U 2Untertitel hier\r\n"
      "|NSiehe |SRubrik Advent|Y sowie |XPs 23|Y.\r\n"
      "|U 5Abschnitt drei\r\n"
      "|PBild Krippe\r\n"
      "|NVon |aM\xFCller|N und danach.\r\n"
      "|ZErster Punkt\r\n"
      "|WSprechtext Punkt\r\n"
      "|QEinger\xFC"
      "ckt \x84zitiert\x93|Lxxnach L\r\n"
      "|N|AMaier\r\n"
      "|NEnde";
  testkit::writeArticleData(module, {article});

  core::TextLibrary library;
  ASSERT_TRUE(library.setAppPath(QString::fromStdString(user)))
      << library.errorMessage().toStdString();
  ASSERT_TRUE(library.readSetting());
  ASSERT_TRUE(library.setMPath(QString::fromStdString(module)));
  const std::optional<QByteArray> answer = library.getText(1, 1);
  ASSERT_TRUE(answer);

  const QByteArray shown = shownRtf(*answer);
  const qsizetype lists = shown.indexOf("#||#||#");
  ASSERT_GE(lists, 0);
  const QByteArray trailer = shown.mid(lists + 7);
  const qsizetype spanMark = trailer.indexOf("#'");
  ASSERT_GE(spanMark, 0);
  const QList<int> headings = positions(trailer.left(spanMark));
  const QList<int> spans = positions(trailer.mid(spanMark + 2));

  RichTextBox box;
  // The control reads up to the document's closing brace; the lists behind
  // it are not shown.
  box.setTextRtfBytes(std::string_view(shown.constData(), static_cast<size_t>(shown.size())));
  const QString text = box.text();
  EXPECT_FALSE(text.contains(QLatin1String("#||#")));
  EXPECT_FALSE(text.contains(QChar(0xB6)));
  EXPECT_EQ(text.left(text.indexOf(u'\r')), QStringLiteral("Erster Sonntag"));

  // Every span covers exactly its link text: a character p is in the link
  // when start - 1 <= p < end - 1.
  ASSERT_EQ(spans.size() % 2, 0) << trailer.toStdString();
  // UTF-8, so that a failure shows the texts.
  std::vector<std::string> linkTexts;
  for (qsizetype i = 0; i + 1 < spans.size(); i += 2) {
    const int start = spans[i];
    const int end = spans[i + 1];
    box.setSelStart(start - 1);
    box.setSelLength(end - start);
    linkTexts.push_back(box.selText().toStdString());
    EXPECT_EQ(box.selUnderline(), TriState::On) << linkTexts.back();
    // The characters either side are plain text or a paragraph end.
    for (int p : {start - 2, end - 1}) {
      if (p < 0 || p >= text.size() || text[p] == u'\r' || text[p] == u'\n') continue;
      box.setSelStart(p);
      box.setSelLength(1);
      EXPECT_EQ(box.selUnderline(), TriState::Off)
          << "character " << p << " beside " << linkTexts.back();
    }
  }
  const std::vector<std::string> expectedLinks = {
      "Joh 3,16", "Mt 5,3", "Rubrik Advent", "Ps 23", "-> Bild Krippe", "M\u00fcller", "Maier"};
  EXPECT_EQ(linkTexts, expectedLinks);

  // Every heading position, as a caret position, stands in its heading: the
  // level-2 list first, then the headings of levels 1, 2 and 5.
  std::vector<std::string> headingTexts;
  for (int h : headings) {
    box.setSelStart(h);
    headingTexts.push_back(paragraphAt(text, box.selStart()).toStdString());
  }
  const std::vector<std::string> expectedHeadings = {"Untertitel hier", "Erster Sonntag",
                                                     "Untertitel hier", "Abschnitt drei"};
  EXPECT_EQ(headingTexts, expectedHeadings) << trailer.toStdString();
}

}  // namespace
}  // namespace platform
