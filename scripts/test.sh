#!/usr/bin/env bash
# Builds everything and runs every test. The preset may be named:
#   scripts/test.sh            optimised build (release)
#   scripts/test.sh ci         the same with warnings as errors
#   scripts/test.sh sanitize   AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
scripts/setup.sh
cmake --preset "$preset" -G Ninja >/dev/null
cmake --build --preset "$preset"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset "$preset" -j "$(nproc)"
