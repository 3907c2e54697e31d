#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's texts for translators. Without options: gathers every text marked with
# translated(), translatable() or translatedPlural() (C++, the last with its plural) or
# Page.translated() (the browser page), and the menu entries' texts (packaging/*.desktop.in),
# into po/zinnaby.pot, and brings each
# po/<language>.po up to date with it: a new text comes in untranslated, a changed one fuzzy, for
# a translator to finish.
# With --check (make test runs it): changes nothing, and fails when po/zinnaby.pot lacks a text
# of the sources or keeps one they no longer have, or a TRANSLATORS note of the sources (xgettext
# keeps a note only when it ends on the line above its text's first string), or when a
# translation leaves a text of the sources untranslated or fuzzy, or has a fault msgfmt finds.
set -eu
cd "$(dirname "$0")/.."
work=$(mktemp -d "${TMPDIR:-/tmp}/zinnaby-po.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The program's own folders, every top folder that builds a part of it; the picture generator,
# the benchmarks and the tests show nobody a text.
folders=$(for f in */CMakeLists.txt; do f=${f%/CMakeLists.txt}; case $f in art | bench | packaging | po | tests) ;; *) echo "$f" ;; esac; done)
sources=$(find $folders -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
common=(--from-code=UTF-8 --add-comments=TRANSLATORS --add-location=file --package-name=Zinnaby
  --package-version=3.0 --msgid-bugs-address=" " --copyright-holder=)
marks=(--keyword=translated:1 --keyword=translatable:1 --keyword=translatedPlural:1,2)
xgettext "${common[@]}" "${marks[@]}" --language=C++ --output="$work/zinnaby.pot" $sources
xgettext "${common[@]}" "${marks[@]}" --language=JavaScript --join-existing --output="$work/zinnaby.pot" platform/web/*.js
# The menu entries' names, comments and keywords.
xgettext "${common[@]}" --language=Desktop --join-existing --output="$work/zinnaby.pot" packaging/*.desktop.in
sed -i -e '/^"POT-Creation-Date:/d' \
  -e '1,/^#, fuzzy/{/^# /d; s|^#$|# SPDX-License-Identifier: GPL-3.0-or-later\n# The texts of Zinnaby, made from its sources by scripts/update-po.sh.|}' "$work/zinnaby.pot"

if [ "${1:-}" != --check ]; then
  cp "$work/zinnaby.pot" po/zinnaby.pot
  for po in po/*.po; do
    [ -e "$po" ] || continue
    msgmerge --quiet --update --backup=none --previous "$po" po/zinnaby.pot
    msgattrib --no-obsolete --output-file="$po" "$po"  # a text the sources no longer have goes
  done
  echo "po/zinnaby.pot has $(grep -c '^msgid ' po/zinnaby.pot) texts; translate what msgfmt --statistics calls untranslated or fuzzy:"
  for po in po/*.po; do
    [ -e "$po" ] || continue
    printf '  %s: ' "$po"
    msgfmt --check --statistics --output-file=/dev/null "$po" 2>&1
  done
  exit 0
fi

bad=0
missing=0 stale=0
msgcmp --use-untranslated po/zinnaby.pot "$work/zinnaby.pot" 2>"$work/missing" || missing=1
msgcmp --use-untranslated "$work/zinnaby.pot" po/zinnaby.pot 2>"$work/stale" || stale=1
if [ $missing -ne 0 ] || [ $stale -ne 0 ]; then
  echo "po/zinnaby.pot is not the sources' texts: run scripts/update-po.sh"
  cat "$work/missing" "$work/stale"
  bad=1
fi
# Each note as one line, its comment marks and line breaks gone: the sources' (their comments
# start with MARK: // in C++ and JavaScript, # in the menu entry) and the pot's.
notes() {
  awk -v mark="$1" 'function flush() { if (note != "") print note; note = "" }
    { text = $0; sub(/^[[:space:]]*/, "", text); comment = index(text, mark " ") == 1
      if (comment) { text = substr(text, length(mark) + 2); sub(/^[[:space:]]*/, "", text) } }
    comment && index(text, "TRANSLATORS:") == 1 { flush(); note = text; next }
    comment && note != "" { note = note " " text; next }
    { flush() }
    END { flush() }' "${@:2}"
}
{ notes // $sources platform/web/*.js; notes '#' packaging/*.desktop.in; } | LC_ALL=C sort -u >"$work/notes"
# A text used in two places keeps a note of each, one after the other.
awk '/^#\. TRANSLATORS:/ && note != "" {print note; note = ""}
  /^#\. /{sub(/^#\. /, ""); note = note == "" ? $0 : note " " $0; next} note != "" {print note; note = ""}' \
  po/zinnaby.pot | LC_ALL=C sort -u >"$work/kept"
if lost=$(LC_ALL=C comm -23 "$work/notes" "$work/kept") && [ -n "$lost" ]; then
  echo "po/zinnaby.pot lacks these notes for translators: move each to the line above its text's first string, then run scripts/update-po.sh"
  echo "$lost"
  bad=1
fi
for po in po/*.po; do
  [ -e "$po" ] || continue
  if ! msgcmp "$po" "$work/zinnaby.pot" 2>"$work/untranslated"; then
    echo "$po does not translate every text of the sources (run scripts/update-po.sh, then translate):"
    cat "$work/untranslated"
    bad=1
  fi
  statistics=$(msgfmt --check --statistics --output-file=/dev/null "$po" 2>&1) || {
    echo "$po: $statistics"
    bad=1
    continue
  }
  case $statistics in
    *fuzzy* | *untranslated*)
      echo "$po: $statistics"
      bad=1
      ;;
  esac
done
[ $bad -eq 0 ] && echo "translations: $(ls po/*.po 2>/dev/null | wc -l) languages, every text translated"
exit $bad
