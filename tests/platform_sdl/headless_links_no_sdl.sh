#!/usr/bin/env bash
# SDL is loaded only when the window is SDL's: the headless binaries do not link it, and the
# desktop program run headless (HANDHELD_SNAPSHOT) does not load it; asked for an SDL driver, it
# does (which shows that the check sees it):
#   headless_links_no_sdl.sh PROGRAM HEADLESS_BINARY...
set -euo pipefail
program=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for binary in "$program" "$@"; do
  if [[ $(ldd "$binary") == *libSDL2* ]]; then
    echo "$binary links libSDL2" >&2
    exit 1
  fi
done

# loads_sdl ENV-ARGS...: the program run under `env ENV-ARGS` loads libSDL2 (the dynamic
# loader's own account of every library it loads, dlopen included).
loads_sdl() {
  env -u DISPLAY -u WAYLAND_DISPLAY LD_DEBUG=files LD_DEBUG_OUTPUT="$work/loads" "$@" \
    "$program" >/dev/null 2>&1 || true
  cat "$work"/loads.* | grep -q 'file=libSDL2'
  local found=$?
  rm -f "$work"/loads.*
  return $found
}
if loads_sdl HANDHELD_SNAPSHOT="$work/frame.png"; then
  echo "$program loads libSDL2 headless" >&2
  exit 1
fi
if ! loads_sdl SDL_VIDEODRIVER=x11; then
  echo "$program does not load libSDL2 for an SDL driver: the check cannot see it" >&2
  exit 1
fi
