#!/usr/bin/env bash
# An install into a temporary root (DESTDIR): every file there, the desktop
# entry and AppStream data valid (Exec bare under /usr, an absolute path under
# another prefix), the uninstall target, the manual page clean, the icons of
# their sizes, and the installed editor starting in a window under Xvfb, with
# the desktop entry's class.
#   install_test.sh BUILD_DIR SOURCE_DIR
# shellcheck source=tests/install/common.sh
source "$(dirname "$0")/common.sh"
build=$1 source_dir=$2
prefix=/usr
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix "$prefix" >/dev/null
installed=$root$prefix
check_tree "$installed"

desktop-file-validate "$installed/share/applications/velmarind.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$installed/share/metainfo/velmarind.metainfo.xml" >"$work/appstream" 2>&1 ||
  { cat "$work/appstream" >&2; fail "appstreamcli validate"; }
# The entry starts the installed program, names the installed icon and the
# window's class (docks match the window and the entry by it).
entry=$installed/share/applications/velmarind.desktop
grep -qx 'Exec=velmarin --open %u' "$entry" || fail "Exec is not velmarin --open %u"
grep -qx 'MimeType=application/x-velmarind-season;x-scheme-handler/velmarind;' "$entry" ||
  fail "the desktop entry does not open season files and velmarind: links"
grep -qx 'Icon=velmarind' "$entry" || fail "Icon is not velmarind"
grep -qx 'StartupWMClass=velmarind' "$entry" || fail "StartupWMClass is not velmarind"

# Under a prefix that is not on every PATH (~/.local), Exec names the installed
# program by its absolute path, quoted when it holds a space; the uninstall
# target takes back every file of that install and the program's own folders.
user_prefix="$work/home folder/.local"
cmake --install "$build" --prefix "$user_prefix" >/dev/null
grep -qxF "Exec=\"$user_prefix/bin/velmarin\" --open %u" "$user_prefix/share/applications/velmarind.desktop" ||
  fail "Exec under $user_prefix: $(grep Exec= "$user_prefix/share/applications/velmarind.desktop")"
desktop-file-validate "$user_prefix/share/applications/velmarind.desktop" || fail "desktop-file-validate, $user_prefix"
# The install registered the entry for velmarind: links, as the desktop asks
# for the program of a link (the user's own folders only: none of the system's;
# through a link without the space, which xdg-mime cannot take in a folder).
ln -s "$user_prefix/share" "$work/user-share"
handler=$(XDG_DATA_HOME="$work/user-share" XDG_DATA_DIRS="$work/none" XDG_CONFIG_HOME="$work/no-config" \
  XDG_CONFIG_DIRS="$work/none" XDG_CURRENT_DESKTOP= xdg-mime query default x-scheme-handler/velmarind)
[[ "$handler" == velmarind.desktop ]] || fail "xdg-mime names \"$handler\" for velmarind: links"
# The install made the folder's MIME database again: *.vlm has its type at once.
grep -q '^50:application/x-velmarind-season:\*\.vlm$' "$user_prefix/share/mime/globs2" ||
  fail "the install under $user_prefix did not make its MIME database with the season type"
cmake --build "$build" --target uninstall >"$work/uninstall.out" 2>&1 || { cat "$work/uninstall.out" >&2; fail "uninstall"; }
# The MIME database, made again without the type, is the folder's own, not the install's.
left=$(find "$user_prefix" -path "$user_prefix/share/mime" -prune -o \( -type f -o -type l -o -type d -name velmarind \) -print)
[[ -z "$left" ]] || fail "uninstall left: $left"
! grep -q 'velmarind' "$user_prefix/share/mime/globs2" 2>/dev/null || fail "the uninstall left the season type in the MIME database"
[[ ! -e "$user_prefix/share/mime/packages/velmarind.xml" ]] || fail "the uninstall left the MIME package"

# The season file's type as shared-mime-info builds its database from it:
# *.vlm is application/x-velmarind-season.
mkdir -p "$work/mime/packages"
cp "$installed/share/mime/packages/velmarind.xml" "$work/mime/packages/"
update-mime-database "$work/mime" >"$work/mime.log" 2>&1 || { cat "$work/mime.log" >&2; fail "update-mime-database"; }
grep -q '^50:application/x-velmarind-season:\*\.vlm$' "$work/mime/globs2" || fail "*.vlm is not application/x-velmarind-season"
[[ -f "$work/mime/application/x-velmarind-season.xml" ]] || fail "the season type is not in the database"

# The manual page renders without a warning from groff.
man_page=$installed/share/man/man1/velmarin.1.gz
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man_page" >"$work/man.txt" 2>"$work/man.err" || fail "man -l"
[[ ! -s "$work/man.err" ]] || { cat "$work/man.err" >&2; fail "man -l warns"; }
for section in NAME SYNOPSIS DESCRIPTION COMMANDS OPTIONS "THE EDITOR" FILES ENVIRONMENT "EXIT STATUS" EXAMPLES; do
  grep -q "^$section\$" "$work/man.txt" || fail "the manual page has no section $section"
done
[[ "$(readlink "$installed/share/man/man1/velmarin-replay.1.gz")" == velmarin.1.gz ]] || fail "velmarin-replay.1.gz"

# Where the installed program keeps its seasons: the per-user folder (the
# editor saves there, run headless as the installed program), VELMARIND_DATA
# over it, and a copy outside the prefix beside its own data folder.
export XDG_DATA_HOME=$work/xdg-data XDG_CONFIG_HOME=$work/xdg-config
printf 'wait 100\nclick 262 70\nclick 282 22\ntype mine\nkey Enter\nclick 282 37\n' >"$work/save.txt"
(cd "$work" && "$installed/bin/velmarin-replay" --argv0 "$installed/bin/velmarin" save.txt) >/dev/null 2>&1 ||
  fail "the installed editor could not save"
[[ -f "$XDG_DATA_HOME/velmarind/data/mine.vlm" ]] || fail "the installed editor saved elsewhere than the per-user folder"
"$installed/bin/velmarin" /s mine </dev/null | grep -q "File   : $XDG_DATA_HOME/velmarind/data/mine.vlm" ||
  fail "the installed velmarin /s does not read from \$XDG_DATA_HOME/velmarind/data/"
mkdir -p "$work/elsewhere"
cp "$XDG_DATA_HOME/velmarind/data/mine.vlm" "$work/elsewhere/"
VELMARIND_DATA=$work/elsewhere "$installed/bin/velmarin" /s mine </dev/null | grep -q "File   : $work/elsewhere/mine.vlm" ||
  fail "VELMARIND_DATA does not override the per-user folder"
mkdir -p "$work/loose/data"
cp "$installed/bin/velmarin" "$work/loose/"
"$work/loose/velmarin" /s mine </dev/null 2>"$work/loose.err" && fail "a copy outside the prefix read the per-user folder"
grep -q "$work/loose/data/mine.vlm not found" "$work/loose.err" || fail "a copy outside the prefix left its own data folder"
[[ ! -e "$XDG_CONFIG_HOME" ]] || fail "a text-mode command or the replay runner touched the settings folder"
unset XDG_DATA_HOME XDG_CONFIG_HOME

# Each icon is a PNG with an alpha channel, as large as its folder says.
for size in 16 24 32 48 64 128 256; do
  icon=$installed/share/icons/hicolor/${size}x${size}/apps/velmarind.png
  # PNG header: width and height as 32-bit big-endian words at 16 and 20, colour type at 25.
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  colour_type=$(od -An -tu1 -j25 -N1 "$icon" | tr -d ' ')
  [[ "$width x $height" == "$size x $size" ]] || fail "$icon is $width x $height"
  [[ "$colour_type" == 6 ]] || fail "$icon has no alpha channel (colour type $colour_type)"
done

# The installed editor finds its window module and opens its window, with the icon.
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null || ! command -v xprop >/dev/null; then
  echo "Xvfb, xdotool or xprop missing: the window part is not run" >&2
  exit 0
fi
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 300); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || fail "Xvfb did not start"
DISPLAY=:$(cat "$work/display")
export DISPLAY
mkdir -p "$work/home/data" "$work/home/config"
[[ -f "$source_dir/tests/window/lsan.supp" ]] && export LSAN_OPTIONS=suppressions=$source_dir/tests/window/lsan.supp
XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config SDL_VIDEODRIVER=x11 \
  "$installed/bin/velmarin" </dev/null >"$work/editor.out" 2>"$work/editor.err" &
editor=$!
window=
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name Velmarind 2>/dev/null | head -1) && [[ -n "$window" ]] && break
  kill -0 "$editor" 2>/dev/null || break
  sleep 0.1
done
if [[ -z "$window" ]]; then
  kill "$editor" 2>/dev/null || true
  cat "$work/editor.err" >&2
  fail "the installed editor opened no window"
fi
# Ask until the window answers with its icon (a loaded machine can be slow).
has_icon=
for _ in $(seq 50); do
  window=$(xdotool search --onlyvisible --name Velmarind 2>/dev/null | head -1) || true
  [[ -n "$window" ]] && xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q 'Icon (64 x 64)' && has_icon=1 && break
  sleep 0.1
done
[[ -n "$has_icon" ]] || fail "the window has no 64 x 64 icon"
# Its class is the desktop entry's StartupWMClass.
wm_class=$(xprop -id "$window" WM_CLASS 2>/dev/null)
[[ "$wm_class" == 'WM_CLASS(STRING) = "velmarind", "velmarind"' ]] || fail "the window's class: $wm_class"
# How the editor ends when asked is the window tests' business.
kill -TERM "$editor"
wait "$editor" || true
echo "install test passed"
