# SPDX-License-Identifier: GPL-3.0-or-later
# within SECONDS COMMAND...: true once the command succeeds, false when the time is up first; it
# asks again every tenth of a second. For scripts to source.
within() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}
