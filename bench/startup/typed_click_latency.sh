#!/usr/bin/env bash
# A press and a release of the first row's to-points button right after a mark was typed into
# its performance cell, to the first change and to the final frame that reach the X server,
# against a key of xcalc's keypad clicked the same way, under a private Xvfb: medians and ratios.
#   bench/startup/typed_click_latency.sh [PROGRAM] [ROUNDS] [CLICKS] [BEFORE]
# PROGRAM defaults to tenscore in $BUILD_DIR (default build/), at the default scale 2: the cell
# at window pixel 275, 93 and the button at 367, 93. BEFORE, another build of PROGRAM, takes
# its turn in each round.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
program=${1:-$build/shell/tenscore}
rounds=${2:-5}
clicks=${3:-8}
before=${4:-}
bin=$build/bench/startup
[ -x "$bin/typed_click_latency" ] || { echo "build $bin/typed_click_latency first" >&2; exit 2; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

# shellcheck source=xvfb_display.sh
source "$(dirname "$0")/xvfb_display.sh"
"$bin/typed_click_latency" "$rounds" "$clicks" "$program" 367 93 275 93 "$(command -v xcalc)" \
  69 316 ${before:+"$before"} 2>/dev/null
