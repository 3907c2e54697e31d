#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built as Debian builds one: in a build folder of its own, configured with
# the compiler and linker flags of dpkg-buildflags (hardened: DEB_BUILD_MAINT_OPTIONS=hardening=+all)
# and nothing else, without the tests; then CPack packs what the install rules install.
# usage: build-deb.sh BUILD_DIR [JOBS]   (the package is made as BUILD_DIR/zinnaby_<version>_<arch>.deb)
set -eu
source=$(cd "$(dirname "$0")/.." && pwd)
build=$1 jobs=${2:-$(nproc)}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# From the source folder, whose path the flags map away from the binaries' debugging records.
flags() { (cd "$source" && dpkg-buildflags --get "$1"); }
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="$(flags CXXFLAGS) $(flags CPPFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build "$build" -j "$jobs"
cd "$build" && rm -f zinnaby_*.deb && cpack -G DEB
