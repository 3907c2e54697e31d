#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package on a clean Debian 12, as any user can check it: built by packaging/build-deb.sh,
# passed by lintian --pedantic with no error and no warning, installed with apt into a root made
# by mmdebstrap in its unshare mode (which needs no root rights), its menu entry and metainfo
# valid there, the program started from the entry's Exec line under Xvfb and ended through its
# about box; the settings window from its entry saving a setting, which the program started from
# its entry then has; then removed with apt, leaving no file of its own behind.
# The package and the root live in a temporary folder of the test's own, removed at the end
# however the test ends: nothing is written to a build folder.
# usage: debian_root_test.sh [JOBS]
set -u
export LC_ALL=C  # one sort order for comm
here=$(dirname "$(realpath "$0")")
source=$(realpath "$here/../..")
jobs=${1:-$(nproc)}
source "$here/../gui/x_session.sh"
need_tools mmdebstrap unshare newuidmap lintian dpkg-buildflags appstreamcli desktop-file-validate
mirror=${ZINNABY_DEBIAN_MIRROR:-http://deb.debian.org/debian}

# The root's own superuser runs the commands in it, in namespaces that end with each command, so
# that no mount outlives it. A user who is not root has a user namespace, in which the ids that
# /etc/subuid and /etc/subgid give the user stand for the root's: its files are theirs.
namespaces=(--mount --pid --fork --kill-child)
if [ "$(id -u)" -ne 0 ]; then
  user=$(id -un)
  grep -qE "^($user|$(id -u)):" /etc/subuid && grep -qE "^($user|$(id -g)):" /etc/subgid ||
    { echo "FAIL: $user has no ids of its own in /etc/subuid and /etc/subgid, which the Debian root needs (usermod --add-subuids and --add-subgids give them)"; exit 1; }
  unshare --user true 2>/dev/null ||
    { echo "FAIL: this machine forbids user namespaces, which the Debian root needs without root rights ($(unshare --user true 2>&1))"; exit 1; }
  namespaces=(--user --map-auto --setuid 0 --setgid 0 "${namespaces[@]}")
fi
in_namespace() { unshare "${namespaces[@]}" -- "$@"; }
# Then chroot's options and command: in the root, with its /proc and the machine's /dev.
chrooted=(sh -c 'mount -t proc proc "$0/proc" && mount --rbind /dev "$0/dev" && exec chroot "$@"')
in_root() { in_namespace "${chrooted[@]}" "$root" "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
# Every path of the root but the system's own scratch: apt's lists and downloads, logs, /tmp.
paths() {
  in_namespace sh -c 'cd "$0" && find . -xdev \( -path ./proc -o -path ./tmp -o -path ./var/cache/apt -o -path ./var/lib/apt \
    -o -path ./var/log \) -prune -o -print' "$root" | sort
}

# The root's files belong to its ids, so only its namespace may remove what the root holds; the
# emptied folder itself lies in the user's, and goes with it.
work=$(mktemp -d "${TMPDIR:-/tmp}/zinnaby-deb.XXXXXX")
chmod 711 "$work"  # the root's superuser reaches the root and the package, and nothing else
root=$work/root
remove_work() {
  [ -d "$root" ] && in_namespace find "$root" -xdev -mindepth 1 -delete
  rm -rf "$work"
}
making_root=''
# A test ended early stops making the root before removing it.
stop_making_root() { [ -n "$making_root" ] && kill "$making_root" 2>/dev/null && wait "$making_root"; }
trap 'stop_making_root; cleanup; remove_work' EXIT
trap 'exit 1' INT TERM HUP

# The root is made from the mirror while the package is built.
mmdebstrap --mode=unshare --variant=apt --quiet bookworm "$root" "$mirror" >"$shots/mmdebstrap.log" 2>&1 &
making_root=$!
"$source/packaging/build-deb.sh" "$work/package" "$jobs" >"$shots/build.log" 2>&1 ||
  { tail -30 "$shots/build.log"; echo "FAIL: the package did not build"; exit 1; }
packages=("$work"/package/zinnaby_*_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || { echo "FAIL: not one package: ${packages[*]}"; exit 1; }
package=${packages[0]}
echo "ok: built $(basename "$package")"

# lintian speaks of its own use as root on stderr; its tags are on stdout.
lintian --pedantic --display-info --fail-on error,warning "$package" >"$shots/lintian.log" 2>/dev/null
verdict=$?
sed 's/^/  lintian: /' "$shots/lintian.log"
[ "$verdict" -eq 0 ] && echo "ok: lintian --pedantic finds no error and no warning" || fail "lintian finds errors or warnings"

wait "$making_root" || { tail -20 "$shots/mmdebstrap.log"; echo "FAIL: mmdebstrap made no Debian 12 root from $mirror"; exit 1; }
making_root=''
echo "ok: mmdebstrap made a Debian 12 root ($(id -un))"
in_root apt-get update -qq >"$shots/apt.log" 2>&1 || { cat "$shots/apt.log"; echo "FAIL: apt-get update"; exit 1; }
# The libraries the package names first, so that what is there before it is installed and after
# it is removed can be compared path by path.
depends=$(dpkg-deb -f "$package" Depends)
grep -q libsdl2 <<<"$depends" && echo "ok: the package depends on: $depends" || fail "its dependencies: $depends"
in_root apt-get satisfy -y -q "$depends" >>"$shots/apt.log" 2>&1 || { cat "$shots/apt.log"; echo "FAIL: apt-get satisfy"; exit 1; }
paths >"$shots/before.txt"

cp "$package" "$root/tmp/"
in_root apt-get install -y -q "/tmp/$(basename "$package")" >>"$shots/apt.log" 2>&1 ||
  { cat "$shots/apt.log"; echo "FAIL: apt install of $(basename "$package")"; exit 1; }
echo "ok: apt installed $(basename "$package")"

# The example pack comes with the package, and the program finds it by its name.
for pack in off example; do
  printf 'wait 10.5\nkey space\nwait 0.3\nstate /tmp/dots-%s.txt\n' $pack >"$root/tmp/pack-$pack.txt"
  in_root sh -c "cd / && zinnaby-replay --puzzles $pack /tmp/pack-$pack.txt" >/dev/null 2>>"$shots/pack.log"
done
! grep -q puzzles "$shots/pack.log" && ! cmp -s <(grep DotTable "$root/tmp/dots-off.txt") <(grep DotTable "$root/tmp/dots-example.txt") &&
  echo "ok: the package's example pack is played by its name" || fail "the example pack: $(cat "$shots/pack.log")"

entry=$root/usr/share/applications/zinnaby.desktop
[ -f "$entry" ] || { echo "FAIL: no menu entry"; exit 1; }
desktop-file-validate "$entry" "$root/usr/share/applications/zinnaby-settings.desktop" &&
  echo "ok: the menu entries are valid" || fail "the menu entries do not validate"
appstreamcli validate-tree --no-net "$root" >"$shots/appstream.log" 2>&1 &&
  echo "ok: the metainfo validates with the entry" || { cat "$shots/appstream.log"; fail "the installed metainfo"; }
# Every Exec line of the entries (the program's, its settings action's, the settings window's) names
# a program installed; the program's own is started below.
while read -r started; do
  [ -x "$root/${started%% *}" ] || fail "a menu entry starts $started, which is not installed"
done < <(sed -n 's/^Exec=//p' "$entry" "$root/usr/share/applications/zinnaby-settings.desktop" | sed 's/ %[fFuUick]//g')
command=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "$entry" | sed 's/ %[fFuUick]//g')

# The program as a child's account would start it from the menu, on the host's display; ending
# unshare (program_pid) ends it. Its window names the program's process in the root's own process
# numbers, so it is found by its class.
x_start 1024x768
in_root sh -c 'mkdir -p /tmp/home && chown nobody:nogroup /tmp/home'
# from_entry COMMAND CLASS: COMMAND started as that account, and its window of CLASS found.
from_entry() {
  (exec unshare "${namespaces[@]}" -- "${chrooted[@]}" "$root" --userspec=nobody:nogroup "$root" \
    env -i HOME=/tmp/home DISPLAY="$DISPLAY" PATH=/usr/bin:/bin sh -c "exec $1") >>"$shots/program.log" 2>&1 &
  program_pid=$!
  window=$(timeout $patience xdotool search --sync --onlyvisible --class "$2" 2>/dev/null | head -1)
  [ -n "$window" ] || { cat "$shots/program.log"; echo "FAIL: no window from: $1"; exit 1; }
  measure_window
}
from_entry "$command" zinnaby
expect_covers "started from the menu entry"
open_puzzle_a "from the installed pictures"
leave_by_esc

# A grown-up's journey from the menu, as the same account: the settings window from its own entry
# (no file yet, so its rows at once), Right turns full screen off on the first row, Ctrl+S writes
# the account's file; then Zinnaby from its entry starts in a window.
from_entry "$(sed -n 's/^Exec=//p' "$root/usr/share/applications/zinnaby-settings.desktop")" zinnaby-settings
await settings '>=' 0.9 "the settings window's first row chosen" share 00aaaa 600 16 630 25
key Right
await full-screen-off '>' 0.1 "full screen's new value in yellow" share ffff55 264 16 290 25
xdotool key ctrl+s
ended "after Ctrl+S in the settings window"
saved=$root/tmp/home/.config/zinnaby/zinnaby.conf
grep -qx "fullscreen = off" "$saved" && echo "ok: the settings window wrote the account's file" ||
  fail "the account's file after Ctrl+S: $(cat "$saved" 2>&1)"
from_entry "$command" zinnaby
windowed() { measure_window; [ "$WIDTH" -lt "$display_width" ] && [ "$HEIGHT" -lt "$display_height" ]; }
within $patience windowed && echo "ok: started from the menu entry, in a window as saved (${WIDTH}x$HEIGHT)" ||
  fail "the window is ${WIDTH}x$HEIGHT after fullscreen = off was saved"
open_puzzle_a "in a window"
leave_by_esc "in a window"

in_root apt-get remove -y -q zinnaby >>"$shots/apt.log" 2>&1 || { cat "$shots/apt.log"; echo "FAIL: apt remove"; exit 1; }
paths >"$shots/after.txt"
left=$(diff "$shots/before.txt" "$shots/after.txt")
[ -z "$left" ] && echo "ok: apt remove took every file away" || fail "the root differs after apt remove: $left"
finish
