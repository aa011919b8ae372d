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

# The dialog-language files lie beside the program, not beside window_shots.
export PELLANDRA_PROGRAM_DIR="$build"
# First monitor 1600x1000 at the left, second 1920x1080 beside it; openbox opens new windows
# where the pointer is.
export SHOT_XVFB_ARGS="-screen 0 3520x1080x24 -noreset"
export SHOT_SETUP='
  xrandr --setmonitor "*desk" 1600/423x1000/265+0+0 screen >/dev/null
  xrandr --setmonitor hall 1920/508x1080/286+1600+0 none
  xdotool mousemove 800 500'
exec "$here/scripts/screenshot.sh" "$out" "${SHOT_WAIT:-4}" "$shots" --two-screens "$langue"
