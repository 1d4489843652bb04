#!/usr/bin/env bash
# Runs a build directory's whole test suite: scripts/ctest.sh <build dir> [ctest options...]
# ctest pads every result line with dots to the longest test name; each result line is
# written without the padding and the test's number instead, e.g.
#   12/466 Forms/ReadPerformanceTextTest.ReadsValueFormAndDigit/"4:05"  Passed 0.04 sec
# and the start of a test without its indentation: "Start 12: Forms/...".
set -euo pipefail
dir=$1
shift
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" "$@" |
  sed -u -E -e 's/^( *[0-9]+\/[0-9]+) Test +#[0-9]+: (.*) \.+ *(\**[A-Z][^.]*[^ ]) +([0-9.]+ sec)$/\1 \2  \3 \4/' \
    -e 's/^ +Start +([0-9]+): /Start \1: /'
