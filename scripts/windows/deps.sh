#!/usr/bin/env bash
# Builds the Windows libraries of the window module and the tests (SDL2 and
# libpng from Debian's own source packages, zlib from libz-mingw-w64-dev,
# GoogleTest from /usr/src/googletest; the JSON and TOML headers copied) for
# x86_64-w64-mingw32, once, into a cache folder outside the source tree, and
# prints that folder.
#   scripts/windows/deps.sh
# The folder's name holds the versions of everything that goes in and a digest
# of this script and the toolchain file, so a change of either builds anew and
# an unchanged one is only looked up. VELMARIND_WIN64_CACHE moves the cache.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/toolchain.cmake
jobs=${VELMARIN_JOBS:-$(nproc 2>/dev/null || echo 2)}
cache=${VELMARIND_WIN64_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmarind/win64-deps}

# The version of a source package that the machine's apt would install a
# binary package of now (read from its lists, nothing fetched).
source_version() {
  local candidate source
  candidate=$(apt-cache policy "$1" | awk '/Candidate:/ { print $2 }')
  if [[ -z $candidate || $candidate == "(none)" ]]; then
    echo "deps: apt knows no version of $1 (run apt-get update)" >&2
    exit 1
  fi
  source=$(apt-cache show "$1=$candidate" | sed -n 's/^Source: [^ ]* (\(.*\))$/\1/p' | head -n 1)
  echo "${source:-$candidate}"
}
installed_version() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || {
    echo "deps: the Debian package $1 is not installed (scripts/windows.sh installs it)" >&2
    exit 1
  }
}
sdl_version=$(source_version libsdl2-dev)
png_version=$(source_version libpng-dev)
zlib_version=$(installed_version libz-mingw-w64-dev)
gtest_version=$(installed_version googletest)
gcc_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
digest=$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)
key="sdl2-${sdl_version}_png-${png_version}_zlib-${zlib_version}_gtest-${gtest_version}_gcc-${gcc_version}_${digest}"
prefix=$cache/${key//[^A-Za-z0-9._+-]/_}

mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
# The header-only libraries (JSON, TOML) are the same for every system: the
# machine's own, copied on every run so that they follow its packages.
header_only() {
  mkdir -p "$prefix/include"
  for library in nlohmann toml++; do
    rm -rf "${prefix:?}/include/$library"
    cp -r "/usr/include/$library" "$prefix/include/"
  done
}
if [[ -e $prefix/.complete ]]; then
  header_only
  echo "$prefix"
  exit 0
fi

started=$SECONDS
rm -rf "$prefix"
work=$(mktemp -d "$cache/build.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$work/build.log
run() {
  if ! "$@" >>"$log" 2>&1; then
    echo "deps: failed: $*" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}

# A private source list: deb-src lines for the machine's own mirrors and
# suites, with apt's lists kept in the work folder so that the machine's apt
# configuration is left as it is.
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d"
: >"$apt_dir/sources.list"
if [[ -f /etc/apt/sources.list ]]; then
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$apt_dir/sources.list"
fi
for f in /etc/apt/sources.list.d/*.sources; do
  [[ -e $f ]] || continue
  sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list.d/*.list; do
  [[ -e $f ]] || continue
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
apt_options=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Sandbox::User=$(id -un)"
  -o "Debug::NoLocking=1"
)
echo "deps: fetching the sources of SDL2 $sdl_version and libpng $png_version" >&2
run apt-get "${apt_options[@]}" update
# The version the machine would install first; when the mirror does not serve
# that one's source (a security upload can lag), the newest one it does.
fetch_source() { # PACKAGE VERSION
  local version
  for version in "$2" $(apt-cache "${apt_options[@]}" showsrc "$1" | sed -n 's/^Version: //p' |
    sort -r -V); do
    if (cd "$work" && apt-get "${apt_options[@]}" source "$1=$version" >>"$log" 2>&1); then
      [[ $version == "$2" ]] || echo "deps: $1 $2 has no source on the mirror; built $version" >&2
      echo "$1 $version" >>"$work/built"
      return 0
    fi
  done
  echo "deps: no source of $1 could be fetched" >&2
  tail -n 20 "$log" >&2
  exit 1
}
fetch_source libsdl2 "$sdl_version"
fetch_source libpng1.6 "$png_version"

configure() { # SOURCE BUILD [CMAKE_ARG ...]
  local source=$1 build=$2
  shift 2
  run cmake -S "$source" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DVELMARIN_WIN64_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release "$@"
  run cmake --build "$build" -j "$jobs"
  run cmake --install "$build"
}

# zlib as Debian ships it, the static library only.
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"
cp /usr/x86_64-w64-mingw32/include/zlib.h /usr/x86_64-w64-mingw32/include/zconf.h "$prefix/include/"
cp /usr/x86_64-w64-mingw32/lib/libz.a "$prefix/lib/"
sed "s|^prefix=.*|prefix=$prefix|" /usr/x86_64-w64-mingw32/lib/pkgconfig/zlib.pc >"$prefix/lib/pkgconfig/zlib.pc"

echo "deps: building SDL2, libpng and GoogleTest for x86_64-w64-mingw32" >&2
# Only what the window needs: video and events.
configure "$(echo "$work"/libsdl2-*/)" "$work/sdl2-build" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF \
  -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF
configure "$(echo "$work"/libpng1.6-*/)" "$work/png-build" \
  -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
configure /usr/src/googletest "$work/gtest-build" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON

header_only
{
  echo "$key"
  cat "$work/built"
} >"$prefix/.complete"
echo "deps: built in $((SECONDS - started)) s into $prefix" >&2
echo "$prefix"
