#!/usr/bin/env bash
# Process start to the complete first frame in the desktop window under a private Xvfb, in one
# interleaved run with other programs (another build of the same program, say), xcalc and the
# floor program (floor_window showing PROGRAM's own settled frame): medians, ratios (PROGRAM
# over each) and peak memory.
#   bench/startup/window_startup.sh [PROGRAM] [RUNS] [OTHER-PROGRAM...]
# PROGRAM defaults to tenscore in $BUILD_DIR (default build/).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
program=${1:-$build/shell/tenscore}
runs=${2:-21}
bin=$(cd "$build/bench/startup" && pwd)
for tool in startup_launcher floor_window; do
  [ -x "$bin/$tool" ] || { echo "build $bin/$tool first (cmake --build $build --target $tool)" >&2; exit 2; }
done
shift 2 || shift $#
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
others=()
for p in "$@"; do others+=("$(cd "$(dirname "$p")" && pwd)/$(basename "$p")"); done

# shellcheck source=xvfb_display.sh
source "$(dirname "$0")/xvfb_display.sh"
"$bin/startup_launcher" settled "$program" "$work/frame"
export FLOOR_FRAME=$work/frame
"$bin/startup_launcher" window "$runs" "$program" "${others[@]}" "$(command -v xcalc)" \
  "$bin/floor_window"
