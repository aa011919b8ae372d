#!/usr/bin/env bash
# Runs one test program for CTest: shuffled, repeated PELLANDRA_TEST_REPEAT times (set at
# configure time), in a process group of its own, its whole output in <program>.log beside it
# (<program>.<shard>.log for a shard of its tests, <program>.<PELLANDRA_LOG_NAME>.log for a run
# of it among others).
# A program that fails shows its failures; one still running after PELLANDRA_PROGRAM_SECONDS
# (900) shows the test it was in and its threads' stacks, and is stopped with every process it
# started, so a hang names itself instead of using up the run.
#   RunProgram.sh <repeat> <program> [arguments...]
set -uo pipefail
repeat=$1 program=$2
shift 2
log="$program${GTEST_SHARD_INDEX:+.$GTEST_SHARD_INDEX}${PELLANDRA_LOG_NAME:+.$PELLANDRA_LOG_NAME}.log"
limit=${PELLANDRA_PROGRAM_SECONDS:-900}
started=$SECONDS

setsid "$program" --gtest_shuffle --gtest_repeat="$repeat" "$@" >"$log" 2>&1 </dev/null &
pid=$!
deadline=$((started + limit))
while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then
  tail -n 30 "$log"
  echo "Still running after $limit s; its threads:"
  timeout 60 gdb -p "$pid" -batch -ex "thread apply all bt" 2>&1 | grep -E '^(Thread|#)' | head -n 200
  kill -KILL -- "-$pid" 2>/dev/null
  wait "$pid"
  echo "Did not end within $limit s: $program"
  exit 1
fi
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
  grep -v -E '^\[ +(RUN|OK) +\]' "$log"
  echo "Failed: $program (exit $status)"
  exit 1
fi
echo "Passed $(grep -c '^\[ *OK \]' "$log") test runs in $((SECONDS - started)) s: $program"
