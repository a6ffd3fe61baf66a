// VKIntegerFormatBench.cpp - the integer printers beside std::to_chars.
//
// Every peer prints the same values into the same buffer and ends the text
// with a terminator, so the outputs are equal unit for unit:
//   vk_bench --benchmark_filter=Print/
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <vector>

#include "bench/chardata/VKIntegerBenchInputs.h"
#include "chardata/VKIntegerFormat.h"

namespace {

// Times how fast integers become text, each peer handed in as a callable that fills a caller's
// buffer and returns an int. The decimal cases go through this loop, which takes its values from
// BenchValues and its unit type from the wrapper that called it, while the hex cases have a loop
// of their own over 64-bit values. The wrappers and lambdas below only adapt argument lists, so
// each peer pays for the same walk over the values.
template <class TUnit, class TValue, class TPrint>
void PrintAll(benchmark::State& state, const std::vector<TValue>& values, TPrint print) {
  // The longest decimal text here is a sign and 19 digits, or 20 digits unsigned, so 32 units
  // leave room for the terminator.
  TUnit buffer[32];
  for (auto _ : state) {
    for (const TValue value : values) {
      benchmark::DoNotOptimize(print(buffer, value));
      // DoNotOptimize keeps the returned number; this barrier is there for the units written to
      // the buffer.
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * kBenchValueCount);
}

// The unnamed tag carries TValue: BENCHMARK_CAPTURE passes on values, not template arguments, so
// the type is deduced from an object.
template <class TValue, class TPrint>
void BM_PrintDecimal(benchmark::State& state, TBenchType<TValue>, TPrint print) {
  PrintAll<char>(state, BenchValues<TValue>(), print);
}
template <class TValue, class TPrint>
void BM_PrintDecimalW(benchmark::State& state, TBenchType<TValue>, TPrint print) {
  PrintAll<VKWChar>(state, BenchValues<TValue>(), print);
}

template <class TValue>
int StdToChars(char* buffer, TValue value) {
  // std::to_chars writes no terminator, so the range stops one unit short of 32. For -128 it fills
  // four units, the zero goes to buffer[4] and 4 is returned.
  char* end = std::to_chars(buffer, buffer + 31, value).ptr;
  *end = '\0';
  return static_cast<int>(end - buffer);
}

// The nearest standard path to UTF-16 text: print narrow, then widen.
template <class TValue>
int StdToCharsWidened(VKWChar* buffer, TValue value) {
  char narrow[32];
  const int length = StdToChars(narrow, value);
  // The bound is inclusive so that the terminator is widened too. Digits and the minus sign are
  // ASCII, so a plain cast gives the right UTF-16 unit.
  for (int i = 0; i <= length; ++i) buffer[i] = static_cast<VKWChar>(narrow[i]);
  return length;
}

// VK_CALL is an expression pasted into the lambda's body, so it must name the buffer b and the
// value v.
#define VK_PRINT_PEERS(NAME, TYPE, VK_CALL)                                               \
  BENCHMARK_CAPTURE(BM_PrintDecimal, NAME##_vk, TBenchType<TYPE>{}, [](char* b, TYPE v) { \
    return VK_CALL;                                                                       \
  })->Name("Print/decimal/" #NAME "/vk");                                                 \
  BENCHMARK_CAPTURE(BM_PrintDecimal, NAME##_std_to_chars, TBenchType<TYPE>{},             \
                    [](char* b, TYPE v) { return StdToChars(b, v); })                     \
      ->Name("Print/decimal/" #NAME "/std_to_chars");

VK_PRINT_PEERS(u32, std::uint32_t, FormatUInt32(b, 32, v, DefaultNumberFormat, false))
VK_PRINT_PEERS(i32, std::int32_t, FormatInt32(b, 32, v, DefaultNumberFormat))
VK_PRINT_PEERS(u64, std::uint64_t, FormatUInt64(b, 32, v, DefaultNumberFormat, false))
VK_PRINT_PEERS(i64, std::int64_t, FormatInt64(b, 32, v, DefaultNumberFormat))
VK_PRINT_PEERS(u16, std::uint16_t, FormatUInt16(b, 32, v, DefaultNumberFormat, false))
VK_PRINT_PEERS(i8, std::int8_t, FormatInt8(b, 32, v, DefaultNumberFormat))
#undef VK_PRINT_PEERS

BENCHMARK_CAPTURE(BM_PrintDecimalW, i32_vk, TBenchType<std::int32_t>{},
                  [](VKWChar* b, std::int32_t v) {
                    return FormatInt32W(b, 32, v, DefaultNumberFormatW);
                  })
    ->Name("Print/decimal_utf16/i32/vk");
BENCHMARK_CAPTURE(BM_PrintDecimalW, i32_std_to_chars, TBenchType<std::int32_t>{},
                  [](VKWChar* b, std::int32_t v) { return StdToCharsWidened(b, v); })
    ->Name("Print/decimal_utf16/i32/std_to_chars_widened");
BENCHMARK_CAPTURE(BM_PrintDecimalW, i64_vk, TBenchType<std::int64_t>{},
                  [](VKWChar* b, std::int64_t v) {
                    return FormatInt64W(b, 32, v, DefaultNumberFormatW);
                  })
    ->Name("Print/decimal_utf16/i64/vk");
BENCHMARK_CAPTURE(BM_PrintDecimalW, i64_std_to_chars, TBenchType<std::int64_t>{},
                  [](VKWChar* b, std::int64_t v) { return StdToCharsWidened(b, v); })
    ->Name("Print/decimal_utf16/i64/std_to_chars_widened");

// The string classes' pattern: ask the size, then print into the room.
BENCHMARK_CAPTURE(BM_PrintDecimal, i64_measure_then_print_vk, TBenchType<std::int64_t>{},
                  [](char* b, std::int64_t v) {
                    // A null buffer with no room asks for the size, which then serves as the
                    // capacity. Each value is formatted twice but counts as one item.
                    const int size = FormatInt64(nullptr, 0, v, DefaultNumberFormat);
                    return FormatInt64(b, size, v, DefaultNumberFormat);
                  })
    ->Name("Print/decimal/i64/vk_measure_then_print");

template <class TPrint>
void BM_PrintHex(benchmark::State& state, TPrint print) {
  const std::vector<std::uint64_t>& values = BenchValues<std::uint64_t>();
  // A 64-bit value has at most 16 hex digits; the lambdas pass this same 40 as the capacity, so
  // change them together.
  char buffer[40];
  for (auto _ : state) {
    for (const std::uint64_t value : values) {
      benchmark::DoNotOptimize(print(buffer, value));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * kBenchValueCount);
}

// The match for std::to_chars in base 16, which writes lowercase digits without prefix or leading
// zeros.
constexpr VKHexFormat kPlainLowerHex{false, nullptr, 0, 0};

BENCHMARK_CAPTURE(BM_PrintHex, vk, [](char* b, std::uint64_t v) {
  return FormatHex(b, 40, v, 8, kPlainLowerHex);
})->Name("Print/hex/u64/vk");
BENCHMARK_CAPTURE(BM_PrintHex, std_to_chars, [](char* b, std::uint64_t v) {
  // Ends at 39 to keep a unit for the terminator: 255 gives ff, a zero at b[2] and the result 2.
  char* end = std::to_chars(b, b + 39, v, 16).ptr;
  *end = '\0';
  return static_cast<int>(end - b);
})->Name("Print/hex/u64/std_to_chars");
BENCHMARK_CAPTURE(BM_PrintHex, default_format_vk, [](char* b, std::uint64_t v) {
  return FormatHex(b, 40, v, 8, DefaultHexFormat);
})->Name("Print/hex/u64/vk_default_format");

}  // namespace
