# Sourced by the desktop-window tests after `presenter` is set to x11 or sdl: picks that
# presenter for the programs the test starts (SDL's on its x11 driver, as a user names it) and
# sets `expected_driver`, what the program reports as showing its window.
case ${presenter:-} in
  x11) unset SDL_VIDEODRIVER && expected_driver=x11 ;;
  sdl) export SDL_VIDEODRIVER=x11 && expected_driver=sdl/x11 ;;
  *)
    echo "the presenter must be x11 or sdl, not '${presenter:-}'" >&2
    exit 2
    ;;
esac

# check_presenter_libraries PID: the program loaded SDL exactly when its window is SDL's.
check_presenter_libraries() {
  local maps
  maps=$(cat "/proc/$1/maps")
  case $presenter in
    x11) [[ $maps != *libSDL2* ]] || fail "the X11 presenter's program loaded SDL" ;;
    sdl) [[ $maps == *libSDL2* ]] || fail "the SDL presenter's program did not load SDL" ;;
  esac
}

# start_probe_window PROBE LOG: starts the layer probe in the background, waits for its window
# and checks that the expected presenter shows it; sets `app_pid` and `wid`.
start_probe_window() {
  "$1" "$2" 2>"$work/desktop.err" &
  app_pid=$!
  wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Layer Probe$' | head -n1) ||
    fail "no visible window titled 'Layer Probe'"
  grep -qx "driver $expected_driver" "$2" || fail "the window is not shown by $expected_driver"
  check_presenter_libraries "$app_pid"
}
