#!/usr/bin/env bash
# Makes the Windows zip from a Windows build: velmarin.exe, the window module,
# README.txt (dist/windows-README.txt, with CR LF) and an empty data folder. The same build gives the same
# bytes: the programs are stripped, every entry has the same fixed time and
# permissions, the entries are in a fixed order, and no extra fields are kept.
#   scripts/windows/zip.sh BUILD_DIR ZIP
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
zip_path=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

for file in velmarin.exe velmarin-sdl.dll; do
  SOURCE_DATE_EPOCH=1767225600 x86_64-w64-mingw32-strip -o "$stage/$file" "$build/$file"
done
sed 's/$/\r/' "$here/../../dist/windows-README.txt" >"$stage/README.txt"
mkdir "$stage/data"
chmod 0755 "$stage/data"
chmod 0644 "$stage/README.txt" "$stage/velmarin.exe" "$stage/velmarin-sdl.dll"
# The zip holds local times: 2026-01-01 00:00 wherever it is made (the same
# time is the programs' own, SOURCE_DATE_EPOCH above).
TZ=UTC touch -h -d '2026-01-01 00:00:00' "$stage/data" "$stage/README.txt" "$stage/velmarin.exe" \
  "$stage/velmarin-sdl.dll"

rm -f "$zip_path"
(cd "$stage" && TZ=UTC zip -q -X -9 "$stage/out.zip" README.txt data/ velmarin-sdl.dll velmarin.exe)
mv "$stage/out.zip" "$zip_path"
size=$(stat -c %s "$zip_path")
echo "zip: $zip_path ($size bytes)" >&2
if ((size >= 8 * 1024 * 1024)); then
  echo "zip: larger than 8 MB" >&2
  exit 1
fi
