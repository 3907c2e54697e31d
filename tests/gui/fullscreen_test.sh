#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program full screen on an X server with no window manager (a kiosk, an xinit
# session) or under openbox: the window covers the display, the whole screen shows letterboxed
# and a click lands on the dot under it; F11 gives a window and takes the whole display back.
# usage: fullscreen_test.sh PROGRAM RUN_DIR none|openbox
set -u
program=$(realpath "$1")
rundir=$2
manager=$3
source "$(dirname "$(realpath "$0")")/x_session.sh"
need_tools xprop
[ "$manager" = none ] || need_tools "$manager"
x_start 1280x1024 "$manager"  # 5:4: bars above and below the 4:3 screen

program_start "$rundir" "$program" || { echo "FAIL: the program's window did not appear"; cat "$shots/program.log"; exit 1; }
expect_covers "at the start"
play_letter_b
shot title
# The panel's far corners: the portrait's frame at the top right, the Exit control at the bottom.
expect title '>=' 0.8 "the panel's grey at its right edge" share aaaaaa 626 150 634 250
expect title '>=' 0.6 "the Exit control at the bottom right" share 55ff55 500 308 600 322
expect title '>=' 0.97 "the bar above the screen" share black -30 -2 640 -1
join_first_dots

key F11
expect_size 960 720 "after F11"
await windowed '>' 0.12 "the same picture in the window" ink 240 112 244 116
key F11
expect_covers "after F11 twice"
await again '>=' 0.6 "the Exit control back at the bottom right" share 55ff55 500 308 600 322

leave_by_esc
finish
