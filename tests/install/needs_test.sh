#!/usr/bin/env bash
# scripts/setup.sh decides what is missing by what the build and the tests
# really call: on a PATH whose `convert` (or `import`) is some other program,
# ImageMagick counts as missing; a pkg-config that finds no module makes its
# package missing. Uses `setup.sh --missing`, which installs nothing.
#   needs_test.sh SOURCE_DIR
# shellcheck source=tests/install/common.sh
source "$(dirname "$0")/common.sh"
# No write may go through a link of the tool folder into the system.
set -o noclobber
setup=$1/scripts/setup.sh
tools=$work/bin
imagemagick_commands="animate compare composite conjure convert display identify import magick mogrify montage stream"
# shellcheck disable=SC2086 # the names are words
tool_folder "$tools" $imagemagick_commands

# A script in place of the command $1 (a link into the system's folders is
# removed first, never written through): its body is the rest of the line.
script_for() {
  local name=$1
  shift
  rm -f "$tools/$name"
  printf '#!/bin/sh\n%s\n' "$*" >"$tools/$name"
  chmod +x "$tools/$name"
}
# A stand-in for $1 that prints the rest of the line.
stand_in() {
  local name=$1
  shift
  script_for "$name" "echo \"$*\""
}

missing() { PATH=$tools "$setup" --missing --tests; }

stand_in convert "convert: a picture converter of another kind"
missing >|"$work/out" || fail "setup.sh --missing failed"
grep -qx imagemagick "$work/out" || fail "a stand-in convert counted as ImageMagick: $(cat "$work/out")"

stand_in import "import: reads modules into a program"
missing >|"$work/out"
grep -qx imagemagick "$work/out" || fail "an import that is not ImageMagick counted: $(cat "$work/out")"

stand_in import "Version: ImageMagick 6.9.11-60 Q16 x86_64 https://imagemagick.org"
missing >|"$work/out"
! grep -qx imagemagick "$work/out" || fail "ImageMagick's import was not taken"

# Only the build's needs: nothing of the tests is asked for.
PATH=$tools "$setup" --missing >|"$work/out"
! grep -qx -e libgtest-dev -e xvfb -e imagemagick "$work/out" || fail "the build alone asked for a test tool: $(cat "$work/out")"

# A pkg-config that finds no module: the modules' packages are missing.
script_for pkg-config "exit 1"
missing >|"$work/out"
{ grep -qx libsdl2-dev "$work/out" && grep -qx libpng-dev "$work/out"; } ||
  fail "modules pkg-config does not find were not missing: $(cat "$work/out")"

# A header the preprocessor does not find: a compiler that finds none.
script_for c++ "exit 1"
missing >|"$work/out"
{ grep -qx libtomlplusplus-dev "$work/out" && grep -qx nlohmann-json3-dev "$work/out"; } ||
  fail "headers the compiler does not find were not missing: $(cat "$work/out")"
echo "needs test passed"
