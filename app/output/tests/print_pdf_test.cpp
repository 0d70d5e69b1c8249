// Printing into PDF files through the Qt print job, checked with
// poppler-utils: pages, header and footer on every page, the body text
// complete across page breaks, and the picture at 300 ppi.
#include "output/tests/output_fixture.h"

#include "core/product_title.h"
#include "output/drucken.h"
#include "platform/qt_print_job.h"
#include "platform/tests/page_filling.h"
#include "platform/tests/pdf_content.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace output {
namespace {

using pdf_content::pageContents;
using pdf_content::repeatedRuns;
using pdf_content::textRuns;

QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

bool haveTool(const char* name) {
  return !QStandardPaths::findExecutable(QString::fromUtf8(name)).isEmpty();
}

int pageCount(const QString& pdf) {
  const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
  const auto m = pages.match(run(QStringLiteral("pdfinfo"), {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pageText(const QString& pdf, int page) {
  const QString p = QString::number(page);
  return run(QStringLiteral("pdftotext"),
             {QStringLiteral("-f"), p, QStringLiteral("-l"), p, pdf, QStringLiteral("-")});
}

QString squeeze(QString text) {
  return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// Numbered PDF files, one per job.
struct PdfJobs {
  explicit PdfJobs(const std::string& folder) : folder_(QString::fromStdString(folder)) {}
  platform::PrintJobFactory factory() {
    return [this]() -> std::unique_ptr<platform::PrintJob> {
      files << folder_ + QStringLiteral("/job-%1.pdf").arg(files.size() + 1);
      return platform::QtPrintJob::toPdf(files.back());
    };
  }
  QString folder_;
  QStringList files;
};

class PrintPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveTool("pdfinfo") || !haveTool("pdftotext") || !haveTool("pdfimages"))
      GTEST_SKIP() << "poppler-utils fehlen";
  }
};

TEST_F(PrintPdf, ShortArticleIsOnePageWithHeaderAndFooter) {
  OutputFixture f;
  PdfJobs pdf(f.dir.path());
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("Ein kurzer Text über den Advent."));
  Drucken::PrintRichText(f.state, doc, f.ref("b1", 1), 1500, 1500, 2000, 1500, pdf.factory());
  ASSERT_EQ(pdf.files.size(), 1);
  EXPECT_EQ(pageCount(pdf.files[0]), 1);
  const QString text = squeeze(pageText(pdf.files[0], 1));
  for (const QString& part :
       {QStringLiteral("Erster Artikel"), QStringLiteral("Anfang"), QStringLiteral("Anna Beispiel"),
        core::productTitle(), QStringLiteral("Seite 1"),
        QStringLiteral("Ein kurzer Text über den Advent.")})
    EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
}

TEST_F(PrintPdf, LongArticleLosesAndDoublesNothingAtPageBreaks) {
  OutputFixture f;
  PdfJobs pdf(f.dir.path());
  QTextDocument doc;
  QTextCursor cursor(&doc);
  QStringList body;
  for (int i = 1; i <= 240; ++i) {
    QString paragraph = QStringLiteral("Absatz %1 mit einigen Worten zum Gottesdienst.").arg(i);
    // Every fifth paragraph wraps over several lines, which a page break
    // may split.
    if (i % 5 == 0)
      for (int k = 0; k < 12; ++k) paragraph += QStringLiteral(" Fortsetzung %1.%2").arg(i).arg(k);
    body << paragraph;
    if (i > 1) cursor.insertBlock();
    cursor.insertText(paragraph);
  }
  Drucken::PrintRichText(f.state, doc, f.ref("b1", 1), 1500, 1500, 2000, 1500, pdf.factory());
  ASSERT_EQ(pdf.files.size(), 1);
  const int pages = pageCount(pdf.files[0]);
  ASSERT_GT(pages, 2);
  const QStringList frame{QStringLiteral("Erster Artikel"), QStringLiteral("Anfang"),
                          QStringLiteral("Anna Beispiel")};
  QStringList printed;
  for (int p = 1; p <= pages; ++p) {
    const QString text = pageText(pdf.files[0], p);
    const QString flat = squeeze(text);
    EXPECT_TRUE(flat.contains(QStringLiteral("Seite %1").arg(p))) << "page " << p;
    EXPECT_TRUE(flat.contains(core::productTitle())) << "page " << p;
    for (const QString& line : frame) EXPECT_TRUE(flat.contains(line)) << "page " << p;
    for (QString line : text.split(QLatin1Char('\n'))) {
      line = line.trimmed();
      if (line.isEmpty() || frame.contains(line) || line.contains(core::productTitle()) ||
          line.startsWith(QLatin1String("Seite ")) || line == QLatin1String("\f"))
        continue;
      printed << line;
    }
  }
  EXPECT_EQ(squeeze(printed.join(QLatin1Char(' '))).toStdString(),
            squeeze(body.join(QLatin1Char(' '))).toStdString());
}

// Paragraphs of several lines, so that page breaks fall inside them: the
// lines of a split paragraph are drawn once, on their own page, and no line
// is drawn a second time where the page's clip would hide it (a PDF keeps
// hidden text; it looks bold or is found twice).
TEST_F(PrintPdf, EveryLineIsDrawnOnceOnItsPage) {
  OutputFixture f;
  PdfJobs pdf(f.dir.path());
  QTextDocument doc;
  QTextCursor cursor(&doc);
  // Enough for three pages in whatever face the machine gives the font.
  const page_filling::LineBounds bounds(doc.defaultFont(), page_filling::a4InPoints());
  const QStringList paragraphs = bounds.paragraphsBeyond(2, [](int i) {
    QString paragraph = QStringLiteral("Absatz %1:").arg(i);
    for (int k = 0; k < 14; ++k)
      paragraph += QStringLiteral(" Wort %1.%2 füllt den ganzen Raum.").arg(i).arg(k);
    return paragraph;
  });
  for (qsizetype i = 0; i < paragraphs.size(); ++i) {
    if (i > 0) cursor.insertBlock();
    cursor.insertText(paragraphs[i]);
  }
  ASSERT_TRUE(
      Drucken::PrintRichText(f.state, doc, f.ref("b1", 1), 1500, 1500, 1500, 1500, pdf.factory()));
  ASSERT_EQ(pdf.files.size(), 1);
  const QList<QByteArray> pages = pageContents(pdf.files[0]);
  ASSERT_GE(pages.size(), 3);
  EXPECT_EQ(pages.size(), pageCount(pdf.files[0]));
  for (qsizetype p = 0; p < pages.size(); ++p) {
    const QList<QByteArray> runs = textRuns(pages[p]);
    ASSERT_GT(runs.size(), 5) << "page " << p + 1;
    const QList<QByteArray> twice = repeatedRuns(runs);
    EXPECT_TRUE(twice.isEmpty()) << "page " << p + 1 << ": " << twice.join("\n").toStdString();
  }
}

TEST_F(PrintPdf, PictureIsOneImageOfItsSizeAt300Ppi) {
  OutputFixture f;
  PdfJobs pdf(f.dir.path());
  QImage image(1500, 900, QImage::Format_RGB32);
  image.fill(QColor(30, 90, 160));
  Drucken::PrintPicture(f.state, image, f.ref("b1", 1), pdf.factory());
  ASSERT_EQ(pdf.files.size(), 1);
  EXPECT_EQ(pageCount(pdf.files[0]), 1);
  const QStringList rows = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf.files[0]})
                               .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 3) << rows.join(QLatin1Char('\n')).toStdString();  // header, rule, image
  const QStringList cols = rows[2].simplified().split(QLatin1Char(' '));
  // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
  ASSERT_GE(cols.size(), 14);
  EXPECT_EQ(cols[3], QStringLiteral("1500"));
  EXPECT_EQ(cols[4], QStringLiteral("900"));
  EXPECT_EQ(cols[12], QStringLiteral("300"));
  EXPECT_EQ(cols[13], QStringLiteral("300"));
  const QString text = squeeze(pageText(pdf.files[0], 1));
  EXPECT_TRUE(text.contains(QStringLiteral("Erster Artikel")));
  EXPECT_TRUE(text.contains(QStringLiteral("https://www.corvana.example/")));
}

}  // namespace
}  // namespace output
