#!/usr/bin/env bash
# Checks that no test depends on the tests before it or on running with them: every test
# program three times over in a shuffled order, then every test alone (scripts/einzeln.py),
# in build/ (or $ZD_BUILD_DIR) as scripts/test.sh built it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZD_BUILD_DIR:-$here/build}"
jobs="${ZD_JOBS:-$(nproc)}"
(cd "$build" && GTEST_REPEAT=3 GTEST_SHUFFLE=1 ctest --output-on-failure --parallel "$jobs" -LE fuzz)
python3 "$here/scripts/einzeln.py" "$build" "$jobs"
