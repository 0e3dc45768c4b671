#!/usr/bin/env bash
# Writes what the game answers to each reference script, as the reference
# test expects it:   tests/reference/update.sh [BINARY]
# Run it only when a change to the game is meant to change these runs, and
# say in the commit which runs changed and why.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
binary="${1:-$here/../../build/release/sweet-rings}"
save="$(mktemp -d)"
trap 'rm -rf "$save"' EXIT
for script in "$here"/*.script; do
  read -r -a args < <(sed -n '1s/^# args: //p' "$script")
  rm -rf "${save:?}"/*
  "$binary" --headless "${args[@]}" --save-dir "$save" --script "$script" |
    gzip -9n >"${script%.script}.dumps.gz"
done
