#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game, for example
#   scripts/play.sh --scene level23
# Only the game and its files are built (not the tests, benchmarks or bots).
set -euo pipefail
cd "$(dirname "$0")/.."

# A window needs a display; without one, say so before anything is built.
headless=no
for arg in "$@"; do
  case "$arg" in
    --headless | --help | -h | --version) headless=yes ;;
  esac
done
if [ "$headless" = no ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "sweet-rings: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set): play in a desktop session, or run with --headless" >&2
  exit 1
fi

scripts/setup.sh
cmake --preset release -G Ninja >/dev/null
cmake --build --preset release --target sweet-rings
exec build/release/sweet-rings "$@"
