#!/usr/bin/env bash
# Process start to first frame in the desktop window under a private Xvfb, side by side in one
# run with xcalc started the same way to its first drawn window: medians, their ratio (program
# over xcalc) and peak memory:  bench/startup/window_startup.sh [PROGRAM] [RUNS]
# PROGRAM defaults to the layer's startup_probe in $BUILD_DIR (default build/).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
program=${1:-$build/bench/startup/startup_probe}
runs=${2:-30}
launcher=$build/bench/startup/startup_launcher
[ -x "$launcher" ] || { echo "build $launcher first (cmake --build $build --target startup_launcher)" >&2; exit 2; }
for tool in Xvfb xcalc; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (Debian: xvfb x11-apps xfonts-base)" >&2; exit 2; }
done
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

work=$(mktemp -d)
xvfb_pid=''
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -br 3>"$work/display" 2>"$work/xvfb.err" &
xvfb_pid=$!
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { cat "$work/xvfb.err" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset SDL_VIDEODRIVER HANDHELD_SNAPSHOT HANDHELD_SCALE WAYLAND_DISPLAY
"$launcher" window "$runs" "$program" "$(command -v xcalc)"
