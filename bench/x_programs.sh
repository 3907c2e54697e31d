# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop benchmarks (bench/desktop.sh, bench/floor.sh) share: the build's program and
# frame timer, the tools they need, X servers, the program played to its puzzle, first frames and
# peak memory. For the scripts to source with the build folder: source x_programs.sh BUILD_DIR;
# they set work, and the pids here are theirs to end.
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
source "$here/rows.sh"
source "$here/../tests/support/within.sh"
build=$(realpath "${1:-build}")
program=$build/zinnaby
timer=$build/bench/frame_timer
xvfb_pid='' wm_pid='' program_pid=''

# need_tools WHAT TOOL...: each tool is there, or one line says which is not and the script ends.
need_tools() {
  local what=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null ||
      { echo "$what: $tool is missing (scripts/install-deps.sh bench installs it)" >&2; exit 1; }
  done
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# x_start WIDTHxHEIGHT [openbox]: a fresh X server on a display number it picks, and the window manager.
x_start() {
  for pid in "$wm_pid" "$xvfb_pid"; do [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  wm_pid=''
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  within 60 test -s "$work/display" || { echo "desktop figures: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(head -1 "$work/display")
  [ "${2:-}" = openbox ] || return 0
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  within 60 wm_running || { echo "desktop figures: openbox did not start" >&2; exit 1; }
}

# first_frames PROGRAM [ARGUMENT]...: milliseconds to the first frame, five runs, one a line.
first_frames() { for _ in 1 2 3 4 5; do "$timer" first "$@" 2>/dev/null; done; }

# start_playing [ENV=VALUE]... [-- ARGUMENT...]: the program full screen, past the mascot and the
# title: the puzzle of A.
start_playing() {
  local settings=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do settings+=("$1") && shift; done
  [ $# -gt 0 ] && shift
  (cd / && exec env "${settings[@]}" "$program" "$@") >/dev/null 2>&1 &
  program_pid=$!
  sleep 11.5
  xdotool mousemove 10 10 key space
  sleep 1
}
# change_letters: five letter changes at the puzzle, as a child makes them.
change_letters() { for letter in b c d e z; do xdotool key "$letter"; sleep 0.3; done; }
# first_tune WIDTH HEIGHT: back to A and its first dot joined, whose tune is the program's first
# sound: the sound device opens for it.
first_tune() {
  xdotool search --name '^Zinnaby$' windowfocus --sync  # a window shown over it may have had the keys
  xdotool key a
  sleep 0.5
  xdotool mousemove $(python3 "$here/../tests/gui/shot_check.py" map "$1" "$2" 200 152) click 1
  sleep 1.5
}
stop_playing() {
  kill -KILL "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=''
}
peak_mb() { awk '/VmHWM/ {printf "%.1f\n", $2 / 1024}' "/proc/$program_pid/status"; }
