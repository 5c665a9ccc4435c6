#!/usr/bin/env bash
# Builds Zendrix and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/build.sh"
cd "${ZD_BUILD_DIR:-$here/build}"
ctest --output-on-failure --parallel "${ZD_JOBS:-$(nproc)}" "$@"
