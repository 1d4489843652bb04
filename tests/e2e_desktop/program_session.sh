# Shared by the whole-program desktop tests: one program of the tree in a window of its own
# under Xvfb, driven through the X server with xdotool at the default scale of 2.
# Sourcing it sets what xvfb_session.sh sets; start_program then sets `wid`.

# shellcheck source=../support/xvfb_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb_session.sh"
require_tools Xvfb xdotool timeout
scale=2

# start_program PROGRAM NAME TITLE: a copy of PROGRAM named NAME in the work directory (the
# log lies beside the program file), started on an Xvfb of its own; waits for its window.
start_program() {
  cp "$1" "$work/$2"
  unset SDL_VIDEODRIVER HANDHELD_SNAPSHOT HANDHELD_SCALE WAYLAND_DISPLAY
  start_xvfb 1024 768
  "$work/$2" 2>"$work/$2.err" &
  app_pid=$!
  wid=$(timeout 10 xdotool search --sync --onlyvisible --name "^$3\$" | head -n1) ||
    fail "no visible window titled '$3'"
  xdotool windowfocus --sync "$wid"
}

# tap X Y: a stylus tap at a point of the handheld screen.
tap() {
  xdotool mousemove --window "$wid" $(($1 * scale + 1)) $(($2 * scale + 1)) click 1
  sleep 0.1
}

# row_y ROW: the middle of a row of a page on the screen. Rows start at y 36 (26 below the
# navigation bar, 10 into the window) and are 22 pixels apart.
row_y() { echo $((36 + 22 * $1 + 10)); }

# save_and_exit NAME: File > Save, Enter on its message, File > Exit; checks that the program
# ends with status 0. Sets date_before and date_after, the log's date field taken around the
# save: either day when it runs across midnight.
save_and_exit() {
  date_before=$(date +'"%m/%d/%Y/"')
  tap 12 307 # File
  tap 20 263 # Save
  wait_for 5 test -s "$work/$1.txt" || fail "File > Save wrote no log"
  date_after=$(date +'"%m/%d/%Y/"')
  xdotool key Return
  sleep 0.2
  tap 12 307 # File
  tap 20 283 # Exit
  wait_for 10 eval '! kill -0 "$app_pid"' || fail "$1 did not end after File > Exit"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=''
  [ "$status" -eq 0 ] || fail "$1 ended with status $status"
}

# check_log NAME: the log's bytes, CR LF line ends included, against what the function
# expected_log writes for the date field it is given.
check_log() {
  cmp -s "$work/$1.txt" <(expected_log "$date_before") ||
    cmp -s "$work/$1.txt" <(expected_log "$date_after") ||
    fail "the log is not the sheet: $(cat -A "$work/$1.txt")"
}
