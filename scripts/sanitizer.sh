#!/usr/bin/env bash
# Builds every test and the fuzz targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (no recovery) into build-san/ (or $ZD_SAN_BUILD_DIR) and runs
# them: the whole test suite, then each fuzz target for a short fixed number of runs.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
build="${ZD_SAN_BUILD_DIR:-$here/build-san}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" \
    -DZD_SANITIZE=ON -DZD_BUILD_FUZZ=ON -DZD_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --parallel "${ZD_JOBS:-$(nproc)}"
cd "$build"
# A leak fails the run, except those of fontconfig and Qt's font engine (scripts/lecks.supp).
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=6:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$here/scripts/lecks.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --output-on-failure --parallel "${ZD_JOBS:-$(nproc)}" "$@"
