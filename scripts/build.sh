#!/usr/bin/env bash
# Configures and builds into a build directory: scripts/build.sh [dir] [extra cmake options...]
# With BUILD_LOG=file the compiler's output goes to that file and the script says in one line
# what it builds; the compiler's warnings are shown after a build, its errors and the end of
# its output after a failed one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build}
shift || true
if [ -z "${BUILD_LOG:-}" ]; then
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
  exit 0
fi
echo "Building everything in ${dir#"$root"/}/ (the compiler's output goes to ${BUILD_LOG#"$root"/})"
mkdir -p "$(dirname "$BUILD_LOG")"
if ! { cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" &&
  cmake --build "$dir" -j"$(nproc)"; } >"$BUILD_LOG" 2>&1; then
  grep -E -A5 'error:|Error [0-9]|CMake Error' "$BUILD_LOG" | head -n 200 || true
  tail -n 20 "$BUILD_LOG"
  echo "The build failed; the whole output is in $BUILD_LOG" >&2
  exit 1
fi
grep -E -A3 'warning:' "$BUILD_LOG" || true
