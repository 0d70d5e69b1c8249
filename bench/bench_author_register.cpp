// The author register over 300 modules of 200 articles each: the start-up
// build of "author.lst" and "author.cbs", and the register window showing an
// author with 500 articles. Each beside the plain reading of the same
// contents files, the floor any implementation has to pay.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>

#include <memory>
#include <string>

#include "common/lines.h"
#include "common/paths.h"
#include "bench/qt_bench.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "overview/author.h"
#include "overview/author_info.h"
#include "testkit/temp_dir.h"

namespace {

constexpr int kModules = 300;
constexpr int kArticles = 200;
const char* const kProlific = "Anna Vielschreiber";

// Periodical issues whose articles have one or two authors out of 3000; the
// prolific author wrote two articles in each of the first 250 modules.
struct Content {
  Content() {
    const char* families[] = {"KGL", "TiS", "MrO"};
    for (int i = 0; i < kModules; ++i) {
      std::string toc = std::string("|O") + families[i % 3] + " " + std::to_string(i % 12 + 1) +
                        "/" + std::to_string(1900 + i / 12) + "\r\n";
      for (int a = 1; a <= kArticles; ++a) {
        const int n = (i * kArticles + a) * 7919 % 1500;
        std::string authors = "Autorin " + std::to_string(n);
        if (a % 3 == 0) authors += "/Autor " + std::to_string((n * 31) % 1500);
        if (i < 250 && a <= 2) authors = kProlific;
        toc += "|TArtikel " + std::to_string(a) + " der Ausgabe " + std::to_string(i) +
               "\r\n|UAbschnitt\r\n|A" + authors + "\r\n";
      }
      testkit::writeFile(dir.file("b" + std::to_string(i) + "/inhalt.cbs"), toc);
    }
    state.ContentPath = QString::fromStdString(dir.path() + "/");
    state.Modules = std::make_unique<core::Module_Def>(state.ContentPath);
    state.Modules->ScanModules();
  }
  testkit::TempDir dir;
  core::AppState state;
};

Content& content() { return bench::fixture<Content>(); }

void readContentsFiles(benchmark::State& state, int modules) {
  const std::string root = content().dir.path();
  for (auto _ : state) {
    size_t lines = 0;
    for (int i = 0; i < modules; ++i) {
      const auto bytes =
          common::readFileBytes(common::joinPath(root, "b" + std::to_string(i) + "/inhalt.cbs"));
      lines += common::splitLines(bytes.value_or("")).size();
    }
    benchmark::DoNotOptimize(lines);
  }
}

void BM_ReadAllContentsFiles(benchmark::State& state) { readContentsFiles(state, kModules); }
BENCHMARK(BM_ReadAllContentsFiles)->Unit(benchmark::kMillisecond);

void BM_BuildAuthorIndex(benchmark::State& state) {
  core::AppState& app = content().state;
  app.Modules->setModulesChanged(true);
  for (auto _ : state) {
    const auto outcome = overview::author::BuildAuthorIndex(app);
    if (!outcome.ok) state.SkipWithError("the build failed");
  }
}
BENCHMARK(BM_BuildAuthorIndex)->Unit(benchmark::kMillisecond);

// The contents files the prolific author's entries name.
void BM_ReadTheAuthorsContentsFiles(benchmark::State& state) { readContentsFiles(state, 250); }
BENCHMARK(BM_ReadTheAuthorsContentsFiles)->Unit(benchmark::kMillisecond);

void BM_ShowAuthor(benchmark::State& state) {
  core::AppState& appState = content().state;
  if (!overview::author::AuthorIndexIsCurrent(appState))
    (void)overview::author::BuildAuthorIndex(appState);
  QMdiArea mdi;
  if (overview::author::ShowAuthor(appState, &mdi, kProlific, 0) != 1)
    state.SkipWithError("the author is not in the register");
  for (auto _ : state) overview::author::ShowAuthor(appState, &mdi, kProlific, 2);
  state.counters["articles"] = overview::AuthorInfo::find(&mdi)->entries.size();
}
BENCHMARK(BM_ShowAuthor)->Unit(benchmark::kMillisecond);

}  // namespace
