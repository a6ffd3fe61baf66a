// VKIntegerParseBench.cpp - the integer parsers beside std::from_chars.
//
// Both peers read the same texts. std::from_chars is handed each text's end,
// which the zero-terminated parsers have to find for themselves:
//   vk_bench --benchmark_filter=Parse/
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "bench/chardata/VKIntegerBenchInputs.h"
#include "chardata/VKIntegerParse.h"

namespace {

// The texts one after another, each with its terminator, so the walk over
// them is the same for every peer.
template <class TUnit>
struct TTexts {
  // Holds every text back to back, terminators included.
  std::basic_string<TUnit> units;
  // Offsets rather than pointers, because units may reallocate while it grows.
  std::vector<std::size_t> starts;
  // Counted without the terminator; entry i belongs to the text at starts[i].
  std::vector<std::size_t> lengths;
};

// Lays out the benchmark values as text. In base 10, the values 5 and -12 would give the units 5,
// 0, -, 1, 2, 0 with starts 0 and 2 and lengths 1 and 3. A base other than 16 is treated as
// decimal.
template <class TUnit, class TValue>
TTexts<TUnit> MakeTexts(int base) {
  TTexts<TUnit> texts;
  for (const TValue value : BenchValues<TValue>()) {
    char narrow[72];
    // std::to_chars would print a negative value in hex as a minus sign and a magnitude. The
    // unsigned cast gives the bit pattern instead, so an 8-bit -1 becomes ff.
    char* end = base == 16 ? std::to_chars(narrow, narrow + 72,
                                           static_cast<std::make_unsigned_t<TValue>>(value), 16)
                                 .ptr
                           : std::to_chars(narrow, narrow + 72, value).ptr;
    texts.starts.push_back(texts.units.size());
    texts.lengths.push_back(static_cast<std::size_t>(end - narrow));
    // The iterator range converts each char to TUnit, so the same line fills narrow and UTF-16
    // texts.
    texts.units.append(narrow, end);
    // The library's parsers get no length and depend on this zero to stop.
    texts.units.push_back(TUnit{0});
  }
  return texts;
}

template <class TUnit, class TValue>
const TTexts<TUnit>& Texts(int base) {
  // Each pair of unit and value type has its own two sets, both built on the first call whichever
  // base is asked for. ParseAll makes that call before its loop, so the building is not timed.
  static const TTexts<TUnit> texts[2] = {MakeTexts<TUnit, TValue>(10),
                                         MakeTexts<TUnit, TValue>(16)};
  return texts[base == 16 ? 1 : 0];
}

template <class TUnit, class TValue, class TParse>
void ParseAll(benchmark::State& state, int base, TParse parse) {
  const TTexts<TUnit>& texts = Texts<TUnit, TValue>(base);
  const TUnit* units = texts.units.data();
  for (auto _ : state) {
    for (std::size_t i = 0; i < texts.starts.size(); ++i) {
      // Reset for each text: std::from_chars leaves its output untouched on failure, and an
      // earlier result would otherwise stay in place.
      TValue value = 0;
      // Both length and start are offered, and each peer takes what it needs. No status is looked
      // at; the texts were printed from values of the same width, so they are in range.
      parse(units + texts.starts[i], texts.lengths[i], value);
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * kBenchValueCount);
}

template <class TValue, class TParse>
void BM_ParseDecimal(benchmark::State& state, TBenchType<TValue>, TParse parse) {
  ParseAll<char, TValue>(state, 10, parse);
}
template <class TValue, class TParse>
void BM_ParseDecimalW(benchmark::State& state, TBenchType<TValue>, TParse parse) {
  ParseAll<VKWChar, TValue>(state, 10, parse);
}
template <class TValue, class TParse>
void BM_ParseHex(benchmark::State& state, TBenchType<TValue>, TParse parse) {
  ParseAll<char, TValue>(state, 16, parse);
}

// Value-initialized, and shared by every library parser called below.
const VKParseOptions kOptions{};

// Unlike the printing macro, this one takes a bare function name, so the parser must accept text,
// output and options in that order. The library's lambda leaves the length unnamed, while
// std::from_chars turns it into an end pointer.
#define VK_PARSE_PEERS(NAME, TYPE, VK_PARSER)                                                    \
  BENCHMARK_CAPTURE(BM_ParseDecimal, NAME##_vk, TBenchType<TYPE>{},                              \
                    [](const char* t, std::size_t, TYPE& v) { VK_PARSER(t, v, kOptions); })      \
      ->Name("Parse/decimal/" #NAME "/vk");                                                      \
  BENCHMARK_CAPTURE(BM_ParseDecimal, NAME##_std_from_chars, TBenchType<TYPE>{},                  \
                    [](const char* t, std::size_t n, TYPE& v) { std::from_chars(t, t + n, v); }) \
      ->Name("Parse/decimal/" #NAME "/std_from_chars");

VK_PARSE_PEERS(i8, std::int8_t, ParseInt8)
VK_PARSE_PEERS(u16, std::uint16_t, ParseUInt16)
VK_PARSE_PEERS(i32, std::int32_t, ParseInt32)
VK_PARSE_PEERS(u32, std::uint32_t, ParseUInt32)
VK_PARSE_PEERS(i64, std::int64_t, ParseInt64)
VK_PARSE_PEERS(u64, std::uint64_t, ParseUInt64)
#undef VK_PARSE_PEERS

// The nearest standard path from UTF-16 text: narrow the units, then parse.
template <class TValue>
void StdFromCharsNarrowed(const VKWChar* text, std::size_t length, TValue& value) {
  // There is no bounds check, so length must not exceed 32; 64-bit decimal texts have at most 20
  // units.
  char narrow[32];
  // The cast keeps only the low byte, which loses nothing for ASCII digits and a minus sign. No
  // terminator is copied, as the end is passed on.
  for (std::size_t i = 0; i < length; ++i) narrow[i] = static_cast<char>(text[i]);
  std::from_chars(narrow, narrow + length, value);
}

BENCHMARK_CAPTURE(BM_ParseDecimalW, i32_vk, TBenchType<std::int32_t>{},
                  [](const VKWChar* t, std::size_t, std::int32_t& v) {
                    ParseInt32W(t, v, kOptions);
                  })
    ->Name("Parse/decimal_utf16/i32/vk");
// The narrowing copy runs inside the timed call, so its cost is part of this peer's result.
BENCHMARK_CAPTURE(BM_ParseDecimalW, i32_std_from_chars, TBenchType<std::int32_t>{},
                  [](const VKWChar* t, std::size_t n, std::int32_t& v) {
                    StdFromCharsNarrowed(t, n, v);
                  })
    ->Name("Parse/decimal_utf16/i32/std_from_chars_narrowed");
BENCHMARK_CAPTURE(BM_ParseDecimalW, i64_vk, TBenchType<std::int64_t>{},
                  [](const VKWChar* t, std::size_t, std::int64_t& v) {
                    ParseInt64W(t, v, kOptions);
                  })
    ->Name("Parse/decimal_utf16/i64/vk");
BENCHMARK_CAPTURE(BM_ParseDecimalW, i64_std_from_chars, TBenchType<std::int64_t>{},
                  [](const VKWChar* t, std::size_t n, std::int64_t& v) {
                    StdFromCharsNarrowed(t, n, v);
                  })
    ->Name("Parse/decimal_utf16/i64/std_from_chars_narrowed");

// The hex cases use unsigned types only, and their texts carry no 0x prefix, which std::from_chars
// would not accept.
BENCHMARK_CAPTURE(BM_ParseHex, u32_vk, TBenchType<std::uint32_t>{},
                  [](const char* t, std::size_t, std::uint32_t& v) {
                    ParseHexUInt32(t, v, kOptions);
                  })
    ->Name("Parse/hex/u32/vk");
BENCHMARK_CAPTURE(BM_ParseHex, u32_std_from_chars, TBenchType<std::uint32_t>{},
                  [](const char* t, std::size_t n, std::uint32_t& v) {
                    // The base must be given, since the default is 10: the text 1f would then stop
                    // after the 1 and yield 1 instead of 31.
                    std::from_chars(t, t + n, v, 16);
                  })
    ->Name("Parse/hex/u32/std_from_chars");
BENCHMARK_CAPTURE(BM_ParseHex, u64_vk, TBenchType<std::uint64_t>{},
                  [](const char* t, std::size_t, std::uint64_t& v) {
                    ParseHexUInt64(t, v, kOptions);
                  })
    ->Name("Parse/hex/u64/vk");
BENCHMARK_CAPTURE(BM_ParseHex, u64_std_from_chars, TBenchType<std::uint64_t>{},
                  [](const char* t, std::size_t n, std::uint64_t& v) {
                    std::from_chars(t, t + n, v, 16);
                  })
    ->Name("Parse/hex/u64/std_from_chars");

}  // namespace
