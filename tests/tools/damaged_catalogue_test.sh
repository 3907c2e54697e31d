#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed programs with a damaged translation in their languages folder. Texts far too long
# for every box: each box shows what fits, the program goes on and ends as asked, and says nothing.
# A catalogue larger than 1 MB: one line names it, and every screen is the English one.
# usage: damaged_catalogue_test.sh BUILD_DIR TEMPLATE_POT
set -u
build=$1 pot=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/zinnaby-catalogue.XXXXXX")
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  echo "FAIL: installing"
  exit 1
}
catalogue=$work/prefix/share/zinnaby/languages/fr.mo

# long_catalogue TRIPLINGS: every line of every text of the template, said 3^TRIPLINGS times.
long_catalogue() {
  local thrice=()
  for ((i = 0; i < $1; ++i)); do thrice+=(-e 's/.*/& & &/'); done
  sed 's/charset=CHARSET/charset=UTF-8/' "$pot" | msgen -o "$work/en.po" - &&
    msgfilter -i "$work/en.po" -o "$work/long.po" --keep-header sed "${thrice[@]}" &&
    msgfmt -o "$catalogue" "$work/long.po"
}

# Every screen with a text: the moose's lines, help, the printer menu, the printer's box, about.
cat >"$work/boxes.txt" <<'EOF'
wait 1
shot start.png
wait 10
key space
key f1
shot help.png
key space
click 545 104
shot menu.png
key 1
wait 2
shot printer.png
key space
key esc
wait 1
shot about.png
key space
EOF
shots="start help menu printer about"

# run NAME LANGUAGE: the boxes in their own folder, with the status and what was said.
run() {
  mkdir -p "$work/$1"
  (cd "$work/$1" && "$work/prefix/bin/zinnaby-replay" --lang "$2" "$work/boxes.txt" 2>stderr)
  status=$?
  said=$(cat "$work/$1/stderr")
}
same() { for shot in $shots; do cmp -s "$work/$1/$shot.png" "$work/english/$shot.png" || return 1; done; }

run english en
[ "$status" = 0 ] || fail "English: exit status $status: $said"

long_catalogue 3 || fail "cannot make the long catalogue"
run long fr
if [ "$status" = 0 ] && [ -z "$said" ]; then
  echo "ok: texts too long for their boxes: every box shown, the end as asked"
else
  fail "texts too long for their boxes: exit status $status: $said"
fi
same long && fail "the long texts were not shown"
cmp -s "$work/long/about.png" "$work/english/about.png" && fail "the about box shows no long text"

long_catalogue 5 || fail "cannot make the huge catalogue"
size=$(stat -c %s "$catalogue")
[ "$size" -gt 1048576 ] || fail "the huge catalogue is only $size bytes"
run huge fr
lines=$(grep -c . <<<"$said")
if [ "$status" = 0 ] && [ "$lines" = 1 ] && grep -q "fr.mo: larger than 1 MB" <<<"$said"; then
  echo "ok: a catalogue of $size bytes is refused in one line: $said"
else
  fail "a catalogue of $size bytes: exit status $status, said: $said"
fi
same huge && echo "ok: and every screen is the English one" || fail "the screens are not the English ones"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed; the shots are in $work"
  exit 1
fi
rm -rf "$work"
echo "all checks passed"
