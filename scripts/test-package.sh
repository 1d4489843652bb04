#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and tests it unpacked into a throw-away root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/package.sh"
version=$(sed -n 's/^project(tenscore VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
bash "$root/tests/package/package_test.sh" "$root"/build-package/tenscore_*.deb "$version"
