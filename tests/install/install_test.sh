#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: every file in its place (the programs, a valid desktop
# entry for each, the icon at each size, the manual pages, the documents, the marker), the
# installed programs running from there, and an installed program's log in the user's data
# directory while the same program elsewhere keeps it beside itself.
#   install_test.sh BUILD_DIR SOURCE_DIR SESSION_TOOL
# SESSION_TOOL is tenscore driven by a script (tools/program_session): the program's own code,
# so a copy of it in the prefix's bin/ is an installed tenscore that can be made to save.
set -euo pipefail
build=$1
source=$2
session=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
  cat "$work/install.log"
  fail "cmake --install failed"
}

mapfile -t programs < <(awk -F'\t' '$1 != "cescore" { print $1 }' "$build/programs.txt")
[ ${#programs[@]} -eq 10 ] || fail "expected ten score-sheet programs, found ${#programs[@]}"
for program in "${programs[@]}" cescore; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing"
done
for program in "${programs[@]}"; do
  entry=$prefix/share/applications/$program.desktop
  [ -f "$entry" ] || fail "$program has no desktop entry"
  desktop-file-validate "$entry" || fail "$entry is not valid"
  grep -qx "Exec=$program" "$entry" || fail "$entry does not start $program"
  grep -qx 'Categories=Education;Sports;' "$entry" || fail "$entry has other categories"
  [ -e "$prefix/share/man/man1/$program.1.gz" ] || fail "no manual page for $program"
done
# Each entry is named by the program's title and says what it counts in which units.
grep -qx 'Name=Tenscore - US' "$prefix/share/applications/tenscore.desktop" || fail "tenscore's name"
grep -qx 'Name=Fivescore - Metric' "$prefix/share/applications/pentathlon-metric.desktop" ||
  fail "pentathlon-metric's name"
grep -q '^Comment=Decathlon points from marks in US units (feet and inches)' \
  "$prefix/share/applications/tenscore.desktop" || fail "tenscore's comment"
grep -q '^Comment=Heptathlon points from marks in metric units (metres)' \
  "$prefix/share/applications/heptathlon-metric.desktop" || fail "heptathlon-metric's comment"

# The icon: a PNG of the size its folder names.
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/tenscore.png
  [ -f "$icon" ] || fail "no $size-pixel icon"
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
  [ "$width $height" = "$size $size" ] || fail "the $size-pixel icon is $width x $height"
done

for page in cescore tenscore; do
  man --warnings -l "$prefix/share/man/man1/$page.1.gz" >/dev/null 2>"$work/man.log" ||
    fail "man cannot show $page(1)"
  [ ! -s "$work/man.log" ] || fail "$page(1) has faults: $(cat "$work/man.log")"
done
# cescore(1) names every option its help texts show.
gzip -dc "$prefix/share/man/man1/cescore.1.gz" | sed 's/\\-/-/g' >"$work/cescore.1"
for command in "" score plan log; do
  # shellcheck disable=SC2086 # no command: the program's own help
  "$prefix/bin/cescore" $command --help
done | grep -oE -- '(^|[][ ,|])--?[a-zA-Z][a-z-]*' | sed -E 's/^[][ ,|]//' | sort -u >"$work/options.txt"
[ -s "$work/options.txt" ] || fail "cescore's help shows no option"
while read -r option; do
  grep -qF -- "$option" "$work/cescore.1" || fail "cescore(1) does not name $option"
done <"$work/options.txt"
cmp "$source/LICENSE" "$prefix/share/doc/tenscore/LICENSE" || fail "the licence"
cmp "$source/README.md" "$prefix/share/doc/tenscore/README.md" || fail "the README"
[ -f "$prefix/share/tenscore/installed" ] || fail "the installed marker is missing"
if [ -f "$source/cli/cescore.bash-completion" ]; then
  cmp "$source/cli/cescore.bash-completion" "$prefix/share/bash-completion/completions/cescore" ||
    fail "cescore's bash completion"
fi

# The installed programs run from the prefix: cescore, and a score sheet headless, drawing the
# frame the build tree's program draws.
echo "Name,100m" | "$prefix/bin/cescore" score --edition decathlon >"$work/scored.csv" ||
  fail "the installed cescore did not score"
grep -q '^Name,100m,100m points,Total' "$work/scored.csv" || fail "cescore wrote $(cat "$work/scored.csv")"
HANDHELD_SNAPSHOT=$work/installed.png "$prefix/bin/heptathlon-metric" || fail "heptathlon-metric"
HANDHELD_SNAPSHOT=$work/built.png "$build/shell/heptathlon-metric" || fail "the built program"
cmp "$work/installed.png" "$work/built.png" || fail "the installed program draws another frame"
# File > Save, its message closed with Enter: installed, into $XDG_DATA_HOME (made at the
# first save), or ~/.local/share without it; elsewhere, beside the program.
printf 'tap 12 307\ntap 22 264\nkey 13\n' >"$work/save.txt"
mkdir -p "$work/home" "$work/tree"
cp "$session" "$prefix/bin/tenscore_session"
cp "$session" "$work/tree/tenscore_session"
save() { # save PROGRAM ENV...: one save, the frames dir a scratch one
  local program=$1
  shift
  mkdir -p "$work/frames"
  env -u XDG_DATA_HOME HOME="$work/home" "$@" "$program" replay "$work/save.txt" "$work/frames" >/dev/null ||
    fail "$program did not save"
}
total='"******** Total points (so far) ********","0"'
save "$prefix/bin/tenscore_session" XDG_DATA_HOME="$work/data"
grep -qF "$total" "$work/data/tenscore/tenscore.txt" || fail "no log in \$XDG_DATA_HOME/tenscore/"
save "$prefix/bin/tenscore_session"
grep -qF "$total" "$work/home/.local/share/tenscore/tenscore.txt" ||
  fail "no log in ~/.local/share/tenscore/"
[ ! -e "$prefix/bin/tenscore.txt" ] || fail "the installed program saved beside itself"
save "$work/tree/tenscore_session" XDG_DATA_HOME="$work/data"
grep -qF "$total" "$work/tree/tenscore.txt" || fail "a program outside the prefix saved elsewhere"
[ "$(grep -c Total "$work/data/tenscore/tenscore.txt")" = 1 ] || fail "two saves in one log"
echo "PASS"
