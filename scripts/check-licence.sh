#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file of the project does not say its licence in its first lines: every
# file of code, build rules, scripts, pages and texts carries the SPDX line of GPL-3.0-or-later.
set -eu
cd "$(dirname "$0")/.."
tag='SPDX-License-Identifier: GPL-3.0-or-later'
bad=0
while IFS= read -r f; do
  if ! head -n 3 "$f" | grep -qF "$tag"; then
    echo "no licence line in its first lines: $f"
    bad=1
  fi
done < <(git ls-files '*.cpp' '*.h' '*.c' '*.js' '*.mjs' '*.sh' '*.py' '*.cmake' '*.in' '*.html' '*.po' '*.pot' \
  '*.1' '*.6' '*CMakeLists.txt' Makefile .ci/run)
[ $bad -eq 0 ] && echo "licence: every source file says GPL-3.0-or-later"
exit $bad
