#!/usr/bin/env bash
# ./run on a machine where every build tool is there but no package tool (nor
# any tool only the tests need) is: it builds and runs without asking for one,
# prints nothing from the build when nothing needs rebuilding, and with a
# build tool missing prints the command that installs it. Runs on a copy of
# the source tree.
#   setup_test.sh SOURCE_DIR
# shellcheck source=tests/install/common.sh
source "$(dirname "$0")/common.sh"
source_dir=$1
tree=$work/tree
mkdir -p "$tree"
tar -C "$source_dir" --exclude='./build*' --exclude=./.git --exclude=./out -cf - . | tar -C "$tree" -xf -

# A PATH of every command there is, but no package tool.
package_tools=" apt apt-get apt-cache aptitude dpkg dpkg-query dnf yum rpm pacman brew sudo "
tools=$work/bin
mkdir -p "$tools"
IFS=: read -ra folders <<<"$PATH"
for folder in "${folders[@]}"; do
  for program in "$folder"/*; do
    name=${program##*/}
    [[ -x "$program" && ! -e "$tools/$name" && "$package_tools" != *" $name "* ]] || continue
    ln -s "$program" "$tools/$name"
  done
done

# The tests' own tools are no business of ./run.
for name in Xvfb xdotool openbox convert hyperfine lintian desktop-file-validate appstreamcli update-mime-database; do
  rm -f "$tools/$name"
done

PATH=$tools "$tree/run" --version >"$work/out" 2>"$work/err" || { cat "$work/err" >&2; fail "./run --version"; }
grep -qx 'velmarin 1\.60' "$work/out" || fail "./run --version printed: $(cat "$work/out")"
if grep -q '^setup:' "$work/err"; then
  cat "$work/err" >&2
  fail "./run wanted to install something"
fi

# Nothing to rebuild: nothing from CMake or make.
PATH=$tools "$tree/run" --version >"$work/out" 2>"$work/err" || fail "./run --version, built"
[[ ! -s "$work/err" ]] || { cat "$work/err" >&2; fail "./run printed this with nothing to rebuild"; }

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
