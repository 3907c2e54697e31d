#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop backend's X errors (x_errors_test.cpp) on an X server of the test's own.
# usage: x_errors_test.sh TEST_BINARY
set -u
source "$(dirname "$(realpath "$0")")/x_session.sh"
need_tools
x_start 640x480
SDL_VIDEODRIVER=x11 "$1" >"$shots/program.log" 2>&1 || fail "the X error tests"
finish
