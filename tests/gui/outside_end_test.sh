#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An end from outside keeps the child's picture: with a coloured picture of L in the window, a
# signal that ends a program by default (HUP, INT, QUIT, TERM) or the X server going away ends
# the program with the status the README gives, and the gallery holds the picture, the same as
# the replay tool keeps for the same clicks.
# usage: outside_end_test.sh PROGRAM RUN_DIR HUP|INT|QUIT|TERM|display
set -u
program=$(realpath "$1")
rundir=$(realpath "$2")
how=$3
source "$(dirname "$(realpath "$0")")/x_session.sh"
need_tools cmp
x_start 1024x768

gallery=$shots/gallery
program_start "$rundir" env SDL_VIDEODRIVER=x11 ZINNABY_WINDOWED=800x600 ZINNABY_GALLERY="$gallery" "$program" ||
  { echo "FAIL: the program's window did not appear"; cat "$shots/program.log"; exit 1; }

# L's ten dots; the tunes are off, so each click is taken at once.
dots=(163 112 193 93 242 87 319 108 360 152 278 176 116 173 96 138 105 111 134 103)
await title '>=' 0.6 "the title screen's Exit control" share 55ff55 500 308 600 322
key space
key F2
key l
await puzzle-l '>' 0.2 "the puzzle of L's first dot" ink 161 110 165 114
for ((k = 0; k < 20; k += 2)); do
  x=${dots[k]} y=${dots[k + 1]}
  click "$x" "$y"
  if ((k > 0)); then  # until the line from the dot before is drawn: the next click must not overtake it
    mx=$(((x + dots[k - 2]) / 2)) my=$(((y + dots[k - 1]) / 2))
    await "line-$k" '>' 0.15 "the line to dot $((k / 2 + 1))" ink $((mx - 1)) $((my - 1)) $((mx + 1)) $((my + 1))
  fi
done
await picture-l '>' 0.3 "the picture of L" ink 355 50 357 90
click 510 181
click 300 150
await coloured '>=' 0.9 "the ladybird's back filled in red" share aa0000 293 152 299 158

if [ "$how" = display ]; then
  kill "$xvfb_pid"
  ended "when the X server went away" 1
else
  status=$((128 + $(kill -l "$how")))
  kill -"$how" "$program_pid"
  ended "on SIG$how" "$status"
fi

# The picture the replay tool keeps for the same clicks.
cat >"$shots/script.txt" <<EOF
wait 10.5
key space
key f2
key l
$(for ((k = 0; k < 20; k += 2)); do echo "click ${dots[k]} ${dots[k + 1]}"; done)
click 510 181
click 300 150
EOF
(cd "$shots" && "$(dirname "$program")/zinnaby-replay" --pictures "$rundir" --gallery expected script.txt)
kept=("$gallery"/L-*.png)
if [ "${#kept[@]}" -ne 1 ] || [ ! -f "${kept[0]}" ]; then
  fail "the gallery holds $(ls "$gallery" 2>/dev/null | wc -l) pictures of L, not one"
elif convert "${kept[0]}" "$shots/kept.ppm" && convert "$shots"/expected/L-*.png "$shots/expected.ppm" &&
  cmp -s "$shots/kept.ppm" "$shots/expected.ppm"; then
  echo "ok: the gallery kept the coloured picture of L"
else
  fail "the kept picture is not the coloured picture of L"
fi
finish
