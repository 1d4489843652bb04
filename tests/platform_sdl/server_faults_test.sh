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

# A storm of presses on the blank sheet below the probe's button; the probe must not hold on
# to it: its peak memory grows by little, and once the storm is over it answers a close soon.
# Peak memory only grows, so its last reading before the exit is the peak.
before=$(kilobytes VmHWM)
"$storm" "$wid" 200 400 "$presses" "$rate" || fail "the storm generator failed"
"$client_message" "$wid" close
peak=$before ended=''
for _ in $(seq 1200); do
  now=$(kilobytes VmHWM 2>/dev/null) || true
  [ -n "$now" ] || { ended=1 && break; }  # gone, or a zombie without memory
  peak=$now
  sleep 0.05
done
[ -n "$ended" ] ||
  fail "the probe did not catch up with the storm within 60 s (peak memory $((peak / 1024)) MB)"
status=0
wait "$app_pid" || status=$?
app_pid=''
[ "$status" -eq "$probe_exit" ] || fail "after the storm the probe ended with $status"
growth=$(((peak - before) / 1024))
echo "peak memory $((before / 1024)) MB before the storm, $((peak / 1024)) MB after it"
[ "$growth" -le 12 ] || fail "the storm grew the peak memory by $growth MB"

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
