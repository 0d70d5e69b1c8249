// Printing a long article (about 200 KB of RTF, as the text library writes
// it) into a PDF file with header, footer and page numbers, against Qt's own
// printing of the same document without them.
#include "core/app_state.h"
#include "output/drucken.h"
#include "platform/qt_print_job.h"
#include "platform/rtf_reader.h"

#include <QApplication>
#include <QDir>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// An article in the library's dialect: headings, normal paragraphs with
// umlauts, Bible and author links, bullets and indented paragraphs.
std::string articleRtf(size_t targetBytes) {
  std::string h = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Verdana";
  for (int k = 1; k <= 9; ++k) h += ";}{\\f" + std::to_string(k) + "\\fswiss DejaVu Sans";
  h += ";}}\n{\\colortbl\\red0\\green0\\blue0";
  for (int k = 1; k <= 9; ++k) h += ";\\red" + std::to_string(20 * k) + "\\green0\\blue0";
  h += ";}\n\\deflang1031\\pard\\plain";
  const std::string N = "\\plain\\f4\\fs24\\cf4 ";
  const std::string br = "\\par\\pard " + N;
  std::string out = h;
  for (int i = 0; out.size() < targetBytes; ++i) {
    out += "\\plain\\f1\\fs32\\cf1 " + std::to_string(i) + ". Sonntag im Jahreskreis" + br;
    for (int p = 0; p < 4; ++p) {
      out +=
          "Die Gemeinde h\xF6rt das Wort und antwortet mit Lobpreis; \x84Herr, erbarme dich\x93 "
          "wird gesungen, w\xE4hrend die Gaben bereitet werden. ";
      out += "\\plain\\f6\\fs24\\cf6\\ul Mt 5,1-12" + N + "\\ul0  und ";
      out += "\\plain\\f5\\fs24\\cf5\\ul M\xFCller" + N + "\\ul0  erkl\xE4ren den Text." + br;
    }
    out += "\\pard\\li720\\fi-720{\\*\\pn\\pnlvlblt\\pnf1\\pnindent720{\\pntxtb\\'b7}}" + N +
           "{\\pntext\\f4\\'b7\\tab}Einzug und Er\xF6"
           "ffnung" +
           br;
    out += "\\pard\\plain\\pard\\li708" + N + "Gebet der Gemeinde" + br;
  }
  out += " \\par }";
  return out;
}

std::unique_ptr<QTextDocument> articleDocument() {
  static const std::string rtf = articleRtf(200 * 1024);
  auto doc = std::make_unique<QTextDocument>();
  platform::readRtf(rtf, *doc);
  return doc;
}

QString pdfPath(const char* name) { return QDir::temp().filePath(QString::fromUtf8(name)); }

void BM_PrintRichText(benchmark::State& state) {
  const auto doc = articleDocument();
  core::AppState app;
  const QString path = pdfPath("corvana_bench_print.pdf");
  int pages = 0;
  for (auto _ : state) {
    output::Drucken::PrintRichText(app, *doc, QStringLiteral("b0*1"), 1500, 1500, 2000, 1500,
                                   [&]() -> std::unique_ptr<platform::PrintJob> {
                                     auto job = platform::QtPrintJob::toPdf(path);
                                     return job;
                                   });
  }
  {
    // The pages of one printout, counted on the same layout.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    platform::QtPrintJob job(printer);
    std::unique_ptr<QTextDocument> copy(doc->clone());
    copy->setDocumentMargin(0);
    pages = job.paginate(*copy, QSizeF(11906 - 3500, 16838 - 1500 - 2340));
  }
  state.counters["pages"] = pages;
  QFile::remove(path);
}
BENCHMARK(BM_PrintRichText)->Unit(benchmark::kMillisecond);

// The peer: Qt prints the same document into a PDF with its own pagination.
void BM_QTextDocumentPrint(benchmark::State& state) {
  const auto doc = articleDocument();
  const QString path = pdfPath("corvana_bench_qt_print.pdf");
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    doc->print(&printer);
  }
  QFile::remove(path);
}
BENCHMARK(BM_QTextDocumentPrint)->Unit(benchmark::kMillisecond);

}  // namespace
