#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The kiosk lock on an X server with no window manager: Esc and the Exit control show the about
# box and then the picture again, the window's close button, F11 and Alt+Enter change nothing,
# and Ctrl+Shift+Q shows the about box and then, after a key, ends with status 0.
# usage: kiosk_test.sh PROGRAM RUN_DIR
set -u
program=$(realpath "$1")
rundir=$2
source "$(dirname "$(realpath "$0")")/x_session.sh"
need_tools
x_start 1280x960

program_start "$rundir" "$program" --kiosk || { echo "FAIL: the program's window did not appear"; cat "$shots/program.log"; exit 1; }
expect_covers "in the kiosk"
play_letter_b
join_first_dots

# picture_back SHOT WHEN: the joined puzzle of B comes back on the screen, the program running.
picture_back() {
  await "$1" '>=' 0.97 "the puzzle's white field $2" share white 40 250 100 300
  expect "$1" '>' 0.12 "the line between dots 1 and 2 $2" ink 240 112 244 116
  running "$2"
}

key Escape
await about-esc '<' 0.9 "the about box after Esc" share white 40 35 415 285
key space
picture_back after-esc "after Esc and the about box"

click 540 315
await about-exit '<' 0.9 "the about box after the Exit control" share white 40 35 415 285
click 600 200
picture_back after-exit "after the Exit control and the about box"

# The help box comes after the program has seen the close button, F11 and Alt+Enter: then they
# have done all they were going to.
python3 "$here/close_window.py" "$window"
key F11
xdotool key alt+Return
key F1
await help '>=' 0.6 "the help box after the close button, F11 and Alt+Enter" share black 40 35 415 285
running "after the close button"
covers && echo "ok: the window covers the display after F11 and Alt+Enter" ||
  fail "the window is ${WIDTH}x$HEIGHT at $X,$Y after F11 and Alt+Enter"
key space
picture_back after-close "after the help box"

leave_as_a_grown_up
finish
