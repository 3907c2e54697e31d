#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A message never ends the program: with standard error a pipe nobody reads, or closed, and no
# sound device (so that its first message comes with the first frame), the program shows the
# title, starts the puzzle of A and ends through the about box with status 0.
# usage: closed_stderr_test.sh PROGRAM RUN_DIR
set -u
program=$(realpath "$1")
rundir=$2
source "$(dirname "$(realpath "$0")")/x_session.sh"
need_tools
x_start 1024x768

# python3 -c "$launch" pipe|closed COMMAND...: runs the command with standard error so; a pipe
# write raises SIGPIPE as it does for a program started from a shell.
launch='
import os, signal, sys
signal.signal(signal.SIGPIPE, signal.SIG_DFL)
if sys.argv[1] == "pipe":
    unread, write = os.pipe()
    os.close(unread)
    os.dup2(write, 2)
    os.close(write)
else:
    os.close(2)
os.execvp(sys.argv[2], sys.argv[2:])'

for stderr in pipe closed; do
  program_start "$rundir" python3 -c "$launch" "$stderr" env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none-here \
    ZINNABY_WINDOWED=800x600 ZINNABY_GALLERY="$shots/gallery" "$program" ||
    { fail "the program's window did not appear (stderr $stderr)"; continue; }
  open_puzzle_a "stderr $stderr"
  leave_by_esc "stderr $stderr"
done
finish
