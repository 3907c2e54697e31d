#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every native figure of docs/performance.md measured again, printed as the rows of its table:
# the speed figures, the replay tool's peak memory, a switch user's and a quick child's waits,
# the voice's delay after a dot's tune, then the desktop program's (bench/desktop.sh).
# The runs' own reports go to BUILD_DIR/bench/*.log.   usage: scripts/bench.sh [BUILD_DIR]
set -eu
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
source bench/rows.sh
table_header
"$build/bench/zinnaby-bench" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  2>"$build/bench/speed.log"

# peak_kb SCRIPT: the replay tool's peak memory (kB) for a script, run in the build folder,
# where a script's shots land.
peak_kb() {
  (cd "$build" && /usr/bin/time -f "%M" -o bench/peak.txt ./zinnaby-replay --pictures run --printer /dev/null "$1") \
    >/dev/null 2>&1 || true
  tail -1 "$build/bench/peak.txt"
}
five_peaks_mb() { for _ in 1 2 3 4 5; do python3 -c "print(f'{$(peak_kb "$1") / 1024:.1f}')"; done; }

session=$(five_peaks_mb "$(pwd)/bench/session.txt")
row "peak memory of a whole replay session (\`bench/session.txt\`)" "$(spread MB <<<"$session")" "(none)" \
  "under 64 MB" "$(holds "$(median <<<"$session") < 64")"

# Letters played one after another, N of them: the dots of A joined, then the fill of a shape
# (or a click beside the picture: nothing coloured), then A again.
letters() {
  local dots
  dots=$(sed -n '/^key space/,/^shot session-3/p' bench/session.txt | grep -E '^(click|wait)')
  printf 'wait 10.5\nkey space\nwait 0.5\n'
  for _ in $(seq "$1"); do printf '%s\nwait 2.5\nclick 500 145\nclick %s\nkey a\nwait 0.5\n' "$dots" "$2"; done
  printf 'key esc\nwait 1\nkey x\n'
}
scripts=$(mktemp -d "${TMPDIR:-/tmp}/zinnaby-letters.XXXXXX")
letters 1 "240 120" >"$scripts/one.txt"
letters 1000 "240 120" >"$scripts/coloured.txt"
letters 1000 "10 340" >"$scripts/plain.txt"
for _ in 1 2 3 4 5; do echo "wait 1000000"; done >"$scripts/waits.txt"
waits=$(for _ in 1 2 3 4 5; do
  (cd "$build" && /usr/bin/time -f "%e" -o bench/seconds.txt ./zinnaby-replay --pictures run "$scripts/waits.txt") \
    >/dev/null 2>&1 || true
  tail -1 "$build/bench/seconds.txt"
done)
row "five \`wait 1000000\` lines in a replay script (58 days of virtual time)" "$(spread "s of real time" <<<"$waits")" \
  "(none)" "under 1 s" "$(holds "$(median <<<"$waits") < 1")"
lines=$(wc -l <"$scripts/coloured.txt")
one=$(five_peaks_mb "$scripts/one.txt")
coloured=$(five_peaks_mb "$scripts/coloured.txt")
plain=$(five_peaks_mb "$scripts/plain.txt")
rm -rf "$scripts"
# Colouring keeps nothing per letter: the peak grows with the script's length, not with the
# pictures coloured (docs/performance.md says where the memory goes).
row "peak memory of the replay tool, 1,000 coloured letters in a row ($lines script lines)" "$(spread MB <<<"$coloured")" \
  "the same script with nothing coloured $(spread MB <<<"$plain"); one coloured letter $(spread MB <<<"$one")" \
  "within 1 MB of the script with nothing coloured" \
  "$(holds "abs($(median <<<"$coloured") - $(median <<<"$plain")) < 1")"

# A switch user and a quick child in the program's own virtual time (bench/child_play.cpp): the
# same every run, so one run is the figure.
play=$("$build/bench/zinnaby-play-bench" "$build/run")
scan_a=$(awk '$1 == "scan" && $2 == "A" {print $3}' <<<"$play")
read -r scan_slowest slowest_letter < <(awk '$1 == "scan" {print $3, $2}' <<<"$play" | sort -n | tail -1)
lag=$(awk '$1 == "lag" {print $2}' <<<"$play")
row "one letter (A) at \`scan = 2\`: the switch user's waits for the ring to reach each dot, summed" \
  "$scan_a s (the same every run)" "(none)" "within 200 s" "$(holds "0 <= $scan_a <= 200")"
row "the slowest of the 26 letters at \`scan = 2\` ($slowest_letter), the same waits" \
  "$scan_slowest s (the same every run)" "(none)" "within 200 s" "$(holds "0 <= $scan_slowest <= 200")"
row "twenty clicks on A's dots, five a second, with \`young\` and the tunes on: the last click to the last dot joined" \
  "$lag s (the same every run)" "(none)" "within 4.5 s" "$(holds "0 <= $lag <= 4.5")"

# The voice on the desktop backend, in the sound SDL's disk audio driver writes: twelve rounds.
voice=$("$build/bench/zinnaby-voice-bench" en 2>"$build/bench/voice.log") || true
gaps=$(awk '$1 == "gaps" {for (i = 2; i <= NF; ++i) print $i}' <<<"$voice")
words=$(awk '$1 == "words" {for (i = 2; i <= NF; ++i) print $i}' <<<"$voice")
in_process=$(awk '$1 == "inprocess" {for (i = 2; i <= NF; ++i) print $i}' <<<"$voice")
row "a dot's tune to its word, in the sound of the desktop backend" "$(spread ms <<<"$gaps")" "(none)" \
  "every one within 50 ms" "$(holds "$(sort -n <<<"$gaps" | tail -1) <= 50")"
row "a word made and mixed (English), by the voice's own process" "$(spread ms <<<"$words")" \
  "espeak-ng in the program's own process, as before, $(spread ms <<<"$in_process")" "every one under 5 ms" \
  "$(holds "$(sort -n <<<"$words" | tail -1) < 5")"
first=$(awk '$1 == "first" {print $2}' <<<"$voice")
row "the first tune of all, the sound device opened for it (SDL's disk driver), whole: the call's time beyond its length" \
  "$(spread ms <<<"$first")" "(none)" "within 20 ms" "$(holds "$first <= 20")"
rested=$(awk '$1 == "rested" {print $2}' <<<"$voice")
row "the first tune after the sound device's rest (closed, then opened again), whole: the call's time beyond its length" \
  "$(spread ms <<<"$rested")" "(none)" "within 20 ms" "$(holds "$rested <= 20")"

bench/desktop.sh "$build"
bench/floor.sh "$build"
