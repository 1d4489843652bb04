#!/usr/bin/env bash
# What the X server may do to the layer probe's window, each of which once ended the program:
# a drop message from a window that is gone (the answer to it meets a BadWindow), a flood of
# button presses (memory must stay bounded and the program catch up), the server ending (a
# message and status 2).   server_faults_test.sh PROBE X11_CLIENT_MESSAGE INPUT_STORM
set -euo pipefail
probe=$1 client_message=$2 storm=$3 presenter=$4
# The storm: 50,000 presses and releases, 5,000 of each a second (ten times what a program that
# grabs the pointer on each press used to keep up with).
presses=${STORM_PRESSES:-50000}
rate=${STORM_RATE:-5000}
# The key floods: 150,000 presses and releases each.
key_presses=${STORM_KEYS:-150000}
probe_exit=3

# shellcheck source=../support/xvfb_session.sh
source "$(dirname "$0")/../support/xvfb_session.sh"
require_tools Xvfb xdotool timeout
unset SDL_VIDEODRIVER HANDHELD_SNAPSHOT HANDHELD_SCALE WAYLAND_DISPLAY
# shellcheck source=../support/desktop_presenter.sh
source "$(dirname "$0")/../support/desktop_presenter.sh"

start_xvfb 1024 768
# Built with AddressSanitizer, the probe keeps freed memory in quarantine (256 MB by default),
# which would count as growth here; a small one keeps the figure about the probe.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=4
start_probe_window "$probe" "$work/desktop.log"

kilobytes() { awk -v k="$1:" '$1 == k { print $2 }' "/proc/$app_pid/status"; }

"$client_message" "$wid" drop-from-gone-window || fail "could not send the drop message"
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "a drop message from a gone window ended the probe"

# peak_until_exit WHAT: waits (60 s at most) for the probe, which was asked to close, to end
# with WinMain's result; sets `peak`, its peak memory in kB. Peak memory only grows, so its last
# reading before the exit is the peak.
peak_until_exit() {
  local now ended='' status=0
  peak=$before
  for _ in $(seq 1200); do
    now=$(kilobytes VmHWM 2>/dev/null) || true
    [ -n "$now" ] || { ended=1 && break; }  # gone, or a zombie without memory
    peak=$now
    sleep 0.05
  done
  [ -n "$ended" ] ||
    fail "the probe did not catch up with $1 within 60 s (peak memory $((peak / 1024)) MB)"
  wait "$app_pid" || status=$?
  app_pid=''
  [ "$status" -eq "$probe_exit" ] || fail "after $1 the probe ended with $status"
}

# A storm of presses on the blank sheet below the probe's button; the probe must not hold on
# to it: its peak memory grows by little, and once the storm is over it answers a close soon.
before=$(kilobytes VmHWM)
"$storm" clicks "$wid" 200 400 "$presses" "$rate" || fail "the storm generator failed"
"$client_message" "$wid" close
peak_until_exit "the storm"
growth=$(((peak - before) / 1024))
echo "peak memory $((before / 1024)) MB before the storm, $((peak / 1024)) MB after it"
[ "$growth" -le 12 ] || fail "the storm grew the peak memory by $growth MB"

# backlog_caught_up LOG WHAT: lets the stopped probe go on with a flood of keys waiting for it,
# clicks its button (screen 70, 115) behind them, and sets `caught_up` to the seconds until LOG
# records the click; then asks the probe to close and waits for it (peak_until_exit).
backlog_caught_up() {
  local start tries=6000
  start=$EPOCHREALTIME
  kill -CONT "$app_pid"
  xdotool mousemove --window "$wid" 141 231 click 1
  until grep -q '^clicked' "$1"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "the probe did not catch up with $2 within 60 s"
    sleep 0.01
  done
  caught_up=$(awk -v from="$start" -v to="$EPOCHREALTIME" 'BEGIN { printf "%.2f", to - from }')
  "$client_message" "$wid" close
  peak_until_exit "$2"
}

# Floods of keys into the focused edit, 1 and BackSpace in turn, as fast as the server takes
# them: one while the probe runs, one while it is stopped (all of it waiting when it goes on).
# What the probe cannot take yet waits in the server, so its peak memory stays near its idle
# figure; and it loses no key: the edit ends as empty as it began. SDL's x11 driver reads all
# that the server has sent whenever it looks, so only the layer's own presenter is held to it.
# The flood that waited is worked off about as soon as the same keys with nothing to type into
# (the focus on the main window): the edit paints once for all the keys that wait, not once a
# key.
if [ "$presenter" = x11 ]; then
  start_probe_window "$probe" "$work/floor.log"
  xdotool windowfocus --sync "$wid"
  sleep 0.5
  before=$(kilobytes VmHWM)
  kill -STOP "$app_pid"
  "$storm" keys "$key_presses" 0 || fail "the key flood failed"
  backlog_caught_up "$work/floor.log" "the keys for no edit"
  floor=$caught_up

  start_probe_window "$probe" "$work/keys.log"
  xdotool windowfocus --sync "$wid"
  xdotool mousemove --window "$wid" 81 147 click 1 # the edit (screen 40, 73)
  sleep 0.5
  before=$(kilobytes VmHWM)
  "$storm" keys "$key_presses" 0 || fail "the key flood failed"
  kill -STOP "$app_pid"
  "$storm" keys "$key_presses" 0 || fail "the key flood failed"
  backlog_caught_up "$work/keys.log" "the key floods"
  echo "caught up with $key_presses keys in ${caught_up} s, $floor s with no edit focused"
  awk -v t="$caught_up" -v floor="$floor" 'BEGIN { exit !(t <= 4 * floor + 1) }' ||
    fail "the keys that waited took ${caught_up} s against $floor s with no edit focused"
  growth=$(((peak - before) / 1024))
  echo "peak memory $((before / 1024)) MB before the key floods, $((peak / 1024)) MB after them"
  # Built with AddressSanitizer, every freed event passes through the quarantine and carries
  # redzones and shadow memory: a few MB more.
  allowed=6
  if grep -qa __asan_report "$probe"; then allowed=14; fi
  [ "$growth" -le "$allowed" ] || fail "the key floods grew the peak memory by $growth MB"
  grep -qx 'clicked 102 ' "$work/keys.log" ||
    fail "after the key floods the edit held: $(grep '^clicked' "$work/keys.log")"
fi

# The server ends under a running probe: a message, and status 2.
"$probe" "$work/orphan.log" 2>"$work/orphan.err" &
app_pid=$!
timeout 10 xdotool search --sync --onlyvisible --name '^Layer Probe$' >/dev/null ||
  fail "no window for the second probe"
kill "$xvfb_pid"
xvfb_pid=''
wait_for 10 eval '! kill -0 "$app_pid"' || fail "the probe outlived its display"
status=0
wait "$app_pid" || status=$?
app_pid=''
[ "$status" -eq 2 ] || fail "with the display gone the probe ended with $status, not 2"
grep -q '^layer_probe: lost the connection to the display' "$work/orphan.err" ||
  fail "no word on the lost display"
echo "PASS: the window outlives X errors and floods, and ends with its display"
