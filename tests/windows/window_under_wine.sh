#!/usr/bin/env bash
# The Windows editor in a real window, under wine and Xvfb: it opens on the
# built-in season, a click on the team name and typing change it, "Save" with
# a typed name writes the season file into data\ beside the program, and
# "Quit" ends the program; then Velmarind.exe, the program to double-click.
# The editor gets a wine prefix and server of its own (WINE_PREFIX-window),
# started here with the display set: a server that the other tests started
# without one would give the program no window driver.
#   tests/windows/window_under_wine.sh BUILD_DIR WINE_RUN WINE_PREFIX
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
wine_run=$2
export VELMARIN_WINEPREFIX=$3-window
scratch=$(mktemp -d)
xvfb_pid=
editor_pid=
finish() {
  [[ -n $editor_pid ]] && kill "$editor_pid" 2>/dev/null
  [[ -n ${DISPLAY-} ]] && velmarin_wine_end
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap finish EXIT
fail() {
  echo "FAIL: $*" >&2
  [[ -n ${DISPLAY-} ]] && import -window root "$scratch/screen.png" 2>/dev/null &&
    cp "$scratch/screen.png" "$build/window_under_wine.actual.png" &&
    echo "the screen is in $build/window_under_wine.actual.png" >&2
  exit 1
}

# A display of our own: Xvfb picks a free number and tells it.
exec 7<> <(:)
Xvfb -displayfd 7 -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 30 number <&7 || fail "Xvfb did not start"
export DISPLAY=:$number
source "$here/scripts/windows/wine-env.sh" "$VELMARIN_WINEPREFIX"

mkdir -p "$scratch/run/data"
cp "$build/velmarin.exe" "$build/velmarin-sdl.dll" "$scratch/run/"
(cd "$scratch/run" && exec "$wine_run" "$VELMARIN_WINEPREFIX" ./velmarin.exe >"$scratch/out" 2>"$scratch/err" </dev/null) &
editor_pid=$!

window=
for _ in $(seq 1 120); do
  window=$(xdotool search --name 'Velmarind$' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
  sleep 0.5
done
[[ -n $window ]] || fail "no window came up: $(cat "$scratch/err")"
# The picture is 320 x 200, shown three times as large at the window's origin.
read -r x0 y0 < <(xdotool getwindowgeometry --shell "$window" | awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } END { print x, y }')
click() { # X Y in the picture
  xdotool mousemove $((x0 + $1 * 3 + 1)) $((y0 + $2 * 3 + 1))
  sleep 0.2
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep 0.6
}
sleep 2.5 # the title box stays a second

click 22 83 # the team name
xdotool key --delay 100 Escape
xdotool type --delay 100 Winetest
xdotool key Return
sleep 0.3
click 275 88 # Save
click 283 27 # the name field of the dialog
xdotool type --delay 100 wine
xdotool key Return
sleep 0.3
click 283 45 # OK
for _ in $(seq 1 20); do
  [[ -s $scratch/run/data/wine.vlm ]] && break
  sleep 0.5
done
[[ -s $scratch/run/data/wine.vlm ]] || fail "no data\\wine.vlm after saving"
size=$(stat -c %s "$scratch/run/data/wine.vlm")
((size == 2920)) || fail "data\\wine.vlm has $size bytes, not 2,920"
[[ $(head -c 9 "$scratch/run/data/wine.vlm" | tr -d '\0') == Winetest ]] ||
  fail "the saved first team is not named Winetest: $(head -c 13 "$scratch/run/data/wine.vlm" | od -c | head -n 1)"

click 281 120 # Quit
for _ in $(seq 1 20); do
  kill -0 "$editor_pid" 2>/dev/null || break
  sleep 0.5
done
kill -0 "$editor_pid" 2>/dev/null && fail "the editor did not end on Quit"
wait "$editor_pid" || fail "the editor ended with exit code $?"
editor_pid=
echo "the Windows editor edited, saved data\\wine.vlm and ended"

# Velmarind.exe, the program to double-click: a command is answered in a
# message box (a window titled "Velmarind" alone) and not run, and with no
# standard error (as from Explorer) what the start would have written there
# is shown in one too; OK ends it with exit code 1. Without them it opens the
# editor, which Ctrl+Q ends with exit code 0.
cp "$build/Velmarind.exe" "$scratch/run/"
message_box() { # STDERR ARG ...: starts Velmarind.exe, answers its box, checks the exit code
  local stderr=$1 box= code=0
  shift
  if [[ $stderr == none ]]; then
    (cd "$scratch/run" && exec "$wine_run" "$VELMARIN_WINEPREFIX" ./Velmarind.exe "$@" </dev/null >/dev/null 2>&-) &
  else
    (cd "$scratch/run" && exec "$wine_run" "$VELMARIN_WINEPREFIX" ./Velmarind.exe "$@" </dev/null >/dev/null 2>"$stderr") &
  fi
  editor_pid=$!
  # Return is pressed on the box until the program has ended: a box that has
  # just been mapped may not take the key yet.
  local seen=no
  for _ in $(seq 1 120); do
    kill -0 "$editor_pid" 2>/dev/null || break
    box=$(xdotool search --name '^Velmarind$' 2>/dev/null | head -n 1) || true
    if [[ -n $box ]]; then
      seen=yes
      xdotool windowfocus --sync "$box" 2>/dev/null || true
      xdotool key Return 2>/dev/null || true
    fi
    sleep 0.5
  done
  [[ $seen == yes ]] || fail "Velmarind.exe $*: no message box"
  wait "$editor_pid" || code=$?
  editor_pid=
  ((code == 1)) || fail "Velmarind.exe $*: exit code $code after the message box, not 1"
}
message_box "$scratch/box.err" /s wine
[[ ! -s $scratch/box.err ]] || fail "Velmarind.exe /s wrote: $(cat "$scratch/box.err")"
message_box "$scratch/box.err" --export wine "$scratch/export.toml"
[[ ! -e $scratch/export.toml ]] || fail "Velmarind.exe ran --export"
message_box none nosuchseason

(cd "$scratch/run" && exec "$wine_run" "$VELMARIN_WINEPREFIX" ./Velmarind.exe </dev/null >/dev/null 2>&-) &
editor_pid=$!
window=
for _ in $(seq 1 120); do
  window=$(xdotool search --name '1994 \(built-in\) - Velmarind$' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
  sleep 0.5
done
[[ -n $window ]] || fail "Velmarind.exe opened no editor window"
sleep 2.5 # the title box stays a second
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key ctrl+q
code=0
wait "$editor_pid" || code=$?
editor_pid=
((code == 0)) || fail "Velmarind.exe ended with exit code $code on Ctrl+Q"
echo "Velmarind.exe answered two commands and a missing season in message boxes, and opened the editor"
