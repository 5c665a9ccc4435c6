#!/usr/bin/env bash
# Configures and builds into build/ (or $ZD_BUILD_DIR).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
build="${ZD_BUILD_DIR:-$here/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ZD_BUILD_TYPE:-Release}" >/dev/null
fi
cmake --build "$build" --parallel "${ZD_JOBS:-$(nproc)}"
