#!/usr/bin/env bash
# The real heptathlon program in a desktop window under Xvfb, worked with the keyboard alone:
# Tab into the first cell, each mark typed and scored with Enter, Tab Tab to the next row;
# Ctrl+S saves and Escape closes its message; Alt+H and Enter open the About box, Escape
# closes it; F10, Up and Enter choose File > Exit. Not one click.
#   keyboard_desktop_test.sh HEPTATHLON
# Exits 77 (skip) when the X tools are missing.
set -euo pipefail

# shellcheck source=program_session.sh
source "$(dirname "$0")/program_session.sh"
start_program "$1" heptathlon 'Sevenscore - US'

key() {
  xdotool key --delay 30 "$@"
  sleep 0.1
}

key Tab
for mark in "13.5" "5'10\"" "45" "23.8" "20'6\"" "150'" "2:10"; do
  xdotool type --delay 20 -- "$mark"
  key Return Tab Tab
done

key ctrl+s
wait_for 5 test -s "$work/heptathlon.txt" || fail "Ctrl+S wrote no log"
key Escape
key alt+h Return
sleep 0.3
key Escape
key F10 Up Return
wait_for 10 eval '! kill -0 "$app_pid"' || fail "F10, Up, Enter did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=''
[ "$status" -eq 0 ] || fail "heptathlon ended with status $status"

grep -q '"13.5","1050"' "$work/heptathlon.txt" || fail "no 1050 for 13.5: $(cat -A "$work/heptathlon.txt")"
grep -q '"2:10","965"' "$work/heptathlon.txt" || fail "no 965 for 2:10: $(cat -A "$work/heptathlon.txt")"
grep -q '"\*\*\*\*\*\*\*\* Total points (so far) \*\*\*\*\*\*\*\*","6445"' "$work/heptathlon.txt" ||
  fail "the total is not 6445: $(cat -A "$work/heptathlon.txt")"
[ "$(grep -c ',"' "$work/heptathlon.txt")" -eq 8 ] ||
  fail "not seven rows and the total: $(cat -A "$work/heptathlon.txt")"
echo "PASS: heptathlon typed, saved and closed with the keyboard alone"
