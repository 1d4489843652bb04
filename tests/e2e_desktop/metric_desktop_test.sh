#!/usr/bin/env bash
# A metric program in a desktop window under Xvfb, worked through the X server with xdotool:
# a hand time and a metric mark on the first page, a time on the second page, File > Save,
# Enter, File > Exit.
#   metric_desktop_test.sh WOMEN_DECATHLON_METRIC
# Checks the log the save wrote beside the program and that Exit ends it with status 0.
# Exits 77 (skip) when the X tools are missing.
set -euo pipefail
program=$1
name=women-decathlon-metric
title='Tenscore Women - Metric'
scale=2

# shellcheck source=../support/xvfb_session.sh
source "$(dirname "$0")/../support/xvfb_session.sh"
require_tools Xvfb xdotool timeout

# The log lies beside the program file: run a copy in a directory of our own.
cp "$program" "$work/$name"
unset SDL_VIDEODRIVER HANDHELD_SNAPSHOT HANDHELD_SCALE WAYLAND_DISPLAY

start_xvfb 1024 768

"$work/$name" 2>"$work/$name.err" &
app_pid=$!
wid=$(timeout 10 xdotool search --sync --onlyvisible --name "^$title\$" | head -n1) ||
  fail "no visible window titled '$title'"
xdotool windowfocus --sync "$wid"

tap() {
  xdotool mousemove --window "$wid" $(($1 * scale + 1)) $(($2 * scale + 1)) click 1
  sleep 0.1
}
# Rows of a page start at y 36 on the screen and are 22 pixels apart; the performance cell is
# at x 108, the to-points button at x 195, the page toggle at x 219.
row_y() { echo $((36 + 22 * $1 + 10)); }

tap 150 "$(row_y 0)"
xdotool type --delay 20 -- "12.3h"
tap 200 "$(row_y 0)"
tap 150 "$(row_y 1)"
xdotool type --delay 20 -- "46.19"
tap 200 "$(row_y 1)"
tap 229 196   # to the second page: rows 7 to 9
tap 150 "$(row_y 2)"
xdotool type --delay 20 -- "5:15.86"
tap 200 "$(row_y 2)"

# The block is dated by the save: either day when it runs across midnight.
date_before=$(date +'"%m/%d/%Y/"')
tap 12 307   # File
tap 20 263   # Save
wait_for 5 test -s "$work/$name.txt" || fail "File > Save wrote no log"
date_after=$(date +'"%m/%d/%Y/"')
xdotool key Return
sleep 0.2
tap 12 307   # File
tap 20 283   # Exit

wait_for 10 eval '! kill -0 "$app_pid"' || fail "$name did not end after File > Exit"
status=0
wait "$app_pid" || status=$?
app_pid=''
[ "$status" -eq 0 ] || fail "$name ended with status $status"

# The log's bytes, CR LF line ends included.
expected_log() {
  printf '%s,"100 m (sec)","12.3h","851"\r\n' "$1"
  printf '%s,"Discus throw (m)","46.19","776"\r\n' "$1"
  printf '%s,"1500 m (sec)","5:15.86","725"\r\n' "$1"
  printf '%s,"******** Total points (so far) ********","2352"\r\n' "$1"
}
cmp -s "$work/$name.txt" <(expected_log "$date_before") ||
  cmp -s "$work/$name.txt" <(expected_log "$date_after") ||
  fail "the log is not the sheet: $(cat -A "$work/$name.txt")"
echo "PASS: $name worked in a desktop window"
