#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keyboard play in a window of a real X server, driven by real X events: a click on the title,
# then key events only to the finished picture of A with Tab, Shift+Tab, Space and Enter, the pointer three times as
# large seen on each dot before it is clicked; then that pointer in a grab of the display, its
# white edge on the black of the letter box.
# usage: keyboard_play_test.sh PROGRAM RUN_DIR REPLAY
set -u
program=$(realpath "$1")
rundir=$2
replay=$(realpath "$3")
source "$(dirname "$(realpath "$0")")/x_session.sh"
need_tools
x_start 1280x1024

# A's dots as the program has them (the replay tool's state), and the keys from one dot to the
# next: the targets are the dots in their places on the screen, in rows 20 pixels high from the
# picture's top and left to right, then 28 controls of the panel; Tab goes on, Shift+Tab back.
printf 'wait 10\nkey a\nwait 0.5\nstate %s/state.txt\n' "$shots" >"$shots/dots.txt"
"$replay" --pictures "$rundir" "$shots/dots.txt" >/dev/null 2>&1
read -r -a table <<<"$(sed -n 's/^DotTable=//p' "$shots/state.txt")"
plan=$(python3 - "${table[@]}" <<'PY'
import sys
t = list(map(int, sys.argv[1:]))
dots = [(t[2 * k - 1] + 4, t[2 * k] + 4) for k in range(1, 51) if t[2 * k - 1] > 0]
order = sorted(range(len(dots)), key=lambda k: ((dots[k][1] - 23) // 20, dots[k][0]))
count, at = len(dots) + 28, None
for k in range(len(dots)):
    rank = order.index(k)
    steps = rank + 1 if at is None else (rank - at) % count
    keys = ["Tab"] * steps if steps <= count // 2 else ["shift+Tab"] * (count - steps)
    print(" ".join(keys), "space" if k % 2 else "Return", *dots[k])
    at = rank
PY
)
[ -n "$plan" ] || { echo "FAIL: no dots from the replay tool"; exit 1; }

program_start "$rundir" env SDL_VIDEODRIVER=x11 ZINNABY_WINDOWED=960x720 "$program" --keyboard-play --pointer-size 3 ||
  { echo "FAIL: the program's window did not appear"; cat "$shots/program.log"; exit 1; }
# The keys go to the window under the X pointer, which stays in the panel's corner from now on.
xdotool mousemove --window "$window" $(at 630 345)
xdotool click 1  # with keyboard play a click ends the title, as a key does: it waits for the title
await puzzle '>=' 0.97 "the puzzle of A after the title" share white 40 250 100 300

# The big pointer's tip at (x, y): its black edge where the arrow's row 10 turns, 18 to 32 pixels
# right and 30 to 32 below, a strip no dot, label or line of the puzzle fills.
on_dot() { await "$1" '>' 0.8 "the big pointer on dot $2" ink $(($3 + 19)) $(($4 + 31)) $(($3 + 31)) $(($4 + 31)); }

# Each dot's keys once the pointer is on the dot before: Tabs (or Shift+Tabs) pressed during its
# tune are counted and served when it ends; the click waits until the pointer is there.
k=0
while read -r -a step; do
  k=$((k + 1))
  n=${#step[@]}
  x=${step[n-2]} y=${step[n-1]}
  [ "$n" -gt 3 ] && xdotool key --delay 40 "${step[@]:0:n-3}"
  on_dot "dot-$k" "$k" "$x" "$y" || break
  xdotool key "${step[n-3]}"
done <<<"$plan"
await picture '>' 0.02 "the finished picture of A: the letter's outline" ink 330 215 395 285

# On a finished picture the pointer is on no target: Shift+Tab goes to the last, Exit, then back
# over the portrait, 123 and ABC to the letter box.
xdotool key --delay 40 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
on_dot pointer "the letter box" 548 285
# One screen pixel, mixed with its neighbours where the window scales it: light, not black.
expect pointer '<' 0.5 "its white edge round the tip, on the black letter box" ink 547 284 547 284
running "after keyboard play"
kill -TERM "$program_pid"
ended "on SIGTERM" 143
finish
