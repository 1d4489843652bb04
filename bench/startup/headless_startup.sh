#!/usr/bin/env bash
# Process start to first frame of a headless program (HANDHELD_SNAPSHOT), median of many runs,
# and its peak memory:  bench/startup/headless_startup.sh [PROGRAM] [RUNS] [OTHER-PROGRAM...]
# PROGRAM defaults to the layer's startup_probe in $BUILD_DIR (default build/). Other programs
# (another build of the same program, say) run interleaved with it, and last the floor, floor_png
# writing PROGRAM's own frame as a PNG; the ratios of PROGRAM's median to each are printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
program=${1:-$build/bench/startup/startup_probe}
runs=${2:-50}
bin=$build/bench/startup
for tool in startup_launcher floor_png; do
  [ -x "$bin/$tool" ] || { echo "build $bin/$tool first (cmake --build $build --target $tool)" >&2; exit 2; }
done
shift 2 || shift $#
programs=()
for p in "$program" "$@"; do programs+=("$(cd "$(dirname "$p")" && pwd)/$(basename "$p")"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY HANDHELD_SNAPSHOT="$work/frame.png" "${programs[0]}"
"$bin/floor_png" --frame-of "$work/frame.png" "$work/frame"
export FLOOR_FRAME=$work/frame
env -u DISPLAY -u WAYLAND_DISPLAY "$bin/startup_launcher" headless "$runs" "${programs[@]}" \
  "$bin/floor_png"
