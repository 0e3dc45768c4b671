#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game, for example
#   scripts/play.sh --scene level23
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release -G Ninja >/dev/null
cmake --build --preset release
exec build/release/sweet-rings "$@"
