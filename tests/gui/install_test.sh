#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing into a prefix, then moving the prefix elsewhere: both programs, started from another
# folder, find their pictures (the title panel shows) and translations, the program its voice's
# process (a dot's word sounds) and the settings window its translations; uninstalling removes
# every file again.
# usage: install_test.sh BUILD_DIR
set -u
build=$(realpath "$1")
source "$(dirname "$(realpath "$0")")/x_session.sh"
need_tools desktop-file-validate
place=$shots/place
cmake --install "$build" --prefix "$place/first" >"$shots/install.log" 2>&1 || { cat "$shots/install.log"; echo "FAIL: make install"; exit 1; }
for file in bin/zinnaby bin/zinnaby-replay bin/zinnaby-settings libexec/zinnaby/zinnaby-voice share/zinnaby/pictures/startup.pcx \
  share/zinnaby/pictures/Z.pcc share/zinnaby/puzzles/example/A.png share/zinnaby/puzzles/example/A.dots \
  share/zinnaby/languages/de.mo share/applications/zinnaby.desktop share/applications/zinnaby-settings.desktop \
  share/man/man1/zinnaby-settings.1.gz share/icons/hicolor/64x64/apps/zinnaby.png; do
  [ -f "$place/first/$file" ] || fail "not installed: $file"
done
desktop-file-validate "$place/first/share/applications/zinnaby.desktop" || fail "the desktop entry does not validate"
desktop-file-validate "$place/first/share/applications/zinnaby-settings.desktop" ||
  fail "the settings window's desktop entry does not validate"
grep -q "^Exec=$place/first/bin/zinnaby-settings$" "$place/first/share/applications/zinnaby-settings.desktop" ||
  fail "the settings window's desktop entry does not start the installed window"
grep -q "^Exec=$place/first/bin/zinnaby$" "$place/first/share/applications/zinnaby.desktop" ||
  fail "the desktop entry does not start the installed program"
mv "$place/first" "$place/moved"  # a prefix moved elsewhere still works
prefix=$place/moved
(cd / && "$prefix/bin/zinnaby" --lang de --help) | grep -q "^Aufruf: zinnaby" &&
  echo "ok: the installed program speaks German" || fail "the installed program's --lang de --help is not German"
(cd / && "$prefix/bin/zinnaby-settings" --lang de --help) | grep -q "^Aufruf: zinnaby-settings" &&
  echo "ok: the installed settings window speaks German" || fail "zinnaby-settings --lang de --help is not German"

x_start 1280x960
program_start / "$prefix/bin/zinnaby" --windowed --voice || { echo "FAIL: the program's window did not appear"; cat "$shots/program.log"; exit 1; }
open_puzzle_a "from the installed pictures"
expect title '>=' 0.6 "the Exit control" share 55ff55 500 308 600 322
key b
await puzzle-b '>' 0.15 "dot 2 of B" ink 236 118 244 126
click 247 109
python3 "$here/sound_check.py" voice-after-tune "$SDL_DISKAUDIOFILE" $patience >/dev/null &&
  echo "ok: the installed program speaks" || fail "no word after dot 1's tune from the installed program"
leave_by_esc

printf 'wait 10.6\nshot %s/replay-title.png\n' "$shots" >"$shots/title.txt"
(cd / && "$prefix/bin/zinnaby-replay" "$shots/title.txt") >>"$shots/program.log" 2>&1
pixel=$(convert "$shots/replay-title.png" -format '%[hex:p{630,200}]' info: 2>/dev/null)
[ "${pixel:0:6}" = AAAAAA ] && echo "ok: the replay tool found the pictures too" || fail "the replay tool's title shows $pixel at (630,200)"

# The example pack, named as a grown-up names it: its A stands in for the program's own.
for pack in off example; do
  printf 'wait 10.5\nkey space\nwait 0.3\nstate %s/dots-%s.txt\n' "$shots" $pack >"$shots/pack-$pack.txt"
  (cd / && "$prefix/bin/zinnaby-replay" --puzzles $pack "$shots/pack-$pack.txt") >/dev/null 2>>"$shots/pack.log"
done
! grep -q puzzles "$shots/pack.log" && ! cmp -s <(grep DotTable "$shots/dots-off.txt") <(grep DotTable "$shots/dots-example.txt") &&
  echo "ok: the installed program plays the example pack by its name" || fail "the example pack: $(cat "$shots/pack.log")"

cmake -DPREFIX="$prefix" -P "$build/uninstall.cmake" >>"$shots/install.log" 2>&1 || fail "uninstall failed"
left=$(find "$prefix" -type f)
[ -z "$left" ] && echo "ok: uninstalling removed every file" || fail "left after uninstalling: $left"
[ ! -e "$prefix/share/zinnaby" ] || fail "the data folder is left"
finish
