#!/usr/bin/env bash
# A click's repaint reaching the X server: press and release of the left button through XTest to
# the window's first damage (XDamage), under a private Xvfb, interleaved with xcalc clicked the
# same way: medians and their ratio, of the first press right after the first frame and of the
# clicks after it.   bench/startup/click_latency.sh [PROGRAM] [ROUNDS] [CLICKS]
# PROGRAM defaults to tenscore in $BUILD_DIR (default build/); it is clicked on the first row's
# to-points button (screen 183, 46 at the default scale 2), xcalc on a key of its keypad.
# A key's repaint instead: bench/startup/click_latency.sh --keys [PROGRAM] [ROUNDS] [CLICKS] [PEER]
# clicks the first row's performance cell (screen 137, 46) and times the presses of 1 and
# BackSpace typed into it, interleaved with PEER (another build of the program) typed into the
# same way.
set -euo pipefail
keys=''
if [ "${1:-}" = --keys ]; then
  keys=1
  shift
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
program=${1:-$build/shell/tenscore}
rounds=${2:-7}
clicks=${3:-10}
bin=$build/bench/startup
[ -x "$bin/click_latency" ] || { echo "build $bin/click_latency first" >&2; exit 2; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

# shellcheck source=xvfb_display.sh
source "$(dirname "$0")/xvfb_display.sh"
if [ -n "$keys" ]; then
  peer=()
  if [ -n "${4:-}" ]; then peer=("$(cd "$(dirname "$4")" && pwd)/$(basename "$4")" 275 93); fi
  "$bin/click_latency" --keys "$rounds" "$clicks" "$program" 275 93 "${peer[@]}" 2>/dev/null
  exit
fi
"$bin/click_latency" "$rounds" "$clicks" "$program" 367 93 "$(command -v xcalc)" 69 316 2>/dev/null
