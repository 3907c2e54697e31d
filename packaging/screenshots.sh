#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The metainfo's screenshots: the replay tool plays screenshots.txt, and each shot it takes is
# scaled to the screen's 4:3, as a monitor showed it, at 1280 x 960.
# usage: screenshots.sh REPLAY PICTURES FOLDER
set -eu
replay=$(realpath "$1") pictures=$(realpath "$2") folder=$3
script=$(dirname "$(realpath "$0")")/screenshots.txt
mkdir -p "$folder/shots"
status=0
(cd "$folder/shots" && "$replay" --pictures "$pictures" "$script") || status=$?
[ "$status" -eq 3 ] || { echo "screenshots.sh: the replay tool ended with status $status" >&2; exit 1; }
for shot in "$folder"/shots/*.png; do
  # Twice as wide and four times as tall by repeating pixels, then down to 960 rows smoothly, so
  # that every screen row keeps the same height.
  convert "$shot" -filter point -resize 200%x400% -filter triangle -resize '1280x960!' "$folder/$(basename "$shot")"
done
rm -r "$folder/shots"
