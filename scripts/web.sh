#!/usr/bin/env bash
# The whole web part on its own: installs what is missing, builds the web
# libraries once into a cache outside the source tree, builds the page and the
# programs for node with Debian's Emscripten, runs the core's tests under node,
# the text commands against the native program, and the page's tests in
# Chromium and Firefox, and leaves the page as OUT_DIR/velmarind-1.60-web/
# (static files that any web server can serve, with .gz and .br copies of the
# large ones for servers that serve precompressed files).
#   scripts/web.sh OUT_DIR
# VELMARIN_WEB_BUILD names the build folder (build-web by default),
# VELMARIN_LINUX_BUILD the native build the web build is compared with
# (build-test by default; built when it has no velmarin).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if (($# != 1)); then
  echo "usage: scripts/web.sh OUT_DIR" >&2
  exit 2
fi
mkdir -p "$1"
out=$(cd "$1" && pwd)
build=${VELMARIN_WEB_BUILD:-$here/build-web}
linux_build=${VELMARIN_LINUX_BUILD:-$here/build-test}
jobs=${VELMARIN_JOBS:-$(nproc 2>/dev/null || echo 2)}
started=$SECONDS
step() { echo "== web: $* ($((SECONDS - started)) s)" >&2; }

step "packages"
"$here/scripts/setup.sh" --web
step "libraries"
prefix=$("$here/scripts/web/deps.sh")

if [[ ! -x $linux_build/velmarin || ! -x $linux_build/velmarin-replay ]]; then
  step "native programs to compare with"
  cmake -S "$here" -B "$linux_build" -DCMAKE_BUILD_TYPE=Release >&2
  cmake --build "$linux_build" -j "$jobs" --target velmarin velmarin-replay >&2
fi

step "build"
# Built for size: the page's download (the editor and the text commands) is
# then some 0.94 MB gzipped, against 1.02 MB at -O3.
cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/scripts/web/toolchain.cmake" \
  -DVELMARIN_WEB_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=MinSizeRel -DVELMARIN_TESTS=ON -DVELMARIN_WERROR=ON \
  -DVELMARIN_NATIVE_BUILD="$linux_build" -Wno-dev >&2
cmake --build "$build" -j "$jobs" 2>&1 |
  { grep -v -E '^(\[ *[0-9]+%\] )?Built target |^g?make(\[[0-9]+\])?: (Entering|Leaving) directory' || true; } >&2

step "page"
page=$out/velmarind-1.60-web
"$here/scripts/web/page.sh" "$build" "$page"
node "$here/scripts/web/compress.mjs" "$page"

step "browser tests' packages"
(cd "$here/tests/web" && npm ci --no-audit --no-fund >&2)

step "tests"
status=0
# The page tests (labelled browser) drive real browsers, whose timing on a
# loaded machine is outside the program's hands: one of them that fails runs
# once more before it counts, as the window tests do. The rest count at once.
(cd "$build" && ctest --output-on-failure --no-tests=error -j "$jobs" -LE browser) || status=1
(cd "$build" && ctest --output-on-failure --no-tests=error -j "$jobs" -L browser --repeat until-pass:2) || status=1
step "done: $page"
exit $status
