#!/usr/bin/env bash
# Without a display to be had the probe says so in one line and exits with status 2 before
# WinMain runs, whichever way the display is missing: nothing set (a plain SSH login, where SDL
# would fall back to a driver that shows nothing), a display that does not answer, a server
# that takes the connection and never answers (after 5 s), a driver named that cannot start. A
# driver the user names is the user's choice, even one that shows nothing.
#   no_display_test.sh PROBE SILENT_DISPLAY
set -euo pipefail
probe=$1 silent_display=$2

# shellcheck source=../support/xvfb_session.sh
source "$(dirname "$0")/../support/xvfb_session.sh"
require_tools timeout
unset HANDHELD_SNAPSHOT HANDHELD_SCALE

# refused NAME ENV-ARGS...: the probe run under `env ENV-ARGS` ends with 2 and one line.
refused() {
  local name=$1 status=0
  shift
  env -u DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY "$@" \
    timeout 20 "$probe" "$work/$name.log" 2>"$work/$name.err" || status=$?
  [ "$status" -eq 2 ] || fail "$name: the probe ended with $status, not 2"
  [ "$(wc -l <"$work/$name.err")" -eq 1 ] || fail "$name: the message is not one line"
  grep -q '^layer_probe: no display available' "$work/$name.err" ||
    fail "$name: no 'no display available' line"
  [ ! -e "$work/$name.log" ] || fail "$name: WinMain ran without a display"
}

refused nothing-set
refused x11-named SDL_VIDEODRIVER=x11
# A display number no server holds (the socket is looked for, nothing answers), and a name
# that is no display at all.
refused silent-display DISPLAY=:987
refused garbage-display DISPLAY=garbage
grep -q 'DISPLAY=garbage' "$work/garbage-display.err" || fail "the message does not name DISPLAY"

# A server that takes the connection and never answers, to either presenter.
"$silent_display" >"$work/silent.txt" &
silent_pid=$!
trap 'kill "$silent_pid" 2>/dev/null || true; cleanup' EXIT
wait_for 10 test -s "$work/silent.txt" || fail "the silent server did not start"
silent=127.0.0.1:$(head -n1 "$work/silent.txt")
refused silent-server DISPLAY="$silent"
refused silent-server-sdl DISPLAY="$silent" SDL_VIDEODRIVER=x11
grep -q "DISPLAY=$silent: the display server does not answer" "$work/silent-server.err" ||
  fail "no word on the silent server: $(cat "$work/silent-server.err")"

# Named by the user: the driver runs (the probe logs it), and nothing refuses.
env -u DISPLAY -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen \
  "$probe" "$work/named.log" 2>"$work/named.err" &
app_pid=$!
wait_for 10 grep -qx 'driver sdl/offscreen' "$work/named.log" ||
  fail "a driver named in SDL_VIDEODRIVER was refused"
echo "PASS: no display, no window"
