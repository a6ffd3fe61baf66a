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
# The files go to clang-format in batches, as many side by side as the
# machine has cores; it names each place that differs.
mapfile -t files < <(git ls-files -z '*.cpp' '*.h' |
  xargs -0 awk 'FNR == 1 && !/^\/\/ GENERATED/ { print FILENAME } { nextfile }')
report=$(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(nproc)" -n 24 "$tool" --dry-run --Werror 2>&1 >/dev/null) || true
if [[ -n $report ]]; then
  named=$(grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$report" | cut -d: -f1 | sort -u || true)
  if [[ -z $named ]]; then
    echo "$report" >&2
  fi
  while IFS= read -r file; do
    [[ -n $file ]] && echo "check_format: $file is not formatted ($tool -i $file)" >&2
  done <<<"$named"
  exit 1
fi
