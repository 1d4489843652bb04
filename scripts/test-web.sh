#!/usr/bin/env bash
# Builds the browser version and runs the browser tests in headless chromium.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build-web.sh"
export SITE_DIR=$root/build-web/site
export SESSION_TOOLS=$root/build-web/host/tools
export PROGRAM_LIST=$root/build-web/wasm/programs.txt
export WEB_TEST_OUTPUT=$root/build-web/test-output
node --test "$root/tests/web/browser_test.js"
