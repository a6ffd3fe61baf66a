// VKCaseMappingBench.cpp - one-code-point case maps over the whole code space.
//
//   vk_bench --benchmark_filter=UnicodeTo
// Peers (other libraries' simple case maps) join as further captures.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "chardata/VKCaseMapping.h"

namespace {

using TMapping = std::uint32_t (*)(std::uint32_t);

// Every code point once per iteration: ASCII is a sliver of it, so this
// measures the table lookup far more than the fast path.
void BM_UnicodeToCaseAll(benchmark::State& state, TMapping mapping) {
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (std::uint32_t c = 0; c <= 0x10FFFF; ++c) sum += mapping(c);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 0x110000);
}

// Only the code points that have a record, so every call finds one.
void BM_UnicodeToCaseMapped(benchmark::State& state, TMapping mapping) {
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (const VKCaseMapping& record : UnicodeCaseTable) sum += mapping(record.codePoint);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kUnicodeCaseTableSize));
}

}  // namespace

BENCHMARK_CAPTURE(BM_UnicodeToCaseAll, upper_vk, UnicodeToUpper);
BENCHMARK_CAPTURE(BM_UnicodeToCaseAll, lower_vk, UnicodeToLower);
BENCHMARK_CAPTURE(BM_UnicodeToCaseMapped, upper_vk, UnicodeToUpper);
BENCHMARK_CAPTURE(BM_UnicodeToCaseMapped, lower_vk, UnicodeToLower);
