#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package on a clean Debian 12: installed with apt into a root made by debootstrap, its menu
# entry and metainfo valid there, the program started from the entry's Exec line under Xvfb and
# ended through its about box, then removed with apt, leaving no file of its own behind.
# The pristine root is made once and kept in BUILD/debian-12; each run plays on a fresh copy.
# usage: debian_root_test.sh BUILD_DIR   (as root, for debootstrap and chroot)
set -u
export LC_ALL=C  # one sort order for comm
build=$(realpath "$1")
source "$(dirname "$(realpath "$0")")/../gui/x_session.sh"
need_tools debootstrap appstreamcli desktop-file-validate
[ "$(id -u)" -eq 0 ] || { echo "FAIL: the package check needs root, for debootstrap and chroot"; exit 1; }
packages=("$build"/zinnaby_*_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || { echo "FAIL: not one package in $build: ${packages[*]}"; exit 1; }
package=${packages[0]}
mirror=${ZINNABY_DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache=$build/debian-12
pristine=$cache/pristine root=$cache/root

# The root's /proc is its only mount; nothing is removed while anything is mounted below it.
unmount_root() {
  mountpoint -q "$root/proc" && umount "$root/proc"
  ! grep -q " $root/" /proc/mounts
}
trap 'cleanup; unmount_root' EXIT
fresh_root() {
  unmount_root || { echo "FAIL: something is still mounted in $root"; exit 1; }
  rm -rf "$root"
  cp -a "$pristine" "$root"
  mount -t proc proc "$root/proc"
}
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
# Every path of the root but the system's own scratch: apt's lists and downloads, logs, /tmp.
paths() {
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./tmp -o -path ./var/cache/apt -o -path ./var/lib/apt \
    -o -path ./var/log \) -prune -o -print | sort)
}

if [ ! -e "$pristine/.complete" ]; then
  echo "making a minimal Debian 12 root in $pristine (once)"
  rm -rf "$pristine"
  mkdir -p "$cache"
  debootstrap --variant=minbase bookworm "$pristine" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    { tail -20 "$cache/debootstrap.log"; echo "FAIL: debootstrap from $mirror"; exit 1; }
  touch "$pristine/.complete"
fi
fresh_root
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

entry=$root/usr/share/applications/zinnaby.desktop
[ -f "$entry" ] || { echo "FAIL: no menu entry"; exit 1; }
desktop-file-validate "$entry" && echo "ok: the menu entry is valid" || fail "the menu entry does not validate"
appstreamcli validate-tree --no-net "$root" >"$shots/appstream.log" 2>&1 &&
  echo "ok: the metainfo validates with the entry" || { cat "$shots/appstream.log"; fail "the installed metainfo"; }
command=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ %[fFuUick]//g')
[ -x "$root/${command%% *}" ] || fail "the menu entry starts $command, which is not installed"

# The program as a child's account would start it from the menu, on the host's display.
x_start 1024x768
mkdir -p "$root/tmp/home" && chown nobody:nogroup "$root/tmp/home"
program_start / chroot --userspec=nobody:nogroup "$root" env -i HOME=/tmp/home DISPLAY="$DISPLAY" \
  PATH=/usr/bin:/bin sh -c "exec $command" || { cat "$shots/program.log"; echo "FAIL: no window from: $command"; exit 1; }
expect_covers "started from the menu entry"
open_puzzle_a "from the installed pictures"
leave_by_esc

in_root apt-get remove -y -q zinnaby >>"$shots/apt.log" 2>&1 || { cat "$shots/apt.log"; echo "FAIL: apt remove"; exit 1; }
unmount_root
paths >"$shots/after.txt"
left=$(diff "$shots/before.txt" "$shots/after.txt")
[ -z "$left" ] && echo "ok: apt remove took every file away" || fail "the root differs after apt remove: $left"
[ "$failures" -ne 0 ] || rm -rf "$root"  # kept for a look when a check failed
finish
