#!/usr/bin/env bash
# The Windows programs under wine with names and folders in many scripts
# (é, ü, ø, Cyrillic, CJK): a data folder named by VELMARIND_DATA, a game and
# a names file in such a folder, season names, --export and --import of a
# text season, --sheet, and a replay script whose shot goes to such a path.
# Every file must be found and written where it was named.
#   tests/windows/names_in_any_letters.sh BUILD_DIR WINE_RUN WINE_PREFIX
set -euo pipefail
build=$1
wine_run=$2
wine_prefix=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Wine reads the programs' arguments in the locale's character set.
export LC_ALL=C.UTF-8
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
source "$(dirname "$0")/game_fixtures.sh"

root="$scratch/Zoë Müller ø"
data="$root/Документы 資料"
games="$root/игра 游戏"
mkdir -p "$data" "$games"
game_file "$games/gamé.exe"
names_file "$games/namés ü.dat" "Jürgen Müller" "Ayrton Senna" "Équipe Zoë" no
windows() { # the Windows spelling of a path on drive Z:
  local path=${1//\//\\}
  echo "Z:$path"
}
run() { # OUT ARG ...: velmarin.exe with VELMARIND_DATA, exit code into OUT.code
  local out=$1
  shift
  VELMARIND_DATA=$(windows "$data") "$wine_run" "$wine_prefix" "$build/velmarin.exe" "$@" >"$out" 2>"$out.err" </dev/null &&
    echo 0 >"$out.code" || echo $? >"$out.code"
  [[ $(cat "$out.code") == 0 ]] || fail "velmarin $*: exit code $(cat "$out.code"): $(cat "$out.err")"
}

run "$scratch/c" /c "Saison é" "$(windows "$games/gamé")" "$(windows "$games/namés ü.dat")"
[[ -s "$data/Saison é.vlm" ]] || fail "/c wrote no 'Saison é.vlm' into VELMARIND_DATA: $(ls "$data")"
run "$scratch/s" /s "Saison é"
grep -qF "Jürgen Müller" "$scratch/s" || fail "/s does not show the driver Jürgen Müller: $(head -n 12 "$scratch/s")"
grep -qF "$(windows "$data")" "$scratch/s" || fail "/s does not name the data folder: $(head -n 3 "$scratch/s")"

text="$root/текст 文本.toml"
run "$scratch/export" --export "Saison é" "$(windows "$text")"
[[ -s $text ]] || fail "--export wrote no text season"
run "$scratch/import" --import "$(windows "$text")" "Копия ø"
cmp -s "$data/Saison é.vlm" "$data/Копия ø.vlm" || fail "--import of the exported text is not the season: $(ls "$data")"

sheet="$root/листы 表.png"
run "$scratch/sheet" --sheet "Копия ø" "$(windows "$sheet")"
[[ $(head -c 8 "$sheet" 2>/dev/null | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "--sheet wrote no PNG"

# The replay runner: a script in such a folder, a season from the data folder,
# and a shot into such a folder.
script="$root/сценарий 脚本.txt"
shot="$root/снимок 画面.png"
printf 'wait 100\nshot %s\n' "$(windows "$shot")" >"$script"
VELMARIND_DATA=$(windows "$data") "$wine_run" "$wine_prefix" "$build/velmarin-replay.exe" "$(windows "$script")" \
  "Копия ø" >"$scratch/replay" 2>&1 </dev/null || fail "velmarin-replay ended with $?: $(cat "$scratch/replay")"
[[ $(head -c 8 "$shot" 2>/dev/null | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
  fail "the replay's shot is no PNG: $(cat "$scratch/replay")"

((failures == 0)) || exit 1
echo "seasons, games, text seasons, sheets, scripts and shots found and written under names in any letters"
