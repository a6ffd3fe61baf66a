#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what the pinned clang-format
# (the version .clang-format names) makes of it. Generated files (first line
# "// GENERATED") are left as their generator writes them; the catalogue
# sources are data and switch formatting off in their own .clang-format.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
version=$(sed -n '1s/^# clang-format \([0-9]*\).*/\1/p' .clang-format)
tool=clang-format-$version
command -v "$tool" >/dev/null || tool=clang-format
"$tool" --version | grep -q "version $version\." || {
  echo "check_format: clang-format $version is needed, found: $("$tool" --version)" >&2
  exit 1
}
bad=0
while IFS= read -r file; do
  head -n 1 "$file" | grep -q '^// GENERATED' && continue
  if ! "$tool" --dry-run --Werror "$file" >/dev/null 2>&1; then
    echo "check_format: $file is not formatted ($tool -i $file)" >&2
    bad=1
  fi
done < <(git ls-files '*.cpp' '*.h')
exit $bad
