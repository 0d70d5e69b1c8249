// main() of the benchmarks with widgets: the application lives on main's
// stack, so it is gone before the exit handlers run, and the fixtures go
// before it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

#include "bench/qt_bench.h"

namespace bench {
namespace {
std::vector<std::unique_ptr<Kept>>& kept() {
  static std::vector<std::unique_ptr<Kept>> objects;
  return objects;
}
}  // namespace

void keepUntilApplicationEnds(std::unique_ptr<Kept> object) { kept().push_back(std::move(object)); }

}  // namespace bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  auto& objects = bench::kept();
  while (!objects.empty()) objects.pop_back();
  return 0;
}
