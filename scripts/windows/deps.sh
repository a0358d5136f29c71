#!/usr/bin/env bash
# Builds the Windows libraries of the window module and the tests (SDL2 and
# libpng from Debian's own source packages, zlib from libz-mingw-w64-dev,
# GoogleTest from /usr/src/googletest; the JSON and TOML headers copied) for
# x86_64-w64-mingw32, once, into a cache folder outside the source tree, and
# prints that folder.
#   scripts/windows/deps.sh
# The folder's name holds the versions of everything that goes in and a digest
# of this script, the toolchain file and the shared source fetcher, so a change of any builds anew and
# an unchanged one is only looked up. VELMARIND_WIN64_CACHE moves the cache.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../debian-source.sh
source "$here/../debian-source.sh"
# shellcheck source=../library-cache.sh
source "$here/../library-cache.sh"
toolchain=$here/toolchain.cmake
jobs=${VELMARIN_JOBS:-$(nproc 2>/dev/null || echo 2)}
cache=${VELMARIND_WIN64_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmarind/win64-deps}

installed_version() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || {
    echo "deps: the Debian package $1 is not installed (scripts/windows.sh installs it)" >&2
    exit 1
  }
}
sdl_version=$(debian_source_version libsdl2-dev)
png_version=$(debian_source_version libpng-dev)
zlib_version=$(installed_version libz-mingw-w64-dev)
gtest_version=$(installed_version googletest)
gcc_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
digest=$(cat "$0" "$toolchain" "$here/../debian-source.sh" "$here/../library-cache.sh" | sha256sum | cut -c1-12)
key="sdl2-${sdl_version}_png-${png_version}_zlib-${zlib_version}_gtest-${gtest_version}_gcc-${gcc_version}_${digest}"
library_cache_open "$cache" "$key"

echo "deps: fetching the sources of SDL2 $sdl_version and libpng $png_version" >&2
debian_source_init "$work" "$log"
debian_source_fetch libsdl2 "$sdl_version"
debian_source_fetch libpng1.6 "$png_version"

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

library_cache_close
