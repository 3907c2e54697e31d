#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zinnaby-settings in a real X server, driven by real X events, with a computer's file that locks
# printing and a user's file with a comment and a line that cannot be used: the page of the
# files' problems first, then the rows; keys change two settings and Ctrl+S writes them, keeping
# every other line; clicks show the files' page again, change one setting and start typing a
# folder, leave the locked one as it is, and Save writes them; Esc, the
# Cancel button and the window's close write nothing. zinnaby --check-settings says the same
# problems with status 1, and 0 once there are none.
# usage: settings_window_test.sh SETTINGS_PROGRAM ZINNABY none|openbox
set -u
settings_program=$(realpath "$1")
zinnaby=$(realpath "$2")
manager=$3
source "$(dirname "$(realpath "$0")")/x_session.sh"
need_tools
[ "$manager" = none ] || need_tools "$manager"
x_start 1280x1024 "$manager"

export XDG_CONFIG_HOME=$shots/user XDG_CONFIG_DIRS=$shots/computer
user=$XDG_CONFIG_HOME/zinnaby/zinnaby.conf
mkdir -p "$XDG_CONFIG_HOME/zinnaby" "$XDG_CONFIG_DIRS/zinnaby"
printf 'print = off\nlocked = print\n' >"$XDG_CONFIG_DIRS/zinnaby/zinnaby.conf"
printf "# Mia's settings\nvoice = yes  # she likes it\ncolour = red\n" >"$user"

checked=$("$zinnaby" --check-settings)
status=$?
[ $status = 1 ] && echo "ok: --check-settings ends with status 1" || fail "--check-settings ended with status $status"
for line in "  $user" "locks print at off" "$user:3: there is no setting called \"colour\"" "Lines that cannot be used: 1"; do
  grep -qF -- "$line" <<<"$checked" && echo "ok: --check-settings says: $line" || fail "--check-settings does not say \"$line\": $checked"
done

# The screen's rows and columns as window pixels: a cell's middle.
cell() { at $((8 * $2 - 4)) $((14 * $1 - 7)); }
click_cell() { xdotool mousemove --window "$window" $(cell "$1" "$2") click 1; }
# The row of a setting, counted from 0 in the table's order, is on screen row 2 + its place; the
# row chosen is cyan (light grey when it is locked).
row_chosen() { await "$1" '>=' 0.9 "$2" share "${4:-00aaaa}" 600 $((14 * ($3 + 1) + 2)) 630 $((14 * ($3 + 2) - 3)); }
start() {
  program_start "$shots" env SDL_VIDEODRIVER=x11 "$settings_program" ||
    { echo "FAIL: the settings window did not appear"; cat "$shots/program.log"; exit 1; }
  await files "$1" 0.05 "the page of the files' problems" share 555555 16 338 190 347
}
unchanged() { cmp -s "$user" "$shots/before.conf" && echo "ok: nothing written $1" || fail "the file changed $1: $(cat "$user")"; }

echo "-- the keys"
start '>'
shot problems
key space
row_chosen rows "the first row chosen after a key" 0
for _ in 1 2 3 4 5; do key Down; done
row_chosen voice "the row of voice after five Downs" 5
key Right
for _ in 1 2 3; do key Down; done
key Right
row_chosen hint "the row of hint after three more" 8
shot changed
xdotool key ctrl+s
ended "after Ctrl+S"
expected="# Mia's settings
voice = off  # she likes it
colour = red
hint = 1"
[ "$(cat "$user")" = "$expected" ] && echo "ok: Ctrl+S wrote voice and hint, every other line kept" ||
  fail "the file after Ctrl+S: $(cat "$user")"

echo "-- the mouse"
start '>'
click_cell 10 40
row_chosen mouse-rows "the rows after a click" 0
click_cell 25 5  # the files' button
await files-again '>' 0.05 "the page of the files' problems from its button" share 555555 16 338 190 347
click_cell 10 40
row_chosen mouse-rows-again "the rows after a click on that page" 0
click_cell 18 60  # young's value, its right half: on
click_cell 4 40   # the pictures folder's value: typing
xdotool type --delay 50 "/srv/art"
key Return
click_cell 15 60  # print's value: locked
row_chosen locked "the locked row chosen by its click" 13 aaaaaa
click_cell 25 60  # Save
ended "after a click on Save"
[ "$(tail -2 "$user")" = "$(printf 'pictures = /srv/art\nyoung = on')" ] && ! grep -q '^print' "$user" &&
  echo "ok: Save wrote young and the folder typed, and nothing of the locked print" || fail "the file after Save: $(cat "$user")"

cp "$user" "$shots/before.conf"
echo "-- leaving without saving"
start '>'
key space
key Right
key Escape
ended "after Esc"
unchanged "after Esc"
start '>'
key space
key Right
click_cell 25 72  # Cancel
ended "after a click on Cancel"
unchanged "after Cancel"
start '>'
key space
key Right
python3 "$here/close_window.py" "$window"
ended "when its window was closed"
unchanged "when its window was closed"

sed -i '/^colour/d' "$user"
"$zinnaby" --check-settings >/dev/null && echo "ok: --check-settings ends with status 0 once every line can be used" ||
  fail "--check-settings ended with status $? with every line usable"
finish
