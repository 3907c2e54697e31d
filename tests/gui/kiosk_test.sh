#!/usr/bin/env bash
# The kiosk lock on an X server with no window manager: Esc and the Exit control show the about
# box and then the picture again, the window's close button, F11 and Alt+Enter change nothing,
# and Ctrl+Shift+Q shows the about box and then, after a key, ends with status 0.
# usage: kiosk_test.sh PROGRAM RUN_DIR   (exit 77 = skipped)
set -u
program=$(realpath "$1")
rundir=$2
source "$(dirname "$(realpath "$0")")/x_session.sh"
need_tools Xvfb xdotool xwininfo /usr/bin/import convert python3
x_start 1280x960

program_start "$rundir" "$program" --kiosk || { echo "FAIL: the program's window did not appear"; cat "$shots/program.log"; exit 1; }
expect_covers "in the kiosk"
play_letter_b
join_first_dots

# picture_back SHOT WHEN: the joined puzzle of B on the screen and the program running.
picture_back() {
  shot "$1"
  expect "$1" '>' 0.12 "the line between dots 1 and 2 $2" ink 240 112 244 116
  expect "$1" '>=' 0.97 "the puzzle's white field $2" share white 40 250 100 300
  running "$2"
}

key Escape
sleep 1.5
shot about-esc
expect about-esc '<' 0.9 "the about box after Esc" share white 40 35 415 285
key space
sleep 1
picture_back after-esc "after Esc and the about box"

click 540 315
sleep 1.5
shot about-exit
expect about-exit '<' 0.9 "the about box after the Exit control" share white 40 35 415 285
click 600 200
sleep 1
picture_back after-exit "after the Exit control and the about box"

python3 "$here/close_window.py" "$window"
key F11
sleep 0.5
xdotool key alt+Return
sleep 1
picture_back after-close "after the close button, F11 and Alt+Enter"
expect_covers "after F11 and Alt+Enter"

xdotool key ctrl+shift+q
sleep 1.5
shot about-grown-up
expect about-grown-up '<' 0.9 "the about box after Ctrl+Shift+Q" share white 40 35 415 285
running "while the about box waits for a key"
key space
ended "after Ctrl+Shift+Q and a key"
finish
