#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the project needs when some are missing: `run` for building and
# playing, `web` for that and the browser version, `deb` for that and the Debian package, `test`
# for all of it and the tests too, `bench` for that, the peer the benchmarks measure beside the
# program (Tux Paint) and the load some of them run under (stress-ng). As root it installs them; otherwise it prints the one apt-get line
# that would. Packages are named by what they provide (libclang-rt-dev: clang's own runtimes),
# never by a compiler's version. Without apt-get it lists them, to be found under the system's
# own names, and goes no further.
set -eu
run_packages=(cmake ninja-build g++ libpng-dev libsdl2-dev libx11-dev cups-client libcups2-dev
  libcairo2-dev libespeak-ng-dev pkg-config gettext)
test_packages=(clang libclang-rt-dev clang-format libgtest-dev libbenchmark-dev imagemagick xvfb xdotool
  x11-utils openbox icewm fluxbox xfwm4 xfconf dbus-daemon wmctrl desktop-file-utils python3 cups cups-bsd
  cups-filters poppler-utils chromium nodejs appstream man-db lintian mmdebstrap uidmap debian-archive-keyring zip)
web_packages=(emscripten python3 opus-tools pngquant)
deb_packages=(dpkg-dev)
bench_packages=(tuxpaint stress-ng)
case ${1:-test} in
  run) packages=("${run_packages[@]}") ;;
  web) packages=("${run_packages[@]}" "${web_packages[@]}") ;;
  deb) packages=("${run_packages[@]}" "${deb_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${web_packages[@]}" "${deb_packages[@]}" "${test_packages[@]}") ;;
  bench) packages=("${run_packages[@]}" "${web_packages[@]}" "${deb_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}") ;;
  *) echo "usage: install-deps.sh [run|web|deb|test|bench]" >&2; exit 2 ;;
esac
if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  echo "This system has no apt-get. Zinnaby needs these (by their Debian names): ${packages[*]}" >&2
  echo "Install their equivalents; the configure step names any library still missing." >&2
  exit 0
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
# The browser tests install their driver with npm; some builds of node bring their own npm.
case ${1:-test} in test | bench) command -v npm >/dev/null || missing+=(npm) ;; esac
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Some packages are missing; install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
