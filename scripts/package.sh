#!/usr/bin/env bash
# Builds the Debian package from a build of its own (build/package: release
# flags, no tests, no fall-back to a build folder) and prints its path:
#   scripts/package.sh       ->  build/package/sweet-rings_VERSION_ARCH.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh package >&2
build=build/package
# Debian's own hardening flags, all of them, as its package builds use them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
# Debian keeps games' programs in /usr/games; the game finds its files from
# there as ../share/sweet-rings all the same.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSWEET_BUILD_TESTS=OFF \
  -DSWEET_BUILD_BENCH=OFF -DSWEET_BUILD_TREE_ASSETS=OFF -DCMAKE_INSTALL_BINDIR=games \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" >&2

# The version is said in three places; a package whose changelog or
# metadata lags behind the program would be refused by the archive's tools.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
if ! head -1 dist/changelog | grep -q "^sweet-rings ($version)"; then
  echo "package.sh: dist/changelog does not start with version $version" >&2
  exit 1
fi
if ! grep -q "<release version=\"$version\"" dist/sweet-rings.metainfo.xml.in; then
  echo "package.sh: dist/sweet-rings.metainfo.xml.in has no release $version" >&2
  exit 1
fi

rm -f "$build"/sweet-rings_*.deb
(cd "$build" && cpack -G DEB >&2)
ls "$build"/sweet-rings_*.deb
