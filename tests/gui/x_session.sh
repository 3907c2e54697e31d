# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program in a real X server, driven by real X events, for the GUI tests to source:
# a free display with Xvfb (and a window manager if asked), the program started and its window
# found, screenshots measured in screen pixels, and checks that count failures.
# A test calls need_tools, x_start, program_start, then the checks, and ends with finish. Each
# step waits for what it needs to see (a screen, the window's place, a tune), however long a
# busy machine takes, and fails only when a minute has passed without it.
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
shots=$(mktemp -d "${TMPDIR:-/tmp}/zinnaby-gui.XXXXXX")
failures=0
xvfb_pid='' wm_pid='' bus_pid='' program_pid='' window=''
patience=60  # seconds: only a program that hangs takes this long for one step

# The speaker plays into a file, so that a test can hear when a tune starts.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$shots/speaker.raw

# Under the address sanitizer, the window system's own libraries keep memory to the end: leaks are
# not judged here (the backend's tests judge its own).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

cleanup() {
  [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# need_tools [TOOL]...: fails, naming it, when a tool of the session (the X server, xdotool, the
# screenshots and their measures) or one named is missing (make test installs them all).
need_tools() {
  for tool in Xvfb xdotool xwininfo /usr/bin/import convert python3 "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps.sh installs it)"; exit 1; }
  done
}

source "$here/../support/within.sh"

# x_start WIDTHxHEIGHT [openbox|icewm|fluxbox|xfwm4|none]: Xvfb on a display number nobody uses
# (the server picks it), and the window manager, with a home folder of its own for its settings.
# Servers starting at the same moment can claim one number and leave the
# winner unreachable, so tests start theirs one at a time; should a server still fail its first
# clients, a fresh one is taken. The server never resets: by default it starts over each time
# its last client leaves, and refuses whoever connects meanwhile (the program after the check
# below, or a second program after the first).
x_start() {
  local attempt lock lockfile=${TMPDIR:-/tmp}/zinnaby-xvfb.lock
  [ -e "$lockfile" ] || { : >"$lockfile" && chmod 666 "$lockfile"; } 2>/dev/null
  for attempt in 1 2 3; do
    exec {lock}<"$lockfile"
    flock "$lock"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$shots/display" >"$shots/xvfb.log" 2>&1 &
    xvfb_pid=$!
    within $patience test -s "$shots/display" || { echo "FAIL: Xvfb did not start"; exit 1; }
    export DISPLAY=:$(head -1 "$shots/display")
    local geometry
    unset WIDTH HEIGHT
    geometry=$(xdotool getdisplaygeometry --shell 2>&1)
    flock -u "$lock"
    exec {lock}<&-
    if [ -n "$geometry" ] && eval "$geometry" 2>/dev/null && [ -n "${WIDTH:-}" ]; then
      display_width=$WIDTH display_height=$HEIGHT
      case ${2:-none} in none) return 0 ;; esac
      wm_start "$2"
      within $patience wm_settled && wm_running && return 0
      kill "$wm_pid" 2>/dev/null
    fi
    echo "the X server on $DISPLAY failed its first clients (try $attempt): $geometry $(cat "$shots/wm.log" 2>/dev/null)"
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" "$wm_pid" 2>/dev/null
    xvfb_pid='' wm_pid=''
    rm -f "$shots/display"
  done
  echo "FAIL: no X server with ${2:-no window manager} started"
  exit 1
}
# xfwm4 reads its settings over a session bus: one of the test's own, which ends with the test,
# and with it the settings' service; xfwm4 starts without a session manager only when told.
wm_start() {
  local command=("$1")
  mkdir -p "$shots/home"
  if [ "$1" = xfwm4 ]; then
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$shots/bus" 4>"$shots/bus.pid"
    bus_pid=$(cat "$shots/bus.pid")
    export DBUS_SESSION_BUS_ADDRESS=$(cat "$shots/bus")
    command+=(--compositor=off --sm-client-disable)
  fi
  HOME=$shots/home NO_AT_BRIDGE=1 "${command[@]}" >"$shots/wm.log" 2>&1 &
  wm_pid=$!
}
# The window manager has taken over the screen, or has ended without.
wm_settled() { wm_running || ! kill -0 "$wm_pid" 2>/dev/null; }
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# program_start FOLDER PROGRAM [ARGUMENT]...: the program started in FOLDER; its window is found
# and measured (WIDTH, HEIGHT, X, Y: where it really is on the display).
program_start() {
  local folder=$1
  shift
  (cd "$folder" && exec "$@") >>"$shots/program.log" 2>&1 &
  program_pid=$!
  window=$(timeout $patience xdotool search --sync --onlyvisible --pid "$program_pid" 2>/dev/null | head -1)
  [ -n "$window" ] || return 1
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

covers() {
  measure_window
  [ "$X,$Y,$WIDTH,$HEIGHT" = "0,0,$display_width,$display_height" ]
}
# expect_covers WHEN: the window lies exactly over the whole display (or comes to).
expect_covers() {
  if within $patience covers; then
    echo "ok: the window covers the display $1"
  else
    fail "the window is ${WIDTH}x$HEIGHT at $X,$Y $1, the display ${display_width}x$display_height"
  fi
}
# expect_size W H WHEN: the window comes to that size.
expect_size() {
  sized() { measure_window; [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ]; }
  if within $patience sized "$1" "$2"; then echo "ok: a window of $1x$2 $3"; else fail "the window is ${WIDTH}x$HEIGHT $3"; fi
}

at() { python3 "$here/shot_check.py" map "$WIDTH" "$HEIGHT" "$1" "$2"; }
# shot NAME: what the display shows where the window is now (so the window's own, also when
# another window lay over it).
shot() {
  measure_window
  /usr/bin/import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$shots/$1.png"
}
# measured SHOT OP LIMIT share|ink ARGS...: true when the screenshot's measure (in $value)
# meets the limit.
measured() {
  local file=$shots/$1.png op=$2 limit=$3 measure=$4
  shift 4
  value=$(python3 "$here/shot_check.py" "$measure" "$file" "$@") || value="(cannot measure $file)"
  python3 -c "import sys; sys.exit(0 if $value $op $limit else 1)" 2>/dev/null
}
# expect SHOT OP LIMIT WHAT share|ink ARGS...: one measure of a screenshot taken already.
expect() {
  local name=$1 op=$2 limit=$3 what=$4 value
  shift 4
  if measured "$name" "$op" "$limit" "$@"; then echo "ok: $what ($value $op $limit)"; else fail "$what: $value, wanted $op $limit"; fi
}
# await SHOT OP LIMIT WHAT share|ink ARGS...: shots taken until the measure meets the limit.
await() {
  local name=$1 op=$2 limit=$3 what=$4 value
  shift 4
  shown() { shot "$name" && measured "$name" "$op" "$limit" "$@"; }
  if within $patience shown "$@"; then echo "ok: $what ($value $op $limit)"; else fail "$what: $value, wanted $op $limit"; return 1; fi
}
click() { xdotool mousemove --window "$window" $(at "$1" "$2") click 1; }
# key KEY: keys go to the window under the pointer on a bare X server.
key() { xdotool mousemove --window "$window" $(at 600 340) key "$1"; }

# ended WHEN [STATUS]: the program ends, with that exit status (0 unless given).
ended() {
  local status='' want=${2:-0}
  if within $patience gone; then
    wait "$program_pid"
    status=$?
  fi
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

# leave_by_esc [WHEN]: Esc, the about box over the picture, a key; the program ends with status 0.
leave_by_esc() {
  key Escape
  await about '<' 0.9 "the about box${1:+, $1}" share white 40 35 415 285
  key space
  ended "after the about box${1:+, $1}"
}

# leave_as_a_grown_up: Ctrl+Shift+Q, the about box, which waits for a key; then the program ends
# with status 0, also as a kiosk.
leave_as_a_grown_up() {
  xdotool key ctrl+shift+q
  await about-grown-up '<' 0.9 "the about box after Ctrl+Shift+Q" share white 40 35 415 285
  running "while the about box waits for a key"
  key space
  ended "after Ctrl+Shift+Q and a key"
}

gone() { ! kill -0 "$program_pid" 2>/dev/null; }
# running WHEN: the program is still there.
running() {
  if kill -0 "$program_pid" 2>/dev/null; then echo "ok: still running $1"; else fail "the program ended $1"; fi
}

# open_puzzle_a [WHEN]: the mascot screen and its 10-second pause, then the title waits for a
# key: the puzzle of A.
open_puzzle_a() {
  await title '>=' 0.8 "the title's panel after the mascot${1:+, $1}" share aaaaaa 626 150 634 250
  key space
  await puzzle-a '>=' 0.97 "the puzzle's white field${1:+, $1}" share white 40 250 100 300
}

# The puzzle of A, then of B.
play_letter_b() {
  open_puzzle_a
  key b
  await puzzle-b '>' 0.15 "dot 2 of B" ink 236 118 244 126
}

# tune_after BYTES: the speaker has sounded since it had played BYTES into its file.
tune_after() { python3 "$here/shot_check.py" sounding "$SDL_DISKAUDIOFILE" "$1"; }
speaker_bytes() { stat -c %s "$SDL_DISKAUDIOFILE" 2>/dev/null || echo 0; }

# Dot 1 of B, then dot 2 once the program has taken the first click (its tune starts): two
# releases before the program looks are one click, at the second. The program takes a click
# where the pointer is when it looks, so the pointer stays until the line is drawn.
join_first_dots() {
  local before
  before=$(speaker_bytes)
  click 247 109
  within $patience tune_after "$before" || fail "dot 1 of B played no tune"
  click 237 119
  await joined '>' 0.12 "a black line between dots 1 and 2" ink 240 112 244 116
  xdotool mousemove --window "$window" $(at 600 340)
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
