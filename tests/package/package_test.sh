#!/usr/bin/env bash
# The Debian package, unpacked into a throw-away root (dpkg -x): named and versioned by the
# project, its run-time dependencies declared, lintian without an error, and its programs run
# from the unpacked tree: cescore's version and the worked meet, a score sheet headless.
#   package_test.sh DEB VERSION
set -euo pipefail
deb=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ "$(basename "$deb")" = "tenscore_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "the package is named $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Package)" = tenscore ] || fail "the package's name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version"
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libc6 libstdc++6 libpng16-16 libx11-6 libxext6 libsdl2-2.0-0; do
  [[ ", $depends," == *", $dependency"[\ ,]* ]] || fail "Depends lacks $dependency: $depends"
done
# The programs draw their fonts from tables compiled in.
for dependency in libfreetype6 libfontconfig1 fonts-liberation2 fonts-dejavu-core; do
  [[ ", $depends," != *", $dependency"[\ ,]* ]] || fail "Depends names $dependency: $depends"
done
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || {
  cat "$work/lintian.log"
  fail "lintian found errors"
}

root=$work/root
dpkg -x "$deb" "$root"
bin=$root/usr/bin
[ -f "$root/usr/share/doc/tenscore/copyright" ] || fail "no copyright file"
grep -q 'MIT' "$root/usr/share/doc/tenscore/LICENSE" || fail "no MIT licence"

for option in --version -V; do
  "$bin/cescore" "$option" >"$work/version.txt" || fail "cescore $option failed"
  grep -qw -- "$version" "$work/version.txt" || fail "cescore $option says $(cat "$work/version.txt")"
done

# The worked meet: three athletes, one mark that is not read (status 1).
status=0
"$bin/cescore" score --edition decathlon "$here/worked_meet.csv" >"$work/scored.csv" \
  2>"$work/errors.txt" || status=$?
[ "$status" = 1 ] || fail "cescore score ended with status $status: $(cat "$work/errors.txt")"
tr -d '\r' <"$work/scored.csv" | cmp - "$here/worked_meet_scored.csv" ||
  fail "cescore scored the meet otherwise"
grep -q '7.65m' "$work/errors.txt" || fail "the unread mark was not reported"

# A score sheet headless: its first frame, the whole screen.
HANDHELD_SNAPSHOT=$work/sheet.png "$bin/tenscore" || fail "tenscore did not start headless"
[ "$(od -An -tu1 -j16 -N8 "$work/sheet.png" | tr -s ' ')" = " 0 0 0 240 0 0 1 64" ] ||
  fail "tenscore's frame is not 240 x 320"
echo "PASS"
