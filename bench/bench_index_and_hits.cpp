// The keyword index window shown for 5,000 entry lines with 20,000 elements
// over the 36 KGL issues, against reading the list and every issue's table
// of contents once; and the search words made bold with the hit table built
// in a 200 KB article of 500 occurrences, against a plain case-insensitive
// count of the word.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>
#include <random>
#include <string>

#include "article/match_list.h"
#include "bench/qt_bench.h"
#include "common/cp1252.h"
#include "common/paths.h"
#include "core/app_state.h"
#include "core/keyed_tree.h"
#include "core/module_def.h"
#include "core/table_of_contents.h"
#include "search/index_window.h"
#include "search/module2.h"
#include "search/msearch.h"
#include "testkit/index_lists.h"
#include "testkit/module_writer.h"
#include "testkit/program_folder.h"
#include "testkit/temp_dir.h"

namespace {

constexpr int kEntryLines = 5000;
constexpr int kElementsPerEntry = 4;
constexpr int kArticlesPerIssue = 30;

struct IndexFixture {
  IndexFixture() {
    testkit::ProgramFolderSpec spec;
    spec.authorRegister = false;
    int folder = 0;
    for (int year = 2004; year <= 2009; ++year)
      for (int issue = 1; issue <= 6; ++issue) {
        auto m = testkit::periodicalIssue(testkit::Family::Kalvoriten, folder++, issue, year);
        for (int a = 1; a <= kArticlesPerIssue; ++a)
          m.article({.title = "Beitrag " + std::to_string(a) + " aus " + std::to_string(issue) +
                              "/" + std::to_string(year),
                     .headings = {"Hinf\xC3\xBChrung", "Ausblick"},
                     .authors = "Anna Beispiel/Bernd Muster"});
        spec.modules.push_back(m);
      }
    testkit::writeProgramFolder(dir.path(), spec);
    std::mt19937 random(17);
    std::vector<std::string> lines;
    for (int e = 0; e < kEntryLines; ++e) {
      if (e % 50 == 0)
        lines.push_back(testkit::indexHeadingLine(
            "Abschnitt " + std::to_string(e / 50),
            {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
             19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}));
      std::vector<testkit::IndexElement> elements;
      for (int k = 0; k < kElementsPerEntry; ++k)
        elements.push_back({static_cast<int>(random() % 36) + 1,
                            static_cast<int>(random() % kArticlesPerIssue) + 1});
      lines.push_back(testkit::indexEntryLine("Stichwort " + std::to_string(e), elements));
    }
    testkit::writeIndexList(dir.path(), "swlst.tqx", lines);
    root = QString::fromStdString(dir.path()) + u'/';
    state.ContentPath = root;
    state.Modules = std::make_unique<core::Module_Def>(root);
    state.Modules->setWriteDescriptionFiles(false);
    state.Modules->ScanModules();
    area.resize(1000, 800);
    area.show();
  }
  testkit::TempDir dir;
  QString root;
  core::AppState state;
  QMdiArea area;
};

IndexFixture& indexFixture() { return bench::fixture<IndexFixture>(); }

void BM_ReadListAndEveryContentsFile(benchmark::State& state) {
  IndexFixture& f = indexFixture();
  for (auto _ : state) {
    auto lines = search::Module2::ReadListFile(f.root + "xrk/swlst.tqx");
    benchmark::DoNotOptimize(lines);
    for (int row = 0; row <= f.state.Modules->moduleTable().ModuleLastRow(); ++row) {
      auto toc = core::TableOfContents::load(*f.state.Modules->GetModulePath(row));
      benchmark::DoNotOptimize(toc);
    }
  }
}
BENCHMARK(BM_ReadListAndEveryContentsFile)->Unit(benchmark::kMillisecond);

void BM_KeywordIndexWindowShown(benchmark::State& state) {
  IndexFixture& f = indexFixture();
  int nodes = 0;
  for (auto _ : state) {
    search::IndexWindow* w = search::ShowIndexWindow(f.state, &f.area, search::IndexKind::Sw);
    w->repaint();
    state.PauseTiming();
    // Every entry opened: the nodes the index has in all.
    w->SelectList_Click();
    nodes = w->nodeCount();
    qobject_cast<QMdiSubWindow*>(w->parentWidget())->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  // Headings, entries, and per element an article with subtitle and author.
  state.counters["nodes"] = nodes;
  if (nodes < kEntryLines * (1 + 3 * kElementsPerEntry))
    state.SkipWithError("the tree misses nodes");
}
BENCHMARK(BM_KeywordIndexWindowShown)->Unit(benchmark::kMillisecond);

// About 200 KB of RTF with 500 occurrences of "Gott" among other words.
struct Article {
  Article() {
    rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
        "\\pard\\plain\\f0\\fs20 ";
    int hits = 0;
    std::mt19937 random(7);
    const char* words[] = {"Liebe", "Herr", "Gottes", "Wort", "Licht", "Vergott", "und", "die"};
    while (rtf.size() < 200 * 1024) {
      for (int i = 0; i < 40; ++i) {
        rtf += words[random() % 8];
        rtf += ' ';
      }
      if (hits < 500) {
        rtf += "Gott, ";
        ++hits;
      }
      rtf += "\\par\r\n";
    }
    rtf += "}";
    text = QString::fromLatin1(rtf);
  }
  QByteArray rtf;
  QString text;
};

const Article& article() { return bench::fixture<Article>(); }

void BM_PlainCaseInsensitiveCount(benchmark::State& state) {
  const Article& a = article();
  qsizetype count = 0;
  for (auto _ : state) {
    const QByteArray lower = QByteArray::fromStdString(common::cp1252ToLower(
        std::string_view(a.rtf.constData(), static_cast<size_t>(a.rtf.size()))));
    count = lower.count("gott");
    benchmark::DoNotOptimize(count);
  }
  state.counters["found"] = static_cast<double>(count);
}
BENCHMARK(BM_PlainCaseInsensitiveCount)->Unit(benchmark::kMillisecond);

void BM_HighlightTermsAndMatchList(benchmark::State& state) {
  const Article& a = article();
  size_t hits = 0;
  for (auto _ : state) {
    const QByteArray out = search::MSearch::HighlightTerms(a.rtf, QStringLiteral("gott|"));
    const auto list = article::CreateMatchList(a.text, QStringLiteral("gott|"));
    hits = list.size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["hits"] = static_cast<double>(hits);
  if (hits != 500) state.SkipWithError("not 500 occurrences");
}
BENCHMARK(BM_HighlightTermsAndMatchList)->Unit(benchmark::kMillisecond);

}  // namespace
