#!/usr/bin/env bash
# Formats every C++ file of the project with the repo's .clang-format:
#   scripts/format.sh          rewrite the files in place
#   scripts/format.sh --check  only report files that are not formatted (exit 1)
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}"
  long=$(awk 'length > 100 { print FILENAME ":" FNR }' "${files[@]}")
  if [ -n "$long" ]; then
    echo "lines longer than 100 columns:" >&2
    echo "$long" >&2
    exit 1
  fi
else
  clang-format -i "${files[@]}"
fi
