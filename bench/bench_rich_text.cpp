// Reading the RTF of a long article (about 200 KB, as the text library writes
// it) into a document, and the whole load into a shown RichTextBox; the same
// read as a note reads it. A note with a picture of 2 MB opened (read and
// shown) beside Qt's own document showing the same PNG as an image resource.
// A note of 200 pictures of 2000 x 2000 pixels opened, beside decoding only
// as many of them as a note's pixels take.
#include "platform/rich_text_box.h"
#include "platform/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <cstdlib>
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

const std::string& article() {
  static const std::string rtf = articleRtf(200 * 1024);
  return rtf;
}

void BM_ReadRtfIntoDocument(benchmark::State& state) {
  const std::string& rtf = article();
  for (auto _ : state) {
    QTextDocument doc;
    platform::readRtf(rtf, doc);
    benchmark::DoNotOptimize(doc.characterCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
}
BENCHMARK(BM_ReadRtfIntoDocument)->Unit(benchmark::kMillisecond);

// The article read as a note is read, with real tables and pictures (it has
// neither): the reader's work beside the flat read above.
void BM_ReadRtfIntoDocumentAsANote(benchmark::State& state) {
  const std::string& rtf = article();
  for (auto _ : state) {
    QTextDocument doc;
    platform::readRtf(rtf, doc, platform::RtfLayout::Full);
    benchmark::DoNotOptimize(doc.characterCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
}
BENCHMARK(BM_ReadRtfIntoDocumentAsANote)->Unit(benchmark::kMillisecond);

// An article with 20 MB of picture data, which the flat reading skips. The
// peer is the same reader on the same size of plain text in a paragraph:
// skipping data should cost no more than reading text.
std::string articleWithPictureData(size_t dataBytes) {
  std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}Vorher\\par "
                    "{\\pict\\pngblip\\picw800\\pich600 ";
  for (size_t i = 0; i < dataBytes; ++i) rtf += "0123456789abcdef"[(i * 7) & 15];
  rtf += "}\\par Nachher\\par }";
  return rtf;
}

std::string articleWithPlainText(size_t textBytes) {
  std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}Vorher\\par ";
  for (size_t i = 0; i < textBytes; ++i) rtf += (i % 80 == 79) ? ' ' : "abcdefghij"[i % 10];
  rtf += "\\par Nachher\\par }";
  return rtf;
}

void readFlat(benchmark::State& state, const std::string& rtf) {
  for (auto _ : state) {
    QTextDocument doc;
    platform::readRtf(rtf, doc);
    benchmark::DoNotOptimize(doc.characterCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
}

void BM_ReadFlatSkipping20MbOfPictureData(benchmark::State& state) {
  static const std::string rtf = articleWithPictureData(20u << 20);
  readFlat(state, rtf);
}
BENCHMARK(BM_ReadFlatSkipping20MbOfPictureData)->Unit(benchmark::kMillisecond);

void BM_ReadFlat20MbOfPlainText(benchmark::State& state) {
  static const std::string rtf = articleWithPlainText(20u << 20);
  readFlat(state, rtf);
}
BENCHMARK(BM_ReadFlat20MbOfPlainText)->Unit(benchmark::kMillisecond);

// A note of one long table (rows of three cells, as a word processor writes
// them), read as a note with a real table, beside the flat reading of the
// same file as its peer: a table should cost about as much per row
// whatever its length.
std::string noteWithLongTable(int rows) {
  std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}Vorher\\par ";
  for (int r = 0; r < rows; ++r) {
    rtf += "\\trowd\\trgaph70\\trleft0"
           "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
           "\\clbrdrr\\brdrs\\brdrw10\\cellx2000\\cellx5000\\cellx9000\r\n";
    const std::string n = std::to_string(r);
    rtf += "\\pard\\intbl Zeile " + n + "\\cell\\pard\\intbl Lied " + n +
           "\\cell\\pard\\intbl Ps " + n + ",1-7\\cell\\row\r\n";
  }
  rtf += "\\pard Nachher\\par }";
  return rtf;
}

void readLongTable(benchmark::State& state, platform::RtfLayout layout) {
  const std::string rtf = noteWithLongTable(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    QTextDocument doc;
    platform::readRtf(rtf, doc, layout);
    benchmark::DoNotOptimize(doc.characterCount());
  }
  state.counters["rows"] = static_cast<double>(state.range(0));
}

void BM_ReadLongTableAsANote(benchmark::State& state) {
  readLongTable(state, platform::RtfLayout::Full);
}
BENCHMARK(BM_ReadLongTableAsANote)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ReadLongTableFlat(benchmark::State& state) {
  readLongTable(state, platform::RtfLayout::Flat);
}
BENCHMARK(BM_ReadLongTableFlat)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A note of one table row of 100,000 cells (about 3.6 MB), opened as the
// note window opens it: read with tables into a shown RichTextBox and laid
// out to its end. The peer: the same cells' texts as 100,000 short
// paragraphs, opened the same way in the same run.
std::string noteWithOneRowOfCells(int cells) {
  std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}Vorher\\par \\trowd\\trgaph70";
  for (int c = 1; c <= cells; ++c) rtf += "\\cellx" + std::to_string(c * 600);
  rtf += "\r\n";
  for (int c = 1; c <= cells; ++c) rtf += "\\pard\\intbl Zelle " + std::to_string(c) + "\\cell ";
  return rtf + "\\row\\pard Nachher\\par }";
}

std::string noteWithParagraphs(int paragraphs) {
  std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}Vorher\\par ";
  for (int c = 1; c <= paragraphs; ++c) rtf += "\\pard Zelle " + std::to_string(c) + "\\par ";
  return rtf + "\\pard Nachher\\par }";
}

// Opening a note as its window does: the RTF read, the document laid out and
// the first screen drawn.
void openNoteAndLayOut(benchmark::State& state, const std::string& rtf) {
  platform::RichTextBox box;
  box.setRtfLayout(platform::RtfLayout::Full);
  box.resize(900, 700);
  box.show();
  QApplication::processEvents();
  for (auto _ : state) {
    box.setTextRtfBytes(rtf);
    box.viewport()->repaint();
    QApplication::processEvents();
    benchmark::DoNotOptimize(box.document()->documentLayout()->documentSize());
  }
  state.counters["bytes"] = static_cast<double>(rtf.size());
  state.counters["blocks"] = static_cast<double>(box.document()->blockCount());
}

void BM_OpenNoteWithARowOf100000Cells(benchmark::State& state) {
  openNoteAndLayOut(state, noteWithOneRowOfCells(100000));
}
BENCHMARK(BM_OpenNoteWithARowOf100000Cells)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenNoteOf100000Paragraphs(benchmark::State& state) {
  openNoteAndLayOut(state, noteWithParagraphs(100000));
}
BENCHMARK(BM_OpenNoteOf100000Paragraphs)->Iterations(1)->Unit(benchmark::kMillisecond);

QByteArray pngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// A PNG of about 2 MB: pixels of noise do not compress.
const QByteArray& largePng() {
  static const QByteArray png = [] {
    QImage image(820, 820, QImage::Format_RGB32);
    QRandomGenerator random(44);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, random.generate() | 0xFF000000);
    return pngOf(image);
  }();
  return png;
}

const std::string& noteWithLargePng() {
  static const std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}Bild:\\par "
                                 "{\\pict\\pngblip\\picw820\\pich820\\picwgoal6000"
                                 "\\pichgoal6000 " +
                                 largePng().toHex().toStdString() + "}\\par Ende\\par }";
  return rtf;
}

// Opening the note: its RTF read, the picture decoded and the first screen drawn.
void BM_OpenNoteWithLargePng(benchmark::State& state) {
  openNoteAndLayOut(state, noteWithLargePng());
  state.counters["png_bytes"] = static_cast<double>(largePng().size());
}
BENCHMARK(BM_OpenNoteWithLargePng)->Unit(benchmark::kMillisecond);

// The peer: Qt's document given the same PNG as an image resource and
// shown in a text edit.
void BM_QtShowsTheSamePngAsImageResource(benchmark::State& state) {
  const QByteArray& png = largePng();
  QTextEdit edit;
  edit.resize(900, 700);
  edit.show();
  QApplication::processEvents();
  for (auto _ : state) {
    QTextDocument* doc = edit.document();
    doc->clear();  // with its resources
    QImage image;
    image.loadFromData(png, "PNG");
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("bild.png")), image);
    QTextCursor cursor(doc);
    cursor.insertText(QStringLiteral("Bild:\n"));
    QTextImageFormat f;
    f.setName(QStringLiteral("bild.png"));
    f.setWidth(400);
    f.setHeight(400);
    cursor.insertImage(f);
    cursor.insertText(QStringLiteral("\nEnde\n"));
    edit.viewport()->repaint();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_QtShowsTheSamePngAsImageResource)->Unit(benchmark::kMillisecond);

// Set the RTF, put the caret at 0 and paint the first screen, as opening an
// article does.
void BM_LoadIntoShownRichTextBox(benchmark::State& state) {
  const std::string& rtf = article();
  platform::RichTextBox box;
  box.resize(900, 700);
  box.show();
  QApplication::processEvents();
  for (auto _ : state) {
    box.setTextRtfBytes(rtf);
    box.setSelStart(0);
    box.viewport()->repaint();
    QApplication::processEvents();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
}
BENCHMARK(BM_LoadIntoShownRichTextBox)->Unit(benchmark::kMillisecond);

// The same, and the layout of the whole article (which the control may
// otherwise finish after the first screen is shown), as jumping to its end needs.
void BM_LoadAndLayOutWholeArticle(benchmark::State& state) {
  const std::string& rtf = article();
  platform::RichTextBox box;
  box.resize(900, 700);
  box.show();
  QApplication::processEvents();
  for (auto _ : state) {
    box.setTextRtfBytes(rtf);
    box.setSelStart(150000);
    box.setSelStart(0);
    box.viewport()->repaint();
    QApplication::processEvents();
    benchmark::DoNotOptimize(box.document()->documentLayout()->documentSize());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
}
BENCHMARK(BM_LoadAndLayOutWholeArticle)->Unit(benchmark::kMillisecond);

// 200 PNG pictures of 2000 x 2000 pixels, each its own (bytes after its end).
const QByteArray& largeSmoothPng() {
  static const QByteArray png = [] {
    QImage image(2000, 2000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 128));
    return pngOf(image);
  }();
  return png;
}

const std::string& noteOf200Pictures() {
  static const std::string rtf = [] {
    const std::string hex = largeSmoothPng().toHex().toStdString();
    std::string out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}";
    for (int i = 0; i < 200; ++i)
      out += "Bild " + std::to_string(i) + "\\par {\\pict\\pngblip\\picw2000\\pich2000 " + hex +
             QByteArray::number(i).toHex().toStdString() + "}\\par ";
    return out + "Ende\\par }";
  }();
  return rtf;
}

void BM_OpenNoteOf200Pictures(benchmark::State& state) {
  openNoteAndLayOut(state, noteOf200Pictures());
}
BENCHMARK(BM_OpenNoteOf200Pictures)->Iterations(1)->Unit(benchmark::kMillisecond);

// The peer: decoding the 16 pictures that a note's 64 M pixels hold.
void BM_DecodeTheBudgetsWorthOfPictures(benchmark::State& state) {
  const QByteArray& png = largeSmoothPng();
  for (auto _ : state) {
    for (int i = 0; i < 16; ++i) {
      QImage image;
      image.loadFromData(png, "PNG");
      benchmark::DoNotOptimize(image.bits());
    }
  }
}
BENCHMARK(BM_DecodeTheBudgetsWorthOfPictures)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
