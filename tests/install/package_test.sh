#!/usr/bin/env bash
# The Debian package: cpack -G DEB makes velmarind_VERSION-1_ARCH.deb holding
# every installed file below /usr, its Depends found by dpkg-shlibdeps, no
# error from lintian, and the program runs from the unpacked package.
#   package_test.sh BUILD_DIR VERSION
# shellcheck source=tests/install/common.sh
source "$(dirname "$0")/common.sh"
build=$1 version=$2
arch=$(dpkg --print-architecture 2>/dev/null || echo amd64)
deb=$work/velmarind_${version}-1_${arch}.deb
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
[[ -f "$deb" ]] || { ls "$work" >&2; fail "no $(basename "$deb")"; }

dpkg-deb -c "$deb" >"$work/contents"
while read -r file; do
  grep -q " \./usr/$file\( -> .*\)\?\$" "$work/contents" || fail "the package has no /usr/$file"
done < <(expected_files)
# The window module pulls in SDL and libpng; only dpkg-shlibdeps can have named them.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libsdl2 libpng; do
  [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" >"$work/lintian" 2>&1 || { cat "$work/lintian" >&2; fail "lintian reports errors"; }
  cat "$work/lintian"
else
  echo "lintian missing: the package is not checked with it" >&2
fi

dpkg-deb -x "$deb" "$work/root"
check_tree "$work/root/usr"
out=$("$work/root/usr/bin/velmarin" --version </dev/null)
[[ "$out" == "velmarin $version" ]] || fail "velmarin --version printed: $out"
echo "package test passed"
