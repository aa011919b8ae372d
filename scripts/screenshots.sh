#!/usr/bin/env bash
# Pictures of the program for a person to look at, all in one folder:
#   scripts/screenshots.sh [folder] [Eng|Frc]
# screen.png is the whole screen a few seconds after start-up (scripts/screenshot.sh);
# the other pictures, and a PDF preview of every built-in model under models/, come from
# window_shots, which builds each window in turn. Both run under Xvfb with a fresh home.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${PELLANDRA_BUILD_DIR:-$here/build}"
out=$(realpath -m "${1:-$build/screenshots}")
langue="${2:-Eng}"
shots="$build/tests/shots/window_shots"
[ -x "$shots" ] || { echo "$shots is missing: build first (scripts/pellandra.sh build)" >&2; exit 1; }
mkdir -p "$out"

"$here/scripts/screenshot.sh" "$out/screen.png" "${SHOT_WAIT:-5}" "$build/pellandra" >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The dialog-language files lie beside the program, not beside window_shots.
export PELLANDRA_PROGRAM_DIR="$build"
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1600x1000x24" "$shots" "$out" "$langue"
echo "$out"
