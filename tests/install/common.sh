# shellcheck shell=bash
# What the install and package tests share: a temporary folder that goes away,
# failing with a message, and the list of installed files.
set -euo pipefail
work=$(mktemp -d "${TMPDIR:-/tmp}/velmarin-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The files of tests/install/expected_files, one a line.
expected_files() { grep -v -e '^#' -e '^$' "$here/expected_files"; }

# Fails unless every expected file is below $1.
check_tree() {
  local root=$1 file
  while read -r file; do
    [[ -e "$root/$file" ]] || fail "$root/$file is missing"
  done < <(expected_files)
}

# Makes $1 a folder of links to every command on PATH but the package tools
# and the names given after it, for a PATH on which those are missing.
package_tools=" apt apt-get apt-cache aptitude dpkg dpkg-query dnf yum rpm pacman brew sudo "
tool_folder() {
  local tools=$1 folder program name
  shift
  local left_out=" $package_tools $* "
  mkdir -p "$tools"
  IFS=: read -ra folders <<<"$PATH"
  for folder in "${folders[@]}"; do
    for program in "$folder"/*; do
      name=${program##*/}
      [[ -x "$program" && ! -e "$tools/$name" && "$left_out" != *" $name "* ]] || continue
      ln -s "$program" "$tools/$name"
    done
  done
}
