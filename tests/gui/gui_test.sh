#!/usr/bin/env bash
# The desktop program in a real X server, driven by real X events: the title key, a letter, two
# dots joined, the help box and the about box, checked on screenshots of the window; exit code 0.
# usage: gui_test.sh PROGRAM RUN_DIR   (exit 77 = skipped: no Xvfb, xdotool or imagemagick)
set -u
program=$(realpath "$1")
rundir=$2
here=$(dirname "$(realpath "$0")")
shots=$(mktemp -d "${TMPDIR:-/tmp}/zinnaby-gui.XXXXXX")
for tool in Xvfb xdotool /usr/bin/import convert python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

xvfb_pid='' program_pid=''
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

# A display number nobody uses.
display=''
for n in $(seq 90 190); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    display=$n
    break
  fi
done
[ -n "$display" ] || { echo "FAIL: no free X display number"; exit 1; }
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$shots/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "FAIL: Xvfb did not start"; exit 1; }

# The program reads its pictures from its current directory. Under the address sanitizer, the
# window system's own libraries (D-Bus, the GL driver) keep memory to the end: leaks are not
# judged here (the backend's tests judge its own).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
start() {
  (cd "$rundir" && SDL_VIDEODRIVER=x11 ZINNABY_WINDOWED=960x720 exec "$program") >>"$shots/program.log" 2>&1 &
  program_pid=$!
  window=$(timeout 20 xdotool search --sync --pid "$program_pid" 2>/dev/null | head -1)
  [ -n "$window" ]
}
start || { echo "FAIL: the program's window did not appear"; cat "$shots/program.log"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT
echo "window $window: ${WIDTH}x${HEIGHT}, screenshots in $shots"

at() { python3 "$here/shot_check.py" map "$WIDTH" "$HEIGHT" "$1" "$2"; }
shot() { /usr/bin/import -window "$window" "$shots/$1.png"; }
# expect SHOT OP LIMIT WHAT share|ink ARGS...: one measure of a screenshot against a limit.
expect() {
  local file=$shots/$1.png op=$2 limit=$3 what=$4 measure=$5 value
  shift 5
  value=$(python3 "$here/shot_check.py" "$measure" "$file" "$@") || { fail "$what: cannot measure $file"; return; }
  if python3 -c "import sys; sys.exit(0 if $value $op $limit else 1)"; then
    echo "ok: $what ($value $op $limit)"
  else
    fail "$what: $value, wanted $op $limit"
  fi
}
click() {
  xdotool mousemove --window "$window" $(at "$1" "$2") click 1
}
key() {
  xdotool mousemove --window "$window" $(at 600 340) key "$1"  # keys go to the window under the pointer
}
cpu_ticks() { awk '{print $14 + $15}' "/proc/$program_pid/stat"; }
# ended WHEN: the program ends within 5 s, with exit code 0.
ended() {
  local status=''
  for _ in $(seq 50); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      wait "$program_pid"
      status=$?
      break
    fi
    sleep 0.1
  done
  if [ -z "$status" ]; then
    fail "the program did not end $1"
    kill -KILL "$program_pid" 2>/dev/null
  elif [ "$status" -ne 0 ]; then
    fail "the program ended with exit code $status $1"
  else
    echo "ok: the program ended with exit code 0 $1"
  fi
  program_pid=''
}

# The mascot screen and its 10-second pause, then the title waits for a key.
sleep 11.5
key space
sleep 1.5
key b
sleep 1.5
shot letter-b
expect letter-b '>=' 0.97 "the puzzle's white field" share white 40 250 100 300
expect letter-b '<' 0.05 "no line between dots 1 and 2 yet" ink 240 112 244 116
xdotool mousemove --window "$window" $(at 60 270)
sleep 0.5
shot pointer
expect pointer '>' 0.15 "the program's arrow over the white field" ink 60 270 68 284

# Idle in the main loop: the share of one core over 5 s (reported, not judged here).
hz=$(getconf CLK_TCK)
before=$(cpu_ticks)
sleep 5
after=$(cpu_ticks)
echo "idle CPU: $(python3 -c "print(f'{100 * ($after - $before) / $hz / 5:.2f}')") % of one core"

# Dot 1, then dot 2 once dot 1's tune has sounded (the program waits for a tune).
click 247 109
sleep 3
click 237 119
sleep 3
xdotool mousemove --window "$window" $(at 600 340)
sleep 0.5
shot joined
expect joined '>' 0.12 "a black line between dots 1 and 2" ink 240 112 244 116

key F1
sleep 1.5
shot help
expect help '>=' 0.6 "the help box's black panel" share black 40 35 415 285
expect help '>=' 0.97 "white picture area below the help box" share white 35 296 420 305
key space
sleep 1.5
shot help-closed
expect help-closed '>=' 0.9 "the picture back after the help box" share white 40 35 415 285

key Escape
sleep 1.5
shot about
expect about '<' 0.9 "the about box over the picture" share white 40 35 415 285
key space
ended "after the about box"

# Closing the window, and the system's request to end, end the program at once with code 0.
if start; then
  sleep 1
  python3 "$here/close_window.py" "$window"
else
  fail "the program's window did not appear again"
fi
ended "when its window was closed"
start || fail "the program's window did not appear again"
sleep 1
kill -TERM "$program_pid"
ended "on SIGTERM"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed; program output:"
  cat "$shots/program.log"
  exit 1
fi
rm -rf "$shots"
echo "all checks passed"
