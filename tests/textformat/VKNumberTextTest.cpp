// VKNumberTextTest.cpp - decimal, hexadecimal, letter, roman and
// fixed-decimal text.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "string/VKString.h"
#include "string/VKStringAllocator.h"
#include "tests/textformat/VKTextFormatTestKinds.h"
#include "textformat/VKNumberText.h"

namespace {

// Buffer writers: every integer type at its limits, narrow and wide.
TEST(FormatDecimal, EveryTypeAtItsLimits) {
  // Each row holds plain function pointers because the value under test has a different integer
  // type in each case. A lambda without captures converts to such a pointer.
  struct TCase {
    const char* expected;
    int (*narrow)(char*, int);
    int (*wide)(VKWChar*, int);
  };
// VALUE is pasted into both lambda bodies, so the typed expression itself picks the overload and
// no value is converted on its way through the table. Braces do not shield commas from the
// preprocessor, so VALUE must not contain one.
#define VK_CASE(VALUE, TEXT)                                                                \
  {                                                                                         \
    TEXT, [](char* b, int n) { return FormatDecimal(b, n, VALUE, DefaultNumberFormat); },   \
        [](VKWChar* b, int n) { return FormatDecimalW(b, n, VALUE, DefaultNumberFormatW); } \
  }
  const TCase cases[] = {
      VK_CASE(std::int8_t{INT8_MIN}, "-128"),
      VK_CASE(std::uint8_t{UINT8_MAX}, "255"),
      VK_CASE(std::int16_t{INT16_MIN}, "-32768"),
      VK_CASE(std::uint16_t{UINT16_MAX}, "65535"),
      VK_CASE(std::int32_t{INT32_MIN}, "-2147483648"),
      VK_CASE(std::uint32_t{UINT32_MAX}, "4294967295"),
      VK_CASE(std::int64_t{INT64_MIN}, "-9223372036854775808"),
      VK_CASE(std::uint64_t{UINT64_MAX}, "18446744073709551615"),
      VK_CASE(std::int32_t{0}, "0"),
  };
#undef VK_CASE
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.expected);
    char narrow[32];
    VKWChar wide[32];
    // A result of 0 means the text was written. The longest texts here have 20 characters, so 32
    // units leave room for the terminator.
    EXPECT_EQ(c.narrow(narrow, 32), 0);
    EXPECT_STREQ(narrow, c.expected);
    EXPECT_EQ(c.wide(wide, 32), 0);
    // EXPECT_STREQ has no overload for this character type, so the wide buffer is compared as a
    // std::u16string.
    EXPECT_EQ(std::u16string(wide),
              std::u16string(c.expected, c.expected + std::strlen(c.expected)));
  }
}

TEST(FormatDecimal, AShortBufferOnlyGetsTheSize) {
  char buffer[4] = {'x', 'x', 'x', 0};
  // "1234" needs four characters and a terminator, so the result is the needed size 5, and the
  // buffer has to stay as it was. Its own fourth element ends the string for the check below.
  EXPECT_EQ(FormatDecimal(buffer, 3, std::int32_t{1234}, DefaultNumberFormat), 5);
  EXPECT_STREQ(buffer, "xxx");
  // A null buffer with size 0 asks for the size alone: one digit and the terminator.
  EXPECT_EQ(FormatDecimal(nullptr, 0, std::uint16_t{7}, DefaultNumberFormat), 2);
  // The minimum width 3 counts the sign, and the zero goes between sign and digit. With the
  // terminator the text fills the four units exactly.
  EXPECT_EQ(FormatDecimal(buffer, 4, std::int16_t{-5}, VKNumberFormat{3, '0'}), 0);
  EXPECT_STREQ(buffer, "-05");
}

TEST(FormatDecimal, FloatsAsFixedTwoPlacesInTen) {
  char narrow[16];
  EXPECT_EQ(FormatDecimal(narrow, 16, 1.5f), 0);
  EXPECT_STREQ(narrow, "      1.50");
  EXPECT_EQ(FormatDecimal(narrow, 10, 1.5f), 11);  // no room for the terminator
  // The width of ten is a minimum and does not cut: "-1234567.00" has 11 characters, so 12 units
  // are needed.
  EXPECT_EQ(FormatDecimal(nullptr, 0, -1234567.0f), 12);
  VKWChar wide[16];
  // Eleven units are the exact fit for ten characters and the terminator, the counterpart of the
  // size 10 that fails above.
  EXPECT_EQ(FormatDecimalW(wide, 11, -2.25f), 0);
  EXPECT_EQ(std::u16string(wide), u"     -2.25");
}

template <class T>
class NumberText : public ::testing::Test {};
// The test bodies run once for each type in AllKinds, so expected texts go through Lit, which
// gives them in the unit of that type.
TYPED_TEST_SUITE(NumberText, AllKinds);

TYPED_TEST(NumberText, HexadecimalText) {
  using Unit = typename TypeParam::Unit;
  Unit buffer[16];
  EXPECT_EQ(TypeParam::FormatHex32(buffer, 16, 0xBEEFu), 0);
  EXPECT_EQ(TextOfKind<TypeParam>(buffer), Lit<TypeParam>("0xBEEF"));
  // The text has six characters, so a size of 6 lacks only the terminator, and the needed size 7
  // comes back.
  EXPECT_EQ(TypeParam::FormatHex32(buffer, 6, 0xBEEFu), 7);
  // Zero still gets one digit: "0x0" and its terminator make 4.
  EXPECT_EQ(TypeParam::FormatHex32(nullptr, 0, 0u), 4);

  TypeParam s;
  s.AssignHex(std::uint32_t{0});
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("0x0"));
  s.AssignHex(std::uint32_t{0xFFFFFFFFu});
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("0xFFFFFFFF"));
  // The recorded length has to match the new text: two characters of prefix and eight digits.
  EXPECT_EQ(s._GetKnownLength(), 10);

  // The format receives a raw pointer to these characters, so the string is kept in a local that
  // outlives the loop.
  const auto prefix = Lit<TypeParam>("#");
  // Lowercase digits, and a minimum width of 6 that includes the prefix.
  const VKBasicHexFormat<Unit> lower{false, prefix.c_str(), 6, '0'};
  struct TCase {
    std::uint64_t value;
    int byteWidth;
    const char* expected;
  };
  // byteWidth keeps the low bytes of the value: one byte of 0x1234ABCD is cd, and three zeros
  // after the prefix bring it to six characters. Four bytes give nine characters, which the width
  // does not cut.
  const TCase cases[] = {
      {0x1234ABCDull, 1, "#000cd"},
      {0x1234ABCDull, 2, "#0abcd"},
      {0x1234ABCDull, 4, "#1234abcd"},
      {0xFEDCBA9876543210ull, 8, "#fedcba9876543210"},
      {0xFEDCBA9876543210ull, 3, "#fedcba9876543210"},  // any other width keeps all 8 bytes
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.expected);
    s.AssignHex(c.value, c.byteWidth, lower);
    EXPECT_EQ(TextOf(s), Lit<TypeParam>(c.expected));
    EXPECT_EQ(s._GetKnownLength(), static_cast<int>(std::strlen(c.expected)));
  }
}

TYPED_TEST(NumberText, LettersInBijectiveBase26) {
  struct TCase {
    int number;
    bool upperCase;
    const char* expected;
  };
  // There is no zero digit; each letter counts from 1 to 26. So 52 is 1 * 26 + 26, "AZ", and 703
  // is 1 * 676 + 1 * 26 + 1, "AAA". Zero and negative numbers have no such form and give an empty
  // text.
  const TCase cases[] = {
      {1, true, "A"},     {26, true, "Z"},   {27, true, "AA"},
      {52, true, "AZ"},   {53, true, "BA"},  {702, true, "ZZ"},
      {703, true, "AAA"}, {28, false, "ab"}, {INT_MAX, true, "FXSHRXW"},
      {0, true, ""},      {-5, true, ""},    {INT_MIN, false, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.number);
    // The string starts out filled, so a number without letters must clear it and not merely leave
    // it alone.
    TypeParam s = MakeAscii<TypeParam>("old");
    s.AssignLetters(c.number, c.upperCase);
    EXPECT_EQ(TextOf(s), Lit<TypeParam>(c.expected));
  }
}

TYPED_TEST(NumberText, RomanNumeralsFromOneTo9999) {
  struct TCase {
    int number;
    bool upperCase;
    const char* expected;
  };
  // From 4000 on the thousands are simply repeated M's, up to nine. In 9888 those nine are
  // followed by four characters for each of 800, 80 and 8. Numbers outside 1 to 9999 leave the
  // string empty.
  const TCase cases[] = {
      {1, true, "I"},
      {4, true, "IV"},
      {9, true, "IX"},
      {14, true, "XIV"},
      {40, true, "XL"},
      {90, true, "XC"},
      {400, true, "CD"},
      {900, true, "CM"},
      {1994, false, "mcmxciv"},
      {3999, true, "MMMCMXCIX"},
      {4000, true, "MMMM"},
      {9888, true, "MMMMMMMMMDCCCLXXXVIII"},  // the longest: 21 characters
      {9999, true, "MMMMMMMMMCMXCIX"},
      {0, true, ""},
      {10000, true, ""},
      {-1, true, ""},
      {INT_MIN, true, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.number);
    TypeParam s = MakeAscii<TypeParam>("old");
    s.AssignRoman(c.number, c.upperCase);
    EXPECT_EQ(TextOf(s), Lit<TypeParam>(c.expected));
  }
}

TEST(NumberTextKinds, AssigningLeavesOtherHoldersAndCallersAlone) {
  VKSharedUtf8String a("keep", 4);
  VKSharedUtf8String b(a);
  // If b wrote into text it still had in common with a, the numeral would show up in a. The second
  // assignment then replaces text that b got from the first.
  b.AssignRoman(12, true);
  b.AssignLetters(3, true);
  EXPECT_STREQ(a.GetText(), "keep");
  EXPECT_STREQ(b.GetText(), "C");

  const VKWChar caller[] = u"keep";
  VKWideStringRef r;
  // r refers to the caller's array at first. AssignHex has to give it text of its own, which the
  // check of caller at the end confirms.
  r = caller;
  r.AssignHex(std::uint32_t{0xAB});
  EXPECT_EQ(std::u16string(r.GetText()), u"0xAB");
  EXPECT_EQ(std::u16string(caller), u"keep");
}

template <class T>
class FixedDecimals : public ::testing::Test {};
TYPED_TEST_SUITE(FixedDecimals, OwnedKinds);

TYPED_TEST(FixedDecimals, RoundingToleranceAndZeros) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The members before expected stand in the order of AssignDouble's parameters.
  struct TCase {
    double value;
    // A negative count gives no fraction and no rounding: 12.7 at -1 is "12" even with halfUp,
    // while 2.5 at 0 becomes "3".
    int decimals;
    // When off, the digits are cut, so 2.5 at 0 places is "2". When on, a half moves away from
    // zero, so -2.5 becomes "-3".
    bool halfUp;
    // Without padZeros the fraction ends once the rest is within this tolerance. The double 0.1
    // has about 5.55e-18 beyond its first digit, so at three places it is "0.100" with 0 and "0.1"
    // with 1e-12.
    double epsilon;
    bool padZeros;
    // This concerns a value that is itself negative zero: -0.0 gives "-0" with it and "0" without.
    // A non-zero value such as -0.004 keeps its sign as "-0.00" even when the flag is off.
    bool keepNegativeZero;
    // Adds ".0" where no fraction was written, as in "2.0". NaN is written as a zero and follows
    // the same flags, giving "0.0"; infinity stays "INF" whatever they say.
    bool appendPointZero;
    const char* expected;
  };
  const TCase cases[] = {
      {2.675, 2, true, 1e-9, false, false, false, "2.67"},  // its fraction lies below the half
      {1.005, 2, true, 1e-9, false, false, false, "1.00"},
      {12.7, -1, true, 1e-9, false, false, false, "12"},
      {1234.5678, 2, true, 1e-9, true, false, false, "1234.57"},
      {0.999, 2, true, 1e-9, true, false, false, "1.00"},
      {0.999, 2, true, 0, true, false, false, "1.00"},
      {10.0, 2, false, 0, false, false, false, "10"},
      {2.0, 2, false, 0, false, false, true, "2.0"},
      {2.5, 3, false, 0, false, false, false, "2.5"},
      {2.5, 3, false, 0, true, false, false, "2.500"},
      {2.5, 0, true, 0, false, false, false, "3"},
      {-2.5, 0, true, 0, false, false, false, "-3"},
      {2.5, 0, false, 0, false, false, false, "2"},
      {-0.004, 2, true, 0, false, false, false, "-0.00"},
      {-0.0, 2, false, 0, false, false, false, "0"},
      {-0.0, 2, false, 0, false, true, false, "-0"},
      {-inf, 2, false, 0, false, false, false, "-INF"},
      {inf, 2, false, 0, true, false, true, "INF"},
      {nan, 2, false, 0, false, false, false, "0"},
      {nan, 2, false, 0, true, false, false, "0.00"},
      {nan, 2, false, 0, false, false, true, "0.0"},
      // A carry from the last place runs through the point and the digits.
      {2.497, 4, true, 0, false, false, false, "2.4970"},
      {0.95, 1, true, 0, false, false, false, "1.0"},
      {0.95, 1, true, 1e-12, false, false, false, "1"},
      {-9.996, 2, true, 0, false, false, false, "-10.0"},
      {-9.996, 2, true, 0, true, false, false, "-10.00"},
      {99.96, 1, true, 0, false, false, false, "100.0"},
      {123456789012345678.0, 0, false, 0, false, false, false, "123456789012345680"},
      // The digits are the double's exact ones, cut: 0.38 is 0.38000000000000000444...,
      // 0.3 is 0.29999999999999998889..., 0.1 is 0.10000000000000000555....
      {0.38, 2, false, 0, false, false, false, "0.38"},
      {0.38, 2, true, 0, false, false, false, "0.38"},
      {0.012, 3, false, 0, false, false, false, "0.012"},
      {-0.3, 2, false, 0, true, false, false, "-0.29"},
      {0.3, 2, false, 1e-9, false, false, false, "0.3"},
      {0.1, 3, false, 0, false, false, false, "0.100"},
      {0.1, 3, false, 1e-12, false, false, false, "0.1"},
      {0.125, 5, false, 0, false, false, false, "0.125"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.expected);
    TypeParam s = MakeAscii<TypeParam>("old text");
    s.AssignDouble(c.value, c.decimals, c.halfUp, c.epsilon, c.padZeros, c.keepNegativeZero,
                   c.appendPointZero);
    EXPECT_EQ(TextOf(s), Lit<TypeParam>(c.expected));
  }
}

TYPED_TEST(FixedDecimals, RoomIsSizedOnceToAtLeastSixteen) {
  TypeParam s;
  s.AssignDouble(1.5, 2, false, 0, true, false, false);
  // Four characters would need far less, but the room never starts below sixteen.
  EXPECT_EQ(s._Capacity(), 16);
  EXPECT_EQ(s._GetKnownLength(), 4);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("1.50"));
  // Seventeen characters: room for exactly those.
  TypeParam t;
  t.AssignDouble(1.0, 15, false, 0, true, false, false);
  EXPECT_EQ(TextOf(t), Lit<TypeParam>("1.000000000000000"));
  // Capacity equals length here, so the terminator is not counted in it, and no spare room is
  // added above the minimum.
  EXPECT_EQ(t._Capacity(), 17);
  EXPECT_EQ(t._GetKnownLength(), 17);
}

// Without halfUp the fraction digits are the exact value's, cut after the
// last place, on every value of two or three places below 100. printf
// writes the exact digits when given as many places as the value's binary
// fraction has, which is checked: at most 52 - ilogb(v) (62 from 0.001).
// With halfUp, as these values lie far from a half, they come out as printf
// rounds them.
TYPED_TEST(FixedDecimals, TruncatedDigitsAreTheExactValues) {
  constexpr int kExactPlaces = 80;
  char printed[200];
  char rounded[200];
  for (const int places : {2, 3}) {
    const int count = places == 2 ? 10000 : 100000;
    const double scale = places == 2 ? 100.0 : 1000.0;
    // The quotient is the double nearest to a decimal of that many places, often slightly below
    // it: 29 / 100 is 0.28999999999999998..., which must be cut to "0.28".
    for (int i = 0; i < count; ++i) {
      const double value = i / scale;
      // Zero has no binary exponent; std::ilogb returns an extreme value for it that would
      // overflow the subtraction.
      if (value > 0) {
        ASSERT_LE(52 - std::ilogb(value), kExactPlaces) << value;
      }
      std::snprintf(printed, sizeof printed, "%.*f", kExactPlaces, value);
      const std::string exact = printed;
      const std::size_t point = exact.find('.');
      const std::string whole = exact.substr(0, point);
      const std::string digits = exact.substr(point + 1);
      const std::string cut = digits.substr(0, static_cast<std::size_t>(places));
      // Without padZeros the fraction ends where the exact value does.
      std::string ending = digits.substr(0, digits.find_last_not_of('0') + 1);
      if (ending.size() > cut.size()) ending = cut;
      const std::string padded = whole + "." + cut;
      // For a whole value all digits are zero, find_last_not_of gives npos, and npos + 1 wraps to
      // 0. The ending is then empty and the point is left out as well.
      const std::string unpadded = ending.empty() ? whole : whole + "." + ending;
      std::snprintf(rounded, sizeof rounded, "%.*f", places, value);
      TypeParam s;
      s.AssignDouble(value, places, false, 0, true, false, false);
      ASSERT_EQ(TextOf(s), Lit<TypeParam>(padded.c_str())) << exact;
      s.AssignDouble(value, places, false, 0, false, false, false);
      ASSERT_EQ(TextOf(s), Lit<TypeParam>(unpadded.c_str())) << exact;
      s.AssignDouble(value, places, true, 0, true, false, false);
      ASSERT_EQ(TextOf(s), Lit<TypeParam>(rounded)) << exact;
    }
  }
}

// Every fraction digit of a double, to its 1,074th place: the smallest
// subnormal, the smallest normal, the double below 1 and ones with long
// expansions, against printf's exact digits (and its zeros beyond them).
TYPED_TEST(FixedDecimals, EveryPlaceOfTheExactValue) {
  // The smallest subnormal is 2^-1074 and needs exactly 1,074 places. The double just below 1 must
  // come out as nines without carrying, and the last value covers the sign.
  const double values[] = {std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min(),
                           std::nextafter(1.0, 0.0),
                           0.1,
                           1 / 3.0,
                           12345.678,
                           -std::ldexp(1.0, -1022) * 3};
  std::vector<char> expected(1400);
  for (const double value : values) {
    for (const int places : {1074, 1100}) {
      SCOPED_TRACE(places);
      std::snprintf(expected.data(), expected.size(), "%.*f", places, value);
      TypeParam s;
      // Cutting and printf's rounding agree here because no double has a non-zero digit after
      // place 1,074. The run with 1,100 places checks the 26 zeros that follow.
      s.AssignDouble(value, places, false, 0, true, false, false);
      EXPECT_EQ(TextOf(s), Lit<TypeParam>(expected.data())) << value;
    }
  }
}

// The integral digits as printf's %.0f writes them: exact, also where a
// division by ten in double precision is not.
template <class TString>
void ExpectPrintfDigits(double value, int decimals, bool padZeros) {
  // The largest double has 309 integral digits, so sign, point, decimals and terminator fit
  // easily.
  char expected[400];
  // Without padZeros an integer gets no fraction at all, hence 0 places for printf. That holds
  // only for integer values, which callers must pass.
  std::snprintf(expected, sizeof expected, "%.*f", padZeros ? decimals : 0, value);
  TString s = MakeAscii<TString>("old text");
  s.AssignDouble(value, decimals, true, 1e-9, padZeros, false, false);
  EXPECT_EQ(TextOf(s), Lit<TString>(expected)) << value;
}

TYPED_TEST(FixedDecimals, IntegralDigitsAreExact) {
  // From 2^53 on, neighbouring doubles are no longer one apart or closer; 2^1023 is the largest
  // finite power of two.
  for (int power = 53; power <= 1023; ++power) {
    SCOPED_TRACE(power);
    const double value = std::ldexp(1.0, power);
    ExpectPrintfDigits<TypeParam>(value, 0, false);
    ExpectPrintfDigits<TypeParam>(-value, 2, true);
  }
  const double max = std::numeric_limits<double>::max();
  // Some literals are not doubles themselves: 9007199254740993.0 becomes 9007199254740992. The
  // helper prints that same rounded double, so both sides agree on the value.
  for (const double value :
       {1e23, 1e30, max, -max, 36028797018963968.0, 18446744073709551615.0, 9007199254740993.0}) {
    ExpectPrintfDigits<TypeParam>(value, 0, false);
    ExpectPrintfDigits<TypeParam>(value, 3, true);
  }
  TypeParam s;
  // 10^23 lies between two doubles and the nearer one is below it, so its exact digits start with
  // a run of nines.
  s.AssignDouble(1e23, 0, false, 0, false, false, false);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("99999999999999991611392"));
  s.AssignDouble(1e30, 0, false, 0, false, false, true);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("1000000000000000019884624838656.0"));
  s.AssignDouble(36028797018963968.0, 0, false, 0, false, false, false);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("36028797018963968"));
}

TYPED_TEST(FixedDecimals, RandomIntegerValuesMatchPrintf) {
  // The fixed seed makes a failing value come up again on the next run.
  std::mt19937_64 random(20261217);
  for (int i = 0; i < 20000; ++i) {
    // A 53-bit significand at a random power of two: integer-valued from
    // 2^52 up, of every size up to the largest double.
    const auto significand = static_cast<double>((random() >> 11) | (std::uint64_t{1} << 52));
    // The shift is at most 971, and a significand below 2^53 times 2^971 stays below 2^1024, so
    // the value is always finite.
    const int shift = static_cast<int>(random() % 972);
    const double value = std::ldexp(significand, shift);
    ExpectPrintfDigits<TypeParam>((random() & 1) != 0 ? -value : value, 0, false);
  }
  // And below 2^53, where every integer is a double.
  for (int i = 0; i < 2000; ++i) {
    // Shifting by 11 to 63 leaves between 53 bits and one bit, so small numbers and zero come up
    // as well as large ones.
    const auto value = static_cast<double>(random() >> (11 + random() % 53));
    ExpectPrintfDigits<TypeParam>(value, 2, true);
  }
}

// A carry from the fraction reaches the exact digits.
TYPED_TEST(FixedDecimals, CarryIntoLargeIntegralDigits) {
  TypeParam s;
  // Doubles just below 2^52 are half a unit apart, so this .5 is exact. The round goes away from
  // zero and reaches 2^52.
  s.AssignDouble(-4503599627370495.5, 0, true, 0, false, false, false);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("-4503599627370496"));
  // The carry passes through all twelve nines and makes the integral part one digit longer.
  s.AssignDouble(999999999999.9999, 3, true, 0, true, false, false);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("1000000000000.000"));
}

// The length is known before the string is touched: too long a text
// throws with the string, its storage and its room as they were.
TYPED_TEST(FixedDecimals, TooLongATextThrowsWithTheStringUnchanged) {
  struct TCase {
    double value;
    int decimals;
  };
  // "1.5" and INT_MAX - 1 zeros; "-25." and INT_MAX - 2 zeros; "1." and
  // 0x7FFFFFFE zeros.
  const TCase cases[] = {{1.5, INT_MAX}, {-25.0, INT_MAX - 2}, {1.0, 0x7FFFFFFE}};
  // Each text is longer than 0x7FFFFFFF characters. The last is over by just one: "1." and
  // 0x7FFFFFFE zeros make 0x80000000, which a signed 32-bit length would turn negative.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.value);
    // One old text fits the minimum room of sixteen and the other exceeds it, so strings of both
    // sizes are checked.
    for (const char* old : {"keep", "a text longer than sixteen characters"}) {
      TypeParam s = MakeAscii<TypeParam>(old);
      // Comparing the pointer as well as the text shows that the storage was not replaced by an
      // equal copy.
      const auto* const text = s.GetText();
      const std::int64_t capacity = s._Capacity();
      EXPECT_THROW(s.AssignDouble(c.value, c.decimals, false, 0.0, true, false, false),
                   std::bad_array_new_length);
      EXPECT_EQ(TextOf(s), Lit<TypeParam>(old));
      EXPECT_EQ(s.GetText(), text);
      EXPECT_EQ(s._Capacity(), capacity);
    }
  }
  // The same zeros without padZeros are never written: the text is short.
  TypeParam s;
  s.AssignDouble(1.5, INT_MAX, false, 0.0, false, false, false);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("1.5"));
}

// Exactly 0x7FFFFFFF characters is a length the string can have, on both
// widths: the block is asked for (and refused here, so nothing is taken).
struct TRefusingAllocator {
  // Static, because the allocator hook is a plain function pointer and carries no state. The
  // largest request is kept so that smaller ones cannot hide it.
  static inline std::size_t largest = 0;
  static void* Refuse(std::size_t bytes) {
    if (bytes > largest) largest = bytes;
    return nullptr;
  }
};

TYPED_TEST(FixedDecimals, TheLargestLengthIsAskedFor) {
  using Unit = typename TypeParam::Unit;
  TypeParam s;
  // The counter is shared by the runs for all types, so each run starts it again from zero.
  TRefusingAllocator::largest = 0;
  const VKStringAllocateFn previous = VKSetStringAllocatorForTesting(&TRefusingAllocator::Refuse);
  // The text is "1." and 0x7FFFFFFD zeros, exactly 0x7FFFFFFF characters, one fewer than the
  // length refused above. The exception is therefore the one for a failed allocation, not for a
  // length. EXPECT_THROW catches it, so the previous allocator is put back afterwards.
  EXPECT_THROW(s.AssignDouble(1.0, 0x7FFFFFFD, false, 0.0, true, false, false), std::runtime_error);
  VKSetStringAllocatorForTesting(previous);
  // One unit is added for the terminator, then a fixed 10 bytes. The sum is done in std::size_t
  // because 0x7FFFFFFF + 1 would overflow an int.
  EXPECT_EQ(TRefusingAllocator::largest, (std::size_t{0x7FFFFFFF} + 1) * sizeof(Unit) + 10);
}

}  // namespace
