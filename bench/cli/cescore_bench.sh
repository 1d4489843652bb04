#!/usr/bin/env bash
# Times cescore score on generated decathlon meets, a meet of 1,000,000 athletes and a CSV of
# 1 GB, and reports the peak memory:  bench/cli/cescore_bench.sh [RUNS]
# Uses the programs in $BUILD_DIR (default build/); build it as Release for the figures.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${1:-5}
for program in cli/cescore bench/cli/meet_generator bench/cli/process_timer; do
  [ -x "$build/$program" ] || { echo "build $build/$program first" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bench/cli/meet_generator" 1000000 > "$work/million.csv"
echo "1,000,000 athletes ($(du -h "$work/million.csv" | cut -f1)), 10,000,000 marks:"
"$build/bench/cli/process_timer" "$runs" "$work/million.csv" "$build/cli/cescore" score --edition decathlon

# About 120 bytes an athlete: 9,000,000 athletes make a file of a little over 1 GB.
"$build/bench/cli/meet_generator" 9000000 > "$work/gigabyte.csv"
echo "9,000,000 athletes ($(du -h "$work/gigabyte.csv" | cut -f1)):"
"$build/bench/cli/process_timer" 1 "$work/gigabyte.csv" "$build/cli/cescore" score --edition decathlon

# Records that are nothing but commas, and a log without a line end: memory grows with a
# record's bytes, and a record or line beyond 16 MiB is refused.
for megabytes in 1 10; do
  { echo "Name,100m"; head -c "${megabytes}M" /dev/zero | tr '\0' ','; echo; } > "$work/wide.csv"
  echo "A record of ${megabytes} MB of commas:"
  "$build/bench/cli/process_timer" 1 "$work/wide.csv" "$build/cli/cescore" score --edition decathlon
done
head -c 300M /dev/zero | tr '\0' x > "$work/endless.txt"
echo "cescore log on 300 MB without a line end (refused at 16 MiB):"
EXPECT_STATUS=2 "$build/bench/cli/process_timer" 1 "$work/endless.txt" "$build/cli/cescore" log -
