#!/usr/bin/env bash
# Shared set-up of ./run and ./test: installs the Debian packages the build and
# the tests need when any is missing, then configures and builds one tree.
#   scripts/setup.sh BUILD_DIR [CMAKE_ARG ...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  g++ cmake make pkg-config
  libsdl2-dev libpng-dev libgtest-dev
  clang-format
  xvfb xdotool imagemagick openbox x11-utils
  hyperfine time
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}" >&2
  if [[ $(id -u) -eq 0 ]]; then
    apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo apt-get update -qq >&2
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
  else
    echo "setup: these Debian packages are missing; install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

build=$1
shift
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$here" -B "$build" "$@" >&2
cmake --build "$build" -j "$jobs" >&2
