#!/usr/bin/env bash
# Builds the fuzz targets (Clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz and runs each for a bounded time
# from its seed corpus in fuzz/corpus/<target>/, as many side by side as the
# machine has cores, each with its log in build-fuzz/logs/<target>.log. A
# crash, a failed check, a sanitizer report, a leak or a slow input fails the
# run; the input that did it is left in build-fuzz/artifacts/.
#
#   bash tools/fuzz.sh [SECONDS [TARGET...]]   (default: 40 seconds, every target)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-40}
shift $(($# > 0 ? 1 : 0))
build=$root/build-fuzz
source "$root/tools/stages.sh"
bash "$root/tools/setup.sh"

stage "fuzz build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_WERROR=ON -DVK_BUILD_TESTS=OFF -DVK_BUILD_FUZZ=ON \
  -DVK_SANITIZE=address,undefined >/dev/null
cmake --build "$build" --target vk_fuzzers -j "$(nproc)"

targets=("$@")
if ((${#targets[@]} == 0)); then mapfile -t targets <"$build/fuzz/targets.txt"; fi

# A smaller quarantine of freed blocks than the default 256 MiB: a run of
# minutes otherwise leaves the allocator's regions of every block size at
# the quarantine's size, and the leak check at exit, which reads every block
# of them, takes the process past its memory limit.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=64
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
symbolizer=/usr/lib/llvm-16/bin/llvm-symbolizer
if [[ -x $symbolizer ]]; then export ASAN_SYMBOLIZER_PATH=$symbolizer; fi
mkdir -p "$build/artifacts" "$build/logs"
for target in "${targets[@]}"; do
  if [[ ! -d $root/fuzz/corpus/$target ]]; then
    echo "fuzz: $target has no seed corpus in fuzz/corpus/$target" >&2
    exit 1
  fi
done

fuzz_one() {  # target: runs it for the time given, its output into its log
  local target=$1
  # New inputs go to the build folder; the committed seeds are only read.
  local work=$build/corpus/$target
  mkdir -p "$work"
  "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    "$work" "$root/fuzz/corpus/$target" >"$build/logs/$target.log" 2>&1
}

side_by_side=$(nproc)
if ((side_by_side > ${#targets[@]})); then side_by_side=${#targets[@]}; fi
stage "fuzz runs"
echo "${#targets[@]} target(s) for $seconds s each, $side_by_side side by side"
declare -A running=()  # process id -> target
failed=()
finish_one() {  # waits for any run to end and reports it
  local pid status=0
  wait -n -p pid "${!running[@]}" || status=$?
  local target=${running[$pid]}
  unset "running[$pid]"
  if ((status == 0)); then
    echo "$target: $(grep -E '^Done' "$build/logs/$target.log" || echo done)"
  else
    echo "$target: failed (status $status)"
    failed+=("$target")
  fi
}
for target in "${targets[@]}"; do
  while ((${#running[@]} >= side_by_side)); do finish_one; done
  fuzz_one "$target" &
  running[$!]=$target
done
while ((${#running[@]} > 0)); do finish_one; done
stage_end

for target in "${failed[@]}"; do
  log=$build/logs/$target.log
  echo "== fuzz $target failed: the end of $log" >&2
  tail -n 60 "$log" >&2
  artifacts=$(sed -n 's/.*Test unit written to \(.*\)/\1/p' "$log")
  echo "fuzz: $target failed; the input is ${artifacts:-in $build/artifacts/}, the log $log" >&2
done
if ((${#failed[@]} > 0)); then exit 1; fi
