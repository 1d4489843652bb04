# Sourced by the desktop benchmarks: a private Xvfb (1024 x 768 x 24) for the run, removed on
# exit; exports DISPLAY and sets `work`, a scratch directory removed with it.
for tool in Xvfb xcalc; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (Debian: xvfb x11-apps xfonts-base)" >&2; exit 2; }
done
work=$(mktemp -d)
xvfb_pid=''
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -br -noreset 3>"$work/display" \
  2>"$work/xvfb.err" &
xvfb_pid=$!
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { cat "$work/xvfb.err" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset SDL_VIDEODRIVER HANDHELD_SNAPSHOT HANDHELD_SCALE WAYLAND_DISPLAY
