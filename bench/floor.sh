#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program beside the floor (bench/floor.c: an SDL2 program that shows one picture and
# waits) in one run on one bare X server at 1280 x 960, as rows of docs/performance.md's table:
# peak memory at the puzzle after five letter changes and after the first dot's tune, idle
# wake-ups a second and idle CPU over 20 s, and the first frame full screen. The program opens a
# sound device at its first sound: at the puzzle it has tried none, as the bare floor, and after
# the tune it has, as the floor with a sound device. Each with the machine's own sound (none here) and with
# SDL's dummy audio driver, a device that takes its buffers as a real one does; each on the
# machine as it is and again with every core kept busy; then the peak and the first frame under
# openbox.   usage: bench/floor.sh BUILD_DIR
set -u
source "$(dirname "$(realpath "$0")")/x_programs.sh" "${1:-build}"
need_tools "floor figures" Xvfb xdotool "$program" "$timer" "$build/bench/floor" "$build/bench/floor-audio" \
  "$build/bench/floor-espeak"
work=$(mktemp -d "${TMPDIR:-/tmp}/zinnaby-floor.XXXXXX")
export HOME=$work
floor_pid='' load_pids=()
cleanup() {
  for pid in "$program_pid" "$floor_pid" "${load_pids[@]}" "$xvfb_pid"; do [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The floor as the program's settings go: with a sound device tried, or espeak-ng started too.
floor_for() { case "$1" in voice) echo "$build/bench/floor-espeak" ;; sound) echo "$build/bench/floor-audio" ;; *) echo "$build/bench/floor" ;; esac; }
start_floor() {
  (cd / && exec env "$@") >/dev/null 2>&1 &
  floor_pid=$!
  sleep 2
}
stop_floor() {
  kill -KILL "$floor_pid" 2>/dev/null
  wait "$floor_pid" 2>/dev/null
  floor_pid=''
}
floor_peak_mb() { awk '/VmHWM/ {printf "%.1f\n", $2 / 1024}' "/proc/$floor_pid/status"; }
# The program's peak and its voice's process's, summed: the voice is part of what it costs (the
# libraries both map count twice).
peak_with_voice_mb() {
  local pid
  for pid in "$program_pid" $(pgrep -P "$program_pid"); do cat "/proc/$pid/status"; done |
    awk '/VmHWM/ {kb += $2} END {printf "%.1f\n", kb / 1024}'
}

# Every thread's sleeps that ended (voluntary switches), and its processor time in nanoseconds.
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s + 0}'; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s + 0}'; }
# idle_windows: five windows of 20 s over the program and the floor at once, each a line
# "program-wakeups/s program-cpu% floor-wakeups/s floor-cpu%".
idle_windows() {
  local w0 c0 fw0 fc0
  for _ in 1 2 3 4 5; do
    w0=$(wakeups "$program_pid") c0=$(cpu_ns "$program_pid") fw0=$(wakeups "$floor_pid") fc0=$(cpu_ns "$floor_pid")
    sleep 20
    python3 -c "print(f'{($(wakeups "$program_pid") - $w0) / 20:.2f} {100 * ($(cpu_ns "$program_pid") - $c0) / 20e9:.3f}', \
      f'{($(wakeups "$floor_pid") - $fw0) / 20:.2f} {100 * ($(cpu_ns "$floor_pid") - $fc0) / 20e9:.3f}')"
  done
}
column() { cut -d' ' -f"$1" "$work/idle"; }
ratio() { python3 -c "print(f'{$1 / $2:.2f}')"; }

# busy_cores: one endless loop a core, for the loaded runs.
busy_cores() { for _ in $(seq "$(nproc)"); do (while :; do :; done) & load_pids+=($!); done; }
rest_cores() {
  for pid in "${load_pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
  wait "${load_pids[@]}" 2>/dev/null
  load_pids=()
}

# floor_rows SOUND LOAD: the rows for a sound (machine, dummy) on a machine quiet or loaded.
floor_rows() {
  local sound=$1 load=$2 audio=() floor memory floors voices efloors idle frames floorframes
  [ "$sound" = dummy ] && audio=(SDL_AUDIODRIVER=dummy)
  local where="no sound device" && [ "$sound" = dummy ] && where="SDL_AUDIODRIVER=dummy"
  local when="" && [ "$load" = loaded ] && when=", every core busy"
  [ "$load" = loaded ] && busy_cores
  floor=$(floor_for sound)
  memory='' tuned='' floors='' barefloors=''
  for run in 1 2 3 4 5; do
    start_playing "${audio[@]}"
    change_letters
    memory+="$(peak_mb)"$'\n'
    start_floor "${audio[@]}" "$floor"
    floors+="$(floor_peak_mb)"$'\n'
    if [ $run = 1 ]; then idle_windows >"$work/idle"; fi
    stop_floor
    first_tune 1280 960
    tuned+="$(peak_mb)"$'\n'
    stop_playing
    start_floor "${audio[@]}" "$build/bench/floor"
    barefloors+="$(floor_peak_mb)"$'\n'
    stop_floor
  done
  local m t f b
  m=$(median <<<"$memory") t=$(median <<<"$tuned") f=$(median <<<"$floors") b=$(median <<<"$barefloors")
  row "peak memory at the puzzle after five letter changes, no sound yet, full screen 1280 x 960 (bare X, $where$when)" \
    "$(spread MB <<<"$memory")" \
    "the bare floor $(spread MB <<<"$barefloors") ($(ratio "$m" "$b") x); the floor with a sound device $(spread MB <<<"$floors") ($(ratio "$m" "$f") x)" \
    "at most 1.25 x the bare floor's" "$(holds "$m <= 1.25 * $b")"
  row "peak memory after the first dot's tune, the sound device tried, full screen 1280 x 960 (bare X, $where$when)" \
    "$(spread MB <<<"$tuned")" "the floor with a sound device $(spread MB <<<"$floors") ($(ratio "$t" "$f") x)" \
    "at most 1.25 x the floor's" "$(holds "$t <= 1.25 * $f")"
  local target="at most 2 a second" check="$(median < <(column 1)) <= 2"
  [ "$sound" = dummy ] && target="no more than the floor's" check="$(median < <(column 1)) <= $(median < <(column 3))"
  row "idle wake-ups a second at the puzzle, over 20 s ($where$when)" "$(spread "a second" < <(column 1))" \
    "the floor with a sound device $(spread "a second" < <(column 3))" "$target" "$(holds "$check")"
  row "idle CPU at the puzzle, over 20 s ($where$when)" "$(spread "% of one core" < <(column 2))" \
    "the floor with a sound device $(spread % < <(column 4))" "at most 0.02 %" \
    "$(holds "$(median < <(column 2)) <= 0.02")"
  if [ "$sound" = dummy ]; then
    voices='' efloors=''
    for _ in 1 2 3 4 5; do
      start_playing "${audio[@]}" -- --voice
      change_letters
      voices+="$(peak_with_voice_mb)"$'\n'
      stop_playing
      start_floor "${audio[@]}" "$(floor_for voice)"
      efloors+="$(floor_peak_mb)"$'\n'
      stop_floor
    done
    m=$(median <<<"$voices") f=$(median <<<"$efloors")
    row "peak memory at the puzzle after five letter changes with the voice on, the program and its voice's process (bare X, $where$when)" \
      "$(spread MB <<<"$voices")" "the floor with espeak-ng started $(spread MB <<<"$efloors") ($(ratio "$m" "$f") x)" \
      "at most 1.25 x the floor's" "$(holds "$m <= 1.25 * $f")"
  fi
  frames='' floorframes=''
  for _ in 1 2 3 4 5; do
    frames+="$(env "${audio[@]}" "$timer" first "$program" 2>/dev/null)"$'\n'
    floorframes+="$(env "${audio[@]}" "$timer" first "$build/bench/floor" 2>/dev/null)"$'\n'
  done
  m=$(median <<<"$frames") f=$(median <<<"$floorframes")
  row "first visible frame, full screen 1280 x 960 (bare X, $where$when)" "$(spread ms <<<"$frames")" \
    "the bare floor $(spread ms <<<"$floorframes") ($(ratio "$m" "$f") x)" "at most 1.15 x the floor's" \
    "$(holds "$m <= 1.15 * $f")"
  [ "$load" = loaded ] && rest_cores
}

# window_manager_rows: under openbox, as on a desktop, the peak at the puzzle and the first frame
# beside the bare floor's on the same server (the program's window full screen, the floor's at
# the display's bounds), with the machine's own sound, the machine as it is.
window_manager_rows() {
  local memory='' floors='' frames='' floorframes='' m f
  for _ in 1 2 3 4 5; do
    start_playing
    change_letters
    memory+="$(peak_mb)"$'\n'
    stop_playing
    start_floor "$build/bench/floor"
    floors+="$(floor_peak_mb)"$'\n'
    stop_floor
    frames+="$("$timer" first "$program" 2>/dev/null)"$'\n'
    floorframes+="$("$timer" first "$build/bench/floor" 2>/dev/null)"$'\n'
  done
  m=$(median <<<"$memory") f=$(median <<<"$floors")
  row "peak memory at the puzzle after five letter changes, no sound yet, full screen 1280 x 960 (openbox, no sound device)" \
    "$(spread MB <<<"$memory")" "the bare floor $(spread MB <<<"$floors") ($(ratio "$m" "$f") x)" \
    "at most 1.25 x the bare floor's" "$(holds "$m <= 1.25 * $f")"
  m=$(median <<<"$frames") f=$(median <<<"$floorframes")
  row "first visible frame, full screen 1280 x 960 (openbox, no sound device)" "$(spread ms <<<"$frames")" \
    "the bare floor $(spread ms <<<"$floorframes") ($(ratio "$m" "$f") x)" "at most 1.15 x the floor's" \
    "$(holds "$m <= 1.15 * $f")"
}

x_start 1280x960
for load in quiet loaded; do
  for sound in machine dummy; do floor_rows "$sound" "$load"; done
done
x_start 1280x960 openbox
window_manager_rows
