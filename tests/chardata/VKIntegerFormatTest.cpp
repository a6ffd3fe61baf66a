// VKIntegerFormatTest.cpp - the integer printers: texts, layouts and the size answer.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "chardata/VKIntegerFormat.h"

namespace {

// Checks the decimal and hex integer printers in narrow and wide characters. A printer answers 0
// when the text was written, or else the number of units it needs, terminator included, and leaves
// the buffer as it was. Expected texts are kept as plain char, and Text widens them one unit per
// character, which is enough because they are ASCII. The typed tests run the same checks for char
// and VKWChar, with PrintDecimal turning a row's printer tag into the matching call. Buffers are
// filled with '#' first, so that a stray write shows.
template <class TChar>
std::basic_string<TChar> Text(const std::string& ascii) {
  return std::basic_string<TChar>(ascii.begin(), ascii.end());
}

template <class TChar>
using TNumberFormat = VKBasicNumberFormat<TChar>;

// Tags let one table mix printers whose value types and parameter lists differ, which a single
// function pointer type couldn't do.
enum class TPrinter { UInt8, UInt16, UInt32, ULong, UInt64, Int8, Int16, Int32, Long, Int64 };

// One decimal printer call of either width; signed printers take value as
// signed, magnitude printers take it as unsigned with the negative flag.
template <class TChar>
int PrintDecimal(TPrinter printer, TChar* buffer, int capacity, std::int64_t value,
                 const TNumberFormat<TChar>& format, bool negative) {
  // The branches below use if constexpr because TChar* fits just one printer of each pair; in a
  // template the branch not taken is discarded, while a plain if would have to compile both.
  constexpr bool kWide = std::is_same_v<TChar, VKWChar>;
  // The conversion keeps the 64 bits, so a row holding -1 reaches the UInt64 printer as 2^64 - 1.
  // The narrower casts below keep the low bits.
  const auto magnitude = static_cast<std::uint64_t>(value);
  switch (printer) {
    case TPrinter::UInt8:
      if constexpr (kWide)
        return FormatUInt8W(buffer, capacity, std::uint8_t(magnitude), format, negative);
      else
        return FormatUInt8(buffer, capacity, std::uint8_t(magnitude), format, negative);
    case TPrinter::UInt16:
      if constexpr (kWide)
        return FormatUInt16W(buffer, capacity, std::uint16_t(magnitude), format, negative);
      else
        return FormatUInt16(buffer, capacity, std::uint16_t(magnitude), format, negative);
    case TPrinter::UInt32:
      if constexpr (kWide)
        return FormatUInt32W(buffer, capacity, std::uint32_t(magnitude), format, negative);
      else
        return FormatUInt32(buffer, capacity, std::uint32_t(magnitude), format, negative);
    case TPrinter::ULong:
      if constexpr (kWide)
        return FormatULongW(buffer, capacity, VKULong(magnitude), format, negative);
      else
        return FormatULong(buffer, capacity, VKULong(magnitude), format, negative);
    case TPrinter::UInt64:
      if constexpr (kWide)
        return FormatUInt64W(buffer, capacity, magnitude, format, negative);
      else
        return FormatUInt64(buffer, capacity, magnitude, format, negative);
    case TPrinter::Int8:
      if constexpr (kWide)
        return FormatInt8W(buffer, capacity, std::int8_t(value), format);
      else
        return FormatInt8(buffer, capacity, std::int8_t(value), format);
    case TPrinter::Int16:
      if constexpr (kWide)
        return FormatInt16W(buffer, capacity, std::int16_t(value), format);
      else
        return FormatInt16(buffer, capacity, std::int16_t(value), format);
    case TPrinter::Int32:
      if constexpr (kWide)
        return FormatInt32W(buffer, capacity, std::int32_t(value), format);
      else
        return FormatInt32(buffer, capacity, std::int32_t(value), format);
    case TPrinter::Long:
      if constexpr (kWide)
        return FormatLongW(buffer, capacity, VKLong(value), format);
      else
        return FormatLong(buffer, capacity, VKLong(value), format);
    case TPrinter::Int64:
      if constexpr (kWide)
        return FormatInt64W(buffer, capacity, value, format);
      else
        return FormatInt64(buffer, capacity, value, format);
  }
  // Every tag returns above. For a value outside the enum, -1 is neither success nor a possible
  // size, so the comparison would fail.
  return -1;
}

struct TDecimalCase {
  TPrinter printer;
  std::int64_t value;  // bits of the magnitude for the unsigned printers
  bool negative;       // the magnitude printers' flag
  std::int8_t minWidth;
  char pad;
  std::string expected;
};

constexpr std::int64_t kUInt64Max = -1;  // the bits of 2^64 - 1

// The width counts the sign but not the terminator. With -5 and width 4, a space pad goes before
// the sign, "  -5", while '0' or '*' goes between sign and digits, "-005". A width at or below the
// text's length, negative ones included, adds nothing. The signed minimums are here because their
// magnitude doesn't fit the signed type: 128 is no Int8. 10^19 is above the signed 64-bit maximum,
// so it is stored by its bits and turned back in PrintDecimal.
const TDecimalCase kDecimalCases[] = {
    {TPrinter::UInt32, 0, false, 0, 0, "0"},
    {TPrinter::UInt32, 4294967295, false, 0, 0, "4294967295"},
    {TPrinter::UInt8, 255, false, 0, 0, "255"},
    {TPrinter::UInt16, 65535, false, 0, 0, "65535"},
    {TPrinter::ULong, 4294967295, false, 0, 0, "4294967295"},
    {TPrinter::UInt64, kUInt64Max, false, 0, 0, "18446744073709551615"},
    {TPrinter::UInt64, 4294967295, false, 0, 0, "4294967295"},
    {TPrinter::UInt64, 4294967296, false, 0, 0, "4294967296"},
    {TPrinter::UInt64, static_cast<std::int64_t>(10000000000000000000u), false, 0, 0,
     "10000000000000000000"},
    {TPrinter::Int8, -128, false, 0, 0, "-128"},
    {TPrinter::Int8, 127, false, 0, 0, "127"},
    {TPrinter::Int16, -32768, false, 0, 0, "-32768"},
    {TPrinter::Int32, std::numeric_limits<std::int32_t>::min(), false, 0, 0, "-2147483648"},
    {TPrinter::Int32, std::numeric_limits<std::int32_t>::max(), false, 0, 0, "2147483647"},
    {TPrinter::Long, std::numeric_limits<std::int32_t>::min(), false, 0, 0, "-2147483648"},
    {TPrinter::Int64, -1, false, 0, 0, "-1"},
    {TPrinter::Int64, std::numeric_limits<std::int64_t>::min(), false, 0, 0,
     "-9223372036854775808"},
    {TPrinter::Int64, std::numeric_limits<std::int64_t>::max(), false, 0, 0, "9223372036854775807"},
    {TPrinter::Int64, -4294967296, false, 0, 0, "-4294967296"},
    {TPrinter::UInt32, 5, true, 0, 0, "-5"},
    {TPrinter::UInt64, kUInt64Max, true, 0, 0, "-18446744073709551615"},
    // Widths and pads.
    {TPrinter::Int32, 5, false, 0, ' ', "5"},
    {TPrinter::Int32, -5, false, 4, ' ', "  -5"},
    {TPrinter::Int32, -5, false, 4, '0', "-005"},
    {TPrinter::Int32, -5, false, 4, '*', "-**5"},
    {TPrinter::Int32, -5, false, 2, '0', "-5"},
    {TPrinter::Int32, -5, false, 3, ' ', " -5"},
    {TPrinter::Int32, -5, false, 3, '0', "-05"},
    {TPrinter::Int32, 42, false, 5, '0', "00042"},
    {TPrinter::Int32, 42, false, 5, ' ', "   42"},
    {TPrinter::Int32, 42, false, -3, '0', "42"},
    {TPrinter::Int32, 42, false, std::numeric_limits<std::int8_t>::min(), '0', "42"},
    {TPrinter::Int16, -7, false, 1, '0', "-7"},
    {TPrinter::UInt16, 0, false, 3, '0', "000"},
    {TPrinter::UInt8, 7, true, 3, '0', "-07"},
    {TPrinter::Int64, std::numeric_limits<std::int64_t>::min(), false, 21, '0',
     "-09223372036854775808"},
    {TPrinter::UInt64, kUInt64Max, false, 21, ' ', " 18446744073709551615"},
    {TPrinter::Int32, 1, false, 127, '0', std::string(126, '0') + "1"},
};

template <class TChar>
class IntegerFormat : public ::testing::Test {};
using BothWidths = ::testing::Types<char, VKWChar>;
// The suite must be registered before the first TYPED_TEST that names it; each of those tests then
// runs once per type, with the type as TypeParam.
TYPED_TEST_SUITE(IntegerFormat, BothWidths);

TYPED_TEST(IntegerFormat, DecimalTexts) {
  using Char = TypeParam;
  for (const TDecimalCase& c : kDecimalCases) {
    SCOPED_TRACE(c.expected);
    const TNumberFormat<Char> format{c.minWidth, static_cast<Char>(c.pad)};
    // One more than the visible text, for the terminator: "-005" needs 5. The same number is the
    // answer to the size query and the smallest capacity that succeeds.
    const int needed = static_cast<int>(c.expected.size()) + 1;
    EXPECT_EQ(PrintDecimal<Char>(c.printer, nullptr, 0, c.value, format, c.negative), needed);
    // The longest row has 127 characters, so 128 units with the terminator, which leaves room to
    // check the unit after it.
    Char buffer[160];
    std::fill(std::begin(buffer), std::end(buffer), Char{'#'});
    // ASSERT rather than EXPECT, because the next line reads the buffer up to a terminator, and a
    // refused call would leave nothing but '#' in it.
    ASSERT_EQ(PrintDecimal<Char>(c.printer, buffer, needed, c.value, format, c.negative), 0);
    EXPECT_EQ(std::basic_string<Char>(buffer), Text<Char>(c.expected));
    EXPECT_EQ(buffer[needed], Char{'#'});  // nothing past the terminator
  }
}

// Every digit count, at both sides of each power of ten, against the
// standard library's text.
TYPED_TEST(IntegerFormat, DigitCountAtEveryPowerOfTen) {
  using Char = TypeParam;
  std::uint64_t power = 1;
  for (int digits = 1; digits <= 20; ++digits) {
    // At power = 1000 the values are 1000, 999 and 1001, so both sides of the step from three
    // digits to four are printed. At power = 1 the middle value is 0, which still takes one digit.
    for (std::uint64_t value : {power, power - 1, power + 1}) {
      // std::to_chars writes no terminator but returns the end of the text, where the zero is then
      // put. Passing 23 of the 24 units keeps room for it; the longest value here has 20 digits.
      char expected[24];
      *std::to_chars(expected, expected + 23, value).ptr = '\0';
      SCOPED_TRACE(expected);
      Char buffer[24];
      ASSERT_EQ(FormatUInt64(nullptr, 0, value, DefaultNumberFormat, false),
                static_cast<int>(std::char_traits<char>::length(expected)) + 1);
      if constexpr (std::is_same_v<Char, char>) {
        ASSERT_EQ(FormatUInt64(buffer, 24, value, DefaultNumberFormat, false), 0);
      } else {
        ASSERT_EQ(FormatUInt64W(buffer, 24, value, DefaultNumberFormatW, false), 0);
      }
      EXPECT_EQ(std::basic_string<Char>(buffer), Text<Char>(expected));
      // Values that fit 32 bits go through the UInt32 printer as well and must give the same text.
      // This holds up to the row of 10^9; from 10^10 on, all three values are too large.
      if (value <= 0xFFFFFFFFu) {
        if constexpr (std::is_same_v<Char, char>) {
          ASSERT_EQ(FormatUInt32(buffer, 24, std::uint32_t(value), DefaultNumberFormat, false), 0);
        } else {
          ASSERT_EQ(FormatUInt32W(buffer, 24, std::uint32_t(value), DefaultNumberFormatW, false),
                    0);
        }
        EXPECT_EQ(std::basic_string<Char>(buffer), Text<Char>(expected));
      }
    }
    // 10^19 is the largest power of ten that fits 64 bits, so the step after 20 digits is left
    // out, as the product would wrap.
    if (digits < 20) power *= 10;
  }
}

// The answer at the buffer-size boundary: one unit short is refused untouched.
TYPED_TEST(IntegerFormat, SizeAnswerAtTheCapacityBoundary) {
  using Char = TypeParam;
  struct TCase {
    TPrinter printer;
    std::int64_t value;
    std::int8_t minWidth;
    char pad;
    int needed;
  };
  // needed counts the terminator: the Int64 minimum has 20 characters and needs 21, and 7 padded
  // to width 10 needs 11.
  constexpr TCase cases[] = {
      {TPrinter::UInt32, 0, 0, 0, 2},
      {TPrinter::UInt32, 4294967295, 0, 0, 11},
      {TPrinter::Int32, -5, 4, ' ', 5},
      {TPrinter::Int32, -5, 4, '0', 5},
      {TPrinter::Int64, std::numeric_limits<std::int64_t>::min(), 0, 0, 21},
      {TPrinter::UInt16, 7, 10, '0', 11},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.needed);
    const TNumberFormat<Char> format{c.minWidth, static_cast<Char>(c.pad)};
    // Negative capacities, down to the smallest int, count as too small and get the same answer as
    // 0 or one unit short. A capacity turned into an unsigned number without a check would look
    // huge instead.
    for (int capacity : {-1, 0, 1, c.needed - 1, std::numeric_limits<int>::min()}) {
      Char buffer[32];
      std::fill(std::begin(buffer), std::end(buffer), Char{'#'});
      EXPECT_EQ(PrintDecimal<Char>(c.printer, buffer, capacity, c.value, format, false), c.needed);
      // Built with an explicit length, so all 32 units are compared and a partly written text
      // anywhere in the buffer is seen.
      EXPECT_EQ(std::basic_string<Char>(buffer, 32), std::basic_string<Char>(32, Char{'#'}));
    }
    Char buffer[32];
    EXPECT_EQ(PrintDecimal<Char>(c.printer, buffer, c.needed, c.value, format, false), 0);
    EXPECT_EQ(std::char_traits<Char>::length(buffer), static_cast<std::size_t>(c.needed - 1));
    EXPECT_EQ(PrintDecimal<Char>(c.printer, buffer, c.needed + 1, c.value, format, false), 0);
  }
}

TYPED_TEST(IntegerFormat, ZeroPadIsWrittenLikeAnyOther) {
  using Char = TypeParam;
  const TNumberFormat<Char> format{4, Char{0}};
  Char buffer[8];
  std::fill(std::begin(buffer), std::end(buffer), Char{'#'});
  ASSERT_EQ(PrintDecimal<Char>(TPrinter::Int32, buffer, 8, -5, format, false), 0);
  // Width 4 for -5 calls for two pads, which go after the sign as with '0'. They are zeros
  // themselves, so the text can't be read as a terminated string and six units are compared by
  // count: sign, two pads, digit, terminator and one untouched '#'.
  const Char expected[] = {'-', 0, 0, '5', 0, '#'};
  EXPECT_EQ(std::basic_string<Char>(buffer, 6), std::basic_string<Char>(expected, 6));
}

struct THexCase {
  std::uint64_t value;
  int byteWidth;
  bool upperCase;
  const char* prefix;  // null: none
  std::int8_t minWidth;
  char fill;
  const char* expected;
};

// byteWidth 1, 2 or 4 cuts the value to that many low bytes first: 0x1234 at width 1 prints 34,
// and 0x100 prints a single 0. minWidth counts the prefix: for 0x1F with "0x" and width 6, a '0'
// fill goes after the prefix, "0x001F", and a space fill before it, "  0x1F". The case flag
// changes the digits and leaves the prefix as given.
const THexCase kHexCases[] = {
    {0x1F, 4, true, "0x", 0, 0, "0x1F"},
    {0x1F, 4, true, "0x", 6, '0', "0x001F"},
    {0x1F, 4, true, "0x", 6, ' ', "  0x1F"},
    {0x1F, 4, true, "0x", 4, '0', "0x1F"},
    {0x1F, 4, true, "0x", 3, ' ', "0x1F"},
    {0xAB, 4, false, nullptr, 0, 0, "ab"},
    {0xAB, 4, false, nullptr, 4, '0', "00ab"},
    {0xAB, 4, false, nullptr, 4, ' ', "  ab"},
    {0xAB, 4, false, "", 3, '*', "*ab"},
    {0, 4, true, "0x", 0, 0, "0x0"},
    {0, 4, true, nullptr, 0, 0, "0"},
    {0x1234, 1, true, "0x", 0, 0, "0x34"},
    {0x100, 1, true, "0x", 0, 0, "0x0"},
    {0x100, 1, true, nullptr, 0, 0, "0"},
    {0x12345, 2, true, nullptr, 0, 0, "2345"},
    {0x123456789, 4, true, nullptr, 0, 0, "23456789"},
    {0xFFFFFFFFFFFFFFFF, 8, true, "0x", 0, 0, "0xFFFFFFFFFFFFFFFF"},
    {0xFFFFFFFFFFFFFFFF, 8, false, "0x", 0, 0, "0xffffffffffffffff"},
    // Widths other than 1, 2 and 4 keep all 64 bits.
    {0xFFFFFFFFFFFFFFFF, 3, true, nullptr, 0, 0, "FFFFFFFFFFFFFFFF"},
    {0x123456789, 0, true, nullptr, 0, 0, "123456789"},
    {0x123456789, -1, true, nullptr, 0, 0, "123456789"},
    {0x8000000000000000, 16, true, nullptr, 0, 0, "8000000000000000"},
    {0xABCDEF, 8, false, nullptr, 0, 0, "abcdef"},
    {0x5, 1, true, "%", 3, '0', "%05"},
    {0xE9, 1, true, "%", 3, '0', "%E9"},
    {0x1F, 4, true, "0x", -5, '0', "0x1F"},
    {0x1F, 4, true, "&#x", 8, ' ', "   &#x1F"},
};

TYPED_TEST(IntegerFormat, HexTexts) {
  using Char = TypeParam;
  for (const THexCase& c : kHexCases) {
    SCOPED_TRACE(c.expected);
    // The format record keeps a bare pointer to these characters, so the string needs a name and
    // must outlive the print calls below.
    const std::basic_string<Char> prefix =
        c.prefix ? Text<Char>(c.prefix) : std::basic_string<Char>();
    // A row without a prefix passes a null pointer, not the empty string's pointer, so that the
    // printers' handling of null is tested.
    const VKBasicHexFormat<Char> format{c.upperCase, c.prefix ? prefix.c_str() : nullptr,
                                        c.minWidth, static_cast<Char>(c.fill)};
    const int needed = static_cast<int>(std::char_traits<char>::length(c.expected)) + 1;
    Char buffer[32];
    std::fill(std::begin(buffer), std::end(buffer), Char{'#'});
    auto print = [&](Char* target, int capacity) {
      if constexpr (std::is_same_v<Char, char>) {
        return FormatHex(target, capacity, c.value, c.byteWidth, format);
      } else {
        return FormatHexW(target, capacity, c.value, c.byteWidth, format);
      }
    };
    // A null target gets the size even though the capacity given would be enough, so null alone
    // makes the call a size query.
    EXPECT_EQ(print(nullptr, 32), needed);
    EXPECT_EQ(print(buffer, needed - 1), needed);
    // One unit short is refused before anything is written, so the first '#' is still there.
    EXPECT_EQ(buffer[0], Char{'#'});
    ASSERT_EQ(print(buffer, needed), 0);
    EXPECT_EQ(std::basic_string<Char>(buffer), Text<Char>(c.expected));
    EXPECT_EQ(buffer[needed], Char{'#'});
  }
}

TEST(IntegerFormatDefaults, RecordsHoldTheNoFormatLayout) {
  // Checked at compile time, which also requires the default records to stay usable in constant
  // expressions. The prefixes are compared below at run time, by their characters.
  static_assert(DefaultNumberFormat.minWidth == 0 && DefaultNumberFormat.pad == 0);
  static_assert(DefaultNumberFormatW.minWidth == 0 && DefaultNumberFormatW.pad == 0);
  static_assert(DefaultHexFormat.upperCase && DefaultHexFormat.minWidth == 0 &&
                DefaultHexFormat.fill == 0);
  static_assert(DefaultHexFormatW.upperCase && DefaultHexFormatW.minWidth == 0 &&
                DefaultHexFormatW.fill == 0);
  EXPECT_EQ(std::string(DefaultHexFormat.prefix), "0x");
  EXPECT_EQ(std::u16string(DefaultHexFormatW.prefix), u"0x");
  char narrow[8];
  VKWChar wide[8];
  // "0xFF" takes five units with its terminator and so fits the eight given.
  ASSERT_EQ(FormatHex(narrow, 8, 255, 4, DefaultHexFormat), 0);
  ASSERT_EQ(FormatHexW(wide, 8, 255, 4, DefaultHexFormatW), 0);
  EXPECT_EQ(std::string(narrow), "0xFF");
  EXPECT_EQ(std::u16string(wide), u"0xFF");
}

// Plain literals and every fixed-width type, `long` and `long long` too, reach
// the printers without a cast or an ambiguity; the Long pair stays 32-bit.
TEST(IntegerFormatArguments, LiteralsAndFixedWidthTypes) {
  // What counts here is that each call compiles with its argument type. The answer 0 shows that
  // the text fitted in 32 units; the texts themselves aren't compared in this test.
  char buffer[32];
  EXPECT_EQ(FormatInt64(buffer, 32, -5, DefaultNumberFormat), 0);
  EXPECT_EQ(FormatInt64(buffer, 32, 5LL, DefaultNumberFormat), 0);
  EXPECT_EQ(FormatInt64(buffer, 32, -5L, DefaultNumberFormat), 0);
  EXPECT_EQ(FormatInt64(buffer, 32, std::int64_t{-5}, DefaultNumberFormat), 0);
  EXPECT_EQ(FormatUInt64(buffer, 32, 5u, DefaultNumberFormat, false), 0);
  EXPECT_EQ(FormatUInt64(buffer, 32, 5ULL, DefaultNumberFormat, false), 0);
  EXPECT_EQ(FormatUInt64(buffer, 32, std::uint64_t{5}, DefaultNumberFormat, false), 0);
  EXPECT_EQ(FormatInt32(buffer, 32, std::int32_t{-5}, DefaultNumberFormat), 0);
  EXPECT_EQ(FormatUInt32(buffer, 32, std::uint32_t{5}, DefaultNumberFormat, false), 0);
  EXPECT_EQ(FormatInt16(buffer, 32, std::int16_t{-5}, DefaultNumberFormat), 0);
  EXPECT_EQ(FormatUInt16(buffer, 32, std::uint16_t{5}, DefaultNumberFormat, false), 0);
  EXPECT_EQ(FormatInt8(buffer, 32, std::int8_t{-5}, DefaultNumberFormat), 0);
  EXPECT_EQ(FormatUInt8(buffer, 32, std::uint8_t{5}, DefaultNumberFormat, false), 0);
  EXPECT_EQ(FormatLong(buffer, 32, VKLong{-5}, DefaultNumberFormat), 0);
  EXPECT_EQ(FormatULong(buffer, 32, VKULong{5}, DefaultNumberFormat, false), 0);
  EXPECT_EQ(FormatHex(buffer, 32, 255, 1, DefaultHexFormat), 0);
  EXPECT_EQ(FormatHex(buffer, 32, std::uint8_t{255}, 1, DefaultHexFormat), 0);
  // Comparing the whole function type fixes the 32-bit value parameter even where the platform's
  // long has 64 bits. noexcept is part of the type since C++17, so dropping it would fail here
  // too. Taking the address with decltype also requires that the name has no overloads.
  static_assert(std::is_same_v<decltype(&FormatLong),
                               int (*)(char*, int, std::int32_t, const VKNumberFormat&) noexcept>);
  static_assert(
      std::is_same_v<decltype(&FormatULongW),
                     int (*)(VKWChar*, int, std::uint32_t, const VKNumberFormatW&, bool) noexcept>);
}

}  // namespace
