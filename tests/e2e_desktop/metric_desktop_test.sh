#!/usr/bin/env bash
# A metric program in a desktop window under Xvfb, worked through the X server with xdotool:
# a hand time and a metric mark on the first page, a time on the second page, File > Save,
# Enter, File > Exit.
#   metric_desktop_test.sh WOMEN_DECATHLON_METRIC
# Checks the log the save wrote beside the program and that Exit ends it with status 0.
# Exits 77 (skip) when the X tools are missing.
set -euo pipefail

# shellcheck source=program_session.sh
source "$(dirname "$0")/program_session.sh"
name=women-decathlon-metric
start_program "$1" "$name" 'Tenscore Women - Metric'

# The performance cell is at x 108, the to-points button at x 195, the page toggle at x 219.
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

save_and_exit "$name"
expected_log() {
  printf '%s,"100 m (sec)","12.3h","851"\r\n' "$1"
  printf '%s,"Discus throw (m)","46.19","776"\r\n' "$1"
  printf '%s,"1500 m (sec)","5:15.86","725"\r\n' "$1"
  printf '%s,"******** Total points (so far) ********","2352"\r\n' "$1"
}
check_log "$name"
echo "PASS: $name worked in a desktop window"
