// The article print honours the pages chosen in the print dialog: only they
// reach the paper, each with its number in the whole article, on the
// recording job and in a PDF file written through the dialog.
#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/product_title.h"
#include "output/graphics.h"
#include "output/output_hooks.h"
#include "platform/recording_print_job.h"
#include "testkit/program_state.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace output {
namespace {

// One issue whose only article fills several pages.
struct LongArticle : testkit::ProgramState {
  static testkit::ModuleSpec module() {
    using namespace testkit::markup;
    auto m = testkit::periodicalIssue(testkit::Family::Kalvoriten, 1, 3, 2005);
    m.section("Gottesdienste");
    std::string text = title("Langer Artikel");
    for (int i = 1; i <= 260; ++i)
      text += paragraph("Absatz " + std::to_string(i) + " der Predigt zum Advent.");
    m.article(
        {.title = "Langer Artikel", .headings = {}, .authors = "Anna Beispiel", .text = text});
    return m;
  }

  LongArticle() : ProgramState(specOf({module()})) {
    state.UserPath = q(user);
    state.TextBackColour = {QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("212")};
    state.ProgramOptions.ini_len = QStringLiteral("70");
    area.resize(1000, 800);
    area.show();
    graphics = InstallOutput(state, &area);
  }

  article::TextWindow* open() { return article::MTextModul::OpenArticle(state, &area, 1, 0); }

  void recordJobs() {
    graphics->printers().jobFactoryOverride = [this]() -> std::unique_ptr<platform::PrintJob> {
      jobs.push_back(std::make_shared<platform::RecordingPrintJob>());
      return std::make_unique<Kept>(jobs.back());
    };
  }

  // Hands the job on, so that the test keeps what it recorded.
  struct Kept : platform::PrintJob {
    explicit Kept(std::shared_ptr<platform::RecordingPrintJob> to) : to(std::move(to)) {}
    bool begin() override { return to->begin(); }
    bool newPage() override { return to->newPage(); }
    void end() override { to->end(); }
    QSizeF pageSizeTwips() const override { return to->pageSizeTwips(); }
    QSizeF printableOffsetTwips() const override { return to->printableOffsetTwips(); }
    void setFont(const QFont& font) override { to->setFont(font); }
    void drawText(double x, double y, const QString& text) override { to->drawText(x, y, text); }
    double textWidth(const QString& text) const override { return to->textWidth(text); }
    double TH() const override { return to->TH(); }
    int paginate(QTextDocument& document, const QSizeF& page) override {
      return to->paginate(document, page);
    }
    void drawDocumentPage(QTextDocument& document, int page, const QRectF& rect) override {
      to->drawDocumentPage(document, page, rect);
    }
    void drawImage(const QRectF& rect, const QImage& image) override { to->drawImage(rect, image); }
    std::shared_ptr<platform::RecordingPrintJob> to;
  };

  Graphics* graphics = nullptr;  // owned by the area
  std::vector<std::shared_ptr<platform::RecordingPrintJob>> jobs;
};

// Per sheet of a job: the article's page drawn on it and the page number in
// its footer.
struct Sheet {
  int articlePage;
  QString number;
  bool operator==(const Sheet&) const = default;
};

std::vector<Sheet> sheets(const platform::RecordingPrintJob& job) {
  std::vector<Sheet> result;
  for (const auto& page : job.documentPages) {
    QString number;
    for (const auto& t : job.texts)
      if (t.page == page.page && t.text.startsWith(QStringLiteral("Seite "))) number = t.text;
    result.push_back({page.docPage + 1, number});
  }
  return result;
}

TEST(ArticlePageRange, OnlyTheChosenPagesArePrintedWithTheirOwnNumbers) {
  LongArticle f;
  f.recordJobs();
  article::TextWindow* w = f.open();
  ASSERT_NE(w, nullptr);
  f.dialogs.answerPrinter(1);
  w->PrintText();
  ASSERT_EQ(f.jobs.size(), 1u);
  const int all = f.jobs[0]->pages;
  ASSERT_GE(all, 4) << "the article must fill at least four pages";

  struct Case {
    int from, to;
    std::vector<int> printed;
  } cases[] = {
      {2, 3, {2, 3}},
      {1, 1, {1}},
      {all, all + 5, {all}},
  };
  for (const Case& c : cases) {
    f.jobs.clear();
    // Two copies: each copy is the chosen pages.
    f.dialogs.answerPrinter(2, QString(), c.from, c.to);
    w->PrintText();
    ASSERT_EQ(f.jobs.size(), 2u);
    std::vector<Sheet> expected;
    for (int p : c.printed) expected.push_back({p, QStringLiteral("Seite %1").arg(p)});
    for (const auto& job : f.jobs) {
      EXPECT_EQ(job->pages, static_cast<int>(c.printed.size())) << c.from << "-" << c.to;
      EXPECT_EQ(sheets(*job), expected) << c.from << "-" << c.to;
      for (int sheet = 1; sheet <= job->pages; ++sheet)
        EXPECT_EQ(job->textsAt(sheet, 1500 - job->lineHeight),
                  QStringList{QStringLiteral("Langer Artikel")});
      EXPECT_EQ(job->ended, 1);
    }
  }

  // Printing without the dialog prints the whole article again.
  f.jobs.clear();
  w->PrintText1();
  ASSERT_EQ(f.jobs.size(), 1u);
  EXPECT_EQ(f.jobs[0]->pages, all);
  EXPECT_TRUE(f.dialogs.problems().isEmpty())
      << f.dialogs.problems().join(QLatin1Char(';')).toStdString();
}

// A range that starts behind the article's last page prints nothing, not
// even an empty sheet, and says why; no second copy repeats it.
TEST(ArticlePageRange, ARangeBeyondTheArticlePrintsNothingAndSaysSo) {
  LongArticle f;
  f.recordJobs();
  article::TextWindow* w = f.open();
  ASSERT_NE(w, nullptr);
  f.dialogs.answerPrinter(1);
  w->PrintText();
  ASSERT_EQ(f.jobs.size(), 1u);
  const int all = f.jobs[0]->pages;
  ASSERT_GE(all, 2);

  const struct {
    int from, to;
    QString chosen;
  } cases[] = {
      {all + 4, all + 6,
       QStringLiteral("Die gewählten Seiten %1 bis %2").arg(all + 4).arg(all + 6)},
      {all + 1, all + 1, QStringLiteral("Die gewählte Seite %1").arg(all + 1)},
  };
  for (const auto& c : cases) {
    f.jobs.clear();
    const qsizetype told = f.dialogs.messages().size();
    f.dialogs.answerPrinter(2, QString(), c.from, c.to);
    w->PrintText();
    for (const auto& job : f.jobs) {
      EXPECT_EQ(job->begun, 0) << c.from;
      EXPECT_EQ(job->pages, 0) << c.from;
    }
    ASSERT_EQ(f.dialogs.messages().size(), told + 1) << c.from;
    EXPECT_EQ(f.dialogs.messages().last(),
              core::productTitle() + QStringLiteral("|Der Artikel hat nur %1 Seiten. ").arg(all) +
                  c.chosen +
                  QStringLiteral(" gibt es darin nicht, darum wurde nichts gedruckt."));
  }
}

QString runTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf) {
  const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                     .match(runTool(QStringLiteral("pdfinfo"), {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfPageText(const QString& pdf, int page) {
  const QString p = QString::number(page);
  return runTool(QStringLiteral("pdftotext"),
                 {QStringLiteral("-f"), p, QStringLiteral("-l"), p, pdf, QStringLiteral("-")})
      .simplified();
}

TEST(ArticlePageRange, APdfFileThroughThePrintDialogHoldsThePagesOfTheRange) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "poppler-utils fehlen";
  LongArticle f;
  article::TextWindow* w = f.open();
  ASSERT_NE(w, nullptr);
  const QString whole = f.q(f.dir.file("ganz.pdf"));
  const QString range = f.q(f.dir.file("seiten.pdf"));
  f.dialogs.answerPrinter(1, whole);
  w->PrintText();
  f.dialogs.answerPrinter(1, range, 2, 3);
  w->PrintText();
  ASSERT_GE(pdfPages(whole), 4);
  ASSERT_EQ(pdfPages(range), 2);
  // The two sheets are pages 2 and 3 of the whole printout, word for word.
  for (int sheet = 1; sheet <= 2; ++sheet) {
    const QString text = pdfPageText(range, sheet);
    EXPECT_EQ(text, pdfPageText(whole, sheet + 1)) << "sheet " << sheet;
    EXPECT_TRUE(text.contains(QStringLiteral("Seite %1").arg(sheet + 1))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Absatz"))) << text.toStdString();
  }
  EXPECT_TRUE(f.dialogs.problems().isEmpty())
      << f.dialogs.problems().join(QLatin1Char(';')).toStdString();

  // A range behind the article's end writes no file at all.
  const QString beyond = f.q(f.dir.file("dahinter.pdf"));
  const int pages = pdfPages(whole);
  f.dialogs.answerPrinter(1, beyond, pages + 1, pages + 3);
  w->PrintText();
  EXPECT_FALSE(QFileInfo::exists(beyond));
  ASSERT_FALSE(f.dialogs.messages().isEmpty());
  EXPECT_TRUE(f.dialogs.messages().last().startsWith(
      core::productTitle() + QStringLiteral("|Der Artikel hat nur %1 Seiten.").arg(pages)))
      << f.dialogs.messages().last().toStdString();
}

}  // namespace
}  // namespace output
