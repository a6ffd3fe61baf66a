// VKCaseMappingBench.cpp - one-code-point case maps over the whole code space,
// beside ICU's u_toupper and u_tolower.
//
// Both are simple (one-to-one) maps; ours carries Unicode 9.0.0, ICU its own
// later version, so a few code points map differently. Every peer is called
// through the same function pointer.
//   vk_bench --benchmark_filter=UnicodeToCase/
#include <benchmark/benchmark.h>

#include <cstdint>

#include "chardata/VKCaseMapping.h"

#ifdef VK_BENCH_HAVE_ICU
#include <unicode/uchar.h>
#endif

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

#ifdef VK_BENCH_HAVE_ICU
std::uint32_t IcuToUpper(std::uint32_t c) {
  return static_cast<std::uint32_t>(u_toupper(static_cast<UChar32>(c)));
}
std::uint32_t IcuToLower(std::uint32_t c) {
  return static_cast<std::uint32_t>(u_tolower(static_cast<UChar32>(c)));
}
#endif

}  // namespace

BENCHMARK_CAPTURE(BM_UnicodeToCaseAll, upper_vk, UnicodeToUpper)
    ->Name("UnicodeToCase/all/upper/vk");
BENCHMARK_CAPTURE(BM_UnicodeToCaseAll, lower_vk, UnicodeToLower)
    ->Name("UnicodeToCase/all/lower/vk");
BENCHMARK_CAPTURE(BM_UnicodeToCaseMapped, upper_vk, UnicodeToUpper)
    ->Name("UnicodeToCase/mapped/upper/vk");
BENCHMARK_CAPTURE(BM_UnicodeToCaseMapped, lower_vk, UnicodeToLower)
    ->Name("UnicodeToCase/mapped/lower/vk");
#ifdef VK_BENCH_HAVE_ICU
BENCHMARK_CAPTURE(BM_UnicodeToCaseAll, upper_icu, IcuToUpper)
    ->Name("UnicodeToCase/all/upper/icu_u_toupper");
BENCHMARK_CAPTURE(BM_UnicodeToCaseAll, lower_icu, IcuToLower)
    ->Name("UnicodeToCase/all/lower/icu_u_tolower");
BENCHMARK_CAPTURE(BM_UnicodeToCaseMapped, upper_icu, IcuToUpper)
    ->Name("UnicodeToCase/mapped/upper/icu_u_toupper");
BENCHMARK_CAPTURE(BM_UnicodeToCaseMapped, lower_icu, IcuToLower)
    ->Name("UnicodeToCase/mapped/lower/icu_u_tolower");
#endif
