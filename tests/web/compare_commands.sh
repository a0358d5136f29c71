#!/usr/bin/env bash
# The text commands of the web build, run under node, against the native
# program: the same standard output, standard error, exit code and files for
# every command, on a synthetic game (no real game file is needed or used).
#   compare_commands.sh NODE_VELMARIN_JS NATIVE_VELMARIN SOURCE_DIR
set -euo pipefail
web_js=$1 native=$2 source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
node_run() { node --no-experimental-fetch "$web_js" "$@"; }

failures=0
# Each side in a folder of its own with the same files; every command runs on
# both, and each stream and the exit code must match, then the folders.
bash "$source/bench/make_synthetic_game.sh" "$work/native" >/dev/null
cp -r "$work/native" "$work/web"
run_both() {
  local name=$1
  shift
  local side
  for side in native web; do
    (
      cd "$work/$side"
      export VELMARIND_DATA=$work/$side/data
      status=0
      if [[ $side == native ]]; then
        "$native" "$@" >"$work/$side.out" 2>"$work/$side.err" </dev/null || status=$?
      else
        node_run "$@" >"$work/$side.out" 2>"$work/$side.err" </dev/null || status=$?
      fi
      echo "$status" >"$work/$side.status"
    )
  done
  # Paths in messages name each side's own folder.
  sed -i "s|$work/web|$work/native|g" "$work/web.err" "$work/web.out"
  local stream
  for stream in out err status; do
    if ! cmp -s "$work/native.$stream" "$work/web.$stream"; then
      echo "FAIL: $name: standard ${stream} differs" >&2
      diff <(od -c "$work/native.$stream") <(od -c "$work/web.$stream") | head -n 10 >&2 || true
      failures=$((failures + 1))
    fi
  done
  if ! diff -r -q "$work/native" "$work/web" >/dev/null; then
    echo "FAIL: $name: the files differ" >&2
    diff -r -q "$work/native" "$work/web" >&2 || true
    failures=$((failures + 1))
  fi
}

run_both "/s" /s bench
run_both "/s of a missing season" /s missing
run_both "--export" --export bench
run_both "--export json to a file" --export bench bench.json --format json
run_both "--import" --import bench.json again
run_both "--diff equal" --diff bench again
run_both "/m" /m bench game names.dat
run_both "/c" /c back game names.dat
run_both "--diff unequal" --diff bench back
run_both "/n" /n back names2.dat
# /e names its files after the team and drivers: node keeps file names in
# UTF-8, so the seeded season's stray bytes would be mangled in them; a season
# with plain names shows the command.
run_both "--export of plain names" --export back plain.toml
for side in native web; do grep -v '^extra = ' "$work/$side/plain.toml" >"$work/$side/plain-names.toml"; done
run_both "--import of plain names" --import plain-names.toml plain
run_both "/e" /e plain 4
run_both "--sheet" --sheet bench sheet.png
run_both "--version" --version
run_both "--help" --help
run_both "an unknown option" --bogus

if ((failures > 0)); then
  echo "$failures differences" >&2
  exit 1
fi
echo "every text command gives the same bytes under node as natively"
