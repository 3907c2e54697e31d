#!/usr/bin/env bash
# Fails when the window library appears in C++ code outside the desktop backend, or when a
# program folder reaches into the platform's machine rather than its services.
set -eu
cd "$(dirname "$0")/.."
bad=0
if grep -rIl 'SDL' --include='*.cpp' --include='*.h' . | grep -v '^\./platform/sdl/' | grep -v '^\./build'; then
  echo "SDL appears outside platform/sdl/"
  bad=1
fi
for folder in app puzzle colouring screens printing; do
  if grep -rIlE '#include "platform/(machine|display|[a-z_]*_machine)\.h"' "$folder"; then
    echo "$folder includes the platform's machine instead of its services"
    bad=1
  fi
done
[ $bad -eq 0 ] && echo "layout: ok"
exit $bad
