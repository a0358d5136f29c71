#!/usr/bin/env bash
# Builds the zip's and the installer's programs a second time, from a copy of
# the sources in another folder, and checks that the zips and the installers
# of both builds have the same bytes.
#   scripts/windows/check-reproducible.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
jobs=${VELMARIN_JOBS:-$(nproc 2>/dev/null || echo 2)}
prefix=$("$here/scripts/windows/deps.sh")
# The tools the build runs use the first build's wine prefix.
export VELMARIN_WINEPREFIX=$build/wine
other=$(mktemp -d)
trap 'rm -rf "$other"' EXIT
mkdir "$other/source"
(cd "$here" && git ls-files -z | xargs -0 cp --parents -t "$other/source")
cmake -S "$other/source" -B "$other/build" -DCMAKE_TOOLCHAIN_FILE="$other/source/scripts/windows/toolchain.cmake" \
  -DVELMARIN_WIN64_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DVELMARIN_TESTS=OFF >"$other/build.log" 2>&1
cmake --build "$other/build" -j "$jobs" --target velmarin Velmarind velmarin-sdl >>"$other/build.log" 2>&1 || {
  tail -n 30 "$other/build.log" >&2
  exit 1
}
"$here/scripts/windows/zip.sh" "$build" "$other/first.zip"
"$here/scripts/windows/zip.sh" "$other/build" "$other/second.zip"
"$here/scripts/windows/installer.sh" "$build" "$other/first-setup.exe"
"$here/scripts/windows/installer.sh" "$other/build" "$other/second-setup.exe"
for pair in "first.zip second.zip" "first-setup.exe second-setup.exe"; do
  read -r first second <<<"$pair"
  if ! cmp "$other/$first" "$other/$second"; then
    echo "reproducible: the two builds give different ${first#first}" >&2
    exit 1
  fi
  echo "reproducible: two builds in two folders give the same ${first#first}, $(sha256sum <"$other/$first" | cut -c1-16)"
done
