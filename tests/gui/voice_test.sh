#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The voice in the real window, its sound written by SDL's disk audio driver: a dot hit with the
# voice on plays the dot's tune, the square wave, and then its word, after the tune's last sample.
# usage: voice_test.sh PROGRAM RUN_DIR
set -u
program=$(realpath "$1")
rundir=$2
source "$(dirname "$(realpath "$0")")/x_session.sh"
need_tools
x_start 1280x1024

program_start "$rundir" env SDL_VIDEODRIVER=x11 LANGUAGE= LC_ALL=C \
  ZINNABY_WINDOWED=960x720 "$program" --voice || { echo "FAIL: the program's window did not appear"; cat "$shots/program.log"; exit 1; }
play_letter_b
click 247 109  # dot 1 of B

# Waits for the word (at most a minute, for a loaded machine), then judges the order.
if python3 "$here/sound_check.py" voice-after-tune "$SDL_DISKAUDIOFILE" $patience; then
  echo "ok: the dot's word sounds after its tune"
else
  fail "no word after the dot's tune"
fi
leave_by_esc
finish
