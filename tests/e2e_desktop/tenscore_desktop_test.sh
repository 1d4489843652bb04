#!/usr/bin/env bash
# The real tenscore program in a desktop window under Xvfb, worked through the X server with
# xdotool: marks typed into cells, row buttons tapped, File > Save, Enter, File > Exit.
#   tenscore_desktop_test.sh TENSCORE
# Checks the log the save wrote beside the program and that Exit ends it with status 0.
# Exits 77 (skip) when the X tools are missing.
set -euo pipefail

# shellcheck source=program_session.sh
source "$(dirname "$0")/program_session.sh"
start_program "$1" tenscore 'Tenscore - US'

# The performance cell is at x 115, the to-points button at x 178.
tap 150 "$(row_y 0)"
xdotool type --delay 20 -- "10.5"
tap 183 "$(row_y 0)"
tap 150 "$(row_y 1)"
xdotool type --delay 20 -- "23'5\""
tap 183 "$(row_y 1)"
tap 150 "$(row_y 4)"
xdotool type --delay 20 -- "48.2"
tap 183 "$(row_y 4)"

save_and_exit tenscore
expected_log() {
  printf '%s,"100 m (sec)","10.5","975"\r\n' "$1"
  printf '%s,"Long jump (ft)","23'"'"'5"","846"\r\n' "$1"
  printf '%s,"400 m (sec)","48.2","899"\r\n' "$1"
  printf '%s,"******** Total points (so far) ********","2720"\r\n' "$1"
}
check_log tenscore
echo "PASS: tenscore worked in a desktop window"
