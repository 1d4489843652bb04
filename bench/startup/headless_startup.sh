#!/usr/bin/env bash
# Process start to first frame of a headless program (HANDHELD_SNAPSHOT), median of many runs,
# and its peak memory:  bench/startup/headless_startup.sh [PROGRAM] [RUNS]
# PROGRAM defaults to the layer's startup_probe in $BUILD_DIR (default build/).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
program=${1:-$build/bench/startup/startup_probe}
runs=${2:-50}
launcher=$build/bench/startup/startup_launcher
[ -x "$launcher" ] || { echo "build $launcher first (cmake --build $build --target startup_launcher)" >&2; exit 2; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
env -u DISPLAY -u WAYLAND_DISPLAY "$launcher" headless "$runs" "$program"
