// VKNumberTextTest.cpp - decimal, hexadecimal, letter, roman and
// fixed-decimal text.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "string/VKString.h"
#include "tests/textformat/VKTextFormatTestKinds.h"
#include "textformat/VKNumberText.h"

namespace {

// Buffer writers: every integer type at its limits, narrow and wide.
TEST(FormatDecimal, EveryTypeAtItsLimits) {
  struct TCase {
    const char* expected;
    int (*narrow)(char*, int);
    int (*wide)(VKWChar*, int);
  };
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
    EXPECT_EQ(c.narrow(narrow, 32), 0);
    EXPECT_STREQ(narrow, c.expected);
    EXPECT_EQ(c.wide(wide, 32), 0);
    EXPECT_EQ(std::u16string(wide),
              std::u16string(c.expected, c.expected + std::strlen(c.expected)));
  }
}

TEST(FormatDecimal, AShortBufferOnlyGetsTheSize) {
  char buffer[4] = {'x', 'x', 'x', 0};
  EXPECT_EQ(FormatDecimal(buffer, 3, std::int32_t{1234}, DefaultNumberFormat), 5);
  EXPECT_STREQ(buffer, "xxx");
  EXPECT_EQ(FormatDecimal(nullptr, 0, std::uint16_t{7}, DefaultNumberFormat), 2);
  EXPECT_EQ(FormatDecimal(buffer, 4, std::int16_t{-5}, VKNumberFormat{3, '0'}), 0);
  EXPECT_STREQ(buffer, "-05");
}

TEST(FormatDecimal, FloatsAsFixedTwoPlacesInTen) {
  char narrow[16];
  EXPECT_EQ(FormatDecimal(narrow, 16, 1.5f), 0);
  EXPECT_STREQ(narrow, "      1.50");
  EXPECT_EQ(FormatDecimal(narrow, 10, 1.5f), 11);  // no room for the terminator
  EXPECT_EQ(FormatDecimal(nullptr, 0, -1234567.0f), 12);
  VKWChar wide[16];
  EXPECT_EQ(FormatDecimalW(wide, 11, -2.25f), 0);
  EXPECT_EQ(std::u16string(wide), u"     -2.25");
}

template <class T>
class NumberText : public ::testing::Test {};
TYPED_TEST_SUITE(NumberText, AllKinds);

TYPED_TEST(NumberText, HexadecimalText) {
  using Unit = typename TypeParam::Unit;
  Unit buffer[16];
  EXPECT_EQ(TypeParam::FormatHex32(buffer, 16, 0xBEEFu), 0);
  EXPECT_EQ(TextOfKind<TypeParam>(buffer), Lit<TypeParam>("0xBEEF"));
  EXPECT_EQ(TypeParam::FormatHex32(buffer, 6, 0xBEEFu), 7);
  EXPECT_EQ(TypeParam::FormatHex32(nullptr, 0, 0u), 4);

  TypeParam s;
  s.AssignHex(std::uint32_t{0});
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("0x0"));
  s.AssignHex(std::uint32_t{0xFFFFFFFFu});
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("0xFFFFFFFF"));
  EXPECT_EQ(s._GetKnownLength(), 10);

  const auto prefix = Lit<TypeParam>("#");
  const VKBasicHexFormat<Unit> lower{false, prefix.c_str(), 6, '0'};
  struct TCase {
    std::uint64_t value;
    int byteWidth;
    const char* expected;
  };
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
  const TCase cases[] = {
      {1, true, "A"},     {26, true, "Z"},   {27, true, "AA"},
      {52, true, "AZ"},   {53, true, "BA"},  {702, true, "ZZ"},
      {703, true, "AAA"}, {28, false, "ab"}, {INT_MAX, true, "FXSHRXW"},
      {0, true, ""},      {-5, true, ""},    {INT_MIN, false, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.number);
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
  b.AssignRoman(12, true);
  b.AssignLetters(3, true);
  EXPECT_STREQ(a.GetText(), "keep");
  EXPECT_STREQ(b.GetText(), "C");

  const VKWChar caller[] = u"keep";
  VKWideStringRef r;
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
  struct TCase {
    double value;
    int decimals;
    bool halfUp;
    double epsilon;
    bool padZeros;
    bool keepNegativeZero;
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
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.expected);
    TypeParam s = MakeAscii<TypeParam>("old text");
    s.AssignDouble(c.value, c.decimals, c.halfUp, c.epsilon, c.padZeros, c.keepNegativeZero,
                   c.appendPointZero);
    EXPECT_EQ(TextOf(s), Lit<TypeParam>(c.expected));
  }
}

TYPED_TEST(FixedDecimals, RoomGrowsBySixteenBeyondEachAppend) {
  TypeParam s;
  s.AssignDouble(1.5, 2, false, 0, true, false, false);
  EXPECT_EQ(s._Capacity(), 16);
  EXPECT_EQ(s._GetKnownLength(), -1);  // appends leave the length stale
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("1.50"));
  // The digits fill 16 characters; the 17th grows the room to 17 + 16.
  s.AssignDouble(1.0, 15, false, 0, true, false, false);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("1.000000000000000"));
  EXPECT_EQ(s._Capacity(), 33);
}

}  // namespace
