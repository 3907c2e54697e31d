#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A manual page renders without a warning; it names every option and environment variable that
# the program's own usage names, and gives every exit status of the table in the program's
# document (its rows under "| status |"), and no other.
# usage: manual_test.sh MANUAL_PAGE STATUS_DOCUMENT PROGRAM [ARGUMENT]...   (the usage's command)
set -u
page=$1 document=$2
shift 2
failures=0
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] && echo "ok: the page renders without warnings" || { echo "FAIL: $warnings"; failures=1; }
help=$("$@" 2>&1)
options=$(grep -oE '^  -[-a-z]+' <<<"$help")
variables=$(grep -oE '\b[A-Z][A-Z_]{3,}\b' <<<"$help" | sort -u)
for option in $options; do
  # In the page's source each hyphen is \-, and the name ends where no letter or hyphen follows.
  grep -qE -- "$(sed 's/-/\\\\-/g' <<<"$option")([^a-z\\\\]|$)" "$page" || { echo "FAIL: $option is not in the page"; failures=1; }
done
for variable in $variables; do
  grep -qw -- "$variable" "$page" || { echo "FAIL: $variable is not in the page"; failures=1; }
done
[ "$failures" -eq 0 ] && echo "ok: the page names the $(wc -w <<<"$options") options and $(wc -w <<<"$variables") words of the usage"

numbers() { grep -oE '[0-9]+' | sort -n | uniq | tr '\n' ' '; }
documented=$(awk -F'|' '/^\| status \|/ {table = 1; next} table && !/^\|/ {exit} table {print $2}' "$document" | numbers)
given=$(sed -n '/^\.SH EXIT STATUS/,/^\.SH [^E]/p' "$page" | grep -E '^\.BR? [0-9]' | numbers)
if [ -n "$documented" ] && [ "$given" = "$documented" ]; then
  echo "ok: the page gives the exit statuses of $(basename "$document"): $given"
else
  echo "FAIL: the page's exit statuses are '$given', $(basename "$document")'s '$documented'"
  failures=1
fi
exit $failures
