#!/usr/bin/env bash
# Keys that need the input method, typed into the layer probe's edit through the X server in a
# UTF-8 locale: a plain key first (the input method is not open yet), then a dead key and its
# letter, a letter of another script, and a sequence of the compose key. The edit must hold
# what they compose, with each presenter.
#   input_method_test.sh PROBE BIND_KEYSYMS PRESENTER
set -euo pipefail
probe=$1 bind_keysyms=$2 presenter=$3
expected='1éфá'

# shellcheck source=../support/xvfb_session.sh
source "$(dirname "$0")/../support/xvfb_session.sh"
require_tools Xvfb xdotool timeout
locale -a 2>/dev/null | grep -qix 'c.utf-\?8' || { echo "SKIP: no C.UTF-8 locale" && exit 77; }
unset SDL_VIDEODRIVER HANDHELD_SNAPSHOT HANDHELD_SCALE WAYLAND_DISPLAY XMODIFIERS XCOMPOSEFILE
export LC_ALL=C.UTF-8 HOME=$work
# shellcheck source=../support/desktop_presenter.sh
source "$(dirname "$0")/../support/desktop_presenter.sh"

start_xvfb 1024 768
"$bind_keysyms" dead_acute Cyrillic_ef Multi_key || fail "could not bind the keys to type"
start_probe_window "$probe" "$work/desktop.log"
xdotool windowfocus --sync "$wid"
xdotool mousemove --window "$wid" 81 147 click 1 # the edit (screen 40, 73)
xdotool key --delay 20 1 dead_acute e Cyrillic_ef Multi_key apostrophe a
xdotool mousemove --window "$wid" 141 231 click 1 # the button (screen 70, 115)
wait_for 10 grep -q '^clicked' "$work/desktop.log" || fail "the button press did not arrive"
grep -qxF "clicked 102 $expected" "$work/desktop.log" ||
  fail "the edit held: $(grep '^clicked' "$work/desktop.log")"
echo "PASS: dead keys, other scripts and the compose key through the $presenter presenter"
