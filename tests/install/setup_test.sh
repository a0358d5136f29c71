#!/usr/bin/env bash
# ./run on a machine where every build tool is there but no package tool (nor
# any tool only the tests need) is: it builds and runs without asking for one,
# prints nothing from the build when nothing needs rebuilding, and with a
# build tool missing prints the command that installs it. Its build keeps the
# seasons in the per-user folder, and moves those of an old build/data there
# once. Runs on a copy of the source tree.
#   setup_test.sh SOURCE_DIR
# shellcheck source=tests/install/common.sh
source "$(dirname "$0")/common.sh"
source_dir=$1
tree=$work/tree
mkdir -p "$tree"
tar -C "$source_dir" --exclude='./build*' --exclude=./.git --exclude=./out -cf - . | tar -C "$tree" -xf -

# A PATH of every command there is, but no package tool; the tests' own tools
# are no business of ./run.
tools=$work/bin
tool_folder "$tools" Xvfb xdotool openbox import hyperfine lintian desktop-file-validate appstreamcli update-mime-database

PATH=$tools "$tree/run" --version >"$work/out" 2>"$work/err" || { cat "$work/err" >&2; fail "./run --version"; }
grep -qx 'velmarin 1\.60' "$work/out" || fail "./run --version printed: $(cat "$work/out")"
if grep -q '^setup:' "$work/err"; then
  cat "$work/err" >&2
  fail "./run wanted to install something"
fi

# Nothing to rebuild: nothing from CMake or make.
PATH=$tools "$tree/run" --version >"$work/out" 2>"$work/err" || fail "./run --version, built"
[[ ! -s "$work/err" ]] || { cat "$work/err" >&2; fail "./run printed this with nothing to rebuild"; }

# The build keeps its seasons in the per-user folder; seasons in the old
# build/data are moved there once, in one line, and a file of the same name
# there is never overwritten.
export XDG_DATA_HOME=$work/xdg
unset VELMARIND_DATA
per_user=$XDG_DATA_HOME/velmarind/data
PATH=$tools "$tree/run" --help >"$work/out" 2>"$work/err" || fail "./run --help"
grep -qF "data folder:    $per_user/" "$work/out" || fail "./run's program does not use $per_user: $(grep -A1 'data folder' "$work/out")"
mkdir -p "$tree/build/data" "$per_user"
echo old >"$tree/build/data/mine.vlm"
echo old >"$tree/build/data/Hill.hel"
echo old >"$tree/build/data/taken.vlm"
echo new >"$per_user/taken.vlm"
PATH=$tools "$tree/run" --version >"$work/out" 2>"$work/err" || fail "./run --version with build/data"
{ [[ $(wc -l <"$work/err") -eq 1 ]] && grep -q "^run: moved 2 files from $tree/build/data to $per_user; left taken.vlm" "$work/err"; } ||
  fail "./run said: $(cat "$work/err")"
[[ $(cat "$per_user/mine.vlm") == old && $(cat "$per_user/Hill.hel") == old && $(cat "$per_user/taken.vlm") == new ]] ||
  fail "the per-user folder holds: $(head "$per_user"/*)"
[[ $(cat "$tree/build/data/taken.vlm") == old && ! -e "$tree/build/data/mine.vlm" ]] || fail "build/data holds: $(ls "$tree/build/data")"
rm "$tree/build/data/taken.vlm"
echo older >"$tree/build/data/again.vlm"
PATH=$tools "$tree/run" --version >"$work/out" 2>"$work/err" || fail "./run --version, moving again"
[[ $(cat "$work/err") == "run: moved the seasons of $tree/build/data to $per_user, where ./run keeps them now" ]] ||
  fail "./run said: $(cat "$work/err")"
[[ ! -e "$tree/build/data" ]] || fail "the empty build/data was left"
PATH=$tools "$tree/run" --version >"$work/out" 2>"$work/err" || fail "./run --version, moved"
[[ ! -s "$work/err" ]] || fail "./run said, with nothing to move: $(cat "$work/err")"

# A missing build tool without a package tool: the command that installs it.
rm "$tools/cmake"
if PATH=$tools "$tree/run" --version >"$work/out" 2>"$work/err"; then
  fail "./run succeeded without cmake"
fi
if ! grep -q 'install them with:' "$work/err" || ! grep -q 'install.* cmake' "$work/err"; then
  cat "$work/err" >&2
  fail "./run did not say how to install cmake"
fi
echo "setup test passed"
