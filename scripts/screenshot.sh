#!/usr/bin/env bash
# Starts the program under Xvfb, waits, and writes a screenshot of the whole screen.
#   scripts/screenshot.sh [output.png] [seconds to wait] [program and arguments...]
# Data and settings go to a temporary home unless SCREENSHOT_KEEP_HOME=1. SHOT_XVFB_ARGS replaces
# the X server's arguments (one 1600x1000 screen) and SHOT_SETUP runs on that server first.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${1:-$here/build/screenshot.png}")
wait_s="${2:-3}"
shift $(( $# >= 2 ? 2 : $# ))
program=("$@")
[ ${#program[@]} -gt 0 ] || program=("$here/build/pellandra")

if [ "${SCREENSHOT_KEEP_HOME:-0}" != 1 ]; then
  tmp=$(mktemp -d)
  export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime"
  # The folders exist, as on a real desktop: the program makes its data root one level deep.
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi
unset QT_QPA_PLATFORM
export SHOT_OUT="$out" SHOT_WAIT="$wait_s" SHOT_SETUP="${SHOT_SETUP:-}"
xvfb-run -a -s "${SHOT_XVFB_ARGS:--screen 0 1600x1000x24}" bash -c '
  eval "$SHOT_SETUP"
  openbox >/dev/null 2>&1 & wm=$!   # a window manager, so title bars show
  sleep 0.5
  "$@" & pid=$!
  sleep "$SHOT_WAIT"
  import -window root "$SHOT_OUT"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kill "$wm" 2>/dev/null || true
' _ "${program[@]}"
echo "$out"
