#!/usr/bin/env bash
# A picture of a desk with two monitors: a 75-ball draw screen on the first, its audience screen
# full screen on the second.
#   scripts/two-screens-shot.sh [output.png] [Eng|Frc]
# Xvfb has one output, but RandR 1.5 lets a client split its screen into monitors, which Qt's xcb
# platform reports as separate screens. The first monitor takes over the output, so the server
# stops listing the whole screen as a monitor of its own. Xvfb forgets the monitors when its last
# client leaves, hence -noreset.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${PELLANDRA_BUILD_DIR:-$here/build}"
out=$(realpath -m "${1:-$build/two-screens.png}")
langue="${2:-Eng}"
shots="$build/tests/shots/window_shots"
[ -x "$shots" ] || { echo "$shots is missing: build first (scripts/pellandra.sh build)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export PELLANDRA_PROGRAM_DIR="$build" SHOT_OUT="$out" SHOT_WAIT="${SHOT_WAIT:-4}"
export QT_QPA_PLATFORM=xcb
# First monitor 1600x1000 at the left, second 1920x1080 beside it.
xvfb-run -a -s "-screen 0 3520x1080x24 -noreset" bash -c '
  xrandr --setmonitor "*desk" 1600/423x1000/265+0+0 screen >/dev/null
  xrandr --setmonitor hall 1920/508x1080/286+1600+0 none
  xdotool mousemove 800 500   # openbox opens new windows where the pointer is
  openbox >/dev/null 2>&1 & wm=$!   # a window manager, so title bars show
  sleep 0.5
  "$@" & pid=$!
  sleep "$SHOT_WAIT"
  import -window root "$SHOT_OUT"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kill "$wm" 2>/dev/null || true
' _ "$shots" --two-screens "$langue"
echo "$out"
