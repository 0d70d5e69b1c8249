// Opening a long article (an answer of about 200 KB from the built text
// library) in a new article window, from the call of OpenArticle to the
// first painted screen; beside it, as the yardstick, loading the same
// article's RTF into a shown rich-text control.
//
// Both end where the program hands back to its event loop and the loop has
// drained what the call posted: the posted updates paint the screen once, as
// after the user's click. A forced repaint before that would paint the new
// window twice, since its widgets post their first updates when shown. The
// counter text_paints tells how often the text was painted per run.
#include "annotations/annotation_windows.h"
#include "article/mtextmodul.h"
#include "bench/qt_bench.h"
#include "article/text_window.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "core/text_library.h"
#include "platform/rich_text_box.h"
#include "testkit/display_settings.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// One module with one long article: headings, paragraphs with Bible, author
// and jump links, bullets and indented paragraphs, about 200 KB of RTF.
struct LongArticle {
  LongArticle() {
    using namespace testkit::markup;
    std::string text = title("Die Sonntage im Jahreskreis");
    for (int i = 0; text.size() < 78 * 1024; ++i) {
      text += heading(std::to_string(i) + ". Sonntag im Jahreskreis");
      for (int p = 0; p < 4; ++p)
        text += paragraph("Die Gemeinde h\xC3\xB6rt das Wort und antwortet mit Lobpreis; " +
                          bible("Mt 5,1-12") + " wird gelesen, " + jump(i) + " zeigt den Segen.");
      text += bullet(
                  "Einzug und Er\xC3\xB6"
                  "ffnung") +
              indented("Gebet der Gemeinde") + authorLine("Anna Beispiel");
    }
    auto m = testkit::periodicalIssue(testkit::Family::Kalvoriten, 0, 3, 2005);
    m.article(
        {.title = "Die Sonntage im Jahreskreis", .headings = {}, .authors = "", .text = text});
    testkit::ProgramFolderSpec spec;
    spec.modules = {m};
    testkit::writeProgramFolder(dir.file("programm"), spec);
    testkit::writeDisplaySettings(dir.file("user"), testkit::standardDisplaySettings());
    library.setAppPath(QString::fromStdString(dir.file("user") + "/"));
    library.readSetting();
    state = core::AppState(core::Environment{}, core::Services{nullptr, nullptr, &library});
    state.ContentPath = QString::fromStdString(dir.file("programm") + "/");
    state.Modules = std::make_unique<core::Module_Def>(state.ContentPath);
    state.Modules->setWriteDescriptionFiles(false);
    state.Modules->ScanModules();
    state.TextBackColour = {QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("212")};
    state.ProgramOptions.ini_len = QStringLiteral("70");
    // The article shows its notes, signs and markers as in the program.
    annotations::InstallArticleHooks(state);
    area.resize(1000, 760);
    area.show();
    QApplication::processEvents();
  }
  testkit::TempDir dir;
  core::TextLibrary library;
  core::AppState state;
  QMdiArea area;
};

LongArticle& fixture() { return bench::fixture<LongArticle>(); }

// Counts the paint events of rich-text controls' text areas.
class TextPaintCounter : public QObject {
 public:
  TextPaintCounter() { qApp->installEventFilter(this); }
  ~TextPaintCounter() override { qApp->removeEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      if (auto* box = qobject_cast<platform::RichTextBox*>(watched->parent());
          box && box->viewport() == watched)
        ++paints;
    return false;
  }
};

void BM_OpenArticleToShownWindow(benchmark::State& st) {
  LongArticle& f = fixture();
  TextPaintCounter counter;
  for (auto _ : st) {
    article::MTextModul::OpenArticle(f.state, &f.area, 1, 0);
    QApplication::processEvents();
    st.PauseTiming();
    f.area.closeAllSubWindows();
    QApplication::processEvents();
    st.ResumeTiming();
  }
  st.counters["text_paints"] =
      benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenArticleToShownWindow)->Unit(benchmark::kMillisecond);

// The yardstick: the same article's answer straight into a shown control.
void BM_SetTextRtfOfTheSameArticle(benchmark::State& st) {
  LongArticle& f = fixture();
  f.library.setMPath(f.state.ContentPath + QStringLiteral("b0/"));
  QByteArray answer = f.library.getText(1, 0).value_or(QByteArray());
  answer.truncate(std::max<qsizetype>(0, answer.indexOf("#||#||#")));
  const std::string rtf = answer.toStdString();
  platform::RichTextBox box;
  box.resize(1000, 700);
  box.show();
  QApplication::processEvents();
  TextPaintCounter counter;
  for (auto _ : st) {
    box.setTextRtfBytes(rtf);
    box.setSelStart(0);
    QApplication::processEvents();
  }
  st.counters["answer_bytes"] = static_cast<double>(rtf.size());
  st.counters["text_paints"] =
      benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SetTextRtfOfTheSameArticle)->Unit(benchmark::kMillisecond);

}  // namespace
