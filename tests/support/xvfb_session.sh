# Shared by the desktop-window tests: a work directory, a program and an Xvfb of the test's
# own, removed on exit; fail, which shows the logs; wait_for; start_xvfb.
# Sourcing it sets `work`, `app_pid` and `xvfb_pid`.

# require_tools TOOL...: exits 77 (skip) when one is missing.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (Debian: xvfb xdotool x11-apps x11-utils)"
      exit 77
    fi
  done
}

work=$(mktemp -d)
app_pid='' xvfb_pid=''
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# fail MESSAGE: the message, then every log and error file of the work directory.
fail() {
  echo "FAIL: $*" >&2
  local f
  for f in "$work"/*.log "$work"/*.err "$work"/*.txt; do
    [ -f "$f" ] && { echo "--- $(basename "$f")"; cat "$f"; } >&2
  done
  exit 1
}

# wait_for SECONDS COMMAND...: polls the command every 50 ms.
wait_for() {
  local tries=$(($1 * 20))
  shift
  while ! "$@" 2>/dev/null; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.05
  done
}

# start_xvfb WIDTH HEIGHT: a free display of our own (Xvfb picks the number and writes it when
# it is ready), with any further options XVFB_OPTIONS names; exports DISPLAY. The server keeps
# its state when its last client leaves (-noreset), so that a keyboard binding made by a helper
# that has ended still holds.
start_xvfb() {
  # shellcheck disable=SC2086 # XVFB_OPTIONS holds words of their own
  Xvfb -displayfd 3 -screen 0 "$1x$2x24" -nolisten tcp -br -noreset ${XVFB_OPTIONS:-} \
    3>"$work/display" 2>"$work/xvfb.err" &
  xvfb_pid=$!
  wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
}
