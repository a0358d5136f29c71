#!/usr/bin/env bash
# Makes the Windows zip, the portable form, from a Windows build: the files of
# scripts/windows/stage.sh (Velmarind.exe, velmarin.exe, the window module,
# README.txt, Manual.txt) and an empty data folder. The same build gives the
# same bytes: every entry has the same fixed time and permissions, the entries
# are in a fixed order, and no extra fields are kept.
#   scripts/windows/zip.sh BUILD_DIR ZIP
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
zip_path=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

"$here/stage.sh" "$build" "$stage"
rm "$stage/velmarind.ico" "$stage/wizard.bmp"
mkdir "$stage/data"
chmod 0755 "$stage/data"
TZ=UTC touch -h -d '2026-01-01 00:00:00' "$stage/data"

rm -f "$zip_path"
(cd "$stage" && TZ=UTC zip -q -X -9 "$stage/out.zip" README.txt Manual.txt data/ Velmarind.exe velmarin-sdl.dll velmarin.exe)
mv "$stage/out.zip" "$zip_path"
size=$(stat -c %s "$zip_path")
echo "zip: $zip_path ($size bytes)" >&2
if ((size >= 8 * 1024 * 1024)); then
  echo "zip: larger than 8 MB" >&2
  exit 1
fi
