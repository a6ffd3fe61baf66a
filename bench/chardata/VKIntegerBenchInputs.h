// VKIntegerBenchInputs.h - the values that the integer benchmarks print and parse.
//
// A random bit length per value, so every text length occurs about as often;
// signed types get both signs. Fixed seed: each run sees the same values.
#ifndef VK_BENCH_CHARDATA_VKINTEGERBENCHINPUTS_H
#define VK_BENCH_CHARDATA_VKINTEGERBENCHINPUTS_H
#include <cstdint>
#include <random>
#include <type_traits>
#include <vector>

inline constexpr int kBenchValueCount = 1024;

template <class TValue>
const std::vector<TValue>& BenchValues() {
  static const std::vector<TValue> values = [] {
    using TBits = std::make_unsigned_t<TValue>;
    constexpr int kBits = 8 * sizeof(TValue);
    std::mt19937_64 random(42);
    std::vector<TValue> result;
    for (int i = 0; i < kBenchValueCount; ++i) {
      const int length = 1 + static_cast<int>(random() % kBits);
      const std::uint64_t mask =
          length == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << length) - 1;
      auto bits = static_cast<TBits>(random() & mask);
      if (std::is_signed_v<TValue> && length == kBits) bits &= static_cast<TBits>(~TBits{0} >> 1);
      auto value = static_cast<TValue>(bits);
      if constexpr (std::is_signed_v<TValue>) {
        if (random() & 1) value = static_cast<TValue>(-value);
      }
      result.push_back(value);
    }
    return result;
  }();
  return values;
}

// Names a value type in a BENCHMARK_CAPTURE argument list.
template <class TValue>
struct TBenchType {
  using Value = TValue;
};
#endif
