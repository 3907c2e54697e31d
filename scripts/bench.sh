#!/usr/bin/env bash
# The speed figures against their targets, the peak memory of a whole replay session, the voice's
# delay after a dot's tune, then the desktop program's figures.
set -eu
build=${1:-build}
"$build/bench/zinnaby-bench" --benchmark_repetitions=3
printf '\nPeak memory of a whole replay session (bench/session.txt):\n'
status=0
# In the build folder, where the session's shots land.
script=$(pwd)/bench/session.txt
(cd "$build" && /usr/bin/time -f "%M" -o session-memory.txt ./zinnaby-replay --pictures run --printer /dev/null "$script") ||
  status=$?
kb=$(tail -1 "$build/session-memory.txt")
verdict=$([ "$kb" -lt 65536 ] && echo met || echo MISSED)
echo "replay session                       $((kb / 1024)) MB (exit $status) target under 64 MB $verdict"
printf "\nThe voice on the desktop backend, in the sound SDL's disk audio driver writes:\n"
"$build/bench/zinnaby-voice-bench" en 2>/dev/null
printf '\n'
bench/desktop.sh "$build"
