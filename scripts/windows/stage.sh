#!/usr/bin/env bash
# Puts the files that the zip and the installer hand to users into one folder:
# both programs and the window module stripped, README.txt and Manual.txt
# (the manual page as plain text) with Windows' line ends, and, for the
# installer, the icon and the picture of its first and last page. The same
# build gives the same bytes: the programs carry no time, the manual's date is
# the fixed one below, and every file has that time and the same permissions.
#   scripts/windows/stage.sh BUILD_DIR STAGE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
stage=$2
# 2026-01-01 00:00 UTC, the time of every file handed out.
export SOURCE_DATE_EPOCH=1767225600
mkdir -p "$stage"

for file in Velmarind.exe velmarin.exe velmarin-sdl.dll; do
  x86_64-w64-mingw32-strip -o "$stage/$file" "$build/$file"
done
sed 's/$/\r/' "$here/dist/windows-README.txt" >"$stage/README.txt"
# The manual page as a console shows it, 78 columns wide, in UTF-8 with a
# byte-order mark, by which Notepad of every Windows knows it.
{
  printf '\xef\xbb\xbf'
  scdoc <"$here/dist/velmarin.1.scd" | groff -k -man -Tutf8 -P-cbou -rLL=78n -rLT=78n -rHY=0 | sed 's/$/\r/'
} >"$stage/Manual.txt"
cp "$build/icons/velmarind.ico" "$stage/velmarind.ico"
# The installer's side picture: the helmet on white, 164 x 314 as its pages want.
convert "$build/icons/128x128/velmarind.png" -background white -gravity center -extent 164x314 \
  -define bmp:format=bmp3 -compress none "BMP3:$stage/wizard.bmp"

chmod 0644 "$stage"/*
TZ=UTC touch -h -d "@$SOURCE_DATE_EPOCH" "$stage"/*
