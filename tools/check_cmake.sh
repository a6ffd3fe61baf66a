#!/usr/bin/env bash
# Fails when a CMake file finds its sources by a glob or hides a missing
# dependency behind a guard: every target names its sources and the targets
# it links, so a file or library that goes missing stops the configure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bad=0
while IFS= read -r file; do
  if grep -n -i -E 'file[[:space:]]*\([[:space:]]*GLOB|\bif[[:space:]]*\([[:space:]]*(NOT[[:space:]]+)?(TARGET|EXISTS)\b' \
    "$file" >&2; then
    echo "check_cmake: $file: list sources and dependencies explicitly (no file(GLOB), if(TARGET) or if(EXISTS))" >&2
    bad=1
  fi
done < <(git ls-files 'CMakeLists.txt' '*/CMakeLists.txt' '*.cmake')
exit $bad
