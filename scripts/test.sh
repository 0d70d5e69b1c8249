#!/usr/bin/env bash
# Installs what is missing, builds the test build once (clang, Debug,
# AddressSanitizer and UndefinedBehaviorSanitizer; the fuzz targets link the
# same objects as the tests), runs every test with CTest on all cores, then
# runs the fuzz targets side by side, each for FUZZ_SECONDS.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
JOBS=${JOBS:-$(nproc)}
FUZZ_SECONDS=${FUZZ_SECONDS:-20}
BUILD=$ROOT/build/test

scripts/install-deps.sh

# Line tables are all the sanitizers' reports need; full debug information
# would triple the size of the build folder and the time spent linking.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-O0 -gline-tables-only" \
  -DCORVANA_SANITIZE=ON -DCORVANA_FUZZ=ON -DCORVANA_TOOLS=OFF
cmake --build "$BUILD" -j "$JOBS"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Every case takes well under half a minute on an idle machine; the timeout
# is there to stop a hung one, with room for a runner or desktop that is
# busy with other work at the same time.
# LeakSanitizer stops a test's process with ptrace for its check at the end;
# on a machine busy with other work that check itself can crash ("Tracer
# caught signal 11") after every case of the test has passed. Such tests,
# and only when no other test failed, run once more; any other failure
# stands.
if ! ctest --test-dir "$BUILD" -j "$JOBS" --output-on-failure --timeout 900; then
  verdict=$(awk '
    / Testing: / { name = $3; crashed = 0; passed = 0; failed = 0 }
    /LeakSanitizer has encountered a fatal error/ { crashed = 1 }
    /^\[  PASSED  \]/ { passed = 1 }
    /^\[  FAILED  \]/ { failed = 1 }
    /^Test Failed\./ {
      if (crashed && passed && !failed) print "again " name; else print "failed " name
    }
  ' "$BUILD/Testing/Temporary/LastTest.log")
  if [ -z "$verdict" ] || grep -q '^failed ' <<<"$verdict"; then
    exit 1
  fi
  echo "Die Leckprüfung brach nach bestandenen Fällen ab; diese Tests laufen noch einmal:"
  sed 's/^again /  /' <<<"$verdict"
  ctest --test-dir "$BUILD" --rerun-failed --output-on-failure --timeout 900
fi

# Each fuzz target starts from its seeds and the corpus of earlier runs; its
# output is kept in a log and shown only when it fails.
run_fuzz() {
  local target=$1 name corpus log
  name=$(basename "$target")
  corpus=$BUILD/fuzz/corpus/$name
  log=$BUILD/fuzz/$name.log
  mkdir -p "$corpus"
  local seeds=()
  [ -d "$ROOT/fuzz/seeds/$name" ] && seeds=("$ROOT/fuzz/seeds/$name")
  if "$target" -max_total_time="$FUZZ_SECONDS" -rss_limit_mb=2048 -print_final_stats=0 \
       "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    echo "== $name: ${FUZZ_SECONDS}s ohne Befund"
  else
    echo "== $name: FEHLER"
    tail -n 80 "$log"
    return 1
  fi
}
export -f run_fuzz
export ROOT BUILD FUZZ_SECONDS
mkdir -p "$BUILD/fuzz"
shopt -s nullglob
targets=("$BUILD"/bin/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "Keine Fuzz-Ziele gebaut." >&2
  exit 1
fi
printf '%s\n' "${targets[@]}" | xargs -P "$JOBS" -I{} bash -c 'run_fuzz "$1"' _ {}
echo "Alle Tests bestanden."
