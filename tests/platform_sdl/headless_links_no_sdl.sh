#!/usr/bin/env bash
# The headless binaries load no SDL; the desktop program does (which shows that the check sees
# it): headless_links_no_sdl.sh PROGRAM HEADLESS_BINARY...
set -euo pipefail
loads_sdl() {
  local libraries
  libraries=$(ldd "$1")
  [[ $libraries == *libSDL2* ]]
}
program=$1
shift
if ! loads_sdl "$program"; then
  echo "$program does not load libSDL2: the check cannot see it" >&2
  exit 1
fi
for binary in "$@"; do
  if loads_sdl "$binary"; then
    echo "$binary loads libSDL2" >&2
    exit 1
  fi
done
