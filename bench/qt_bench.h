#pragma once

#include <memory>
#include <utility>

// Benchmarks with widgets link qt_bench_main.cpp instead of benchmark_main:
// its main() makes the QApplication before the first benchmark and ends it
// after the last one. Whatever holds widgets or other Qt state across
// benchmarks is made with bench::fixture<T>(): such fixtures are destroyed,
// newest first, while the application still stands, and never by an exit
// handler after Qt has torn down its thread data.
namespace bench {

struct Kept {
  virtual ~Kept() = default;
};

// Takes the object until the application ends.
void keepUntilApplicationEnds(std::unique_ptr<Kept> object);

template <class T>
T& fixture() {
  struct Holder : Kept {
    T value;
  };
  static T& made = []() -> T& {
    auto holder = std::make_unique<Holder>();
    T& value = holder->value;
    keepUntilApplicationEnds(std::move(holder));
    return value;
  }();
  return made;
}

}  // namespace bench
