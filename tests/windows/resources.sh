#!/usr/bin/env bash
# The resources of the built Windows programs, read from the files themselves
# (objdump of MinGW-w64, wrestool and icotool of icoutils): Velmarind.exe is a
# GUI program and velmarin.exe a console one; both carry the icon with its
# seven sizes, the version 1.60 of the product Velmarind with a description,
# and the manifest (per-monitor DPI awareness, UTF-8 code page, the supported
# Windows versions).
#   tests/windows/resources.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

check() { # PROGRAM SUBSYSTEM DESCRIPTION
  local exe=$build/$1.exe
  echo "== $1.exe"
  x86_64-w64-mingw32-objdump -p "$exe" >"$scratch/headers"
  grep -q "^Subsystem[[:space:]]*[0-9a-f]*[[:space:]]*($2)" "$scratch/headers" ||
    fail "$1.exe: not a $2 program: $(grep '^Subsystem' "$scratch/headers")"

  # The icon group as an .ico: every size once, 32 bits deep.
  wrestool -x --type=14 "$exe" >"$scratch/icon.ico" 2>"$scratch/err" || fail "$1.exe: no icon group: $(cat "$scratch/err")"
  local sizes
  sizes=$(icotool -l "$scratch/icon.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=32.*/\1x\2/p' | tr '\n' ' ')
  [[ $sizes == "16x16 24x24 32x32 48x48 64x64 128x128 256x256 " ]] || fail "$1.exe: icon sizes are '$sizes'"

  # The version: the fixed part (1.60.0.0 for file and product) and the strings.
  wrestool -x --raw --type=16 "$exe" >"$scratch/version" || fail "$1.exe: no version information"
  od -An -tx1 -v "$scratch/version" | tr -d '\n' >"$scratch/version.hex"
  grep -q "bd 04 ef fe 00 00 01 00 3c 00 01 00 00 00 00 00 3c 00 01 00 00 00 00 00" "$scratch/version.hex" ||
    fail "$1.exe: the fixed version is not 1.60.0.0"
  strings -el "$scratch/version" >"$scratch/strings"
  for pair in "ProductName Velmarind" "ProductVersion 1.60" "FileVersion 1.60" "FileDescription $3" \
    "OriginalFilename $1.exe"; do
    grep -A1 -x "${pair%% *}" "$scratch/strings" | tail -n 1 | grep -qx "${pair#* }" ||
      fail "$1.exe: version string ${pair%% *} is not '${pair#* }'"
  done

  # The manifest, as Windows reads it when the program starts.
  wrestool -x --raw --type=24 --name=1 "$exe" >"$scratch/manifest" || fail "$1.exe: no manifest"
  for want in '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2' \
    '<activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">UTF-8</activeCodePage>' \
    '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
    '<requestedExecutionLevel level="asInvoker"'; do
    grep -qF "$want" "$scratch/manifest" || fail "$1.exe: the manifest has no $want"
  done
}

check Velmarind "Windows GUI" "Velmarind, the season editor"
check velmarin "Windows CUI" "Velmarind's commands for the console"

# The window module: its version, 1.60 of the product Velmarind, too.
echo "== velmarin-sdl.dll"
wrestool -x --raw --type=16 "$build/velmarin-sdl.dll" >"$scratch/version" 2>/dev/null ||
  fail "velmarin-sdl.dll: no version information"
od -An -tx1 -v "$scratch/version" | tr -d '\n' >"$scratch/version.hex"
grep -q "bd 04 ef fe 00 00 01 00 3c 00 01 00 00 00 00 00 3c 00 01 00 00 00 00 00" "$scratch/version.hex" ||
  fail "velmarin-sdl.dll: the fixed version is not 1.60.0.0"
strings -el "$scratch/version" >"$scratch/strings"
for pair in "ProductName Velmarind" "ProductVersion 1.60" "OriginalFilename velmarin-sdl.dll"; do
  grep -A1 -x "${pair%% *}" "$scratch/strings" | tail -n 1 | grep -qx "${pair#* }" ||
    fail "velmarin-sdl.dll: version string ${pair%% *} is not '${pair#* }'"
done
((failures == 0)) || exit 1
echo "both programs carry their subsystem, icon, version and manifest; the window module its version"
