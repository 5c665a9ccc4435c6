#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# Idempotent; quiet when everything is present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6opengl6-dev qt6-translations-l10n
  libgl-dev
  zlib1g-dev libjpeg62-turbo-dev
  libpoppler-qt6-dev libdxflib-dev libsane-dev libgif-dev qt6-image-formats-plugins libmagick++-dev libtiff-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fontconfig
  xvfb xauth
  python3
  clang-14 libclang-rt-14-dev
)

# --dev adds the tools for trying the program by hand under a virtual display
# (screenshots, synthetic clicks, a window manager so the window gets activated), a second
# DXF renderer, a DXF library with a plotting module to write, audit and draw files to
# compare the exchange with, and the PDF tools to render and measure exported pages; the
# build and the tests do not need them.
if [ "${1:-}" = "--dev" ]; then
  PACKAGES+=(x11-apps imagemagick xdotool openbox librecad python3-ezdxf python3-matplotlib poppler-utils)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq >/dev/null
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
