// VKIntegerRoundTripTest.cpp - printing then parsing random values of every width.
//
// Seeded, so a failure repeats. Values are drawn at every bit length, so
// short and long texts alike are covered, plus each type's bounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "chardata/VKIntegerFormat.h"
#include "chardata/VKIntegerParse.h"
#include "tests/chardata/VKIntegerKinds.h"

namespace {

// Random values at every bit length of the type, then its bounds and zero.
template <class TValue>
std::vector<TValue> SampleValues(std::uint64_t seed) {
  using TBits = std::make_unsigned_t<TValue>;
  constexpr int kBits = 8 * sizeof(TValue);
  std::mt19937_64 random(seed);
  std::vector<TValue> values;
  for (int length = 1; length <= kBits; ++length) {
    const std::uint64_t mask = length == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << length) - 1;
    for (int i = 0; i < 64; ++i) {
      values.push_back(static_cast<TValue>(static_cast<TBits>(random() & mask)));
    }
  }
  values.push_back(std::numeric_limits<TValue>::min());
  values.push_back(std::numeric_limits<TValue>::max());
  values.push_back(0);
  return values;
}

template <class TParam>
class IntegerRoundTrip : public ::testing::Test {};

TYPED_TEST_SUITE(IntegerRoundTrip, AllIntegerCases);

TYPED_TEST(IntegerRoundTrip, DecimalTextParsesBack) {
  using Kind = typename TypeParam::Kind;
  using Char = typename TypeParam::Char;
  using Value = typename TypeParam::Value;
  const VKParseOptions options{false, -1, 99, false};
  for (const Value value : SampleValues<Value>(0x5EED0001 + sizeof(Value))) {
    Char buffer[32];
    const int needed = Kind::Print(static_cast<Char*>(nullptr), 0, value);
    ASSERT_GT(needed, 1);
    ASSERT_LE(needed, 32);
    ASSERT_EQ(Kind::Print(buffer, needed, value), 0);
    ASSERT_EQ(std::char_traits<Char>::length(buffer), static_cast<std::size_t>(needed - 1));
    Value parsed = 0;
    Kind::Parse(buffer, parsed, options);
    ASSERT_EQ(parsed, value) << "needed " << needed;
  }
}

TYPED_TEST(IntegerRoundTrip, HexTextParsesBack) {
  using Kind = typename TypeParam::Kind;
  using Char = typename TypeParam::Char;
  using Value = typename TypeParam::Value;
  using Bits = std::make_unsigned_t<Value>;
  const int byteWidth = static_cast<int>(sizeof(Value));
  const VKParseOptions options{false, -1, 99, true};
  const Char prefix[] = {'0', 'x', 0};
  const VKBasicHexFormat<Char> formats[] = {
      {true, prefix, 0, 0},
      {false, nullptr, 0, 0},
      {true, prefix, 2 + 2 * byteWidth, '0'},  // leading zeros are not significant
  };
  for (const Value value : SampleValues<Value>(0x5EED0100 + sizeof(Value))) {
    // The printer sees the bit pattern widened to 64; the byte width trims it back.
    const auto widened = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    for (const auto& format : formats) {
      Char buffer[40];
      int result;
      if constexpr (std::is_same_v<Char, char>) {
        result = FormatHex(buffer, 40, widened, byteWidth, format);
      } else {
        result = FormatHexW(buffer, 40, widened, byteWidth, format);
      }
      ASSERT_EQ(result, 0);
      Value parsed = 0;
      Kind::Hex(buffer, parsed, options);
      ASSERT_EQ(static_cast<Bits>(parsed), static_cast<Bits>(value));
      if (format.prefix != nullptr) {
        parsed = 0;
        Kind::Parse(buffer, parsed, options);
        ASSERT_EQ(static_cast<Bits>(parsed), static_cast<Bits>(value));
      }
    }
  }
}

}  // namespace
