#!/usr/bin/env bash
# Builds the browser version and runs the browser tests in headless chromium.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build-web.sh"
bash "$root/scripts/install-web-test-tools.sh"
# The meet page's tests compare it with cescore built for this machine, on meets of the
# generator's making.
cmake --build "$root/build-web/host" -j"${JOBS:-$(nproc)}" --target cescore
c++ -O2 -o "$root/build-web/host/meet_generator" "$root/bench/cli/meet_generator.cpp"
export SITE_DIR=$root/build-web/site
export SESSION_TOOLS=$root/build-web/host/tools
export PROGRAM_LIST=$root/build-web/wasm/programs.txt
export WEB_TEST_OUTPUT=$root/build-web/test-output
export CESCORE=$root/build-web/host/cli/cescore
export MEET_GENERATOR=$root/build-web/host/meet_generator
export AXE_CORE=$root/build-web/test-tools/node_modules/axe-core/axe.min.js
node --test "$root"/tests/web/*_test.js
