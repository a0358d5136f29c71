#!/usr/bin/env bash
# Shared set-up of ./run and ./test: installs what building (and, for a tree
# with -DVELMARIN_TESTS=ON, testing) needs when anything is missing, then
# configures and builds one tree.
#   scripts/setup.sh BUILD_DIR [CMAKE_ARG ...]
#   scripts/setup.sh --windows   (only what scripts/windows.sh needs; Debian)
#   scripts/setup.sh --web       (only what scripts/web.sh needs; Debian)
#   scripts/setup.sh --missing [--tests] [--windows] [--web]
#                                (prints the packages that are missing, one a
#                                line, and installs nothing)
#
# Every need is checked without a package tool, by what the build and the tests
# really call: a command that answers as the one meant (ImageMagick's `import`,
# not any program of that name), a pkg-config module, or a C++ header through
# the compiler's preprocessor. Where everything is there nothing is asked of
# apt-get, dnf, pacman or brew. Only a missing need is installed, with the
# package tool of the system, as root or through sudo; otherwise the exact
# command is printed.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

# One need a line: CHECK, then its package for apt-get (Debian, Ubuntu), dnf
# (Fedora), pacman (Arch) and brew (macOS); "-" where that system needs none or
# has none. CHECK is a command name, pc:MODULE (pkg-config), h:HEADER (C++), or
# v:COMMAND:OPTION:TEXT: COMMAND OPTION runs and its output holds TEXT.
build_needs=(
  "c++                    g++                 gcc-c++                 gcc                 -"
  "cmake                  cmake               cmake                   cmake               cmake"
  "make                   make                make                    make                -"
  "pkg-config             pkg-config          pkgconf-pkg-config      pkgconf             pkg-config"
  "pc:sdl2                libsdl2-dev         SDL2-devel              sdl2                sdl2"
  "pc:libpng              libpng-dev          libpng-devel            libpng              libpng"
  "pc:zlib                zlib1g-dev          zlib-devel              zlib                zlib"
  "h:toml++/toml.h        libtomlplusplus-dev tomlplusplus-devel      tomlplusplus        tomlplusplus"
  "h:nlohmann/json.hpp    nlohmann-json3-dev  json-devel              nlohmann-json       nlohmann-json"
)
test_needs=(
  "h:gtest/gtest.h        libgtest-dev        gtest-devel             gtest               googletest"
  "clang-format           clang-format        clang-tools-extra       clang               clang-format"
  "Xvfb                   xvfb                xorg-x11-server-Xvfb    xorg-server-xvfb    -"
  "xdotool                xdotool             xdotool                 xdotool             -"
  "openbox                openbox             openbox                 openbox             -"
  "xprop                  x11-utils           xprop                   xorg-xprop          -"
  # the clipboard of the window tests (Ctrl+L, Ctrl+V)
  "xclip                  xclip               xclip                   xclip               -"
  "pc:xfixes              libxfixes-dev       libXfixes-devel         libxfixes           -"
  # speech-dispatcher's client library, which the editor loads at run time for
  # its voice (the test speaks to a stand-in server)
  "pc:speech-dispatcher   libspeechd-dev      speech-dispatcher-devel speech-dispatcher   -"
  # the window tests take their pictures with ImageMagick's import; another
  # program called convert or import is no ImageMagick
  "v:import:-version:ImageMagick imagemagick ImageMagick            imagemagick         imagemagick"
  "hyperfine              hyperfine           hyperfine               hyperfine           hyperfine"
  "/usr/bin/time          time                time                    time                -"
  # the install and package tests (tests/install/)
  "scdoc                  scdoc               scdoc                   scdoc               scdoc"
  "desktop-file-validate  desktop-file-utils  desktop-file-utils      desktop-file-utils  desktop-file-utils"
  "xdg-mime               xdg-utils           xdg-utils               xdg-utils           -"
  "appstreamcli           appstream           appstream               appstream           -"
  "update-mime-database   shared-mime-info    shared-mime-info        shared-mime-info    shared-mime-info"
  "man                    man-db              man-db                  man-db              -"
  "lintian                lintian             -                       -                   -"
)
# The Windows cross-build and its tests under wine (scripts/windows.sh); f:PATH
# is a file that must be there.
windows_needs=(
  "x86_64-w64-mingw32-g++-posix           g++-mingw-w64-x86-64-posix  - - -"
  "x86_64-w64-mingw32-gcc-posix           gcc-mingw-w64-x86-64-posix  - - -"
  "f:/usr/x86_64-w64-mingw32/lib/libz.a   libz-mingw-w64-dev          - - -"
  "f:/usr/src/googletest/CMakeLists.txt   googletest                  - - -"
  "wine                                   wine                        - - -"
  "f:/usr/lib/wine/wine64                 wine64                      - - -"
  "dpkg-source                            dpkg-dev                    - - -"
  "zip                                    zip                         - - -"
  "Xvfb                                   xvfb                        - - -"
  "xdotool                                xdotool                     - - -"
  "x86_64-w64-mingw32-windres             binutils-mingw-w64-x86-64   - - -"
  "icotool                                icoutils                    - - -"
  "wrestool                               icoutils                    - - -"
  "makensis                               nsis                        - - -"
  "v:convert:-version:ImageMagick         imagemagick                 - - -"
  "scdoc                                  scdoc                       - - -"
  "groff                                  groff-base                  - - -"
)
# The web build and its tests in a real browser (scripts/web.sh).
web_needs=(
  "emcc                                   emscripten                  - - -"
  "f:/usr/share/nodejs/acorn/package.json node-acorn                  - - -"
  "node                                   nodejs                      - - -"
  "npm                                    npm                         - - -"
  "chromium                               chromium                    - - -"
  "firefox-esr                            firefox-esr                 - - -"
  "dpkg-source                            dpkg-dev                    - - -"
  "gzip                                   gzip                        - - -"
)

# The package tool of this system, and its column in the tables above.
system_tool() {
  local id=
  if [[ $(uname -s) == Darwin ]]; then
    echo brew
    return
  fi
  for tool in apt-get dnf pacman; do
    if command -v "$tool" >/dev/null; then
      echo "$tool"
      return
    fi
  done
  # No package tool on PATH: name the system's own, for the printed command.
  # shellcheck disable=SC1091 # the system's own file
  [[ -r /etc/os-release ]] && id=$(. /etc/os-release && echo "${ID:-} ${ID_LIKE:-}")
  case " $id " in
    *" debian "* | *" ubuntu "*) echo apt-get ;;
    *" fedora "* | *" rhel "*) echo dnf ;;
    *" arch "*) echo pacman ;;
    *) echo unknown ;;
  esac
}

present() {
  case "$1" in
    pc:*) command -v pkg-config >/dev/null && pkg-config --exists "${1#pc:}" ;;
    h:*) command -v c++ >/dev/null && printf '#include <%s>\n' "${1#h:}" |
      c++ -std=c++20 -E -x c++ - -o /dev/null 2>/dev/null ;;
    f:*) [[ -e ${1#f:} ]] ;;
    v:*)
      local command option text
      IFS=: read -r _ command option text <<<"$1"
      command -v "$command" >/dev/null && [[ $("$command" "$option" 2>&1 </dev/null) == *"$text"* ]]
      ;;
    *) command -v "$1" >/dev/null ;;
  esac
}

# The packages of the missing needs for the system's tool (column $1).
missing_packages() {
  local column=$1
  shift
  local check apt dnf pacman brew package
  for need in "$@"; do
    read -r check apt dnf pacman brew <<<"$need"
    present "$check" && continue
    case "$column" in
      apt-get) package=$apt ;;
      dnf) package=$dnf ;;
      pacman) package=$pacman ;;
      brew) package=$brew ;;
      *) package=$apt ;;
    esac
    [[ "$package" == - ]] || echo "$package"
  done
}

install_command() {
  case "$1" in
    apt-get) echo "apt-get install -y --no-install-recommends" ;;
    dnf) echo "dnf install -y" ;;
    pacman) echo "pacman -S --needed --noconfirm" ;;
    brew) echo "brew install" ;;
  esac
}

install_missing() {
  local tool command as
  tool=$(system_tool)
  # Plain words: macOS's bash 3.2 has no mapfile.
  local missing
  missing=$(missing_packages "$tool" "$@" | sort -u | tr '\n' ' ')
  missing=${missing% }
  [[ -n "$missing" ]] || return 0
  echo "setup: missing $missing" >&2
  command=$(install_command "$tool")
  if [[ -z "$command" ]]; then
    echo "setup: no known package tool here; install these (Debian's names) and run again: $missing" >&2
    exit 1
  fi
  as=
  [[ $tool != brew && $(id -u) -ne 0 ]] && as=sudo
  if ! command -v "$tool" >/dev/null || { [[ -n $as ]] && ! { command -v sudo >/dev/null && sudo -n true 2>/dev/null; }; }; then
    echo "setup: install them with:" >&2
    echo "  ${as:+sudo }$command $missing" >&2
    exit 1
  fi
  [[ $tool == apt-get ]] && $as apt-get update -qq >&2
  # shellcheck disable=SC2086 # the command and the package list are words
  $as env DEBIAN_FRONTEND=noninteractive $command $missing >&2
}

if [[ ${1-} == --missing ]]; then
  shift
  needs=("${build_needs[@]}")
  for purpose in "$@"; do
    case "$purpose" in
      --tests) needs+=("${test_needs[@]}") ;;
      --windows) needs+=("${windows_needs[@]}") ;;
      --web) needs+=("${web_needs[@]}") ;;
      *)
        echo "setup: --missing takes --tests, --windows and --web, not $purpose" >&2
        exit 2
        ;;
    esac
  done
  missing_packages "$(system_tool)" "${needs[@]}" | sort -u
  exit 0
fi

if [[ ${1-} == --windows ]]; then
  install_missing "${build_needs[@]}" "${windows_needs[@]}"
  exit 0
fi
if [[ ${1-} == --web ]]; then
  install_missing "${build_needs[@]}" "${web_needs[@]}"
  exit 0
fi

build=$1
shift
needs=("${build_needs[@]}")
[[ " $* " == *" -DVELMARIN_TESTS=ON "* ]] && needs+=("${test_needs[@]}")
install_missing "${needs[@]}"

# Configure only a new tree or one asked for with other arguments, and show
# the build's own lines only when it does something, so that a run with nothing
# to rebuild prints nothing.
jobs=$(nproc 2>/dev/null || sysctl -n hw.ncpu 2>/dev/null || echo 2)
if [[ ! -f "$build/CMakeCache.txt" || "$(cat "$build/.setup-arguments" 2>/dev/null)" != "$*" ]]; then
  cmake -S "$here" -B "$build" "$@" >&2
  printf '%s' "$*" >"$build/.setup-arguments"
fi
cmake --build "$build" -j "$jobs" 2>&1 |
  { grep -v -E '^(\[ *[0-9]+%\] )?Built target |^Consolidate compiler generated dependencies|^g?make(\[[0-9]+\])?: (Entering|Leaving) directory|^ninja: no work to do' || true; } >&2
