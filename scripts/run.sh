#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, and starts a program: scripts/run.sh [tenscore|heptathlon]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-tenscore}
bash "$root/scripts/setup-debian.sh"
bash "$root/scripts/build.sh" "$root/build"
exec "$root/build/shell/$program"
