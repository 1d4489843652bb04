#!/usr/bin/env bash
# Process start to first frame of a headless program (HANDHELD_SNAPSHOT), median of many runs,
# and its peak memory:  bench/startup/headless_startup.sh [PROGRAM] [RUNS] [OTHER-PROGRAM...]
# PROGRAM defaults to the layer's startup_probe in $BUILD_DIR (default build/). Other programs
# (another build of the same program, say) run interleaved with it, and the ratios are printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
program=${1:-$build/bench/startup/startup_probe}
runs=${2:-50}
launcher=$build/bench/startup/startup_launcher
[ -x "$launcher" ] || { echo "build $launcher first (cmake --build $build --target startup_launcher)" >&2; exit 2; }
shift 2 || shift $#
programs=()
for p in "$program" "$@"; do programs+=("$(cd "$(dirname "$p")" && pwd)/$(basename "$p")"); done
env -u DISPLAY -u WAYLAND_DISPLAY "$launcher" headless "$runs" "${programs[@]}"
