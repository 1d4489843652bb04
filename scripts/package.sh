#!/usr/bin/env bash
# Builds the Debian package of the project, build-package/tenscore_<version>_<arch>.deb, from a
# release build of its own in build-package/build (with Debian's hardening flags), and checks
# it with lintian: any error fails the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-package
dir=$out/build
bash "$root/scripts/setup-debian.sh" package
DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_BUILD_MAINT_OPTIONS
CFLAGS=$(dpkg-buildflags --get CFLAGS) CXXFLAGS=$(dpkg-buildflags --get CXXFLAGS) \
  LDFLAGS=$(dpkg-buildflags --get LDFLAGS) CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS)
export CFLAGS="$CFLAGS $CPPFLAGS" CXXFLAGS="$CXXFLAGS $CPPFLAGS" LDFLAGS
# The flags are read when the build directory is first configured: start it afresh.
rm -rf "$dir"
BUILD_LOG=$dir/build.log bash "$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX=/usr -DTENSCORE_TESTS=OFF -DTENSCORE_BENCH=OFF \
  -DTENSCORE_DEBIAN_PACKAGE=ON
rm -f "$out"/*.deb
echo "Packaging into ${out#"$root"/}/"
if ! (cd "$dir" && cpack -G DEB -B "$out/cpack") >"$dir/cpack.log" 2>&1; then
  cat "$dir/cpack.log" >&2
  echo "cpack failed" >&2
  exit 1
fi
mv "$out"/cpack/*.deb "$out"/
rm -rf "$out/cpack"
deb=$(ls "$out"/*.deb)
echo "Checking $(basename "$deb") with lintian"
lintian --fail-on error "$deb"
echo "$deb"
