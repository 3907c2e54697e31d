#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The kiosk under a window manager (openbox, icewm, fluxbox or xfwm4) holds whatever a child
# presses: the window manager's keys, held and mashed keys, every button and the wheel, another
# window taking the focus, the window minimised, another desktop shown, the window moved to
# another desktop, the bare desktop shown. After each, the window is mapped, has the focus and
# covers the display, and a grab of the display shows the program's own screen; Ctrl+Shift+Q
# still ends it with status 0.
# usage: kiosk_holds_test.sh PROGRAM RUN_DIR WINDOW_MANAGER
set -u
program=$(realpath "$1")
rundir=$2 manager=$3
source "$(dirname "$(realpath "$0")")/x_session.sh"
need_tools "$manager" wmctrl xprop xmessage compare
x_start 1280x960 "$manager"

program_start "$rundir" "$program" --kiosk || { echo "FAIL: the program's window did not appear"; cat "$shots/program.log"; exit 1; }
play_letter_b

# differs SHOT OTHER: how many pixels of two screenshots differ.
differs() { compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1 | awk '{printf "%d", $1}'; }

# shows_steadily NAME: waits until two shots a moment apart agree, and keeps the last as NAME.
settled() {
  sleep 0.25
  shot "$1-next"
  [ "$(differs "$1" "$1-next")" = 0 ] && return 0
  mv "$shots/$1-next.png" "$shots/$1.png"
  return 1
}
shows_steadily() {
  shot "$1"
  within $patience settled "$1" || fail "the screen never settled for $1"
}

# The puzzles of C and B as the display shows them, with the pointer where key() puts it.
key c
shows_steadily puzzle-c
key b
shows_steadily puzzle-b
[ "$(differs puzzle-b puzzle-c)" -gt 1000 ] || fail "the puzzles of B and C look alike: no use as a sign"

# caught_up: any box closed, then C and B chosen; returns once the display has shown both, so
# every key and click sent before has been taken by the program (and the window manager).
shows_puzzle() { shot now && [ "$(differs now "puzzle-$1")" -lt 300 ]; }
caught_up() {
  for letter in c b; do
    key space
    key "$letter"
    within $patience shows_puzzle "$letter" || return 1
  done
}

# holds WHEN: the window comes back, mapped, shown and focused; then the display shows the
# program's screen, which takes keys, full screen. (A key sent in the moment before the window is
# back reaches the window behind it, and would be lost to the check.)
back() {
  xwininfo -id "$window" | grep -q "Map State: IsViewable" &&
    [ "$(xprop -id "$window" WM_STATE | awk '/window state/ {print $3}')" = Normal ] &&
    [ "$(xdotool getwindowfocus)" = "$window" ]
}
holds() {
  if within $patience back; then
    echo "ok: shown and focused $1"
  else
    fail "$1: the window is not back: $(xwininfo -id "$window" | grep "Map State"), $(xprop -id "$window" WM_STATE |
      awk '/window state/ {print $3}'), the focus on $(xdotool getwindowfocus) (the program's window is $window)"
  fi
  if ! caught_up; then
    /usr/bin/import -window root "$shots/lost.png"
    fail "$1: the display does not show the program's screen (see lost.png)"
    return
  fi
  expect_covers "$1"
}

holds "at the start"
xdotool key alt+Tab
holds "after Alt+Tab"

for combination in alt+shift+Tab super Super_R ctrl+Escape ctrl+alt+Left ctrl+alt+Right ctrl+alt+Up \
  ctrl+alt+Down ctrl+alt+BackSpace alt+F1 alt+F2 alt+F3 alt+F4 alt+F5 alt+F6 alt+F7 alt+F8 alt+F9 alt+F10 alt+F11 \
  alt+F12 alt+Return F11; do
  xdotool key "$combination"
done
holds "after the window manager's keys"

xdotool keydown alt key --repeat 6 --delay 50 Tab keyup alt
xdotool keydown super sleep 1 keyup super
xdotool keydown ctrl keydown alt key --repeat 4 --delay 50 Right keyup alt keyup ctrl
xdotool keydown x sleep 1.5 keyup x
holds "after held keys"

mash=(a s d f Escape F1 space alt+Tab super j k F2 Tab ctrl+alt+Right Return BackSpace Escape alt+F4 q w F1 e r
  ctrl+Escape Left Right Up Down alt+F1 z x F11 Escape F2 ctrl+alt+BackSpace m n)
xdotool key --delay 8 "${mash[@]}" "${mash[@]}" "${mash[@]}"
holds "after mashed keys"

# Every button and the wheel over the picture, the portrait and the panel's letter arrows.
for place in "200 150" "530 50" "500 285" "300 330"; do
  xdotool mousemove --window "$window" $(at $place)
  for button in 1 2 3 4 5 6 7 8 9; do xdotool click "$button"; done
done
xdotool click --repeat 20 --delay 10 4
xdotool click --repeat 20 --delay 10 5
holds "after every button and the wheel"

xmessage -bg red -geometry 400x300+100+100 "another window" >/dev/null 2>&1 &
other=$!
other_window=$(timeout $patience xdotool search --sync --onlyvisible --class Xmessage | head -1)
[ -n "$other_window" ] || fail "the other window did not appear"
xdotool windowactivate "$other_window" 2>/dev/null
holds "after another window took the focus"
xdotool windowminimize "$window"
holds "after the window was minimised"
xdotool set_desktop 1
holds "after another desktop was shown"
xdotool set_desktop 0
wmctrl -i -r "$window" -t 1
holds "after the window was moved to another desktop"
xdotool windowactivate "$other_window" 2>/dev/null
wmctrl -k on
holds "after the bare desktop was shown"
kill "$other"

leave_as_a_grown_up
finish
