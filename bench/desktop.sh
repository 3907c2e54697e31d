#!/usr/bin/env bash
# The desktop program's figures, measured on the real window under a bare Xvfb (no window manager)
# and checked against their targets: the first visible frame beside Tux Paint's (when it is
# installed), peak memory full screen at 1280x960 and 1920x1080, idle CPU, a click to the visible
# change, and an Epson print from the window to the printer through CUPS (when it runs).
# usage: bench/desktop.sh BUILD_DIR
set -u
build=$(realpath "${1:-build}")
program=$build/zinnaby
timer=$build/bench/frame_timer
for tool in Xvfb xdotool "$program" "$timer"; do
  command -v "$tool" >/dev/null || { echo "desktop figures skipped: $tool is missing"; exit 0; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/zinnaby-bench.XXXXXX")
xvfb_pid='' program_pid='' listener_pid='' queue=''
cleanup() {
  [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null
  [ -n "$listener_pid" ] && kill "$listener_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "$queue" ] && lpadmin -x "$queue" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# x_start WIDTHxHEIGHT: a fresh bare X server on a display number the server picks.
x_start() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -1 "$work/display")
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
verdict() { python3 -c "import sys; print('met' if $1 else 'MISSED')"; }
# start_playing [ENV=VALUE]...: the program full screen, past the mascot and the title: the puzzle of A.
start_playing() {
  (cd / && exec env "$@" "$program") >/dev/null 2>&1 &
  program_pid=$!
  sleep 11.5
  xdotool mousemove 10 10 key space
  sleep 1
}
stop_playing() {
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=''
}

echo "Desktop program (bare Xvfb, $(nproc) cores):"
x_start 1280x960
full=$(for _ in 1 2 3 4 5; do "$timer" first "$program" 2>/dev/null; done | median)
windowed=$(for _ in 1 2 3 4 5; do "$timer" first "$program" --windowed 2>/dev/null; done | median)
if command -v tuxpaint >/dev/null; then
  export HOME=$work  # Tux Paint keeps its settings there
  tux=$(for _ in 1 2 3 4 5; do "$timer" first tuxpaint --nolockfile 2>/dev/null; done | median)
  tuxfull=$(for _ in 1 2 3 4 5; do "$timer" first tuxpaint --nolockfile --fullscreen=native 2>/dev/null; done | median)
  echo "  first frame, full screen 1280x960     $full ms (Tux Paint full screen $tuxfull ms) $(verdict "$full <= $tuxfull")"
  echo "  first frame, windowed                 $windowed ms (Tux Paint windowed $tux ms) $(verdict "$windowed <= $tux")"
else
  echo "  first frame, full screen 1280x960     $full ms; windowed $windowed ms (Tux Paint is not installed)"
fi

for size in 1280x960 1920x1080; do
  x_start "$size"
  start_playing
  for letter in b c d e z; do xdotool key "$letter"; sleep 0.3; done
  kb=$(awk '/VmHWM/ {print $2}' "/proc/$program_pid/status")
  echo "  peak memory, full screen $size    $((kb / 1024)) MB ($kb kB) target under 32 MB $(verdict "$kb < 32768")"
  if [ "$size" = 1280x960 ]; then
    hz=$(getconf CLK_TCK)
    before=$(awk '{print $14 + $15}' "/proc/$program_pid/stat")
    sleep 20
    after=$(awk '{print $14 + $15}' "/proc/$program_pid/stat")
    idle=$(python3 -c "print(f'{100 * ($after - $before) / $hz / 20:.2f}')")
    echo "  idle CPU in the main loop, over 20 s   $idle % of one core target at most 0.3 % $(verdict "$idle <= 0.3")"
    # Two crayons in turn: each click repaints the colour indicator.
    for _ in $(seq 10); do "$timer" click 1000 398; "$timer" click 1000 447; done >"$work/clicks"
    echo "  a click to the visible change          $(median <"$work/clicks") ms median, $(sort -n "$work/clicks" | tail -1) ms worst of 20 target within 16 ms $(verdict "$(sort -n "$work/clicks" | tail -1) <= 16")"
  fi
  stop_playing
done

# An Epson print from the window: a raw queue whose device is a socket listened to here.
if command -v lpadmin >/dev/null && lpstat -r 2>/dev/null | grep -q "scheduler is running"; then
  port=$(python3 -c "import socket; s = socket.socket(); s.bind(('127.0.0.1', 0)); print(s.getsockname()[1])")
  queue=zinnaby-bench-$$
  lpadmin -p "$queue" -v "socket://127.0.0.1:$port" -E 2>/dev/null
  # Each job: the moment its last byte arrived, one line.
  python3 -c "
import socket, sys, time
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1); s.bind(('127.0.0.1', $port)); s.listen(4)
while True:
    c, _ = s.accept(); n = 0
    while (d := c.recv(65536)): n += len(d)
    print(f'{time.monotonic():.3f} {n}', flush=True); c.close()
" >"$work/jobs" &
  listener_pid=$!
  x_start 1280x960
  start_playing PRINTER="$queue"
  for i in 1 2 3; do
    xdotool mousemove 1092 286 click 1  # the Print control
    sleep 1
    sent=$(python3 -c "import time; print(f'{time.monotonic():.3f}')")
    xdotool key 2
    for _ in $(seq 300); do [ "$(wc -l <"$work/jobs")" -ge "$i" ] && break; sleep 0.1; done
    done_at=$(sed -n "${i}p" "$work/jobs" | cut -d' ' -f1)
    [ -n "$done_at" ] && python3 -c "print(f'{1000 * ($done_at - $sent):.0f}')" >>"$work/prints"
    sleep 1
  done
  stop_playing
  if [ -s "$work/prints" ]; then
    epson=$(median <"$work/prints")
    echo "  Epson print, key to the last byte at the printer (through CUPS)  $epson ms median of $(wc -l <"$work/prints"), $(awk '{print $2}' "$work/jobs" | head -1) bytes target within 1000 ms $(verdict "$epson <= 1000")"
  else
    echo "  Epson print: no job reached the printer"
  fi
else
  echo "  Epson print: skipped, no CUPS scheduler is running"
fi
