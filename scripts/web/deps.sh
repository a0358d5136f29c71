#!/usr/bin/env bash
# Builds the libraries of the web build (SDL2, libpng and zlib from Debian's
# own source packages, GoogleTest from /usr/src/googletest; the JSON and TOML
# headers copied) for Emscripten, once, into a cache folder outside the source
# tree, and prints that folder.
#   scripts/web/deps.sh
# The folder's name holds the versions of everything that goes in and a digest
# of the scripts that build it, so a change of either builds anew and an
# unchanged one is only looked up. VELMARIND_WEB_CACHE moves the cache.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../debian-source.sh
source "$here/../debian-source.sh"
# shellcheck source=../library-cache.sh
source "$here/../library-cache.sh"
jobs=${VELMARIN_JOBS:-$(nproc 2>/dev/null || echo 2)}
cache=${VELMARIND_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmarind/web-deps}

sdl_version=$(debian_source_version libsdl2-dev)
png_version=$(debian_source_version libpng-dev)
zlib_version=$(debian_source_version zlib1g-dev)
gtest_version=$(dpkg-query -W -f='${source:Version}' googletest)
emcc_version=$(emcc -dumpversion)
digest=$(cat "$0" "$here/../debian-source.sh" "$here/../library-cache.sh" | sha256sum | cut -c1-12)
key="sdl2-${sdl_version}_png-${png_version}_zlib-${zlib_version}_gtest-${gtest_version}_emcc-${emcc_version}_${digest}"
library_cache_open "$cache" "$key"

echo "deps: fetching the sources of SDL2 $sdl_version, libpng $png_version and zlib $zlib_version" >&2
debian_source_init "$work" "$log"
debian_source_fetch libsdl2 "$sdl_version"
debian_source_fetch libpng1.6 "$png_version"
debian_source_fetch zlib "$zlib_version"

configure() { # SOURCE BUILD [CMAKE_ARG ...]
  local source=$1 build=$2
  shift 2
  run emcmake cmake -S "$source" -B "$build" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release "$@"
  run cmake --build "$build" -j "$jobs"
  run cmake --install "$build"
}

echo "deps: building zlib, libpng, SDL2 and GoogleTest for Emscripten" >&2
# zlib's C files compiled as they are: its CMake build names a file that
# Debian's source leaves out.
zlib_source=$(echo "$work"/zlib-*/)
mkdir -p "$prefix/include" "$prefix/lib" "$work/zlib-build"
for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
  inftrees trees uncompr zutil; do
  run emcc -O2 -DZ_HAVE_UNISTD_H -DHAVE_HIDDEN -c "$zlib_source/$c.c" -o "$work/zlib-build/$c.o"
done
run emar rcs "$prefix/lib/libz.a" "$work"/zlib-build/*.o
cp "$zlib_source/zlib.h" "$zlib_source/zconf.h" "$prefix/include/"

configure "$(echo "$work"/libpng1.6-*/)" "$work/png-build" \
  -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
# Only what the editor needs: video and events, no threads.
configure "$(echo "$work"/libsdl2-*/)" "$work/sdl2-build" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF \
  -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
configure /usr/src/googletest "$work/gtest-build" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
  -Dgtest_disable_pthreads=ON

library_cache_close
