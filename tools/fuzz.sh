#!/usr/bin/env bash
# Builds the fuzz targets (Clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz and runs each for a bounded time
# from its seed corpus in fuzz/corpus/<target>/. A crash, a failed check, a
# sanitizer report, a leak or a slow input fails the run; the input that did
# it is left in build-fuzz/artifacts/.
#
#   bash tools/fuzz.sh [SECONDS [TARGET...]]   (default: 40 seconds, every target)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-40}
shift $(($# > 0 ? 1 : 0))
build=$root/build-fuzz
bash "$root/tools/setup.sh"

echo "== fuzz build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_WERROR=ON -DVK_BUILD_TESTS=OFF -DVK_BUILD_FUZZ=ON \
  -DVK_SANITIZE=address,undefined >/dev/null
cmake --build "$build" --target vk_fuzzers -j "$(nproc)"

targets=("$@")
if ((${#targets[@]} == 0)); then mapfile -t targets <"$build/fuzz/targets.txt"; fi

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
symbolizer=/usr/lib/llvm-16/bin/llvm-symbolizer
if [[ -x $symbolizer ]]; then export ASAN_SYMBOLIZER_PATH=$symbolizer; fi
mkdir -p "$build/artifacts" "$build/logs"
for target in "${targets[@]}"; do
  seeds=$root/fuzz/corpus/$target
  if [[ ! -d $seeds ]]; then
    echo "fuzz: $target has no seed corpus in fuzz/corpus/$target" >&2
    exit 1
  fi
  # New inputs go to the build folder; the committed seeds are only read.
  work=$build/corpus/$target
  log=$build/logs/$target.log
  mkdir -p "$work"
  echo "== fuzz $target for $seconds s"
  if ! "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    "$work" "$seeds" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz: $target failed; the input is in $build/artifacts/, the log in $log" >&2
    exit 1
  fi
  grep -E '^Done' "$log" || true
done
