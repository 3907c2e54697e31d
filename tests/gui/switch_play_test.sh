#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One switch in a window of a real X server: the left mouse button alone, pressed when the scan's
# ring has come where the child wants. A press leaves the title; then, with no other event at all,
# the ring comes to dot 1 of A, a press joins it (its tune sounds), and the ring goes on from there
# to the dot not yet joined nearest it, dot 20.
# usage: switch_play_test.sh PROGRAM RUN_DIR
set -u
program=$(realpath "$1")
rundir=$2
source "$(dirname "$(realpath "$0")")/x_session.sh"
need_tools
x_start 1280x1024

# Three seconds a target: time enough to see the ring and press while it is there.
program_start "$rundir" env SDL_VIDEODRIVER=x11 ZINNABY_WINDOWED=960x720 "$program" --scan 3 ||
  { echo "FAIL: the program's window did not appear"; cat "$shots/program.log"; exit 1; }
# The switch's presses go to the window under the X pointer, which stays in the panel's corner.
xdotool mousemove --window "$window" $(at 630 345)
await title '>=' 0.8 "the title's panel after the mascot" share aaaaaa 626 150 634 250
xdotool click 1
await puzzle '>=' 0.97 "the puzzle of A after a press at the title" share white 40 250 100 300

# The scan's light magenta ring around the dot at (x, y), in the shot NAME.
ringed() { await "$1" '>' 0.04 "the ring around $2" share ff55ff $(($3 - 12)) $(($4 - 12)) $(($3 + 12)) $(($4 + 12)); }
ringed ring-1 "dot 1" 200 152 || finish
before=$(speaker_bytes)
xdotool click 1
within $patience tune_after "$before" || fail "the press on dot 1 played no tune"
# The ring's next place in the picture, off dot 1 (the crayons' light magenta lies beyond the
# picture), is around dot 20.
moved_on() {
  shot ring-next && measured ring-next '>' 0 share ff55ff 24 20 430 330 &&
    measured ring-next '==' 0 share ff55ff 188 140 212 164
}
within $patience moved_on || fail "the ring never left dot 1"
expect ring-next '>' 0.04 "the ring next around dot 20, the nearest to dot 1" share ff55ff 152 126 176 150
running "after the switch's presses"
kill -TERM "$program_pid"
ended "on SIGTERM" 143
finish
