#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The limit of prints an hour holds across two runs of the desktop program printing to a raw
# CUPS queue of a scheduler of the test's own: the first run's print reaches the queue and is
# kept in the record of prints; in the second run a click on Print shows that printing rests
# instead of the menu, and its key starts no print.
# usage: print_record_test.sh PROGRAM RUN_DIR
set -u
program=$(realpath "$1")
rundir=$2
source "$(dirname "$(realpath "$0")")/x_session.sh"
need_tools lpadmin lpstat /usr/sbin/cupsd

# The scheduler's socket path must be short: its own folder under /tmp.
cups=$(mktemp -d /tmp/zinnaby-cups.XXXXXX)
"$here/../support/private-cups.sh" "$cups" >"$shots/cups.log" 2>&1 &
cups_pid=$!
listener_pid=''
trap 'kill $cups_pid $listener_pid 2>/dev/null; cleanup; rm -rf "$cups"' EXIT
export CUPS_SERVER=$cups/cups.sock
cups_running() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
within $patience cups_running || { echo "FAIL: the CUPS scheduler did not start: $(cat "$shots/cups.log")"; exit 1; }
port=$(python3 -c "import socket; s = socket.socket(); s.bind(('127.0.0.1', 0)); print(s.getsockname()[1])")
lpadmin -p zinnaby-record -v "socket://127.0.0.1:$port" -E -m raw || { echo "FAIL: lpadmin could not add the queue"; exit 1; }
# The printer: each job's size, one line.
python3 -c "
import socket
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1); s.bind(('127.0.0.1', $port)); s.listen(4)
while True:
    c, _ = s.accept(); n = 0
    while (d := c.recv(65536)): n += len(d)
    print(n, flush=True); c.close()
" >"$shots/jobs" &
listener_pid=$!
jobs_arrived() { [ "$(wc -l <"$shots/jobs")" -ge "$1" ]; }

export XDG_STATE_HOME=$shots/state
record=$XDG_STATE_HOME/zinnaby/prints
printf 'prints-per-hour = 1\n' >"$shots/limit.conf"
prints_kept() { grep -c '^20[0-9][0-9]-' "$record" 2>/dev/null; }
x_start 1280x1024
start() {
  program_start "$rundir" env SDL_VIDEODRIVER=x11 ZINNABY_WINDOWED=960x720 PRINTER=zinnaby-record "$program" \
    --settings "$shots/limit.conf" || { echo "FAIL: the program's window did not appear"; cat "$shots/program.log"; exit 1; }
}

start
open_puzzle_a "in the first run"
click 540 105
await menu '>' 0.5 "the printer menu's lines" share black 140 58 340 82
key 1
if within $patience jobs_arrived 1; then echo "ok: the print reached the queue"; else fail "no job reached the queue"; fi
[ "$(prints_kept)" = 1 ] && echo "ok: the record keeps the print: $(tail -1 "$record")" ||
  fail "the record of prints is not one print: $(cat "$record" 2>&1)"
# The line that the page is on its way takes a key while it shows: the end waits until it has gone.
await delivered '>' 0.5 "the line that the page is on its way" share black 40 142 400 152
await delivered-gone '>=' 0.9 "the puzzle after that line" share white 40 142 400 152
leave_by_esc "in the first run"

start
open_puzzle_a "in the second run"
click 540 105
await resting '>' 0.5 "a line of the box that printing rests" share black 40 114 400 124
expect resting '>=' 0.97 "no menu above the box's lines" share white 140 58 340 82
key 1
await rested '>=' 0.97 "the puzzle after the box" share white 40 250 100 300
# A print that started would be in the record at once, before its bytes reach the queue.
[ "$(prints_kept)" = 1 ] && echo "ok: the key after the box started no print" ||
  fail "the record of prints is not one print: $(cat "$record" 2>&1)"
leave_by_esc "in the second run"
[ "$(wc -l <"$shots/jobs")" = 1 ] && echo "ok: one job reached the queue" || fail "the queue got $(wc -l <"$shots/jobs") jobs"
grep -q "record of prints" "$shots/program.log" && fail "the record was said to fail: $(cat "$shots/program.log")"
finish
