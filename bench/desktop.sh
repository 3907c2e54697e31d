#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program's figures on a real X server, as rows of docs/performance.md's table, each
# of five runs or more beside Tux Paint's (Debian's tuxpaint) from the same run: the first
# visible frame full screen and windowed, peak memory full screen at 1280x960 and 1920x1080, idle
# CPU, a click to the visible change, and an Epson print from the window to the printer through
# a CUPS scheduler of the script's own. Xvfb runs under openbox, as on a desktop, except where a
# row says "bare X" (a kiosk's X server with no window manager, where Tux Paint's full screen
# draws nothing, and windows, which openbox would frame before they draw).
# usage: bench/desktop.sh BUILD_DIR
set -u
source "$(dirname "$(realpath "$0")")/x_programs.sh" "${1:-build}"
need_tools "desktop figures" Xvfb openbox xdotool tuxpaint lpadmin "$program" "$timer"
work=$(mktemp -d "${TMPDIR:-/tmp}/zinnaby-bench.XXXXXX")
cups=$(mktemp -d "${TMPDIR:-/tmp}/zinnaby-bench-cups.XXXXXX")  # beside $work, which lp cannot enter
export HOME=$work  # Tux Paint keeps its settings there
tux=(tuxpaint --nolockfile --fullscreen=native)
xvfb_pid='' wm_pid='' program_pid='' listener_pid='' cups_pid=''
cleanup() {
  for pid in "$program_pid" "$listener_pid" "$cups_pid" "$wm_pid" "$xvfb_pid"; do [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work" "$cups"
}
trap cleanup EXIT

# start_tux: Tux Paint full screen, drawn and settled.
start_tux() {
  "${tux[@]}" >/dev/null 2>&1 &
  program_pid=$!
  sleep 6
}
# idle_cpu: the program's share of one core (%), five times over 20 s.
idle_cpu() {
  local hz before after
  hz=$(getconf CLK_TCK)
  for _ in 1 2 3 4 5; do
    before=$(awk '{print $14 + $15}' "/proc/$program_pid/stat")
    sleep 20
    after=$(awk '{print $14 + $15}' "/proc/$program_pid/stat")
    python3 -c "print(f'{100 * ($after - $before) / $hz / 20:.2f}')"
  done
}
# clicks X1 Y1 X2 Y2: twenty clicks, two places in turn, each "release-to-change press-to-change" ms.
clicks() { for _ in $(seq 10); do "$timer" click "$1" "$2"; "$timer" click "$3" "$4"; done; }

x_start 1280x960 openbox
full=$(first_frames "$program")
tuxfull=$(first_frames "${tux[@]}")
row "first visible frame, full screen 1280 x 960 (openbox)" "$(spread ms <<<"$full")" \
  "Tux Paint $(spread ms <<<"$tuxfull")" "no later than Tux Paint" \
  "$(holds "$(median <<<"$full") <= $(median <<<"$tuxfull")")"
x_start 1280x960
bare=$(first_frames "$program")
"$timer" first "${tux[@]}" >/dev/null 2>&1 && tuxbare="Tux Paint drew" || tuxbare="Tux Paint: no frame within 20 s"
row "first visible frame, full screen 1280 x 960 (bare X)" "$(spread ms <<<"$bare")" "$tuxbare" "a frame" \
  "$([ -n "$bare" ] && echo yes || echo NO)"
windowed=$(first_frames "$program" --windowed)
tuxwindowed=$(first_frames tuxpaint --nolockfile --windowed)
row "first visible frame, windowed (bare X)" "$(spread ms <<<"$windowed")" "Tux Paint $(spread ms <<<"$tuxwindowed")" \
  "no later than Tux Paint" "$(holds "$(median <<<"$windowed") <= $(median <<<"$tuxwindowed")")"

for size in 1280x960 1920x1080; do
  x_start "$size" openbox
  memory='' tuxmemory=''
  for run in 1 2 3 4 5; do
    start_playing
    change_letters
    memory+="$(peak_mb)"$'\n'
    if [ "$size" = 1280x960 ] && [ $run = 1 ]; then
      idle=$(idle_cpu)
      clicks 1000 398 1000 447 >"$work/clicks"  # two crayons: each click repaints the colour indicator
    fi
    stop_playing
    start_tux
    tuxmemory+="$(peak_mb)"$'\n'
    if [ "$size" = 1280x960 ] && [ $run = 1 ]; then
      tuxidle=$(idle_cpu)
      clicks 126 877 171 877 >"$work/tuxclicks"  # two of its colours
    fi
    stop_playing
  done
  row "peak memory of the desktop program, full screen ${size/x/ x }" "$(spread MB <<<"$memory")" \
    "Tux Paint $(spread MB <<<"$tuxmemory")" "under 32 MB" "$(holds "$(median <<<"$memory") < 32")"
  [ "$size" = 1280x960 ] || continue
  row "idle program in the main loop, full screen 1280 x 960, over 20 s" "$(spread "% of one core" <<<"$idle")" \
    "Tux Paint $(spread "%" <<<"$tuxidle")" "at most 0.3 %" "$(holds "$(median <<<"$idle") <= 0.3")"
  release=$(cut -d' ' -f1 "$work/clicks")
  tuxrelease=$(cut -d' ' -f1 "$work/tuxclicks" | median)
  row "a click to the visible change, from the release (the program acts on the release)" \
    "$(spread ms <<<"$release")" \
    "Tux Paint $([ "$(holds "$tuxrelease < 0")" = yes ] && echo "acts on the press: its change comes first" ||
      spread ms < <(cut -d' ' -f1 "$work/tuxclicks"))" \
    "within 16 ms" "$(holds "$(median <<<"$release") <= 16")"
  row "a click to the visible change, from the press (the button held 30 ms)" \
    "$(spread ms < <(cut -d' ' -f2 "$work/clicks"))" "Tux Paint $(spread ms < <(cut -d' ' -f2 "$work/tuxclicks"))" \
    "(the hold comes first)" "-"
done

# An Epson print from the window: a raw queue of a scheduler of our own, whose device is a socket
# listened to here.
"$here/../tests/support/private-cups.sh" "$cups" >"$work/cups.log" 2>&1 &
cups_pid=$!
export CUPS_SERVER=$cups/cups.sock
cups_running() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
within 60 cups_running || { echo "desktop figures: the CUPS scheduler did not start: $(cat "$work/cups.log")" >&2; exit 1; }
port=$(python3 -c "import socket; s = socket.socket(); s.bind(('127.0.0.1', 0)); print(s.getsockname()[1])")
lpadmin -p zinnaby-bench -v "socket://127.0.0.1:$port" -E -m raw 2>"$work/lpadmin.log" ||
  { echo "desktop figures: lpadmin: $(cat "$work/lpadmin.log")" >&2; exit 1; }
# Each job: the moment its last byte arrived and its size, one line.
python3 -c "
import socket, time
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1); s.bind(('127.0.0.1', $port)); s.listen(4)
while True:
    c, _ = s.accept(); n = 0
    while (d := c.recv(65536)): n += len(d)
    print(f'{time.monotonic():.3f} {n}', flush=True); c.close()
" >"$work/jobs" &
listener_pid=$!
jobs_arrived() { [ "$(wc -l <"$work/jobs")" -ge "$1" ]; }
x_start 1280x960 openbox
start_playing PRINTER=zinnaby-bench
for i in 1 2 3 4 5; do
  xdotool mousemove 1092 286 click 1  # the Print control
  sleep 1
  sent=$(python3 -c "import time; print(f'{time.monotonic():.3f}')")
  xdotool key 2
  within 60 jobs_arrived "$i"
  done_at=$(sed -n "${i}p" "$work/jobs" | cut -d' ' -f1)
  [ -n "$done_at" ] && python3 -c "print(f'{1000 * ($done_at - $sent):.0f}')" >>"$work/prints"
  sleep 1
done
stop_playing
prints=$(cat "$work/prints" 2>/dev/null)
row "an Epson print from the window, its key to the last byte at the printer (CUPS, $(awk '{print $2}' "$work/jobs" | head -1) bytes)" \
  "$(spread ms <<<"$prints")" "(none)" "within 1000 ms" "$(holds "$(median <<<"$prints") <= 1000")"
