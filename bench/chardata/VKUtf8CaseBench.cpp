// VKUtf8CaseBench.cpp - the UTF-8 case mappers over German text.
//
//   vk_bench --benchmark_filter=Utf8Case
// Each iteration copies the source into the buffer and maps it; the copy
// alone runs as copy_only, the floor the mappers are read against.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "chardata/VKUtf8Case.h"

namespace {

// Mixed case with umlauts and sharp s: mostly ASCII, as German prose is.
std::string GermanText() {
  const std::string paragraph =
      "Die Stra\xC3\x9F" "e f\xC3\xBChrt \xC3\xBC" "ber die Br\xC3\xBC" "cke nach \xC3\x96sterreich. "
      "GR\xC3\x9C\xC3\x9F" "E AUS M\xC3\x9CNCHEN: \xC3\x84pfel, \xC3\x96l und S\xC3\xBC\xC3\x9Fwaren "
      "werden gepr\xC3\xBC" "ft, bevor die Lieferung das Lager verl\xC3\xA4sst. "
      "Das Ma\xC3\x9F der Dinge ist nicht \xC3\xBC" "berall gleich; Gr\xC3\xB6\xC3\x9F" "e z\xC3\xA4hlt. ";
  std::string text;
  while (text.size() < 64 * 1024) text += paragraph;
  return text;
}

enum TMode { kCopyOnly, kLower, kUpper, kLowerSameLength, kUpperSameLength };

void BM_Utf8CaseGerman(benchmark::State& state, TMode mode) {
  const std::string source = GermanText();
  std::string buffer(source.size() * 3 / 2 + 1, '\0');
  const auto size = static_cast<std::uint32_t>(buffer.size());
  for (auto _ : state) {
    std::memcpy(buffer.data(), source.c_str(), source.size() + 1);
    switch (mode) {
      case kCopyOnly: break;
      case kLower: benchmark::DoNotOptimize(Utf8ToLower(buffer.data(), size)); break;
      case kUpper: benchmark::DoNotOptimize(Utf8ToUpper(buffer.data(), size)); break;
      case kLowerSameLength: Utf8ToLowerSameLength(buffer.data()); break;
      case kUpperSameLength: Utf8ToUpperSameLength(buffer.data()); break;
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(source.size()));
}

}  // namespace

BENCHMARK_CAPTURE(BM_Utf8CaseGerman, copy_only, kCopyOnly);
BENCHMARK_CAPTURE(BM_Utf8CaseGerman, lower_vk, kLower);
BENCHMARK_CAPTURE(BM_Utf8CaseGerman, upper_vk, kUpper);
BENCHMARK_CAPTURE(BM_Utf8CaseGerman, lower_same_length_vk, kLowerSameLength);
BENCHMARK_CAPTURE(BM_Utf8CaseGerman, upper_same_length_vk, kUpperSameLength);
