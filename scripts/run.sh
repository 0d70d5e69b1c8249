#!/usr/bin/env bash
# Installs what is missing, builds the release build, writes the demo
# program folder (once) and starts KQ_Corvana on it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANA_TESTS=OFF
cmake --build build/release -j "$(nproc)"

DEMO=$PWD/build/demo
if [ ! -d "$DEMO" ]; then
  # Written beside its place and moved there whole, so a broken run leaves none.
  rm -rf "$DEMO.tmp"
  build/release/bin/corvana_demo "$DEMO.tmp"
  mv "$DEMO.tmp" "$DEMO"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Keine grafische Anzeige (DISPLAY ist nicht gesetzt): bitte in einer Desktop-Sitzung oder mit 'xvfb-run scripts/run.sh' starten." >&2
  exit 2
fi

CORVANA_HOME="$DEMO" exec build/release/bin/KQ_Corvana "$@"
