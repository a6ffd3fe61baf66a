// VKUtf8CaseBench.cpp - the UTF-8 case mappers over German text, beside ICU's
// string case mapping of the same text in UTF-8 (ucasemap) and UTF-16
// (u_strToUpper, u_strToLower).
//
// Ours maps in place, so every iteration starts from a fresh copy of the
// source; the ICU peers copy the same way and then map into a second buffer.
// The copy alone runs as copy/memcpy, the floor every case is read against.
// ICU maps fully and by locale ("de": sharp s uppercases to SS); ours maps
// each code point by its simple mapping.
//   vk_bench --benchmark_filter=Utf8Case/
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "chardata/VKUtf8Case.h"

#ifdef VK_BENCH_HAVE_ICU
#include <unicode/ucasemap.h>
#include <unicode/ustring.h>
#endif

namespace {

// Mixed case with umlauts and sharp s: mostly ASCII, as German prose is.
std::string GermanText() {
  const std::string paragraph =
      "Die Stra\xC3\x9F"
      "e f\xC3\xBChrt \xC3\xBC"
      "ber die Br\xC3\xBC"
      "cke nach \xC3\x96sterreich. "
      "GR\xC3\x9C\xC3\x9F"
      "E AUS M\xC3\x9CNCHEN: \xC3\x84pfel, \xC3\x96l und S\xC3\xBC\xC3\x9Fwaren "
      "werden gepr\xC3\xBC"
      "ft, bevor die Lieferung das Lager verl\xC3\xA4sst. "
      "Das Ma\xC3\x9F der Dinge ist nicht \xC3\xBC"
      "berall gleich; Gr\xC3\xB6\xC3\x9F"
      "e z\xC3\xA4hlt. ";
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
      case kCopyOnly:
        break;
      case kLower:
        benchmark::DoNotOptimize(Utf8ToLower(buffer.data(), size));
        break;
      case kUpper:
        benchmark::DoNotOptimize(Utf8ToUpper(buffer.data(), size));
        break;
      case kLowerSameLength:
        Utf8ToLowerSameLength(buffer.data());
        break;
      case kUpperSameLength:
        Utf8ToUpperSameLength(buffer.data());
        break;
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(source.size()));
}

#ifdef VK_BENCH_HAVE_ICU
void BM_IcuCaseMapUtf8(benchmark::State& state, bool upper) {
  const std::string source = GermanText();
  std::string copy(source.size() + 1, '\0');
  std::string mapped(source.size() * 3 / 2 + 1, '\0');
  UErrorCode status = U_ZERO_ERROR;
  UCaseMap* caseMap = ucasemap_open("de", 0, &status);
  if (U_FAILURE(status)) {
    state.SkipWithError(u_errorName(status));
    return;
  }
  const auto length = static_cast<std::int32_t>(source.size());
  const auto capacity = static_cast<std::int32_t>(mapped.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), source.c_str(), source.size() + 1);
    status = U_ZERO_ERROR;
    benchmark::DoNotOptimize(
        upper
            ? ucasemap_utf8ToUpper(caseMap, mapped.data(), capacity, copy.data(), length, &status)
            : ucasemap_utf8ToLower(caseMap, mapped.data(), capacity, copy.data(), length, &status));
    benchmark::ClobberMemory();
  }
  ucasemap_close(caseMap);
  if (U_FAILURE(status)) state.SkipWithError(u_errorName(status));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(source.size()));
}

void BM_IcuCaseMapUtf16(benchmark::State& state, bool upper) {
  const std::string source = GermanText();
  UErrorCode status = U_ZERO_ERROR;
  std::u16string wide(source.size() + 1, u'\0');
  std::int32_t length = 0;
  u_strFromUTF8(wide.data(), static_cast<std::int32_t>(wide.size()), &length, source.c_str(),
                static_cast<std::int32_t>(source.size()), &status);
  std::u16string copy(wide.size(), u'\0');
  std::u16string mapped(wide.size() * 3 / 2 + 1, u'\0');
  const auto capacity = static_cast<std::int32_t>(mapped.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), wide.data(),
                (static_cast<std::size_t>(length) + 1) * sizeof(char16_t));
    benchmark::DoNotOptimize(
        upper ? u_strToUpper(mapped.data(), capacity, copy.data(), length, "de", &status)
              : u_strToLower(mapped.data(), capacity, copy.data(), length, "de", &status));
    benchmark::ClobberMemory();
  }
  if (U_FAILURE(status)) state.SkipWithError(u_errorName(status));
  // The same German text, counted in its UTF-8 bytes like every case here.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(source.size()));
}
#endif

}  // namespace

BENCHMARK_CAPTURE(BM_Utf8CaseGerman, copy_only, kCopyOnly)->Name("Utf8Case/german/copy/memcpy");
BENCHMARK_CAPTURE(BM_Utf8CaseGerman, lower_vk, kLower)->Name("Utf8Case/german/lower/vk");
BENCHMARK_CAPTURE(BM_Utf8CaseGerman, upper_vk, kUpper)->Name("Utf8Case/german/upper/vk");
BENCHMARK_CAPTURE(BM_Utf8CaseGerman, lower_same_length_vk, kLowerSameLength)
    ->Name("Utf8Case/german/lower/vk_same_length");
BENCHMARK_CAPTURE(BM_Utf8CaseGerman, upper_same_length_vk, kUpperSameLength)
    ->Name("Utf8Case/german/upper/vk_same_length");
#ifdef VK_BENCH_HAVE_ICU
BENCHMARK_CAPTURE(BM_IcuCaseMapUtf8, lower_icu, false)
    ->Name("Utf8Case/german/lower/icu_ucasemap_utf8");
BENCHMARK_CAPTURE(BM_IcuCaseMapUtf8, upper_icu, true)
    ->Name("Utf8Case/german/upper/icu_ucasemap_utf8");
BENCHMARK_CAPTURE(BM_IcuCaseMapUtf16, lower_icu, false)
    ->Name("Utf8Case/german/lower/icu_u_strToLower_utf16");
BENCHMARK_CAPTURE(BM_IcuCaseMapUtf16, upper_icu, true)
    ->Name("Utf8Case/german/upper/icu_u_strToUpper_utf16");
#endif
