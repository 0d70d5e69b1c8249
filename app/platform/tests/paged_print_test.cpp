// Printing a note of many pages of tables: every row whole on one page and
// printed once, every paragraph once and in its place, no page without text.
#include "platform/paged_print.h"
#include "platform/rtf_reader.h"
#include "platform/tests/pdf_content.h"
#include "platform/tests/rich_text_test_support.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {
namespace {

class PagedPrint : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::ensureApplication(); }
};

QString run(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  EXPECT_TRUE(p.waitForFinished(120000)) << program.toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// A note's RTF, read as the note window reads it and printed into `pdf`.
void printNote(const std::string& rtf, const QString& pdf) {
  QTextDocument doc;
  readRtf(rtf, doc, RtfLayout::Full);
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printKeepingRowsAndPictures(doc, printer);
}

// The text of each page of a PDF, as pdftotext gives it (pages end with a
// form feed).
QStringList pagesOf(const QString& pdftotext, const QString& pdf) {
  QStringList pages = run(pdftotext, {pdf, QStringLiteral("-")}).split(u'\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// Where the words of the second column ("W<row>") begin on their pages, in
// points, rounded.
std::set<int> secondColumnStarts(const QString& pdftotext, const QString& pdf) {
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>W\\d+</word>"));
  std::set<int> starts;
  const QString boxes = run(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  for (auto m = word.globalMatch(boxes); m.hasNext();)
    starts.insert(qRound(m.next().captured(1).toDouble()));
  return starts;
}

// Tables of rows one, two or three lines high (the first cell's lines,
// "L<row>a".."L<row>c", and a word "W<row>" in the second cell), with a
// paragraph "Absatz <table>" before each table; the rows' heights differ so
// that rows end at every distance from the end of a page.
std::string noteOfTables(int tables, int rowsEach) {
  std::string body = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\fs24 ";
  int row = 0;
  for (int t = 0; t < tables; ++t) {
    body += "\\pard Absatz " + std::to_string(t) + "\\par ";
    for (int r = 0; r < rowsEach; ++r, ++row) {
      const std::string n = std::to_string(row);
      body += "\\trowd\\cellx4000\\cellx8000\\pard\\intbl L" + n + "a";
      if (row % 3 >= 1) body += "\\par L" + n + "b";
      if (row % 3 >= 2) body += "\\par L" + n + "c";
      body += "\\cell W" + n + "\\cell\\row ";
    }
  }
  return body + "\\pard Ende\\par }";
}

TEST_F(PagedPrint, EveryRowOfManyPagesOfTablesIsPrintedWholeAndOnce) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils fehlen";
  struct Case {
    const char* name;
    int tables;
    int rowsEach;
  };
  const Case cases[] = {
      {"many tables, each over a page end", 14, 25},
      {"one table of many pages", 1, 330},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("druck.pdf"));
    printNote(noteOfTables(c.tables, c.rowsEach), pdf);

    const QStringList pages = pagesOf(pdftotext, pdf);
    // About 330 rows of two lines on average: more than ten pages.
    ASSERT_GE(pages.size(), 10);
    // The pages each word of a row is printed on, and the paragraphs in the
    // order they are printed in.
    std::map<int, std::multiset<int>> pagesOfRow;
    std::map<int, int> wordsOfRow;
    QStringList paragraphs;
    static const QRegularExpression word(
        QStringLiteral("\\b(?:L(\\d+)[abc]|W(\\d+))\\b|\\b(Absatz \\d+|Ende)\\b"));
    for (qsizetype p = 0; p < pages.size(); ++p) {
      const QString text = pages[p].simplified();
      // Each page ends with its number, and holds more than that.
      EXPECT_TRUE(text.endsWith(u' ' + QString::number(p + 1)))
          << "page " << p + 1 << ": " << text.toStdString();
      int words = 0;
      for (auto m = word.globalMatch(text); m.hasNext(); ++words) {
        const auto match = m.next();
        if (!match.captured(3).isEmpty()) {
          paragraphs << match.captured(3);
          continue;
        }
        const int row =
            (match.captured(1).isEmpty() ? match.captured(2) : match.captured(1)).toInt();
        pagesOfRow[row].insert(int(p) + 1);
        ++wordsOfRow[row];
      }
      EXPECT_GT(words, 0) << "page " << p + 1 << " is empty";
    }
    const int rows = c.tables * c.rowsEach;
    ASSERT_EQ(int(pagesOfRow.size()), rows);
    for (const auto& [row, onPages] : pagesOfRow) {
      // The first cell's lines and the second cell's word: each once.
      EXPECT_EQ(wordsOfRow[row], row % 3 + 2) << "row " << row;
      EXPECT_EQ(onPages.count(*onPages.begin()), onPages.size())
          << "row " << row << " is cut by the end of page " << *onPages.begin();
    }
    QStringList expected;
    for (int t = 0; t < c.tables; ++t) expected << QStringLiteral("Absatz %1").arg(t);
    expected << QStringLiteral("Ende");
    EXPECT_EQ(paragraphs, expected);
    // The rows that go on on a later page keep the widths of their table's
    // columns.
    EXPECT_EQ(secondColumnStarts(pdftotext, pdf).size(), 1u);
  }
}

// The colours of the lines the pages of a PDF draw, one entry for each (Qt
// draws a table's border as a filled rectangle).
std::multiset<QByteArray> lineColours(const QString& pdf) {
  static const QRegularExpression filled(
      QStringLiteral("([0-9. ]+) scn\\n/GSa gs\\n[-0-9. ]+ re\\nf\\n"));
  std::multiset<QByteArray> colours;
  for (const QByteArray& page : pdf_content::pageContents(pdf))
    for (auto m = filled.globalMatch(QString::fromLatin1(page)); m.hasNext();)
      colours.insert(m.next().captured(1).trimmed().toLatin1());
  return colours;
}

// On paper a cell has the borders it came with, in black, and a table
// without borders has no lines (on screen every table shows its grid).
TEST_F(PagedPrint, CellsArePrintedWithTheBordersTheyCameWithAndNoOthers) {
  const std::string all =
      "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
      "\\clbrdrr\\brdrs\\brdrw10";
  const auto note = [](const std::string& sides) {
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}Vorher\\par ";
    for (int r = 0; r < 3; ++r)
      rtf += "\\trowd" + sides + "\\cellx3000" + sides + "\\cellx6000\\pard\\intbl A" +
             std::to_string(r) + "\\cell B" + std::to_string(r) + "\\cell\\row ";
    return rtf + "\\pard Danach\\par }";
  };
  struct Case {
    const char* name;
    std::string rtf;
    bool lines;
  };
  const Case cases[] = {
      {"every side of every cell", note(all), true},
      {"no borders", note(""), false},
      {"bottom lines only", note("\\clbrdrb\\brdrs\\brdrw10"), true},
  };
  std::vector<size_t> lines;  // of the cases with lines
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("druck.pdf"));
    printNote(c.rtf, pdf);
    const std::multiset<QByteArray> colours = lineColours(pdf);
    if (!c.lines) {
      EXPECT_TRUE(colours.empty())
          << colours.size() << " lines, the first " << colours.begin()->toStdString();
      continue;
    }
    EXPECT_FALSE(colours.empty());
    EXPECT_EQ(colours.count("0 0 0"), colours.size()) << "lines not black";
    lines.push_back(colours.size());
  }
  // Bottom lines alone are fewer than all sides.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_LT(lines[1], lines[0]);
}

}  // namespace
}  // namespace platform
