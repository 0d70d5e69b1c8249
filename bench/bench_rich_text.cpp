// Reading the RTF of a long article (about 200 KB, as the text library writes
// it) into a document, and the whole load into a shown RichTextBox.
#include "platform/rich_text_box.h"
#include "platform/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextDocument>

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

}  // namespace
