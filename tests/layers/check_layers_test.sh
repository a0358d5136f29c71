#!/usr/bin/env bash
# scripts/check-layers.sh on a copy of the sources: the copy as it is passes,
# and each case below, one line added to one file of a fresh copy, fails with
# the file, the line and the rule named.
#   check_layers_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

fresh_copy() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree/scripts"
  cp "$source_dir/scripts/check-layers.sh" "$source_dir/scripts/layers.txt" "$scratch/tree/scripts/"
  for folder in app editor video season tables platform tools; do
    cp -r "$source_dir/$folder" "$scratch/tree/"
  done
}

check() { "$scratch/tree/scripts/check-layers.sh" "$scratch/tree" >"$scratch/out" 2>&1; }

fresh_copy
check || fail "the unchanged copy does not pass: $(cat "$scratch/out")"

# file | line added at its end | what the failure must say ('' : it must pass)
cases=(
  'video/screen.h|#include "season/season.h"|video/screen.h:@: video may not include season/season.h (of season)'
  'season/season.cpp|#include "editor/session.h"|season/season.cpp:@: season may not include editor/session.h'
  'editor/keys.cpp|#include "app/program.h"|editor/keys.cpp:@: editor may not include app/program.h'
  'platform/pc/clock.cpp|#include "platform/dos/files.h"|platform/pc/clock.cpp:@: platform/pc may not include platform/dos/files.h'
  'editor/keys.cpp|#include "platform/os/os_files.h"|editor/keys.cpp:@: editor may not include platform/os/os_files.h'
  'editor/keys.cpp|static void* f = std::fopen("x", "r");|editor/keys.cpp:@: opens files past the file layer'
  'app/help.cpp|#include <fstream>|app/help.cpp:@: opens files past the file layer'
  'season/season.cpp|std::ifstream in("x");|season/season.cpp:@: opens files past the file layer'
  'platform/dos/files.cpp|namespace fs = std::filesystem;|platform/dos/files.cpp:@: opens files past the file layer'
  'tables/font.cpp|#include <filesystem>|tables/font.cpp:@: opens files past the file layer'
  'editor/keys.cpp|#ifdef __EMSCRIPTEN__|editor/keys.cpp:@: names the web build'
  'platform/os/posix/os_paths_posix.cpp|#if defined(__EMSCRIPTEN__)|platform/os/posix/os_paths_posix.cpp:@: names the web build'
  'video/new_room/extra.cpp|#include "season/season.h"|video/new_room/extra.cpp:@: video may not include season/season.h'
  'platform/os/posix/os_files_posix.cpp|static void* f = fopen("x", "r");|'
  'platform/os/win32/os_files_win32.cpp|#include <filesystem>|'
  'platform/sdl/sdl_host.cpp|#ifdef __EMSCRIPTEN__|'
  'editor/keys.cpp|// fopen, std::filesystem and __EMSCRIPTEN__ in a comment|'
  'season/season.cpp|/* std::ifstream,\n   std::filesystem */ int y;|'
  'platform/dos/files.h|#include "files.h"|'
  'tools/icon_art.cpp|#include "editor/session.h"|'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file line expected <<<"$entry"
  fresh_copy
  # A file of a new folder is in the room above it.
  mkdir -p "$(dirname "$scratch/tree/$file")"
  printf '%b\n' "$line" >>"$scratch/tree/$file"
  number=$(grep -c '' "$scratch/tree/$file")
  if [[ -z $expected ]]; then
    check || fail "'$line' in $file: should pass, but: $(cat "$scratch/out")"
  elif check; then
    fail "'$line' in $file: the check passed"
  else
    want=${expected//@/$number}
    grep -qF "layers: $want" "$scratch/out" || fail "'$line' in $file: wanted 'layers: $want', got: $(cat "$scratch/out")"
  fi
done

# A broken rules file stops the check, naming the line.
fresh_copy
printf 'editor video\n' >>"$scratch/tree/scripts/layers.txt"
if check; then
  fail "a rule without a colon was taken"
else
  grep -qF "layers.txt:" "$scratch/out" || fail "a rule without a colon: $(cat "$scratch/out")"
fi

if ((failures)); then
  echo "$failures case(s) failed" >&2
  exit 1
fi
echo "check-layers: every case as expected"
