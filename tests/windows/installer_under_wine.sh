#!/usr/bin/env bash
# The installer under wine, in a fresh prefix of its own whose user is called
# Zoë: a quiet install (/S), then every installed file, the Start menu entry and
# the registry entries of the uninstaller and of the .vlm association; the
# installed velmarin.exe makes a season in Documents\Velmarind (made on first
# use) and reports it with /s; the installed editor, started by the
# association's command as Explorer starts it, shows that season under Xvfb in the size
# that the settings file in Zoë's %APPDATA% says; a quiet uninstall then leaves
# the seasons and the settings and nothing else.
#   tests/windows/installer_under_wine.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
scratch=$(mktemp -d)
xvfb_pid=
editor_pid=
finish() {
  set +e
  if [[ -n $editor_pid ]]; then kill "$editor_pid" 2>/dev/null; fi
  if [[ -n ${WINEPREFIX-} ]]; then wineserver -k 2>/dev/null; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null; fi
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap finish EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
stop() {
  fail "$@"
  exit 1
}
# Waits up to 60 s for a condition (a command) to hold.
wait_for() {
  for _ in $(seq 1 120); do
    "$@" && return 0
    sleep 0.5
  done
  return 1
}

"$here/scripts/windows/installer.sh" "$build" "$scratch/velmarind-1.60-setup.exe"

# A display, then the prefix's server with it, so that the editor gets a window.
exec 7<> <(:)
Xvfb -displayfd 7 -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 30 number <&7 || stop "Xvfb did not start"
export DISPLAY=:$number
# Wine names the profile after the user and links Documents to the home
# folder's; UTF-8 arguments need a UTF-8 locale.
export HOME=$scratch/home USER=Zoë LC_ALL=C.UTF-8
mkdir -p "$HOME/Documents"
source "$here/scripts/windows/wine-env.sh" "$scratch/prefix"
profile=$WINEPREFIX/drive_c/users/$USER
windows_profile="C:\\users\\$USER"
programs=$profile/AppData/Local/Programs/Velmarind
seasons=$HOME/Documents/Velmarind
# reg prints in the console's code page, which has no room for every user
# name: the profile folder is read as C:\users\USER\ (the programs' own
# output, in UTF-8, shows the real name below).
user_as_user='s/C:\\users\\[^\\]*\\/C:\\users\\USER\\/g'
reg_value() { # KEY NAME: the value's data, or nothing
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p" | LC_ALL=C sed "$user_as_user"
}
reg_default() { # KEY
  wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/^ *(Default) *REG_SZ *//p' | LC_ALL=C sed "$user_as_user"
}

echo "== quiet install"
wine "$scratch/velmarind-1.60-setup.exe" /S || stop "the installer ended with exit code $?"
[[ -d $programs ]] || stop "nothing in %LOCALAPPDATA%\\Programs\\Velmarind"
listing=$(cd "$programs" && find . -mindepth 1 | sort | tr '\n' ' ')
[[ $listing == "./Manual.txt ./README.txt ./Velmarind.exe ./uninstall.exe ./velmarin-sdl.dll ./velmarin.exe " ]] ||
  fail "installed: $listing"
"$here/scripts/windows/stage.sh" "$build" "$scratch/stage"
for file in Velmarind.exe velmarin.exe velmarin-sdl.dll README.txt Manual.txt; do
  cmp -s "$scratch/stage/$file" "$programs/$file" || fail "$file is not the one of this build"
done
start_menu="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
[[ -s "$start_menu/Velmarind.lnk" ]] || fail "no Start menu entry: $(ls "$start_menu")"
# The desktop shortcut is offered unticked: a quiet install makes none.
[[ ! -e "$profile/Desktop/Velmarind.lnk" ]] || fail "a quiet install put a shortcut on the desktop"

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmarind'
install_dir='C:\users\USER\AppData\Local\Programs\Velmarind'
declare -A want=(
  [DisplayName]=Velmarind
  [DisplayVersion]=1.60
  [Publisher]="The Velmarind developers"
  [DisplayIcon]="$install_dir\\Velmarind.exe,0"
  [InstallLocation]="$install_dir"
  [UninstallString]="\"$install_dir\\uninstall.exe\""
  [QuietUninstallString]="\"$install_dir\\uninstall.exe\" /S"
  [NoModify]=0x1
)
for name in "${!want[@]}"; do
  value=$(reg_value "$uninstall_key" "$name")
  [[ $value == "${want[$name]}" ]] || fail "uninstall entry $name is '$value', not '${want[$name]}'"
done
size=$(reg_value "$uninstall_key" EstimatedSize)
installed_kb=$(du -sk --apparent-size "$programs" | cut -f1)
((size > 0 && size - installed_kb < 64 && installed_kb - size < 64)) ||
  fail "EstimatedSize is $size KB, the files take $installed_kb KB"
classes='HKCU\Software\Classes'
[[ $(reg_default "$classes\\.vlm") == Velmarind.Season ]] || fail ".vlm is not Velmarind.Season's"
[[ $(reg_default "$classes\\Velmarind.Season\\DefaultIcon") == "$install_dir\\Velmarind.exe,0" ]] ||
  fail "season files do not get the Velmarind icon"
[[ $(reg_default "$classes\\Velmarind.Season\\shell\\open") == "Open with Velmarind" ]] ||
  fail "the open verb is not 'Open with Velmarind'"
command=$(reg_default "$classes\\Velmarind.Season\\shell\\open\\command")
[[ $command == "\"$install_dir\\Velmarind.exe\" --open \"%1\"" ]] || fail "the open command is '$command'"
# The velmarind: URL protocol, for the user alone.
[[ -n $(wine reg query "$classes\\velmarind" /v "URL Protocol" 2>/dev/null | tr -d '\r' | grep "URL Protocol") ]] ||
  fail "velmarind is no URL protocol"
link_command=$(reg_default "$classes\\velmarind\\shell\\open\\command")
[[ $link_command == "\"$install_dir\\Velmarind.exe\" --open \"%1\"" ]] || fail "the link command is '$link_command'"

echo "== the installed velmarin.exe: a season into Documents\\Velmarind, /s, --help"
source "$here/tests/windows/game_fixtures.sh"
game_file "$scratch/game.exe"
names_file "$scratch/names.dat" "Zoë Lumière" "Ayrton Senna" "Équipe Zoë" no
z_scratch="Z:${scratch//\//\\}"
wine "$programs/velmarin.exe" /c Monza "$z_scratch\\game" "$z_scratch\\names.dat" >"$scratch/c.out" 2>&1 ||
  fail "velmarin /c ended with exit code $?: $(cat "$scratch/c.out")"
[[ -s $seasons/Monza.vlm ]] || stop "no Monza.vlm in Documents\\Velmarind: $(ls -R "$HOME")"
wine "$programs/velmarin.exe" /s Monza >"$scratch/s.out" 2>"$scratch/s.err" || fail "velmarin /s ended with $?"
grep -qF "$windows_profile\\Documents\\Velmarind\\Monza.vlm" "$scratch/s.out" ||
  fail "/s does not report the season in Documents\\Velmarind: $(head -n 5 "$scratch/s.out")"
grep -qF "Ayrton Senna" "$scratch/s.out" || fail "/s does not list the season's drivers"
wine "$programs/velmarin.exe" --help >"$scratch/help" 2>&1 || fail "velmarin --help ended with $?"
grep -qF "data folder:    $windows_profile\\Documents\\Velmarind\\" "$scratch/help" ||
  fail "--help does not name Documents\\Velmarind: $(grep -A1 'data folder' "$scratch/help")"
grep -q "XDG" "$scratch/help" && fail "--help names XDG folders on Windows"
# Every folder it names is in Windows' own separators, none mixed with /.
grep -E '^  (data folder|settings file|originals): ' "$scratch/help" | grep -q '/' &&
  fail "--help mixes / into a folder: $(grep -E '^  (data folder|settings file|originals): ' "$scratch/help")"

echo "== the editor through the association"
# The user's settings, in the profile of Zoë: the window's size is read from them.
settings="$profile/AppData/Roaming/velmarind/velmarind.toml"
mkdir -p "$(dirname "$settings")"
printf '[window]\nwidth = 800\nheight = 600\n' >"$settings"
# The association's command, checked above, as Explorer runs it with the
# file's path for %1 (wine's own shell reads no associations from
# HKCU\Software\Classes, as Windows does, so the test runs it itself).
wine "$programs/Velmarind.exe" --open "$windows_profile\\Documents\\Velmarind\\Monza.vlm" >"$scratch/editor.out" 2>&1 &
editor_pid=$!
window=
find_window() { window=$(xdotool search --name 'Monza.*Velmarind' 2>/dev/null | head -n 1) && [[ -n $window ]]; }
window_names() { xdotool search --name . 2>/dev/null | while read -r w; do xdotool getwindowname "$w"; done | sort -u | tr '\n' '|'; }
wait_for find_window ||
  stop "no window with the season Monza came up (windows: $(window_names)): $(cat "$scratch/editor.out")"
size=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
[[ $size == 800x600 ]] || fail "the window is $size, not the settings file's 800x600"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key ctrl+q
quit() { ! kill -0 "$editor_pid" 2>/dev/null; }
wait_for quit || stop "the editor did not end on Ctrl+Q"
editor_pid=

grep -qx 'width = 800' "$settings" || fail "the settings file lost its width: $(cat "$settings")"

echo "== quiet uninstall"
wine "$programs/uninstall.exe" /S || fail "the uninstaller ended with exit code $?"
# The uninstaller runs on from a copy of itself in the temporary folder.
gone() { [[ ! -e $programs ]]; }
wait_for gone || fail "the program's folder is still there: $(ls "$programs")"
[[ -e "$start_menu/Velmarind.lnk" ]] && fail "the Start menu entry is still there"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstall entry is still there"
wine reg query "$classes\\Velmarind.Season" >/dev/null 2>&1 && fail "Velmarind.Season is still there"
wine reg query "$classes\\velmarind" >/dev/null 2>&1 && fail "the velmarind URL protocol is still there"
[[ -n $(reg_default "$classes\\.vlm") ]] && fail ".vlm still names Velmarind"
[[ -s $seasons/Monza.vlm ]] || fail "the season Monza.vlm went with the program"
[[ -s $settings ]] || fail "the settings file went with the program"

((failures == 0)) || exit 1
echo "installed, used through the association and uninstalled; the seasons and settings stayed"
