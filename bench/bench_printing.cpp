// Printing a long article (about 200 KB of RTF, as the text library writes
// it) into a PDF file with header, footer and page numbers, against Qt's own
// printing of the same document without them. Printing a note of tables of
// about 200 and 1,000 pages as the note window prints it, against the same
// text without tables; and a note of photos, whose peak memory is read from
// outside (/usr/bin/time -v, one benchmark at a time) against only showing it.
#include "core/app_state.h"
#include "output/drucken.h"
#include "platform/paged_print.h"
#include "platform/qt_print_job.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_pictures.h"
#include "platform/rtf_reader.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocumentFragment>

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

// A note of `tables` tables of `rowsEach` rows, each row three lines in its
// first cell; or, without tables, the same paragraphs one after the other.
std::string noteOfTables(int tables, bool asTables, int rowsEach = 20) {
  std::string out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\fs24 ";
  for (int t = 0; t < tables; ++t) {
    out += "\\pard Tabelle " + std::to_string(t) + "\\par ";
    for (int r = 0; r < rowsEach; ++r) {
      const std::string n = std::to_string(t) + "." + std::to_string(r);
      if (asTables)
        out += "\\trowd\\cellx4000\\cellx8000\\pard\\intbl Lied " + n + "\\par Lesung " + n +
               "\\par Gebet " + n + "\\cell Wort " + n + "\\cell\\row ";
      else
        out += "\\pard Lied " + n + "\\par Lesung " + n + "\\par Gebet " + n + "\\par Wort " + n +
               "\\par ";
    }
  }
  return out + "\\pard Ende\\par }";
}

// What the note window prints: a document of its own with the note's text.
void printNote(const std::string& rtf, const QString& path) {
  auto shown = std::make_unique<QTextDocument>();
  platform::readRtf(rtf, *shown, platform::RtfLayout::Full);
  QTextDocument doc;
  QTextCursor(&doc).insertFragment(QTextDocumentFragment(shown.get()));
  platform::rtf_pictures::restoreResources(doc, shown.get());
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  platform::printKeepingRowsAndPictures(doc, printer);
}

// Prints `rtf` as a note as often as the benchmark asks, and counts the
// pages of the PDF.
void printNoteCountingPages(benchmark::State& state, const std::string& rtf) {
  const QString path = pdfPath("corvana_bench_note_tables.pdf");
  for (auto _ : state) printNote(rtf, path);
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  const QByteArray pdf = file.readAll();
  state.counters["pages"] = static_cast<double>(pdf.count("/Type /Page") - pdf.count("/Type /Pages"));
  QFile::remove(path);
}

void BM_PrintNoteOfTables(benchmark::State& state) {
  const bool asTables = state.range(1) != 0;
  printNoteCountingPages(state, noteOfTables(static_cast<int>(state.range(0)), asTables));
}
// 135 and 680 tables: about 200 and 1,000 pages; the same text without
// tables (second argument 0) is the peer.
BENCHMARK(BM_PrintNoteOfTables)
    ->Args({135, 1})
    ->Args({135, 0})
    ->Args({680, 1})
    ->Args({680, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One table of as many rows as 135 and 680 tables of 20 have: its rows go
// on to about 200 and 1,000 pages, all in one table.
void BM_PrintNoteOfOneLongTable(benchmark::State& state) {
  printNoteCountingPages(state, noteOfTables(1, true, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_PrintNoteOfOneLongTable)
    ->Arg(2700)
    ->Arg(13600)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Photos of 8 M pixels as a camera gives them (JPEG), each one its own.
std::string noteOfPhotos(int photos) {
  QImage image(3464, 2309, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, image.width(), image.height());
  gradient.setColorAt(0, Qt::darkBlue);
  gradient.setColorAt(1, Qt::yellow);
  painter.fillRect(image.rect(), gradient);
  painter.end();
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 80);
  const std::string hex = jpeg.toHex().toStdString();
  std::string out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}";
  for (int i = 0; i < photos; ++i) {
    // Bytes after the picture's end make each photo another picture.
    const std::string tail = QByteArray::number(i).toHex().toStdString();
    // Each shown at a size of its own, as photos scaled by hand are.
    out += "Foto " + std::to_string(i) + "\\par {\\pict\\jpegblip\\picw3464\\pich2309\\picwgoal" +
           std::to_string(5000 + 15 * i) + "\\pichgoal" + std::to_string(3333 + 10 * i) + " " + hex +
           tail + "}\\par ";
  }
  return out + "Ende\\par }";
}

void showAndMaybePrintPhotos(benchmark::State& state, bool print) {
  const std::string rtf = noteOfPhotos(static_cast<int>(state.range(0)));
  const QString path = pdfPath("corvana_bench_note_photos.pdf");
  for (auto _ : state) {
    platform::RichTextBox box;
    box.setRtfLayout(platform::RtfLayout::Full);
    box.resize(700, 600);
    box.show();
    box.setTextRtfBytes(rtf);
    QApplication::processEvents();
    if (!print) continue;
    QTextDocument doc;
    QTextCursor(&doc).insertFragment(QTextDocumentFragment(box.document()));
    platform::rtf_pictures::restoreResources(doc, box.document());
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    platform::printKeepingRowsAndPictures(doc, printer);
  }
  QFile::remove(path);
}

void BM_PrintNoteOfPhotos(benchmark::State& state) { showAndMaybePrintPhotos(state, true); }
BENCHMARK(BM_PrintNoteOfPhotos)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

// The peer: the same note only shown.
void BM_ShowNoteOfPhotos(benchmark::State& state) { showAndMaybePrintPhotos(state, false); }
BENCHMARK(BM_ShowNoteOfPhotos)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
