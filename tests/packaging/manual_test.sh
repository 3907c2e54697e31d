#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page renders without a warning, and names every option and environment variable
# the program's own help names.
# usage: manual_test.sh MANUAL_PAGE PROGRAM
set -u
page=$1 program=$2
failures=0
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] && echo "ok: the page renders without warnings" || { echo "FAIL: $warnings"; failures=1; }
help=$("$program" --help)
options=$(grep -oE '^  -[-a-z]+' <<<"$help")
variables=$(grep -oE '\b[A-Z][A-Z_]{3,}\b' <<<"$help" | sort -u)
for option in $options; do
  # In the page's source each hyphen is \-, and the name ends where no letter or hyphen follows.
  grep -qE -- "$(sed 's/-/\\\\-/g' <<<"$option")([^a-z\\\\]|$)" "$page" || { echo "FAIL: $option is not in the page"; failures=1; }
done
for variable in $variables; do
  grep -qw -- "$variable" "$page" || { echo "FAIL: $variable is not in the page"; failures=1; }
done
[ "$failures" -eq 0 ] && echo "ok: the page names the $(wc -w <<<"$options") options and $(wc -w <<<"$variables") words of --help"
exit $failures
