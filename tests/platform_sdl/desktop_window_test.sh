#!/usr/bin/env bash
# The layer probe in a real desktop window under Xvfb, driven by xdotool:
#   desktop_window_test.sh PROBE COMPARE_WINDOW_FRAME X11_CLIENT_MESSAGE BIND_KEYSYMS STEPS [SCALE]
# Checks what the probe received, the window's size and icon, that a dump of the window is the
# headless frame after the same input scaled by SCALE (HANDHELD_SCALE; unset = the default 2),
# that the close button ends the program with WinMain's result, and that SDL ran on x11.
# PIXEL_PATH says how the server gets the pixels of the X11 presenter: unset, from memory
# shared with it; "connection", from a server without MIT-SHM; "refused", from a server that
# cannot attach the program's memory (the program in an IPC namespace of its own, as in a
# container), which must not show as an error. Exits 77 (skip) without the tools.
set -euo pipefail
probe=$1 compare=$2 client_message=$3 bind_keysyms=$4 steps_file=$5 presenter=$6
scale_setting=${7:-}
scale=${scale_setting:-2}
expected_text='Hello,world!é'
probe_exit=3  # the probe's WinMain result

# shellcheck source=../support/xvfb_session.sh
source "$(dirname "$0")/../support/xvfb_session.sh"
require_tools Xvfb xdotool xwd xwininfo xprop timeout
cp "$steps_file" "$work/steps.txt"
unset SDL_VIDEODRIVER HANDHELD_SNAPSHOT HANDHELD_SCALE WAYLAND_DISPLAY
# shellcheck source=../support/desktop_presenter.sh
source "$(dirname "$0")/../support/desktop_presenter.sh"

# The reference: the headless frame after the same input.
status=0
env -u DISPLAY HANDHELD_SNAPSHOT="$work/headless.png" timeout 20 \
  "$probe" "$work/headless.log" "$work/steps.txt" 2>"$work/headless.err" || status=$?
[ "$status" -eq "$probe_exit" ] || fail "the headless probe ended with $status"
[ -s "$work/headless.png" ] || fail "no headless snapshot"
grep -qxF "clicked 102 $expected_text" "$work/headless.log" || fail "headless replay went astray"

# A snapshot that cannot be written is an error, not a silent success.
status=0
env -u DISPLAY HANDHELD_SNAPSHOT="$work/missing/frame.png" timeout 20 \
  "$probe" "$work/unwritable.log" 2>"$work/unwritable.err" || status=$?
[ "$status" -ne 0 ] || fail "an unwritable snapshot ended with status 0"
grep -q 'snapshot .* was not written' "$work/unwritable.err" || fail "no word on the lost snapshot"

# A screen with room for the whole window: xwd needs all of it on screen.
width=$((240 * scale + 64 > 1024 ? 240 * scale + 64 : 1024))
height=$((320 * scale + 64 > 768 ? 320 * scale + 64 : 768))
start_xvfb "$width" "$height"
# The keys typed that the server's keyboard map lacks get keycodes of their own first.
"$bind_keysyms" eacute || fail "could not bind the keys to type"

if [ -n "$scale_setting" ]; then export HANDHELD_SCALE=$scale_setting; fi
window_probe=$probe
if [ "${PIXEL_PATH:-}" = refused ]; then
  unshare --ipc true 2>/dev/null || { echo "SKIP: no IPC namespace of its own here"; exit 77; }
  printf '#!/bin/sh\nexec unshare --ipc "%s" "$@"\n' "$probe" >"$work/namespaced_probe"
  chmod +x "$work/namespaced_probe"
  window_probe=$work/namespaced_probe
fi
start_probe_window "$window_probe" "$work/desktop.log"

geometry=$(xwininfo -id "$wid")
grep -q "Width: $((240 * scale))\$" <<<"$geometry" || fail "window width is not $((240 * scale))"
grep -q "Height: $((320 * scale))\$" <<<"$geometry" || fail "window height is not $((320 * scale))"
# The probe's 16 x 16 icon: top-left pixel transparent, then red, blue from x 8 on.
icon=$(xprop -id "$wid" -f _NET_WM_ICON 32c ' = $0+' _NET_WM_ICON | sed 's/.*= //' | tr -d ' ')
IFS=, read -r -a icon_words <<<"$icon"
[ "${icon_words[0]:-}" = 16 ] && [ "${icon_words[1]:-}" = 16 ] || fail "no 16 x 16 window icon"
[ "${icon_words[2]}" = 0 ] && [ "${icon_words[3]}" = $((0xFFFF0000)) ] &&
  [ "${icon_words[10]}" = $((0xFF0000FF)) ] || fail "window icon pixels: ${icon:0:80}"

# The input, as a user gives it: pointer and keyboard through the X server.
xdotool windowfocus --sync "$wid"
tap() { xdotool mousemove --window "$wid" $(($1 * scale + scale / 2)) $(($2 * scale + scale / 2)) click 1; }
while read -r verb rest; do
  case $verb in
    tap) tap $rest ;;
    text) xdotool type --delay 10 -- "$rest" ;;
    key) xdotool key "$rest" ;;
  esac
done <"$work/steps.txt"

wait_for 10 grep -q '^clicked' "$work/desktop.log" || fail "the button press did not arrive"
grep -qxF "clicked 102 $expected_text" "$work/desktop.log" ||
  fail "the probe received: $(grep '^clicked' "$work/desktop.log")"

# The window shows the headless frame, scaled; the repaint after the press may still be on
# its way, so the dump is taken again until it matches.
same_frame() {
  xwd -silent -id "$wid" -out "$work/window.xwd" &&
    "$compare" "$work/window.xwd" "$work/headless.png" "$scale" 2>"$work/compare.err"
}
wait_for 5 same_frame || fail "window differs from the headless frame: $(cat "$work/compare.err")"
# Unmapped and mapped again, the window has lost its pixels and must be drawn anew on exposure.
xdotool windowunmap --sync "$wid"
xdotool windowmap --sync "$wid"
wait_for 5 same_frame || fail "window not redrawn after exposure: $(cat "$work/compare.err")"
! grep -q 'X error' "$work/desktop.err" || fail "X errors: $(cat "$work/desktop.err")"
if [ "$presenter" = x11 ]; then
  # The memory shared with the server: made wherever the server has MIT-SHM.
  case ${PIXEL_PATH:-shared} in
    connection) ! grep -q SYSV "/proc/$app_pid/maps" || fail "shared memory without MIT-SHM" ;;
    *) grep -q SYSV "/proc/$app_pid/maps" || fail "no memory shared with the server" ;;
  esac
fi

# The close button: WM_CLOSE, the window destroyed, WinMain's result as the exit status.
"$client_message" "$wid" close
wait_for 10 eval '! kill -0 "$app_pid"' || fail "the probe did not end after the close"
status=0
wait "$app_pid" || status=$?
app_pid=''
[ "$status" -eq "$probe_exit" ] || fail "the probe ended with $status, not $probe_exit"
grep -qx close "$work/desktop.log" || fail "no WM_CLOSE"
echo "PASS: desktop window at scale $scale"
