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

namespace {

// One value type's printer and parsers in both widths.
#define VK_ROUND_TRIP_KIND(SUFFIX, TYPE)                                     \
  struct Kind##SUFFIX {                                                      \
    using Value = TYPE;                                                      \
    static int Print(char* b, int n, Value v) {                              \
      return Format##SUFFIX##Dispatch(b, n, v, DefaultNumberFormat);         \
    }                                                                        \
    static int Print(VKWChar* b, int n, Value v) {                           \
      return Format##SUFFIX##DispatchW(b, n, v, DefaultNumberFormatW);       \
    }                                                                        \
    static void Parse(const char* t, Value& o, const VKParseOptions& p) {    \
      Parse##SUFFIX(t, o, p);                                                \
    }                                                                        \
    static void Parse(const VKWChar* t, Value& o, const VKParseOptions& p) { \
      Parse##SUFFIX##W(t, o, p);                                             \
    }                                                                        \
    static void Hex(const char* t, Value& o, const VKParseOptions& p) {      \
      ParseHex##SUFFIX(t, o, p);                                             \
    }                                                                        \
    static void Hex(const VKWChar* t, Value& o, const VKParseOptions& p) {   \
      ParseHex##SUFFIX##W(t, o, p);                                          \
    }                                                                        \
  };

// The signed printers take no flag; the magnitude printers take it clear.
#define VK_SIGNED_DISPATCH(SUFFIX, TYPE)                                               \
  int Format##SUFFIX##Dispatch(char* b, int n, TYPE v, const VKNumberFormat& f) {      \
    return Format##SUFFIX(b, n, v, f);                                                 \
  }                                                                                    \
  int Format##SUFFIX##DispatchW(VKWChar* b, int n, TYPE v, const VKNumberFormatW& f) { \
    return Format##SUFFIX##W(b, n, v, f);                                              \
  }
#define VK_UNSIGNED_DISPATCH(SUFFIX, TYPE)                                             \
  int Format##SUFFIX##Dispatch(char* b, int n, TYPE v, const VKNumberFormat& f) {      \
    return Format##SUFFIX(b, n, v, f, false);                                          \
  }                                                                                    \
  int Format##SUFFIX##DispatchW(VKWChar* b, int n, TYPE v, const VKNumberFormatW& f) { \
    return Format##SUFFIX##W(b, n, v, f, false);                                       \
  }

VK_SIGNED_DISPATCH(Int8, std::int8_t)
VK_UNSIGNED_DISPATCH(UInt8, std::uint8_t)
VK_SIGNED_DISPATCH(Int16, std::int16_t)
VK_UNSIGNED_DISPATCH(UInt16, std::uint16_t)
VK_SIGNED_DISPATCH(Int32, std::int32_t)
VK_UNSIGNED_DISPATCH(UInt32, std::uint32_t)
VK_SIGNED_DISPATCH(Long, VKLong)
VK_UNSIGNED_DISPATCH(ULong, VKULong)
VK_SIGNED_DISPATCH(Int64, std::int64_t)
VK_UNSIGNED_DISPATCH(UInt64, std::uint64_t)

VK_ROUND_TRIP_KIND(Int8, std::int8_t)
VK_ROUND_TRIP_KIND(UInt8, std::uint8_t)
VK_ROUND_TRIP_KIND(Int16, std::int16_t)
VK_ROUND_TRIP_KIND(UInt16, std::uint16_t)
VK_ROUND_TRIP_KIND(Int32, std::int32_t)
VK_ROUND_TRIP_KIND(UInt32, std::uint32_t)
VK_ROUND_TRIP_KIND(Long, VKLong)
VK_ROUND_TRIP_KIND(ULong, VKULong)
VK_ROUND_TRIP_KIND(Int64, std::int64_t)
VK_ROUND_TRIP_KIND(UInt64, std::uint64_t)
#undef VK_ROUND_TRIP_KIND
#undef VK_SIGNED_DISPATCH
#undef VK_UNSIGNED_DISPATCH

template <class TKind, class TChar>
struct TRoundTrip {
  using Kind = TKind;
  using Char = TChar;
  using Value = typename TKind::Value;
};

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

using AllRoundTrips = ::testing::Types<
    TRoundTrip<KindInt8, char>, TRoundTrip<KindInt8, VKWChar>, TRoundTrip<KindUInt8, char>,
    TRoundTrip<KindUInt8, VKWChar>, TRoundTrip<KindInt16, char>, TRoundTrip<KindInt16, VKWChar>,
    TRoundTrip<KindUInt16, char>, TRoundTrip<KindUInt16, VKWChar>, TRoundTrip<KindInt32, char>,
    TRoundTrip<KindInt32, VKWChar>, TRoundTrip<KindUInt32, char>, TRoundTrip<KindUInt32, VKWChar>,
    TRoundTrip<KindLong, char>, TRoundTrip<KindLong, VKWChar>, TRoundTrip<KindULong, char>,
    TRoundTrip<KindULong, VKWChar>, TRoundTrip<KindInt64, char>, TRoundTrip<KindInt64, VKWChar>,
    TRoundTrip<KindUInt64, char>, TRoundTrip<KindUInt64, VKWChar>>;
TYPED_TEST_SUITE(IntegerRoundTrip, AllRoundTrips);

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
