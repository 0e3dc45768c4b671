#!/usr/bin/env bash
# Holds the code to the folder graph of CONVENTIONS.md (the ```folders block,
# one line a folder: the folders it may use). Fails, with one line for each
# fault, when:
#   - the graph has a cycle, or a folder of src/ (or app/) is missing from it;
#   - a file includes a header of a folder its own folder may not use;
#   - a file outside runtime/sdl and app includes an SDL header;
#   - a folder's library in CMakeLists.txt links a library its folder may not use.
# CMake would link static libraries in a cycle without a word; this cannot.
set -euo pipefail
cd "$(dirname "$0")/.."

graph=$(awk '/^ *```folders$/ { on = 1; next } /^ *```$/ { on = 0 } on' CONVENTIONS.md)
if [ -z "$graph" ]; then
  echo "check-folders: no \`\`\`folders block in CONVENTIONS.md" >&2
  exit 1
fi
declare -A allowed
while IFS=: read -r folder uses; do
  folder=$(echo "$folder" | xargs)
  [ -n "$folder" ] && allowed[$folder]=" $(echo "$uses" | xargs) "
done <<<"$graph"

faults=0
fault() {
  echo "$1" >&2
  faults=$((faults + 1))
}

# The graph itself: no folder may reach itself again.
pairs=$(for f in "${!allowed[@]}"; do for u in ${allowed[$f]}; do echo "$u $f"; done; echo "$f $f"; done)
if ! echo "$pairs" | tsort >/dev/null 2>&1; then
  loop=$(echo "$pairs" | tsort 2>&1 >/dev/null | grep -v 'contains a loop' | sed 's/^tsort: //' | tr '\n' ' ')
  fault "CONVENTIONS.md: the folder graph has a cycle through: $loop"
fi

# Every folder that holds code is in the graph.
while read -r dir; do
  folder=${dir#src/}
  [ -n "${allowed[$folder]+set}" ] || fault "$dir: not in the folder graph of CONVENTIONS.md"
done < <(find src app -name '*.cpp' -o -name '*.h' | xargs -n1 dirname | sort -u)

# Includes.
while IFS= read -r file; do
  dir=$(dirname "$file")
  folder=${dir#src/}
  uses=${allowed[$folder]:-}
  while IFS=: read -r line include; do
    target=$(dirname "$include")
    [ "$target" = "." ] && target=$folder  # a header beside the file
    [ "$target" = "$folder" ] && continue
    case "$uses" in
      *" $target "*) ;;
      *) fault "$file:$line: includes $include, but $folder may use only:$uses" ;;
    esac
  done < <(grep -n '^#include "' "$file" | sed 's/^\([0-9]*\):#include "\(.*\)".*/\1:\2/')
  case "$folder" in
    runtime/sdl | app) ;;
    *)
      if grep -qn '^#include <SDL' "$file"; then
        fault "$file: includes SDL, which only runtime/sdl and app may"
      fi
      ;;
  esac
done < <(find src app -name '*.cpp' -o -name '*.h' | sort)

# The folders' libraries in CMakeLists.txt link no more than their folders may use.
declare -A folderOf=([sweet_runtime]=runtime [sweet_runtime_sdl]=runtime/sdl [sweet_art]=art)
calls=$(tr '\n' ' ' <CMakeLists.txt | grep -o 'sweet_folder_library([^)]*)' | grep -v '\${' || true)
while read -r call; do
  [ -n "$call" ] || continue
  set -- $(echo "$call" | sed 's/sweet_folder_library(\(.*\))/\1/')
  folderOf[$1]=$2
done <<<"$calls"
while read -r call; do
  [ -n "$call" ] || continue
  set -- $(echo "$call" | sed 's/sweet_folder_library(\(.*\))/\1/')
  target=$1 folder=$2
  shift 2
  for lib in "$@"; do
    used=${folderOf[$lib]:-}
    if [ -z "$used" ]; then
      fault "CMakeLists.txt: $target links $lib, a library of no folder of the graph"
      continue
    fi
    case "${allowed[$folder]:-}" in
      *" $used "*) ;;
      *) fault "CMakeLists.txt: $target links $lib, but $folder may use only:${allowed[$folder]:-}" ;;
    esac
  done
done <<<"$calls"

if [ "$faults" -gt 0 ]; then
  echo "check-folders: $faults fault(s); the graph is in CONVENTIONS.md" >&2
  exit 1
fi
echo "check-folders: every include and link follows the folder graph"
