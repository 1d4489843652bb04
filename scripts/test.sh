#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds everything (a warning fails the build) and runs the whole
# test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup-debian.sh"
BUILD_LOG=$root/build/build.log bash "$root/scripts/build.sh" "$root/build" -DTENSCORE_TESTS=ON \
  -DTENSCORE_BENCH=ON -DTENSCORE_WERROR=ON
bash "$root/scripts/ctest.sh" "$root/build" --timeout 900
