// VKUtf8CaseBench.cpp - the UTF-8 case mappers over German, ASCII and
// Greek/Cyrillic text, beside ICU's string case mapping of the same text in
// UTF-8 (ucasemap) and UTF-16 (u_strToUpper, u_strToLower).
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

enum TText { kGerman, kAscii, kGreekCyrillic };

// 64 KiB of a paragraph repeated.
std::string Text(TText kind) {
  // German: mixed case with umlauts and sharp s, mostly ASCII, as German
  // prose is.
  const char* const german =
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
  const char* const ascii =
      "The mapping reads each source record, converts its fields to the TARGET "
      "schema and writes the result; Errors are reported with the line number. ";
  // Greek and Russian prose, mixed case: two-byte letters between spaces
  // and punctuation.
  const char* const greekCyrillic =
      "\xCE\x97 \xCE\xB3\xCF\x81\xCE\xAE\xCE\xB3\xCE\xBF\xCF\x81\xCE\xB7 "
      "\xCE\xBA\xCE\xB1\xCF\x86\xCE\xAD \xCE\xB1\xCE\xBB\xCE\xB5\xCF\x80\xCE\xBF"
      "\xCF\x8D \xCF\x80\xCE\xB7\xCE\xB4\xCE\xAC\xCE\xB5\xCE\xB9 \xCF\x80\xCE\xAC"
      "\xCE\xBD\xCF\x89 \xCE\xB1\xCF\x80\xCF\x8C \xCF\x84\xCE\xBF\xCE\xBD "
      "\xCF\x84\xCE\xB5\xCE\xBC\xCF\x80\xCE\xAD\xCE\xBB\xCE\xB7 \xCF\x83\xCE\xBA"
      "\xCF\x8D\xCE\xBB\xCE\xBF. \xCE\x91\xCE\x98\xCE\x97\xCE\x9D\xCE\x91, "
      "\xCE\x95\xCE\x9B\xCE\x9B\xCE\x91\xCE\x94\xCE\x91. "
      "\xD0\xA1\xD1\x8A\xD0\xB5\xD1\x88\xD1\x8C \xD0\xB6\xD0\xB5 \xD0\xB5\xD1\x89"
      "\xD1\x91 \xD1\x8D\xD1\x82\xD0\xB8\xD1\x85 \xD0\xBC\xD1\x8F\xD0\xB3\xD0\xBA"
      "\xD0\xB8\xD1\x85 \xD1\x84\xD1\x80\xD0\xB0\xD0\xBD\xD1\x86\xD1\x83\xD0\xB7"
      "\xD1\x81\xD0\xBA\xD0\xB8\xD1\x85 \xD0\xB1\xD1\x83\xD0\xBB\xD0\xBE\xD0\xBA, "
      "\xD0\xB4\xD0\xB0 \xD0\xB2\xD1\x8B\xD0\xBF\xD0\xB5\xD0\xB9 \xD1\x87\xD0\xB0"
      "\xD1\x8E. \xD0\x9C\xD0\x9E\xD0\xA1\xD0\x9A\xD0\x92\xD0\x90, \xD0\xA0\xD0\x9E"
      "\xD0\xA1\xD0\xA1\xD0\x98\xD0\xAF. ";
  const std::string paragraph = kind == kGerman ? german : kind == kAscii ? ascii : greekCyrillic;
  std::string text;
  while (text.size() < 64 * 1024) text += paragraph;
  return text;
}

enum TMode {
  kCopyOnly,
  kLower,
  kUpper,
  kLowerSameLength,
  kUpperSameLength,
  kLowerExactSize,
  kUpperExactSize,
};

void BM_Utf8Case(benchmark::State& state, TText kind, TMode mode) {
  const std::string source = Text(kind);
  std::string buffer(source.size() * 3 / 2 + 1, '\0');
  const auto size = static_cast<std::uint32_t>(buffer.size());
  // A string maps in its own storage, often just the text's size: measured
  // first, then mapped.
  const auto exactSize = static_cast<std::uint32_t>(source.size() + 1);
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
      case kLowerExactSize:
        benchmark::DoNotOptimize(Utf8ToLower(buffer.data(), exactSize));
        break;
      case kUpperExactSize:
        benchmark::DoNotOptimize(Utf8ToUpper(buffer.data(), exactSize));
        break;
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(source.size()));
}

#ifdef VK_BENCH_HAVE_ICU
void BM_IcuCaseMapUtf8(benchmark::State& state, TText kind, bool upper) {
  const std::string source = Text(kind);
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

void BM_IcuCaseMapUtf16(benchmark::State& state, TText kind, bool upper) {
  const std::string source = Text(kind);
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
  // The same text, counted in its UTF-8 bytes like every case here.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(source.size()));
}
#endif

}  // namespace

// One set of cases per text, named Utf8Case/<text>/...
#define VK_UTF8_CASE_BENCHMARKS(text, kind)                                                   \
  BENCHMARK_CAPTURE(BM_Utf8Case, copy_only, kind, kCopyOnly)                                  \
      ->Name("Utf8Case/" text "/copy/memcpy");                                                \
  BENCHMARK_CAPTURE(BM_Utf8Case, lower_vk, kind, kLower)->Name("Utf8Case/" text "/lower/vk"); \
  BENCHMARK_CAPTURE(BM_Utf8Case, upper_vk, kind, kUpper)->Name("Utf8Case/" text "/upper/vk"); \
  BENCHMARK_CAPTURE(BM_Utf8Case, lower_same_length_vk, kind, kLowerSameLength)                \
      ->Name("Utf8Case/" text "/lower/vk_same_length");                                       \
  BENCHMARK_CAPTURE(BM_Utf8Case, upper_same_length_vk, kind, kUpperSameLength)                \
      ->Name("Utf8Case/" text "/upper/vk_same_length");                                       \
  BENCHMARK_CAPTURE(BM_Utf8Case, lower_exact_size_vk, kind, kLowerExactSize)                  \
      ->Name("Utf8Case/" text "/lower/vk_exact_size");                                        \
  BENCHMARK_CAPTURE(BM_Utf8Case, upper_exact_size_vk, kind, kUpperExactSize)                  \
      ->Name("Utf8Case/" text "/upper/vk_exact_size");                                        \
  VK_UTF8_CASE_ICU_BENCHMARKS(text, kind)

#ifdef VK_BENCH_HAVE_ICU
#define VK_UTF8_CASE_ICU_BENCHMARKS(text, kind)                 \
  BENCHMARK_CAPTURE(BM_IcuCaseMapUtf8, lower_icu, kind, false)  \
      ->Name("Utf8Case/" text "/lower/icu_ucasemap_utf8");      \
  BENCHMARK_CAPTURE(BM_IcuCaseMapUtf8, upper_icu, kind, true)   \
      ->Name("Utf8Case/" text "/upper/icu_ucasemap_utf8");      \
  BENCHMARK_CAPTURE(BM_IcuCaseMapUtf16, lower_icu, kind, false) \
      ->Name("Utf8Case/" text "/lower/icu_u_strToLower_utf16"); \
  BENCHMARK_CAPTURE(BM_IcuCaseMapUtf16, upper_icu, kind, true)  \
      ->Name("Utf8Case/" text "/upper/icu_u_strToUpper_utf16");
#else
#define VK_UTF8_CASE_ICU_BENCHMARKS(text, kind)
#endif

VK_UTF8_CASE_BENCHMARKS("german", kGerman)
VK_UTF8_CASE_BENCHMARKS("ascii", kAscii)
VK_UTF8_CASE_BENCHMARKS("greek_cyrillic", kGreekCyrillic)
