#!/usr/bin/env bash
# A click's repaint reaching the X server: press and release of the left button through XTest to
# the window's first damage (XDamage), under a private Xvfb, interleaved with xcalc clicked the
# same way: medians and their ratio, of the first press right after the first frame and of the
# clicks after it.   bench/startup/click_latency.sh [PROGRAM] [ROUNDS] [CLICKS]
# PROGRAM defaults to tenscore in $BUILD_DIR (default build/); it is clicked on the first row's
# to-points button (screen 183, 46 at the default scale 2), xcalc on a key of its keypad.
set -euo pipefail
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
"$bin/click_latency" "$rounds" "$clicks" "$program" 367 93 "$(command -v xcalc)" 69 316 2>/dev/null
