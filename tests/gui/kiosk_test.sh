#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The kiosk lock on an X server with no window manager: Esc and the Exit control show the about
# box and then the picture again, the window's close button, F11 and Alt+Enter change nothing, a
# slap on the keyboard with Q, Ctrl and Shift in it ends nothing, nor does a click after
# Ctrl+Shift+Q, and Ctrl+Shift+Q held two seconds ends with status 0.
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

# A slap on the keyboard, real keys in one press: Shift, Ctrl, Q and A (or a 5 first). Each shows
# the about box, and the next key the picture again.
slap=(keydown shift keydown ctrl keydown q keydown a keyup a keyup q keyup ctrl keyup shift)
slap_5_first=(keydown 5 keydown ctrl keydown shift keydown q keyup q keyup shift keyup ctrl keyup 5)
for press in slap slap_5_first; do
  declare -n keys=$press
  xdotool "${keys[@]}"
  await "about-$press" '<' 0.9 "the about box after $press" share white 40 35 415 285
  key space
  picture_back "after-$press" "after $press and a key"
done
# Ctrl+Shift+Q held half a second: the about box, which a click closes (only a key ends).
xdotool keydown ctrl keydown shift keydown q sleep 0.5 keyup q keyup shift keyup ctrl
await about-short-hold '<' 0.9 "the about box after Ctrl+Shift+Q held half a second" share white 40 35 415 285
click 600 200
picture_back after-short-hold "after Ctrl+Shift+Q held half a second and a click"

# The grown-up's exit held: Ctrl+Shift+Q, two seconds, and no key after it.
xdotool keydown ctrl keydown shift keydown q
await about-held '<' 0.9 "the about box while Ctrl+Shift+Q is held" share white 40 35 415 285
ended "with Ctrl+Shift+Q held"
xdotool keyup q keyup shift keyup ctrl
finish
