// The overview: from the double click on a volume in the volume list to its
// contents tree shown, for a table of contents of 400 lines, against the
// plain reading of the same file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>

#include <memory>
#include <string>

#include "bench/qt_bench.h"
#include "core/app_state.h"
#include "core/keyed_tree.h"
#include "core/module_def.h"
#include "core/table_of_contents.h"
#include "overview/new_book.h"
#include "testkit/module_writer.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"

namespace {

constexpr int kLines = 400;

// One CD volume whose table of contents has 400 lines: sections, each with
// articles of two headings and two authors.
testkit::ModuleSpec bigVolume() {
  auto m = testkit::cdVolume(0, 1, 0, "Advent und Weihnachten", "Kirchenjahr");
  int lines = 0;
  for (int s = 1; lines < kLines; ++s) {
    m.section("Abschnitt " + std::to_string(s));
    ++lines;
    for (int a = 1; a <= 4 && lines + 4 <= kLines; ++a) {
      m.article({.title = "Beitrag " + std::to_string(s) + "." + std::to_string(a),
                 .headings = {"Hinf\xC3\xBChrung", "Ausblick"},
                 .authors = "Anna Beispiel/Bernd Muster"});
      lines += 4;
    }
  }
  return m;
}

struct Fixture {
  Fixture() {
    testkit::ProgramFolderSpec spec;
    spec.modules = {bigVolume()};
    spec.authorRegister = false;
    testkit::writeProgramFolder(dir.path(), spec);
    root = QString::fromStdString(dir.path()) + u'/';
    state.ContentPath = root;
    state.Modules = std::make_unique<core::Module_Def>(root);
    state.Modules->ScanModules();
    book = std::make_unique<overview::NewBook>(state, nullptr);
    book->show();
    book->cdT_Click(3);
    book->ListView1->setCurrentRow(0);
  }
  testkit::TempDir dir;
  QString root;
  core::AppState state;
  std::unique_ptr<overview::NewBook> book;
};

Fixture& fixture() { return bench::fixture<Fixture>(); }

void BM_ReadContentsFile(benchmark::State& state) {
  Fixture& f = fixture();
  const QString folder = f.root + "b0";
  for (auto _ : state) {
    auto toc = core::TableOfContents::load(folder);
    benchmark::DoNotOptimize(toc);
  }
  if (core::TableOfContents::load(folder)->lines().size() != kLines)
    state.SkipWithError("the table of contents has not 400 lines");
}
BENCHMARK(BM_ReadContentsFile)->Unit(benchmark::kMillisecond);

void BM_VolumeToContentsTreeShown(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    state.PauseTiming();
    f.book->boxTB_ButtonClick(QStringLiteral("btnModule"));  // back to the volumes
    f.book->ListView1->setCurrentRow(0);
    QApplication::processEvents();
    state.ResumeTiming();
    f.book->ListView1_DblClick();
    f.book->repaint();
  }
  if (f.book->standardContents().tree.size() < kLines)
    state.SkipWithError("the contents tree misses entries");
}
BENCHMARK(BM_VolumeToContentsTreeShown)->Unit(benchmark::kMillisecond);

}  // namespace
