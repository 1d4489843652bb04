#!/usr/bin/env bash
# Builds the browser version into build-web/site/, installing what is missing. The host tools
# it needs (glyph tables, resources, the programs' facts) are built first in build-web/host.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-web
jobs=${JOBS:-$(nproc)}
bash "$root/scripts/setup-debian.sh" web

cmake -S "$root" -B "$out/host" -DCMAKE_BUILD_TYPE=Release -DTENSCORE_BENCH=OFF >/dev/null
cmake --build "$out/host" -j"$jobs" --target web_host_tools

# Debian's emscripten runs its JavaScript steps with the system node, which finds Debian's
# acorn only there.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S "$root" -B "$out/wasm" -DCMAKE_BUILD_TYPE=Release \
  -DTENSCORE_HOST_TOOLS="$out/host/tools" -DTENSCORE_SITE_DIR="$out/site" >/dev/null
cmake --build "$out/wasm" -j"$jobs"
echo "The site is in $out/site"
