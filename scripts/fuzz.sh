#!/usr/bin/env bash
# Runs fuzz targets for longer by hand: scripts/fuzz.sh [seconds per target] [target ...]
# (targets: zeichnung einstellungen linienstile mehrfachlinien schraffur metafile ausdruck
# makro dxf symbol bildimport modul makrolauf rtf plan listen einstellungsgruppen; default all). Builds them as scripts/sanitizer.sh does; findings land in
# build-san/fuzzfunde/, new inputs in build-san/fuzzkorpus/<target>/.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
sekunden="${1:-300}"
shift || true
ziele=("$@")
if [ ${#ziele[@]} -eq 0 ]; then
  ziele=(zeichnung einstellungen linienstile mehrfachlinien schraffur metafile ausdruck makro dxf symbol bildimport
         modul makrolauf rtf plan listen einstellungsgruppen)
fi
build="${ZD_SAN_BUILD_DIR:-$here/build-san}"
ZD_SAN_BUILD_DIR="$build" bash "$here/scripts/sanitizer.sh" -L fuzz >/dev/null
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=6:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$here/scripts/lecks.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$build/fuzzfunde"
for z in "${ziele[@]}"; do
  korpus="$build/fuzzkorpus/$z"
  saaten=("$korpus")
  case "$z" in
    zeichnung | bildimport | modul | metafile | plan) saaten+=("$here/tests/fixtures") ;;
    symbol) saaten+=("$here/data/Symbole" "$here/tests/fixtures") ;;
  esac
  laenge=65536
  [ "$z" = zeichnung ] && laenge=262144 # a drawing's tables take some 70 KB before its first object
  echo "fuzz: $z for $sekunden s"
  ZD_SAAT="$korpus" "$build/bin/fuzz_$z" -max_total_time="$sekunden" -max_len="$laenge" -timeout=20 \
    -rss_limit_mb=3000 -artifact_prefix="$build/fuzzfunde/$z-" -print_final_stats=1 "${saaten[@]}"
done
