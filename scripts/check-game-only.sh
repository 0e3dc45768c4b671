#!/usr/bin/env bash
# Builds the game alone the way a phone's cross build does: no tests, tools
# or benchmarks, the art and sounds of the host build given as an asset
# folder, and SDL found through its CMake packages with pkg-config hidden.
#   scripts/check-game-only.sh [HOST_ASSETS]   (default: build/release/assets)
set -euo pipefail
cd "$(dirname "$0")/.."
assets="$(realpath "${1:-build/release/assets}")"
[ -d "$assets/images" ] && [ -d "$assets/images-1x" ] ||
  { echo "check-game-only.sh: no asset folder with both picture sets at $assets" >&2; exit 1; }
build=build/game-only
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSWEET_GAME_ONLY=ON \
  -DSWEET_HOST_ASSETS="$assets" -DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON >/dev/null
cmake --build "$build"
printf '30 screenshot %s\n' "$PWD/$build/shot.png" |
  "$build/sweet-rings" --headless --scene level11 --seed 1 --script - --assets "$assets"
[ -s "$build/shot.png" ] || { echo "check-game-only.sh: the game alone took no screenshot" >&2; exit 1; }
echo "check-game-only.sh: the game builds and runs alone"
