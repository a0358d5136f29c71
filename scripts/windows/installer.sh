#!/usr/bin/env bash
# Makes the Windows installer velmarind-1.60-setup.exe from a Windows build
# with NSIS (dist/windows/installer.nsi). The same build gives the same bytes
# (the installer keeps no file times, the staged files have fixed ones).
#   scripts/windows/installer.sh BUILD_DIR SETUP_EXE
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
setup=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
"$here/scripts/windows/stage.sh" "$build" "$stage/files"
makensis -V2 -INPUTCHARSET UTF8 -DSTAGE="$stage/files" -DOUTFILE="$stage/setup.exe" -DVERSION=1.60 \
  "$here/dist/windows/installer.nsi" >"$stage/makensis.log" 2>&1 || {
  cat "$stage/makensis.log" >&2
  exit 1
}
mv "$stage/setup.exe" "$setup"
size=$(stat -c %s "$setup")
echo "installer: $setup ($size bytes)" >&2
if ((size >= 5 * 1024 * 1024)); then
  echo "installer: larger than 5 MB" >&2
  exit 1
fi
