#!/usr/bin/env bash
# Sets up, builds Release with the benchmarks, runs vk_bench once and prints
# one table: each case with our time beside the peer's (GNU gettext, ICU, the
# standard library, the C library's printf family, Abseil, libcurl, libxml2,
# RE2, an empty shared library),
# measured in the same run on the same input, then what each shared library
# costs once loaded, and the growth of the cases run at several sizes.
# Extra arguments go to vk_bench (e.g. --benchmark_filter=Messages/, or
# --benchmark_filter=Scale/ for the growth alone).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
# The peers and the tools that read the library: only the benchmarks need them.
bash "$root/tools/setup.sh" gettext libicu-dev libabsl-dev libxml2-dev libcurl4-openssl-dev \
  libre2-dev binutils python3

echo "== bench build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVK_WERROR=ON \
  -DVK_BUILD_BENCH=ON -DVK_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

# A filter of the caller's applies to both passes below; without one the
# first runs everything but the scaling cases and the second only those.
filter=""
others=()
for argument in "$@"; do
  case "$argument" in
    --benchmark_filter=*) filter=${argument#--benchmark_filter=} ;;
    *) others+=("$argument") ;;
  esac
done
# The names of the cases a filter selects.
cases() {
  "$build/bin/vk_bench" --benchmark_list_tests --benchmark_filter="$1"
}

echo "== vk_bench"
results="$build/bench-results.json"
scale_results="$build/bench-scale-results.json"
rm -f "$results" "$scale_results" "$build"/bench-results-*.json \
  "$build"/bench-scale-results-*.json
# Five short runs per case (the load cases ask for more); the table takes
# their median. The runs of all cases are interleaved in a random order, so
# a stretch of load from other processes falls on ours and the peer's alike
# instead of on whichever case ran during it.
main_filter=${filter:--Scale/}
main_cases=$(cases "$main_filter")
run_main() {  # results file, filter
  "$build/bin/vk_bench" --benchmark_min_time=0.2 --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_out="$1" \
    --benchmark_out_format=json ${others[@]+"${others[@]}"} \
    --benchmark_filter="$2" >/dev/null
}
if [[ -n "$(grep -v '^Scale/' <<<"$main_cases")" ]]; then
  run_main "$results" "$main_filter"
fi
# The scaling cases (Scale/..., five short runs each, set in their
# registration, in a random order so that a stretch of load does not fall on
# one size; the table reads the fastest) in a pass of their own, with freed
# blocks kept in the heap:
# a block of megabytes otherwise comes back from the system as fresh pages
# on every iteration, whose faults hide the member's own growth. (A broad
# filter of the caller's runs them in the first pass too; the table takes
# them from this one.)
scale_filter=${filter:-^Scale/}
scale_cases=$(cases "$scale_filter")
run_scale() {  # results file, filter
  GLIBC_TUNABLES=glibc.malloc.mmap_threshold=268435456:glibc.malloc.trim_threshold=268435456 \
    "$build/bin/vk_bench" --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true --benchmark_out="$1" \
    --benchmark_out_format=json ${others[@]+"${others[@]}"} --benchmark_filter="$2" >/dev/null
}
if [[ -n "$(grep '^Scale/' <<<"$scale_cases")" ]]; then
  run_scale "$scale_results" "$scale_filter"
fi
# A case over its goal runs again, all its sizes and peers, up to twice, in
# the way of its first pass; the table reads each case's fastest result over
# the passes. A burst of load on one size reads as growth, and it seldom
# falls on the same size again; a cost that really grows faster than the
# work stays over its goal.
main_inputs=()
[[ -f "$results" ]] && main_inputs+=("$results")
scale_inputs=()
[[ -f "$scale_results" ]] && scale_inputs+=(--scale "$scale_results")
for pass in 2 3; do
  ((${#main_inputs[@]} + ${#scale_inputs[@]})) || break
  mapfile -t over < <(python3 "$root/tools/bench_table.py" \
    ${main_inputs[@]+"${main_inputs[@]}"} ${scale_inputs[@]+"${scale_inputs[@]}"} --over-goal)
  ((${#over[@]})) || break
  echo "== vk_bench: ${#over[@]} case(s) over their goal, run again (pass $pass)"
  again_main=$(printf '%s\n' "${over[@]}" | grep -v '^Scale/' | paste -sd '|' || true)
  again_scale=$(printf '%s\n' "${over[@]}" | grep '^Scale/' | paste -sd '|' || true)
  if [[ -n $again_main ]]; then
    run_main "$build/bench-results-$pass.json" "^($again_main)"
    main_inputs+=("$build/bench-results-$pass.json")
  fi
  if [[ -n $again_scale ]]; then
    run_scale "$build/bench-scale-results-$pass.json" "^($again_scale)"
    scale_inputs+=(--scale "$build/bench-scale-results-$pass.json")
  fi
done

libraries=(--library "vk=$build/bin/libtessfold_de.so"
  --library "empty_library=$build/bin/libvk_bench_empty.so")
echo
python3 "$root/tools/bench_table.py" ${main_inputs[@]+"${main_inputs[@]}"} \
  ${scale_inputs[@]+"${scale_inputs[@]}"} "${libraries[@]}"
