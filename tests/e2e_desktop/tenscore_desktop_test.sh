#!/usr/bin/env bash
# The real tenscore program in a desktop window under Xvfb, worked through the X server with
# xdotool: marks typed into cells, row buttons tapped, File > Save, Enter, File > Exit.
#   tenscore_desktop_test.sh TENSCORE
# Checks the log the save wrote beside the program and that Exit ends it with status 0.
# Exits 77 (skip) when the X tools are missing.
set -euo pipefail
program=$1
scale=2

# shellcheck source=../support/xvfb_session.sh
source "$(dirname "$0")/../support/xvfb_session.sh"
require_tools Xvfb xdotool timeout

# The log lies beside the program file: run a copy in a directory of our own.
cp "$program" "$work/tenscore"
unset SDL_VIDEODRIVER HANDHELD_SNAPSHOT HANDHELD_SCALE WAYLAND_DISPLAY

start_xvfb 1024 768

"$work/tenscore" 2>"$work/tenscore.err" &
app_pid=$!
wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tenscore - US$' | head -n1) ||
  fail "no visible window titled 'Tenscore - US'"
xdotool windowfocus --sync "$wid"

# tap X Y: a stylus tap at a point of the handheld screen.
tap() {
  xdotool mousemove --window "$wid" $(($1 * scale + 1)) $(($2 * scale + 1)) click 1
  sleep 0.1
}
# Rows start at y 36 on the screen (26 below the navigation bar, 10 into the window) and are
# 22 pixels apart; the performance cell is at x 115, the to-points button at x 178.
row_y() { echo $((36 + 22 * $1 + 10)); }

tap 150 "$(row_y 0)"
xdotool type --delay 20 -- "10.5"
tap 183 "$(row_y 0)"
tap 150 "$(row_y 1)"
xdotool type --delay 20 -- "23'5\""
tap 183 "$(row_y 1)"
tap 150 "$(row_y 4)"
xdotool type --delay 20 -- "48.2"
tap 183 "$(row_y 4)"

# The block is dated by the save: either day when it runs across midnight.
date_before=$(date +'"%m/%d/%Y/"')
tap 12 307   # File
tap 20 263   # Save
wait_for 5 test -s "$work/tenscore.txt" || fail "File > Save wrote no log"
date_after=$(date +'"%m/%d/%Y/"')
xdotool key Return
sleep 0.2
tap 12 307   # File
tap 20 283   # Exit

wait_for 10 eval '! kill -0 "$app_pid"' || fail "tenscore did not end after File > Exit"
status=0
wait "$app_pid" || status=$?
app_pid=''
[ "$status" -eq 0 ] || fail "tenscore ended with status $status"

# The log's bytes, CR LF line ends included.
expected_log() {
  printf '%s,"100 m (sec)","10.5","975"\r\n' "$1"
  printf '%s,"Long jump (ft)","23'"'"'5"","846"\r\n' "$1"
  printf '%s,"400 m (sec)","48.2","899"\r\n' "$1"
  printf '%s,"******** Total points (so far) ********","2720"\r\n' "$1"
}
cmp -s "$work/tenscore.txt" <(expected_log "$date_before") ||
  cmp -s "$work/tenscore.txt" <(expected_log "$date_after") ||
  fail "the log is not the sheet: $(cat -A "$work/tenscore.txt")"
echo "PASS: tenscore worked in a desktop window"
