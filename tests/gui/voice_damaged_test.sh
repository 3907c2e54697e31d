#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The voice on damaged espeak-ng data (Debian's, one file emptied or cut short, read through
# ESPEAK_DATA_PATH) in the real window, its sound written by SDL's disk audio driver: whatever
# espeak-ng makes of it, the program goes on. A letter and a dot are said (or are silent), at most
# one line says why the words stay silent, the line between two dots is drawn, Esc ends the program
# with status 0, and no voice process outlives it.
# usage: voice_damaged_test.sh PROGRAM RUN_DIR ESPEAK_DATA FILE KEPT_BYTES speaks|silent|refused|given-up
set -u
program=$(realpath "$1")
rundir=$2 data=$3 file=$4 kept=$5 outcome=$6
source "$(dirname "$(realpath "$0")")/x_session.sh"
need_tools
damaged=$shots/espeak/espeak-ng-data
mkdir -p "$damaged"
for entry in "$data"/*; do [ "$(basename "$entry")" = "$file" ] || ln -s "$entry" "$damaged/"; done
head -c "$kept" "$data/$file" >"$damaged/$file"
x_start 1280x1024

# The processes that read the damaged data: the voice's, started by the program.
voice_processes() { grep -lsz "^ESPEAK_DATA_PATH=$shots/espeak$" /proc/[0-9]*/environ | grep -vc "^/proc/$program_pid/"; }

program_start "$rundir" env SDL_VIDEODRIVER=x11 LANGUAGE= LC_ALL=C ESPEAK_DATA_PATH="$shots/espeak" \
  ZINNABY_WINDOWED=960x720 "$program" --voice || { echo "FAIL: the program's window did not appear"; cat "$shots/program.log"; exit 1; }
play_letter_b  # B is said
before=$(speaker_bytes)
click 247 109  # dot 1 of B: its tune, then its word
within $patience tune_after "$before" || fail "dot 1 of B played no tune"
if [ "$outcome" = speaks ]; then
  python3 "$here/sound_check.py" voice-after-tune "$SDL_DISKAUDIOFILE" $patience >/dev/null &&
    echo "ok: dot 1's word sounds after its tune" || fail "no word after dot 1's tune"
fi
click 237 119
await joined '>' 0.12 "a black line between dots 1 and 2" ink 240 112 244 116
case $outcome in
  speaks | silent)
    [ "$(voice_processes)" -ge 1 ] && echo "ok: the voice's process runs" || fail "no voice process runs"
    said=0 ;;
  refused | given-up) said=1 ;;
esac
leave_by_esc "with ${kept} bytes of $file"

lines=$(grep -c "the words stay silent" "$shots/program.log")
[ "$lines" = "$said" ] && echo "ok: $lines line(s) on the voice" || fail "$lines lines on the voice, wanted $said"
if [ "$outcome" = given-up ]; then
  grep -q "stopped twice" "$shots/program.log" && echo "ok: the line says the voice stopped" ||
    fail "the line does not say that the voice stopped"
fi
left=$(voice_processes)
[ "$left" = 0 ] && echo "ok: no voice process is left" || fail "$left voice process(es) left after the program"
finish
