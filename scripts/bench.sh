#!/usr/bin/env bash
# The speed figures against their targets, then the peak memory of a whole replay session.
set -eu
build=${1:-build}
"$build/bench/zinnaby-bench" --benchmark_repetitions=3
printf '\nPeak memory of a whole replay session (bench/session.txt):\n'
status=0
/usr/bin/time -f "%M" -o "$build/session-memory.txt" \
  "$build/zinnaby-replay" --pictures "$build/run" --printer /dev/null bench/session.txt || status=$?
kb=$(cat "$build/session-memory.txt" | tail -1)
verdict=$([ "$kb" -lt 65536 ] && echo met || echo MISSED)
echo "replay session                       $((kb / 1024)) MB (exit $status) target under 64 MB $verdict"
printf '\n'
bench/desktop.sh "$build"
