#!/usr/bin/env bash
# Installs what is missing on Debian 12: scripts/setup-debian.sh [run|package|all|web]
#   run      what building and running the programs needs (compiler, CMake, the libraries)
#   package  that and what making and checking the Debian package needs (scripts/package.sh)
#   all      that and what the tests, benchmarks and fuzzers need (the default), among it the
#            fonts and FreeType that tools/glyph_tables draws the programs' glyph tables from
#   web      that and what the browser version and its tests need (emscripten, chromium, node)
set -euo pipefail
run_packages=(
  build-essential cmake
  libpng-dev libsdl2-dev libx11-dev libx11-xcb1 libxext-dev
)
package_packages=(dpkg-dev lintian desktop-file-utils)
test_packages=(
  clang clang-format libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libfontconfig-dev fonts-liberation2 fonts-dejavu-core
  libxdamage-dev libxtst-dev
  xvfb xdotool x11-apps xfonts-base x11-utils
  "${package_packages[@]}"
)
web_packages=(emscripten chromium)
command -v node >/dev/null 2>&1 || web_packages+=(nodejs)
# npm installs the browser tests' pinned tools (scripts/install-web-test-tools.sh).
command -v npm >/dev/null 2>&1 || web_packages+=(npm)
case ${1:-all} in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  all) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  web) packages=("${run_packages[@]}" "${test_packages[@]}" "${web_packages[@]}") ;;
  *)
    echo "usage: $0 [run|package|all|web]" >&2
    exit 64
    ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
echo "Installing ${#missing[@]} Debian packages (and what they need): ${missing[*]}"
log=$(mktemp)
export DEBIAN_FRONTEND=noninteractive
if ! { "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q &&
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "Installing the packages failed (apt-get's output above)" >&2
  exit 1
fi
rm -f "$log"
