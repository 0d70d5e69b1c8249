// Loading the annotation files at their limits (501 bookmarks, 256 text
// markers, a 499-line notes index) and showing 20 bookmark signs and 100
// markers in a 200 KB article. Peers in the same run: a plain read of the
// three files, and setting the article's RTF into the control.
#include "annotations/annotation_stores.h"
#include "annotations/article_view.h"
#include "common/lines.h"
#include "core/app_state.h"
#include "platform/rich_text_box.h"
#include "testkit/annotation_files.h"
#include "testkit/temp_dir.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// A user folder with full files.
struct UserFolder {
  UserFolder() {
    std::vector<testkit::NoteLine> notes;
    for (int i = 0; i < 499; ++i)
      notes.push_back(
          {"Gedanken zur Predigt " + std::to_string(i), "b1_" + std::to_string(i) + ".rtf"});
    std::vector<testkit::BookmarkSpec> bookmarks;
    for (int i = 0; i < 501; ++i)
      bookmarks.push_back({"Lesezeichen " + std::to_string(i),
                           "b" + std::to_string(i % 7) + "*" + std::to_string(i), "0",
                           std::to_string(i * 37 % 30000), "Licht in der Dunkelheit"});
    std::vector<testkit::MarkerSpec> markers;
    for (int i = 0; i < 256; ++i)
      markers.push_back({"Licht in der Dunkelheit", static_cast<int16_t>(i % 4),
                         "b" + std::to_string(i % 7) + "*" + std::to_string(i),
                         static_cast<int16_t>(i * 100), static_cast<int16_t>(i * 100 + 40), 0,
                         "Ein Gottesdienst zum ersten Adventssonntag / Einzug"});
    testkit::writeFile(dir.file("anm/ndata.cbs"), testkit::notesIndexBytes(notes));
    testkit::writeFile(dir.file("bookmark.cbs"), testkit::bookmarkFileBytes(bookmarks));
    testkit::writeFile(dir.file("textmarker.cbs"), testkit::textMarkerFileBytes(markers));
    testkit::writeFile(dir.file("tmarker.dat"),
                       "0\r\n7,7,255\r\n255,7,7\r\n255,255,7\r\n7,255,7\r\n");
  }
  testkit::TempDir dir;
};

UserFolder& userFolder() {
  static UserFolder folder;
  return folder;
}

void BM_LoadAnnotationFiles(benchmark::State& state) {
  UserFolder& folder = userFolder();
  core::AppState app;
  app.UserPath = QString::fromStdString(folder.dir.file(""));
  app.NotesPath = QString::fromStdString(folder.dir.file("anm/"));
  for (auto _ : state) {
    (void)annotations::MNotes::LoadNotesIndex(app, nullptr);
    (void)annotations::TextMarker::LoadMarkerColors(app);
    (void)annotations::Bookmark::LoadBookmarks(app);
    (void)annotations::TextMarker::LoadTextMarkers(app);
    benchmark::DoNotOptimize(app.Annotations->bookmarks.BookmarkCount());
  }
}
BENCHMARK(BM_LoadAnnotationFiles)->Unit(benchmark::kMillisecond);

void BM_PlainReadOfTheFiles(benchmark::State& state) {
  UserFolder& folder = userFolder();
  for (auto _ : state)
    for (const char* name : {"anm/ndata.cbs", "tmarker.dat", "bookmark.cbs", "textmarker.cbs"})
      benchmark::DoNotOptimize(common::readFileBytes(folder.dir.file(name)));
}
BENCHMARK(BM_PlainReadOfTheFiles)->Unit(benchmark::kMillisecond);

// A 200 KB article of plain paragraphs.
const QString& article() {
  static const QString rtf = [] {
    QString out = QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Verdana;}}\\pard\\plain\\f0\\fs24 ");
    for (int i = 0; out.size() < 200 * 1024; ++i)
      out += QStringLiteral(
                 "Die Gemeinde h\\'f6rt das Wort und antwortet mit Lobpreis, w\\'e4hrend die "
                 "Gaben bereitet werden. Absatz %1.\\par ")
                 .arg(i);
    return out + QStringLiteral("}");
  }();
  return rtf;
}

class View : public annotations::ArticleView {
 public:
  platform::RichTextBox& textfeld() override { return box; }
  QString thisID() const override { return QStringLiteral("b0*1"); }
  QString thisRef() const override { return thisID(); }
  QString caption() const override { return QStringLiteral("Artikel"); }
  void setMiniToolEnabled(const QString&, bool) override {}
  void ModifyLinkList(int, int) override {}
  platform::RichTextBox box;
};

// The article window's text as the user sees it.
void showBox(View& view) {
  view.box.resize(900, 700);
  view.box.show();
  QApplication::processEvents();
}

void BM_ShowSignsAndMarkers(benchmark::State& state) {
  core::AppState app;
  auto& stores = annotations::AnnotationStores::of(app);
  const QString key = QStringLiteral("b0*1");
  for (int i = 0; i < 20; ++i)
    stores.bookmarks.append({QStringLiteral("L"), key, QStringLiteral("0"),
                             QString::number((i * 9973) % 190000), QStringLiteral("T")});
  for (int i = 0; i < 100; ++i)
    stores.markers.append({QStringLiteral("T"), static_cast<int16_t>(i % 4), key,
                           static_cast<int16_t>(i * 320), static_cast<int16_t>(i * 320 + 60), 0,
                           QStringLiteral("m")});
  View view;
  showBox(view);
  for (auto _ : state) {
    state.PauseTiming();
    view.box.setTextRtf(article());
    state.ResumeTiming();
    annotations::Bookmark::ShowBookmarksInArticle(app, &view, key);
    annotations::TextMarker::ShowMarkersInArticle(app, &view, key);
  }
}
BENCHMARK(BM_ShowSignsAndMarkers)->Unit(benchmark::kMillisecond);

void BM_SetTextRtfOfTheArticle(benchmark::State& state) {
  View view;
  showBox(view);
  for (auto _ : state) view.box.setTextRtf(article());
}
BENCHMARK(BM_SetTextRtfOfTheArticle)->Unit(benchmark::kMillisecond);

}  // namespace

// The widgets need an application object, made before the first benchmark
// and gone before the process ends.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
