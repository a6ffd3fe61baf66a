#!/usr/bin/env bash
# Sets up, builds Release with the benchmarks, runs vk_bench once and prints
# one table: each case with our time beside the peer's (GNU gettext, ICU, the
# standard library, Abseil, libcurl, libxml2, RE2, an empty shared library),
# measured in the same run on the same input, then what each shared library
# costs once loaded. Extra arguments go to vk_bench (e.g.
# --benchmark_filter=Messages/).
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

echo "== vk_bench"
results="$build/bench-results.json"
# Five short runs per case (the load cases ask for more); the table takes
# their median. The runs of all cases are interleaved in a random order, so
# a stretch of load from other processes falls on ours and the peer's alike
# instead of on whichever case ran during it.
"$build/bin/vk_bench" --benchmark_min_time=0.2 --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_out="$results" \
  --benchmark_out_format=json "$@" >/dev/null

libraries=(--library "vk=$build/bin/libtessfold_de.so")
if [[ -f "$build/bin/libtessfold_de_relr.so" ]]; then
  libraries+=(--library "vk_relr=$build/bin/libtessfold_de_relr.so")
fi
libraries+=(--library "empty_library=$build/bin/libvk_bench_empty.so")
echo
python3 "$root/tools/bench_table.py" "$results" "${libraries[@]}"
