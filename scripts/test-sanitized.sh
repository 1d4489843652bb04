#!/usr/bin/env bash
# The whole test suite again, built by clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzz targets for a bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$root/build-sanitize
bash "$root/scripts/setup-debian.sh"
CC=clang CXX=clang++ BUILD_LOG=$dir/build.log bash "$root/scripts/build.sh" "$dir" -DTENSCORE_SANITIZE=ON \
  -DTENSCORE_FUZZ=ON -DTENSCORE_BENCH=OFF -DTENSCORE_WERROR=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
bash "$root/scripts/ctest.sh" "$dir" --timeout 1800
# Each fuzzer starts from its corpus in the build directory, kept from run to run and seeded
# from tests/fuzz/seeds/<fuzzer's name>/ (real marks, resources, sessions) when that exists.
seconds=${FUZZ_SECONDS:-60}
for fuzzer in "$dir"/tests/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  corpus=$dir/fuzz-corpus/$name
  mkdir -p "$corpus"
  for seed in "$root/tests/fuzz/seeds/$name"/*; do
    if [ -f "$seed" ] && [ ! -e "$corpus/$(basename "$seed")" ]; then cp "$seed" "$corpus"/; fi
  done
  log=$(mktemp)
  echo "fuzzing $name for ${seconds}s from $(find "$corpus" -type f | wc -l) inputs"
  if ! "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 "$corpus" >"$log" 2>&1; then
    cat "$log"
    echo "FAIL: $name found a fault" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units)' "$log" || tail -n 3 "$log"
  rm -f "$log"
done
