#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program in a window of a real X server, driven by real X events: the title key, a
# letter, two dots joined, the help box and the about box, checked on screenshots; exit status 0;
# closing the window ends it at once with status 0, SIGTERM with 143.
# usage: gui_test.sh PROGRAM RUN_DIR
set -u
program=$(realpath "$1")
rundir=$2
source "$(dirname "$(realpath "$0")")/x_session.sh"
need_tools
x_start 1280x1024

start() { program_start "$rundir" env SDL_VIDEODRIVER=x11 ZINNABY_WINDOWED=960x720 "$program"; }
start || { echo "FAIL: the program's window did not appear"; cat "$shots/program.log"; exit 1; }
echo "window $window: ${WIDTH}x${HEIGHT}, screenshots in $shots"

play_letter_b
shot letter-b
expect letter-b '>=' 0.97 "the puzzle's white field" share white 40 250 100 300
expect letter-b '<' 0.05 "no line between dots 1 and 2 yet" ink 240 112 244 116
xdotool mousemove --window "$window" $(at 60 270)
await pointer '>' 0.15 "the program's arrow over the white field" ink 60 270 68 284

# Idle in the main loop: the share of one core over 5 s (reported, not judged here).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$program_pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(cpu_ticks)
sleep 5
after=$(cpu_ticks)
echo "idle CPU: $(python3 -c "print(f'{100 * ($after - $before) / $hz / 5:.2f}')") % of one core"

join_first_dots

key F1
await help '>=' 0.6 "the help box's black panel" share black 40 35 415 285
expect help '>=' 0.97 "white picture area below the help box" share white 35 296 420 305
key space
await help-closed '>=' 0.9 "the picture back after the help box" share white 40 35 415 285

leave_by_esc

# Closing the window, and the system's request to end, end the program at once.
if start; then
  python3 "$here/close_window.py" "$window"
else
  fail "the program's window did not appear again"
fi
ended "when its window was closed"
start || fail "the program's window did not appear again"
kill -TERM "$program_pid"
ended "on SIGTERM" 143
finish
