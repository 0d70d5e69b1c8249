// Printing of articles and pictures through a recording print job: the
// page geometry, the header lines, the colour setting and the picture's
// place and size.
#include "output/tests/output_fixture.h"

#include "core/product_title.h"
#include "output/drucken.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace output {
namespace {

constexpr double kW = 11906;  // A4 in twips, the recording job's page
constexpr double kH = 16838;

std::unique_ptr<QTextDocument> redText(const QString& text) {
  auto doc = std::make_unique<QTextDocument>();
  QTextCursor cursor(doc.get());
  QTextCharFormat red;
  red.setForeground(QColor(200, 0, 0));
  cursor.insertText(text, red);
  return doc;
}

TEST(Drucken, ArticlePageGeometryHeaderAndFooter) {
  OutputFixture f;
  const auto doc = redText(QStringLiteral("Ein kurzer Text."));
  Drucken::PrintRichText(f.state, *doc, f.ref("b1", 1), 1500, 1500, 2000, 1500, f.recordJobs());
  ASSERT_EQ(f.jobs.size(), 1u);
  const platform::RecordingPrintJob& job = *f.jobs[0];
  EXPECT_EQ(job.begun, 1);
  EXPECT_EQ(job.ended, 1);
  EXPECT_EQ(job.pages, 1);
  ASSERT_EQ(job.documentPages.size(), 1u);
  // The text rectangle: 1500, 2340, W - 2000, H - 1500.
  EXPECT_EQ(job.documentPages[0].rect, QRectF(QPointF(1500, 2340), QPointF(kW - 2000, kH - 1500)));
  const double th = job.lineHeight;
  EXPECT_EQ(job.textsAt(1, 1500 - th), QStringList{QStringLiteral("Erster Artikel")});
  EXPECT_EQ(job.textsAt(1, 1500), QStringList{QStringLiteral("Anfang")});
  EXPECT_EQ(job.textsAt(1, 1500 + th), QStringList{QStringLiteral("Anna Beispiel")});
  // Footer in the middle below the text rectangle: product title at the
  // left margin, "Seite 1" ending at W - 1500.
  const double footerY = (kH - (kH - 1500) - th) / 2 + (kH - 1500);
  const QStringList footer = job.textsAt(1, footerY);
  EXPECT_EQ(footer, (QStringList{core::productTitle(), QStringLiteral("Seite 1")}));
  for (const auto& t : job.texts) {
    if (t.text == QLatin1String("Seite 1")) {
      EXPECT_DOUBLE_EQ(t.x + job.textWidth(t.text), kW - 1500);
    }
    if (t.text == core::productTitle()) {
      EXPECT_DOUBLE_EQ(t.x, 1500);
    }
    EXPECT_EQ(t.font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(t.font.pointSize(), 8);
  }
}

TEST(Drucken, MarginsAreTakenFromTheSheetEdgeAcrossThePrintersOffset) {
  OutputFixture f;
  const auto doc = redText(QStringLiteral("x"));
  auto job = std::make_unique<platform::RecordingPrintJob>(QSizeF(11000, 16000), QSizeF(300, 200));
  platform::RecordingPrintJob* seen = job.get();
  bool made = false;
  Drucken::PrintRichText(f.state, *doc, f.ref("b1", 1), 1500, 1500, 1500, 1500,
                         [&]() -> std::unique_ptr<platform::PrintJob> {
                           made = true;
                           return std::make_unique<KeptPrintJob>(*seen);
                         });
  ASSERT_TRUE(made);
  ASSERT_EQ(seen->documentPages.size(), 1u);
  // left 1500 - 300, top 1500 - 200 (+ 840), right W - 1500 + 300, bottom H - 1500 + 200.
  EXPECT_EQ(seen->documentPages[0].rect,
            QRectF(QPointF(1200, 1300 + 840), QPointF(11000 - 1200, 16000 - 1300)));
}

TEST(Drucken, HeaderLinesFromSubtitleAuthorAndFamily) {
  struct Case {
    const char* subtitle;
    const char* author;
    bool mro;
    std::array<const char*, 3> lines;
  };
  const Case cases[] = {
      {"Untertitel", "Autor", false, {"T", "Untertitel", "Autor"}},
      {"#", "Autor", false, {"T", "Autor", ""}},
      {"", "Autor", false, {"T", "Autor", ""}},
      {"#", "#", false, {"T", "", ""}},
      {"Untertitel", "#", false, {"T", "Untertitel", ""}},
      {"Untertitel", "Autor", true, {"T", "Untertitel", ""}},
      {"#", "Autor", true, {"T", "Autor", ""}},
  };
  for (const Case& c : cases) {
    const PrintHeader h = Drucken::HeaderLines(QStringLiteral("T"), QString::fromUtf8(c.subtitle),
                                               QString::fromUtf8(c.author), c.mro);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(h.lines[static_cast<size_t>(i)], QString::fromUtf8(c.lines[static_cast<size_t>(i)]))
          << c.subtitle << "/" << c.author << " line " << i + 1;
  }
}

TEST(Drucken, HeadersOfRealArticlesAndTitlesCountingTopArticles) {
  OutputFixture f;
  auto lines = [&](const char* folder, int n) {
    const PrintHeader h = Drucken::PrintHeaderLines(f.state, f.ref(folder, n));
    return QStringList{h.lines[0], h.lines[1], h.lines[2]};
  };
  EXPECT_EQ(lines("b1", 1), (QStringList{"Erster Artikel", "Anfang", "Anna Beispiel"}));
  EXPECT_EQ(lines("b1", 2), (QStringList{"Zweiter Artikel", "", ""}));
  EXPECT_EQ(lines("b2", 1), (QStringList{"Am Fluss", "Tom Beispiel", ""}));
  // MrO: its "|U" lines are no subtitles, and there is never a third line.
  EXPECT_EQ(lines("b3", 1), (QStringList{"Advent", "Maria Muster", ""}));
  EXPECT_TRUE(Drucken::PrintHeaderLines(f.state, f.ref("b3", 1)).isMrO);
  // Article 2 of the CD volume comes after a "|C" article: it is "Hauptteil".
  EXPECT_EQ(Drucken::GetArticleTitle(f.state, f.row("b4"), 1), QStringLiteral("Vorwort"));
  EXPECT_EQ(Drucken::GetArticleTitle(f.state, f.row("b4"), 2), QStringLiteral("Hauptteil"));
  EXPECT_EQ(Drucken::GetArticleTitle(f.state, f.row("b4"), 3), QString());
  EXPECT_EQ(Drucken::GetArticleTitle(f.state, 250, 1), QString());
  // A module whose table of contents is gone: empty header, printing goes on.
  QFile::remove(f.state.ContentPath + QStringLiteral("b2/inhalt.cbs"));
  EXPECT_EQ(lines("b2", 1), (QStringList{"", "", ""}));
  const auto doc = redText(QStringLiteral("x"));
  Drucken::PrintRichText(f.state, *doc, f.ref("b2", 1), 1500, 1500, 1500, 1500, f.recordJobs());
  ASSERT_EQ(f.jobs.size(), 1u);
  EXPECT_EQ(f.jobs[0]->ended, 1);
}

TEST(Drucken, ColourOnlyForTheExactSettingAndNeverOnTheShownDocument) {
  struct Case {
    const char* ini;  // nullptr: no file
    bool colour;
  };
  const Case cases[] = {
      {"[system]\r\nprinter=color\r\n", true},  {"[system]\r\nprinter= color \r\n", true},
      {"[system]\r\nprinter=Color\r\n", false}, {"[system]\r\nother=color\r\n", false},
      {"[andere]\r\nprinter=color\r\n", false}, {nullptr, false},
  };
  OutputFixture f;
  for (const Case& c : cases) {
    QFile::remove(f.state.UserPath + QStringLiteral("zh.ini"));
    if (c.ini) testkit::writeFile(f.user + "zh.ini", c.ini);
    const auto doc = redText(QStringLiteral("Rot gedruckt?"));
    f.jobs.clear();
    Drucken::PrintRichText(f.state, *doc, f.ref("b1", 1), 1500, 1500, 2000, 1500, f.recordJobs());
    ASSERT_EQ(f.jobs.size(), 1u);
    const QList<QColor> expected{c.colour ? QColor(200, 0, 0) : QColor(Qt::black)};
    EXPECT_EQ(f.jobs[0]->documentColours, expected) << (c.ini ? c.ini : "no file");
    EXPECT_EQ(f.jobs[0]->documentText, QStringLiteral("Rot gedruckt?"));
    // The article on screen keeps its colours.
    QTextCursor cursor(doc.get());
    cursor.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(200, 0, 0));
  }
}

TEST(Drucken, NoPrinterPrintsNothing) {
  OutputFixture f;
  const auto doc = redText(QStringLiteral("x"));
  platform::RecordingPrintJob job;
  job.ready = false;
  Drucken::PrintRichText(f.state, *doc, f.ref("b1", 1), 1500, 1500, 1500, 1500,
                         [&] { return std::make_unique<KeptPrintJob>(job); });
  Drucken::PrintPicture(f.state, QImage(10, 10, QImage::Format_RGB32), f.ref("b1", 1),
                        [&] { return std::make_unique<KeptPrintJob>(job); });
  Drucken::PrintRichText(f.state, *doc, f.ref("b1", 1), 1500, 1500, 1500, 1500,
                         [] { return std::unique_ptr<platform::PrintJob>(); });
  EXPECT_EQ(job.begun, 0);
  EXPECT_TRUE(job.texts.empty());
  EXPECT_TRUE(job.documentPages.empty());
  EXPECT_TRUE(job.images.empty());
}

TEST(Drucken, LongTextPrintsEveryPageOfTheLayoutWithItsNumber) {
  OutputFixture f;
  QTextDocument doc;
  QTextCursor cursor(&doc);
  for (int i = 0; i < 400; ++i) cursor.insertText(QStringLiteral("Zeile %1\n").arg(i));
  Drucken::PrintRichText(f.state, doc, f.ref("b1", 1), 1500, 1500, 2000, 1500, f.recordJobs());
  ASSERT_EQ(f.jobs.size(), 1u);
  const platform::RecordingPrintJob& job = *f.jobs[0];
  ASSERT_GT(job.pages, 1);
  ASSERT_EQ(job.documentPages.size(), static_cast<size_t>(job.pages));
  for (int p = 1; p <= job.pages; ++p) {
    EXPECT_EQ(job.documentPages[static_cast<size_t>(p - 1)].page, p);
    EXPECT_EQ(job.documentPages[static_cast<size_t>(p - 1)].docPage, p - 1);
    EXPECT_EQ(job.textsAt(p, 1500 - job.lineHeight), QStringList{QStringLiteral("Erster Artikel")});
  }
  int numbers = 0;
  for (const auto& t : job.texts)
    if (t.text == QStringLiteral("Seite %1").arg(t.page)) ++numbers;
  EXPECT_EQ(numbers, job.pages);
}

TEST(Drucken, PictureAt300DpiCentredWithHeaderAndWebAddress) {
  OutputFixture f;
  Drucken::PrintPicture(f.state, QImage(1500, 900, QImage::Format_RGB32), f.ref("b1", 1),
                        f.recordJobs());
  ASSERT_EQ(f.jobs.size(), 1u);
  const platform::RecordingPrintJob& job = *f.jobs[0];
  EXPECT_EQ(job.pages, 1);
  EXPECT_EQ(job.ended, 1);
  ASSERT_EQ(job.images.size(), 1u);
  // 1500 x 900 pixels at 300 dpi: 7200 x 4320 twips, centred on the page.
  const double cx = std::round(kW / 2);
  EXPECT_EQ(job.images[0].rect, QRectF(cx - 3600, kH / 2 - 2160, 7200, 4320));
  EXPECT_EQ(job.textsAt(1, 1500 - job.lineHeight), QStringList{QStringLiteral("Erster Artikel")});
  EXPECT_EQ(job.textsAt(1, 1500), QStringList{QStringLiteral("Anfang")});
  EXPECT_EQ(job.textsAt(1, 1500 + job.lineHeight), QStringList{QStringLiteral("Anna Beispiel")});
  EXPECT_EQ(job.textsAt(1, kH - job.lineHeight),
            QStringList{QStringLiteral("https://www.corvana.example/")});

  // Larger than the page: not scaled down.
  Drucken::PrintPicture(f.state, QImage(4000, 5000, QImage::Format_RGB32), f.ref("b3", 1),
                        f.recordJobs());
  ASSERT_EQ(f.jobs.size(), 2u);
  ASSERT_EQ(f.jobs[1]->images.size(), 1u);
  EXPECT_EQ(f.jobs[1]->images[0].rect.size(), QSizeF(19200, 24000));
  // The periodical MrO names its own web site.
  EXPECT_EQ(f.jobs[1]->textsAt(1, kH - f.jobs[1]->lineHeight),
            QStringList{QStringLiteral("https://www.morovelle.example/")});
}

}  // namespace
}  // namespace output
