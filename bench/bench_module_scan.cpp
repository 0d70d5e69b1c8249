// The start-up scan over 300 installed modules: finding the module folders,
// line 1 of every table of contents, every description file, and the sort.
#include <benchmark/benchmark.h>

#include <string>

#include "core/cd_catalogue.h"
#include "core/module_def.h"
#include "testkit/temp_dir.h"

namespace {

constexpr int kModules = 300;

// A content root of periodical issues of the three families and CD volumes,
// each with a table of contents of 40 articles.
void writeContent(const testkit::TempDir& dir) {
  const char* families[] = {"KGL", "TiS", "MrO"};
  for (int i = 0; i < kModules; ++i) {
    const std::string folder = "b" + std::to_string(i);
    std::string toc;
    if (i % 4 == 3) {
      toc = "|OKirchenjahr\r\n";
      const core::CdVolume& volume = core::kCdCatalogue[i % 20];
      testkit::writeFile(dir.file(folder + "/info.rtf"),
                         std::string("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0 ") +
                             volume.searchedTitle + "\\par }");
    } else {
      toc = std::string("|O") + families[i % 3] + " " + std::to_string(i % 12 + 1) + "/" +
            std::to_string(2000 + i / 12) + "\r\n";
    }
    for (int a = 1; a <= 40; ++a)
      toc += "|TArtikel " + std::to_string(a) + "\r\n|UAbschnitt\r\n|AAnna Beispiel\r\n";
    testkit::writeFile(dir.file(folder + "/inhalt.cbs"), toc);
  }
}

void BM_ScanModules(benchmark::State& state) {
  testkit::TempDir dir;
  writeContent(dir);
  core::Module_Def def(QString::fromStdString(dir.path()));
  def.ScanModules();  // the first start writes the description files
  for (auto _ : state) {
    const auto report = def.ScanModules();
    benchmark::DoNotOptimize(report.modules);
  }
  if (def.moduleTable().size() != kModules) state.SkipWithError("not every module was found");
}
BENCHMARK(BM_ScanModules)->Unit(benchmark::kMillisecond);

// Every description built anew (in memory), as at the very first start.
void BM_ScanBuildingDescriptions(benchmark::State& state) {
  testkit::TempDir dir;
  writeContent(dir);
  core::Module_Def def(QString::fromStdString(dir.path()));
  def.setWriteDescriptionFiles(false);
  for (auto _ : state) {
    const auto report = def.ScanModules();
    benchmark::DoNotOptimize(report.modules);
  }
}
BENCHMARK(BM_ScanBuildingDescriptions)->Unit(benchmark::kMillisecond);

}  // namespace
