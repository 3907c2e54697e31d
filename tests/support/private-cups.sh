#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A CUPS scheduler of one's own, for tests and benchmarks: configures the folder DIR (socket
# DIR/cups.sock, logs in DIR/logs, the port in DIR/port) and runs cupsd there in the foreground,
# as whoever runs it, root or not. Anyone may add and remove its queues; a system scheduler is
# never touched. Clients reach it with CUPS_SERVER=DIR/cups.sock. From a shell:
#   tests/support/private-cups.sh "$dir" & cups=$!
#   export CUPS_SERVER=$dir/cups.sock    # then wait until `lpstat -r` answers; at the end: kill $cups
# Without PORT a free one is chosen; should another program take it first, cupsd ends at once.
set -eu
[ $# -ge 1 ] || { echo "usage: private-cups.sh DIR [PORT]" >&2; exit 2; }
[ -x /usr/sbin/cupsd ] || { echo "private-cups: /usr/sbin/cupsd is missing: install the Debian package cups-daemon" >&2; exit 1; }
dir=$(realpath "$1")
[ ${#dir} -le 97 ] || { echo "private-cups: $dir is too long a path for the scheduler's socket" >&2; exit 1; }
port=${2:-$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')}
mkdir -p "$dir"/{spool,tmp,cache,state,logs,ppd,ssl}
chmod 755 "$dir"
# As root, cupsd runs filters and backends as the user lp, who must reach the folder.
if [ "$(id -u)" = 0 ]; then
  above=$dir
  while above=$(dirname "$above") && [ "$above" != / ]; do
    [ $((0$(stat -c %a "$above") & 1)) = 1 ] ||
      { echo "private-cups: the user lp cannot enter $above: give cupsd a folder it can reach (under /tmp)" >&2; exit 1; }
  done
fi
echo "$port" >"$dir/port"
cat >"$dir/cups-files.conf" <<EOF
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/logs/access_log
ErrorLog $dir/logs/error_log
PageLog $dir/logs/page_log
Printcap $dir/printcap
ServerBin /usr/lib/cups
DataDir /usr/share/cups
FatalErrors config listen log
EOF
cat >"$dir/cupsd.conf" <<EOF
Listen $dir/cups.sock
Listen 127.0.0.1:$port
LogLevel info
Browsing Off
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
exec /usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf"
