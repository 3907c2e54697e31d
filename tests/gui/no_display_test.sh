#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the program says so in one line and ends with status 1 at once; an unknown
# option gives the usage and status 2.
# usage: no_display_test.sh PROGRAM
set -u
program=$1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
out=$(mktemp -d "${TMPDIR:-/tmp}/zinnaby-nodisplay.XXXXXX")
trap 'rm -rf "$out"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$program" >"$out/stdout" 2>"$out/stderr"
status=$?
[ "$status" -eq 1 ] || fail "exit status $status without a display, wanted 1"
[ "$(wc -l <"$out/stderr")" -eq 1 ] || fail "wanted one line on stderr, got: $(cat "$out/stderr")"
grep -q 'DISPLAY' "$out/stderr" && grep -q 'WAYLAND_DISPLAY' "$out/stderr" ||
  fail "the line does not name DISPLAY and WAYLAND_DISPLAY: $(cat "$out/stderr")"
echo "without a display: status $status, $(cat "$out/stderr")"

DISPLAY=:999 timeout 30 "$program" >"$out/stdout" 2>"$out/stderr"
status=$?
[ "$status" -eq 1 ] && grep -q 'DISPLAY=:999' "$out/stderr" || fail "a display that is not there: status $status, $(cat "$out/stderr")"

timeout 30 "$program" --colour >"$out/stdout" 2>"$out/stderr"
status=$?
[ "$status" -eq 2 ] || fail "exit status $status for an unknown option, wanted 2"
grep -q -- '--colour' "$out/stderr" && grep -q 'usage: zinnaby' "$out/stderr" || fail "no usage for --colour: $(cat "$out/stderr")"

[ "$failures" -eq 0 ] && echo "all checks passed"
exit $((failures != 0))
