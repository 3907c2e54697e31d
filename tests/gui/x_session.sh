# The desktop program in a real X server, driven by real X events, for the GUI tests to source:
# a free display with Xvfb (and a window manager if asked), the program started and its window
# found, screenshots measured in screen pixels, and checks that count failures.
# A test calls need_tools, x_start, program_start, then the checks, and ends with finish.
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
shots=$(mktemp -d "${TMPDIR:-/tmp}/zinnaby-gui.XXXXXX")
failures=0
xvfb_pid='' wm_pid='' program_pid='' window=''

# Under the address sanitizer, the window system's own libraries keep memory to the end: leaks are
# not judged here (the backend's tests judge its own).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

cleanup() {
  [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# need_tools TOOL...: exit 77 (skipped) when one is missing.
need_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
}

# x_start WIDTHxHEIGHT [openbox]: Xvfb on a display number nobody uses (the server picks it, so
# tests started side by side never share one), and the window manager.
x_start() {
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$shots/display" >"$shots/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$shots/display" ] && break
    sleep 0.1
  done
  [ -s "$shots/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=:$(head -1 "$shots/display")
  xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "FAIL: Xvfb does not answer on $DISPLAY"; exit 1; }
  eval "$(xdotool getdisplaygeometry --shell)"  # WIDTH, HEIGHT of the display
  display_width=$WIDTH display_height=$HEIGHT
  [ "${2:-}" = openbox ] || return 0
  openbox >"$shots/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do  # until it has taken over the screen
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "FAIL: openbox did not start"
  exit 1
}

# program_start FOLDER PROGRAM [ARGUMENT]...: the program started in FOLDER; its window is found
# and measured (WIDTH, HEIGHT, X, Y: where it really is on the display).
program_start() {
  local folder=$1
  shift
  (cd "$folder" && exec "$@") >>"$shots/program.log" 2>&1 &
  program_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" 2>/dev/null | head -1)
  [ -n "$window" ] || return 1
  sleep 0.3
  measure_window
}

measure_window() {
  local info
  info=$(xwininfo -id "$window")
  X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  WIDTH=$(awk '/Width:/ {print $2}' <<<"$info")
  HEIGHT=$(awk '/Height:/ {print $2}' <<<"$info")
}

# expect_covers WHEN: the window lies exactly over the whole display.
expect_covers() {
  measure_window
  if [ "$X,$Y,$WIDTH,$HEIGHT" = "0,0,$display_width,$display_height" ]; then
    echo "ok: the window covers the display $1"
  else
    fail "the window is ${WIDTH}x$HEIGHT at $X,$Y $1, the display ${display_width}x$display_height"
  fi
}

at() { python3 "$here/shot_check.py" map "$WIDTH" "$HEIGHT" "$1" "$2"; }
# shot NAME: what the display shows where the window is (so the window's own, also when another
# window lay over it).
shot() { /usr/bin/import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$shots/$1.png"; }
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
# await SHOT OP LIMIT WHAT share|ink ARGS...: screenshots until the measure holds, for 30 s at most.
await() {
  local name=$1 op=$2 limit=$3 what=$4 measure=$5 value='' end=$((SECONDS + 30))
  shift 5
  while ((SECONDS < end)); do
    shot "$name"
    value=$(python3 "$here/shot_check.py" "$measure" "$shots/$name.png" "$@") &&
      python3 -c "import sys; sys.exit(0 if $value $op $limit else 1)" && { echo "ok: $what ($value $op $limit)"; return; }
  done
  fail "$what: $value after 30 s, wanted $op $limit"
}
click() { xdotool mousemove --window "$window" $(at "$1" "$2") click 1; }
# key KEY: keys go to the window under the pointer on a bare X server.
key() { xdotool mousemove --window "$window" $(at 600 340) key "$1"; }

# ended WHEN [STATUS]: the program ends within 5 s, with that exit status (0 unless given).
ended() {
  local status='' want=${2:-0}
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
  elif [ "$status" -ne "$want" ]; then
    fail "the program ended with exit status $status $1"
  else
    echo "ok: the program ended with exit status $want $1"
  fi
  program_pid=''
}

# running WHEN: the program is still there.
running() {
  if kill -0 "$program_pid" 2>/dev/null; then echo "ok: still running $1"; else fail "the program ended $1"; fi
}

# The mascot screen and its 10-second pause, then the title waits for a key: the puzzle of B.
play_letter_b() {
  sleep 11.5
  key space
  sleep 1.5
  key b
  sleep 1.5
}

# Dot 1 of B, then dot 2 once dot 1's tune has sounded (the program waits for a tune).
join_first_dots() {
  click 247 109
  sleep 3
  click 237 119
  sleep 3
  xdotool mousemove --window "$window" $(at 600 340)
  sleep 0.5
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; program output:"
    cat "$shots/program.log"
    exit 1
  fi
  rm -rf "$shots"
  echo "all checks passed"
  exit 0
}
