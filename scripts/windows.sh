#!/usr/bin/env bash
# The whole Windows part on its own: installs what is missing, builds the
# Windows libraries once into a cache outside the source tree, cross-builds the
# program and its tests with MinGW-w64, runs the tests under wine, and leaves
# the zip as OUT_DIR/velmarind-1.60-win64.zip.
#   scripts/windows.sh OUT_DIR
# VELMARIN_WIN64_BUILD names the build folder (build-win64 by default),
# VELMARIN_LINUX_BUILD the Linux build whose output the Windows program's is
# compared with (build-test by default; built when it has no velmarin).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if (($# != 1)); then
  echo "usage: scripts/windows.sh OUT_DIR" >&2
  exit 2
fi
mkdir -p "$1"
out=$(cd "$1" && pwd)
build=${VELMARIN_WIN64_BUILD:-$here/build-win64}
linux_build=${VELMARIN_LINUX_BUILD:-$here/build-test}
jobs=${VELMARIN_JOBS:-$(nproc 2>/dev/null || echo 2)}
started=$SECONDS
step() { echo "== windows: $* ($((SECONDS - started)) s)" >&2; }

step "packages"
"$here/scripts/setup.sh" --windows
step "libraries"
prefix=$("$here/scripts/windows/deps.sh")

if [[ ! -x $linux_build/velmarin ]]; then
  step "Linux program to compare with"
  cmake -S "$here" -B "$linux_build" -DCMAKE_BUILD_TYPE=Release >&2
  cmake --build "$linux_build" -j "$jobs" --target velmarin >&2
fi

source "$here/scripts/windows/wine-env.sh" "$build/wine"
trap "velmarin_wine_end $build/wine" EXIT

step "build"
cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/scripts/windows/toolchain.cmake" \
  -DVELMARIN_WIN64_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DVELMARIN_TESTS=ON -DVELMARIN_WERROR=ON \
  -DVELMARIN_LINUX_PROGRAM="$linux_build/velmarin" >&2
cmake --build "$build" -j "$jobs" >&2

step "tests under wine"
status=0
# Now and then wine fails to start a program at all: the test ends at once, with
# an error status and not a word from the program (seen once, 0.02 s into a test
# of plain arithmetic that passes everywhere else). So a test that fails here
# runs once more, on its own, and counts only if it fails again; the Linux trees
# still count every test at its first run, and a fault of the program fails
# both runs.
if ! (cd "$build" && ctest --output-on-failure -j "$jobs"); then
  step "tests under wine that failed, once more"
  (cd "$build" && ctest --output-on-failure --rerun-failed) || status=1
fi

step "zip"
"$here/scripts/windows/zip.sh" "$build" "$out/velmarind-1.60-win64.zip" || status=1
step "installer"
"$here/scripts/windows/installer.sh" "$build" "$out/velmarind-1.60-setup.exe" || status=1
step "done"
exit $status
