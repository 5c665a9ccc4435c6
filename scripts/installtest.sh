#!/usr/bin/env bash
# Installs the built program into a temporary prefix that nobody may write to, starts the
# installed program once as a user without write access and checks that its start wrote its own
# files (the hatch patterns named with the installation id) into the user's data folder, the
# settings into the user's config folder, and nothing into the program folder.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZD_BUILD_DIR:-$here/build}"
tmp="$(mktemp -d)"
pid=""
aufraeumen() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  chmod -R u+w "$tmp" 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufraeumen EXIT
fehler() { echo "installtest: $*" >&2; exit 1; }

prefix="$tmp/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null
programm="$prefix/lib/zendrix"
[ -x "$prefix/bin/zendrix" ] || fehler "no link $prefix/bin/zendrix"
[ -f "$programm/Schraffuren/Standard/Mauerwerk.TSC" ] || fehler "no hatch patterns beside the program"
[ -f "$prefix/share/applications/zendrix.desktop" ] || fehler "no desktop entry"
[ -f "$prefix/share/mime/packages/zendrix.xml" ] || fehler "no MIME type"
[ -f "$prefix/share/icons/hicolor/scalable/apps/zendrix.svg" ] || fehler "no icon"
vorher="$(cd "$programm" && find . | sort | md5sum)"
chmod -R a-w "$prefix"

home="$tmp/home"
mkdir -p "$home"
lauf=(env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
      XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen)
mkdir -p -m 700 "$home/run"
# root may write anywhere: the program then runs as a user who may not.
if [ "$(id -u)" = 0 ]; then
  chown -R nobody "$home"
  chmod 755 "$tmp"
  lauf=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${lauf[@]}")
fi
"${lauf[@]}" "$prefix/bin/zendrix" >"$tmp/ausgabe.txt" 2>&1 &
pid=$!

kopie="$home/.local/share/Zendrix"
# The registry is written once the first picture is up, after the hatch patterns are named.
for _ in $(seq 1 300); do
  ls "$kopie/Schraffuren/Standard/"'Mauerwerk()'*.TSC >/dev/null 2>&1 && [ -f "$home/.config/Zendrix/registrierung.ini" ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$tmp/ausgabe.txt" >&2; fehler "the installed program ended at its start"; }
  sleep 0.1
done
ls "$kopie/Schraffuren/Standard/"'Mauerwerk()'*.TSC >/dev/null 2>&1 || fehler "the start named no hatch pattern in $kopie"
[ -f "$kopie/standard.tsm" ] && [ -f "$kopie/Mehrfachlinien/Mauerwerk 24 cm.MLK" ] || fehler "no per-user copy of the standard files"
[ -f "$home/.config/Zendrix/registrierung.ini" ] || fehler "no registry in the user's config folder"
nachher="$(cd "$programm" && find . | sort | md5sum)"
[ "$vorher" = "$nachher" ] || fehler "the program folder changed"
echo "installtest: the installed program keeps its own files in $kopie"
