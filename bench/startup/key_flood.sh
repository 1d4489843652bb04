#!/usr/bin/env bash
# How soon a backlog of keys is worked off: the layer probe (tests/platform_sdl) is stopped, a
# flood of KEYS presses and releases of 1 and BackSpace in turn is sent through XTest as fast as
# the server takes them, and the probe goes on; the time from then until it records a click on
# its button sent behind the flood. Interleaved, each round: the keys into its focused edit, the
# same keys with the focus on the main window (the floor: reading and routing them, nothing
# typed), and, given a BEFORE probe (another build), that one's keys into its edit.
#   bench/startup/key_flood.sh [KEYS] [ROUNDS] [BEFORE]
# Under a private Xvfb; the probe and the storm come from $BUILD_DIR (default build/).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
keys=${1:-300000}
rounds=${2:-5}
before=${3:-}
tools=$build/tests/platform_sdl
for tool in layer_probe input_storm; do
  [ -x "$tools/$tool" ] || { echo "build $tools/$tool first (TENSCORE_TESTS=ON)" >&2; exit 2; }
done
command -v xdotool >/dev/null || { echo "xdotool is not installed" >&2; exit 2; }
unset SDL_VIDEODRIVER HANDHELD_SNAPSHOT HANDHELD_SCALE WAYLAND_DISPLAY

# shellcheck source=xvfb_display.sh
source "$(dirname "$0")/xvfb_display.sh"

# caught_up PROBE FOCUS: one run; prints the seconds from the probe going on to the click.
caught_up() {
  local log=$work/probe.log pid wid start
  rm -f "$log"
  "$1" "$log" 2>/dev/null &
  pid=$!
  wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Layer Probe$' | head -n1)
  xdotool windowfocus --sync "$wid"
  if [ "$2" = edit ]; then xdotool mousemove --window "$wid" 81 147 click 1; fi
  sleep 0.5
  kill -STOP "$pid"
  "$tools/input_storm" keys "$keys" 0
  start=$EPOCHREALTIME
  kill -CONT "$pid"
  xdotool mousemove --window "$wid" 141 231 click 1
  until grep -q '^clicked' "$log"; do sleep 0.005; done
  awk -v from="$start" -v to="$EPOCHREALTIME" 'BEGIN { printf "%.3f\n", to - from }'
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$work/edit" >"$work/floor" >"$work/before"
for _ in $(seq "$rounds"); do
  caught_up "$tools/layer_probe" edit >>"$work/edit"
  caught_up "$tools/layer_probe" none >>"$work/floor"
  if [ -n "$before" ]; then caught_up "$before" edit >>"$work/before"; fi
done
echo "a backlog of $keys keys ($((2 * keys)) events) worked off, median of $rounds rounds"
echo "into the edit $(median <"$work/edit") s, to no edit (floor) $(median <"$work/floor") s"
if [ -n "$before" ]; then echo "into the edit of $before $(median <"$work/before") s"; fi
