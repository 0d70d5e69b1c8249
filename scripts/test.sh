#!/usr/bin/env bash
# Installs what is missing, builds the test build (Debug, AddressSanitizer
# and UndefinedBehaviorSanitizer), runs every test, then runs each fuzz
# target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
JOBS=$(nproc)

scripts/install-deps.sh

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANA_SANITIZE=ON \
  -DCORVANA_BENCH=ON
cmake --build build/test -j "$JOBS"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test -j "$JOBS" --output-on-failure --timeout 300

# Fuzz targets: a separate clang build, each target for a short while.
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANA_FUZZ=ON
cmake --build build/fuzz -j "$JOBS" --target corvana_fuzz_targets
FUZZ_SECONDS=${FUZZ_SECONDS:-20}
shopt -s nullglob
for target in build/fuzz/bin/fuzz_*; do
  name=$(basename "$target")
  corpus="$ROOT/build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "$ROOT/fuzz/seeds/$name" ] && seeds=("$ROOT/fuzz/seeds/$name")
  echo "== $name (${FUZZ_SECONDS}s)"
  "$target" -max_total_time="$FUZZ_SECONDS" -rss_limit_mb=2048 -print_final_stats=0 \
    "$corpus" "${seeds[@]}" 2>&1 | tail -n 3
  test "${PIPESTATUS[0]}" -eq 0
done
echo "Alle Tests bestanden."
