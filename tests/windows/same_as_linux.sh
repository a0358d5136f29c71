#!/usr/bin/env bash
# Every slash command of the Windows program under wine against the Linux
# program, on the same season, game and names files: the same exit codes, the
# same bytes on standard output and standard error (the program's own folder
# written as <dir>/ in both), and the same files written, byte for byte. Then
# the names that only Windows has to change: forbidden characters and device
# names in the /e base names.
#   tests/windows/same_as_linux.sh LINUX_VELMARIN WINDOWS_VELMARIN_EXE WINE_RUN WINE_PREFIX
set -euo pipefail
linux_program=$1
windows_program=$2
wine_run=$3
wine_prefix=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

source "$(dirname "$0")/game_fixtures.sh"

# A work folder for each program, with the program in it and the same files.
setup() { # DIR
  mkdir -p "$1/data"
  cp "$linux_program" "$1/velmarin"
  cp "$windows_program" "$1/velmarin.exe"
  cp "$scratch/game.exe" "$scratch/names.dat" "$1/"
}

run_linux() { # DIR ARG ...
  local dir=$1
  shift
  (cd "$dir" && "$dir/velmarin" "$@" >"$dir.out" 2>"$dir.err" </dev/null) && echo 0 >"$dir.code" ||
    echo $? >"$dir.code"
  sed -i "s|$dir/|<dir>/|g" "$dir.out" "$dir.err"
}
run_windows() { # DIR ARG ...
  local dir=$1
  shift
  local windows_dir="Z:${dir//\//\\}\\"
  (cd "$dir" && "$wine_run" "$wine_prefix" "$dir/velmarin.exe" "$@" >"$dir.out" 2>"$dir.err" </dev/null) &&
    echo 0 >"$dir.code" || echo $? >"$dir.code"
  # The program's folder, and the data folder below it, in Linux's spelling.
  local escaped=${windows_dir//\\/\\\\}
  sed -i "s|${escaped}data\\\\|<dir>/data/|g; s|${escaped}|<dir>/|g" "$dir.out" "$dir.err"
}

# Runs one command in both and compares everything; the work folders go on
# from one command to the next, as a user's would.
compare() { # ARG ...
  local label="velmarin $*"
  run_linux "$scratch/linux" "$@"
  run_windows "$scratch/windows" "$@"
  for part in code out err; do
    cmp -s "$scratch/linux.$part" "$scratch/windows.$part" || {
      fail "$label: standard ${part/out/output}${part/err/ error} differs"
      diff <(od -c "$scratch/linux.$part") <(od -c "$scratch/windows.$part") | head -n 10 >&2
    }
  done
  local linux_files windows_files
  linux_files=$(cd "$scratch/linux" && find . -type f ! -name velmarin ! -name velmarin.exe | LC_ALL=C sort)
  windows_files=$(cd "$scratch/windows" && find . -type f ! -name velmarin ! -name velmarin.exe | LC_ALL=C sort)
  if [[ $linux_files != "$windows_files" ]]; then
    fail "$label: other files: $(diff <(echo "$linux_files") <(echo "$windows_files") | grep '^[<>]' | tr '\n' ' ')"
  else
    while read -r file; do
      cmp -s "$scratch/linux/$file" "$scratch/windows/$file" || fail "$label: $file differs"
    done <<<"$linux_files"
  fi
}

game_file "$scratch/game.exe"
# A name in other letters than ASCII (UTF-8), to be opened and written as such.
names_file "$scratch/names.dat" "Jürgen Müller" "Ayrton Senna" "Team Lotus" yes
setup "$scratch/linux"
setup "$scratch/windows"

compare /c s game names.dat
compare /s s
for team in 1 2 7 18; do compare /e s "$team"; done
compare /e s 0
compare /e s 19
compare /e missing 1
compare /n s names2.dat
compare /m s game names3.dat
compare /c back game names3.dat
compare /s back
compare /s missing
compare /m missing game names.dat
compare /m s nogame names.dat
compare /c t game nonames.dat
compare /n s
compare /x
compare /?

# Names Windows refuses: its program writes them changed, Linux's as they are.
names_file "$scratch/names.dat" "Mister CON" "Ayrton lpt1.x" 'Team A?B<C>"|*' no
for side in linux windows; do
  rm -rf "${scratch:?}/$side"
  setup "$scratch/$side"
done
compare /c s game names.dat >/dev/null 2>&1 || true
for team in 1 2 3; do
  run_linux "$scratch/linux" /e s "$team"
  run_windows "$scratch/windows" /e s "$team"
done
for expected in "linux/data/A?B<C>\"|.car" "linux/data/CON.hel" "linux/data/lpt1.x.hel" \
  "windows/data/A_B_C___.car" "windows/data/CON_.hel" "windows/data/lpt1_.x.hel"; do
  [[ -f "$scratch/$expected" ]] || fail "/e with names Windows refuses: no $expected (have: $(ls "$scratch/${expected%%/*}/data" | tr '\n' ' '))"
done

if ((failures)); then
  echo "$failures differences between the Windows and the Linux program" >&2
  exit 1
fi
echo "the Windows program's output and files are the Linux program's"
