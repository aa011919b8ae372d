#!/usr/bin/env bash
# Fuzzes one reader from its committed seeds for FUZZ_SECONDS (20); called by
# `pellandra.sh fuzz` with $build and $here set. New inputs go to the build folder; the
# committed seeds stay as they are.
set -uo pipefail
seeds=$1
name=$(basename "$seeds")
mkdir -p "$build/corpus/$name" "$build/crashes"
echo "Fuzzing $name for ${FUZZ_SECONDS:-20} s"
if ! PELLANDRA_FUZZ_TARGET="$name" "$build/fuzz/pellandra_fuzz" -max_total_time="${FUZZ_SECONDS:-20}" \
  -timeout=30 -rss_limit_mb=4096 -print_final_stats=0 -artifact_prefix="$build/crashes/$name-" \
  "$build/corpus/$name" "$seeds" >"$build/fuzz-$name.log" 2>&1; then
  tail -50 "$build/fuzz-$name.log"
  echo "The fuzzer found a failing input of $name in $build/crashes/: mend the reader and" \
    "add the input to fuzz/regressions/$name/." >&2
  exit 255
fi
