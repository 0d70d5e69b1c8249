// Filling the bookmark manager with 501 bookmarks over 20 modules of 200
// articles each: every bookmark's subtitle and author come from its module's
// table of contents. Peer in the same run: one plain read of the 20 tables
// of contents.
#include "annotations/annotation_stores.h"
#include "annotations/bookmark_manage.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "testkit/annotation_files.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct Installation {
  Installation() {
    testkit::ProgramFolderSpec spec;
    for (int m = 0; m < 20; ++m) {
      auto issue = testkit::periodicalIssue(testkit::Family::Kalvoriten, m, m % 12 + 1, 2000 + m);
      issue.section("Gottesdienste");
      for (int a = 1; a <= 200; ++a)
        issue.article(
            {.title = "Artikel " + std::to_string(a) + " der Ausgabe " + std::to_string(m),
             .headings = {"Untertitel " + std::to_string(a)},
             .authors = "Anna Beispiel",
             .text = {}});
      spec.modules.push_back(issue);
    }
    testkit::writeProgramFolder(program, spec);
    std::vector<testkit::BookmarkSpec> bookmarks;
    for (int i = 0; i < 501; ++i) {
      const int m = i % 20;
      const int a = i * 7 % 200 + 1;
      bookmarks.push_back({"Lesezeichen " + std::to_string(i),
                           "b" + std::to_string(m) + "*" + std::to_string(a), "0", "40",
                           "Artikel " + std::to_string(a) + " der Ausgabe " + std::to_string(m)});
    }
    testkit::writeFile(dir.file("user/bookmark.cbs"), testkit::bookmarkFileBytes(bookmarks));
    app.ContentPath = QString::fromStdString(program + "/");
    app.UserPath = QString::fromStdString(dir.file("user/"));
    app.NotesPath = QString::fromStdString(dir.file("user/anm/"));
    app.Modules = std::make_unique<core::Module_Def>(app.ContentPath);
    app.Modules->setWriteDescriptionFiles(false);
    app.Modules->ScanModules();
    (void)annotations::Bookmark::LoadBookmarks(app);
  }
  testkit::TempDir dir;
  std::string program = dir.file("programm");
  core::AppState app;
};

Installation& installation() {
  static Installation inst;
  return inst;
}

void BM_FillBookmarkManager(benchmark::State& state) {
  Installation& inst = installation();
  annotations::BookmarkManage manager(inst.app, nullptr);
  for (auto _ : state) manager.Form_Load();
  state.counters["bookmarks"] = annotations::Bookmark::BookmarkCount(inst.app);
}
BENCHMARK(BM_FillBookmarkManager)->Unit(benchmark::kMillisecond);

void BM_ReadTwentyContentsFiles(benchmark::State& state) {
  Installation& inst = installation();
  for (auto _ : state) {
    qint64 bytes = 0;
    for (int m = 0; m < 20; ++m) {
      QFile file(QString::fromStdString(inst.program + "/b" + std::to_string(m) + "/inhalt.cbs"));
      if (file.open(QIODevice::ReadOnly)) bytes += file.readAll().size();
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ReadTwentyContentsFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
