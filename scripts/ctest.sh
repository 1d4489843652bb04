#!/usr/bin/env bash
# Runs a build directory's whole test suite: scripts/ctest.sh <build dir> [ctest options...]
# ctest pads every result line with dots to the longest test name; the padding is taken out,
# so that each line is as long as its own name.
set -euo pipefail
dir=$1
shift
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" "$@" |
  sed -u -E 's/ \.+( *\**[A-Z][^.]* +[0-9.]+ sec)$/ \1/'
