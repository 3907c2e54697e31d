#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a folder includes a header of a library it does not link: the layers only look
# down. Also keeps the settings and the words out of the machine, the window library inside the
# desktop backend, and the program folders on the platform's services rather than its machine.
set -eu
cd "$(dirname "$0")/.."
bad=0

# Folders a folder's code may include from, besides its own. A backend's main.cpp (or
# NAME_main.cpp, for a second program) is its program's entry: it only starts it, and so may
# include the start's header (start/).
allowed() {
  case $1 in
    platform/formats) echo "" ;;
    platform) echo "platform/formats" ;;
    platform/presenting) echo "platform platform/formats" ;;
    platform/desktop) echo "platform platform/formats" ;;
    platform/headless) echo "platform platform/formats platform/desktop" ;;
    platform/voice) echo "platform" ;;
    platform/sdl) echo "platform platform/formats platform/presenting platform/desktop platform/voice" ;;
    platform/web) echo "platform platform/formats platform/presenting" ;;
    settings) echo "platform platform/formats" ;;
    state) echo "platform" ;;
    telling) echo "platform settings" ;;
    puzzle | colouring | screens | printing) echo "platform settings state telling" ;;
    app) echo "platform settings state telling puzzle colouring screens printing" ;;
    settings_window) echo "platform platform/formats settings" ;;
    start) echo "platform platform/formats platform/desktop platform/sdl platform/web settings app settings_window" ;;
    art) echo "platform platform/formats platform/headless state puzzle" ;;
    tools) echo "platform platform/formats platform/headless platform/desktop platform/voice settings state telling puzzle app start" ;;
    packaging) echo "platform settings" ;;
  esac
}

for folder in platform/formats platform platform/presenting platform/desktop platform/headless platform/voice platform/sdl platform/web settings state telling puzzle colouring screens printing app settings_window start art tools packaging; do
  [ -d "$folder" ] || continue
  ok=" $folder $(allowed "$folder") "
  depth=$([ "${folder#platform/}" = "$folder" ] && echo 1 || echo 2)
  while IFS=: read -r file line include; do
    target=$(dirname "$include")
    [ "$(dirname "$file")" = "$folder" ] || continue  # a subfolder is checked on its own
    case "$ok" in *" $target "*) continue ;; esac
    case $(basename "$file") in main.cpp | *_main.cpp) entry=1 ;; *) entry=0 ;; esac
    if [ "$depth" = 2 ] && [ $entry = 1 ] && [ "${include#start/}" != "$include" ]; then continue; fi
    echo "$file:$line includes $include: $folder does not link $target"
    bad=1
  done < <(grep -rnoE '#include "[a-z0-9_/]+\.h"' "$folder" --include='*.cpp' --include='*.h' |
    sed -E 's/#include "(.*)"/\1/')
done

# The machine reads no setting and decides no word: a program's start hands it plain values, and
# the program the words.
if grep -rnE '#include "(settings|telling)/' platform; then
  echo "platform/ includes settings/ or telling/: hand the machine plain values and the words instead"
  bad=1
fi
if grep -rIl 'SDL' --include='*.cpp' --include='*.h' . | grep -v '^\./platform/sdl/' | grep -v '^\./build'; then
  echo "SDL appears outside platform/sdl/"
  bad=1
fi
for folder in app state telling puzzle colouring screens printing settings_window; do
  if grep -rIlE '#include "platform/(machine|display|[a-z_]*_machine)\.h"' "$folder"; then
    echo "$folder includes the platform's machine instead of its services"
    bad=1
  fi
done
[ $bad -eq 0 ] && echo "layout: ok"
exit $bad
