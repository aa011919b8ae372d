#!/usr/bin/env bash
# The crash test at length: every writing operation killed 1,000 times (the normal tests
# kill each a few dozen times).
#   scripts/killtest.sh [build folder] [kills per operation]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$here/build}")
cmake --build "$build" --target killtest_tests write_loop
QT_QPA_PLATFORM=offscreen KILLTEST_KILLS="${2:-1000}" "$build/tests/killtest/killtest_tests"
