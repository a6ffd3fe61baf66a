// VKNumberScanTest.cpp - scanning doubles and integers with grouping characters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "string/VKString.h"
#include "tests/textformat/VKTextFormatTestKinds.h"
#include "textformat/VKDecimalExponent.h"
#include "textformat/VKNumberScan.h"

namespace {

std::u16string Wide(const char* ascii) {
  return std::u16string(ascii, ascii + std::char_traits<char>::length(ascii));
}

// head, count times c, tail.
std::string Joined(const char* head, std::size_t count, char c, const char* tail) {
  std::string text(head);
  text.append(count, c);
  text.append(tail);
  return text;
}

TEST(ScanDoubleAt, SignsGroupsDecimalsAndExponents) {
  struct TCase {
    const char* text;
    char decimalChar;
    char groupChar;
    double value;
    int used;
  };
  const TCase cases[] = {
      {"-1.234,5", ',', '.', -1234.5, 8},
      {"1,234.5", '.', ',', 1234.5, 7},
      {"12e3x", '.', 0, 12000, 4},
      {"+.5", '.', 0, 0.5, 3},
      {"2.5E-2", '.', 0, 0.025, 6},
      {"-4e", '.', 0, -4, 3},       // an E without digits: exponent 0
      {"1.5", 0, 0, 1, 1},          // no decimal character
      {"1.2,3", '.', ',', 1.2, 3},  // a group character ends the fraction
      {"7 000", '.', ' ', 7000, 5},
      {"-", '.', ',', 0, 1},
      {"+", '.', ',', 0, 1},
      {"", '.', ',', 0, 0},
      {"x1", '.', ',', 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    const char* cursor = c.text;
    EXPECT_DOUBLE_EQ(ScanDoubleAt(&cursor, c.decimalChar, c.groupChar), c.value);
    EXPECT_EQ(cursor - c.text, c.used);
    const std::u16string wide = Wide(c.text);
    const VKWChar* wideCursor = wide.c_str();
    EXPECT_DOUBLE_EQ(ScanDoubleAtW(&wideCursor, static_cast<VKWChar>(c.decimalChar),
                                   static_cast<VKWChar>(c.groupChar)),
                     c.value);
    EXPECT_EQ(wideCursor - wide.c_str(), c.used);
  }
}

TEST(ScanDoubleAt, OverflowAndLongFractions) {
  const char* cursor = "1e400";
  EXPECT_EQ(ScanDoubleAt(&cursor, '.', 0), std::numeric_limits<double>::infinity());
  // 400 fraction digits stay a number; none of them is lost to the cursor.
  const std::string third = Joined("0.", 400, '3', "");
  cursor = third.c_str();
  EXPECT_NEAR(ScanDoubleAt(&cursor, '.', 0), 1.0 / 3, 1e-15);
  EXPECT_EQ(*cursor, 0);
  const std::string digits(400, '3');
  cursor = digits.c_str();
  EXPECT_NEAR(ScanFractionAt(&cursor), 1.0 / 3, 1e-15);
  EXPECT_EQ(*cursor, 0);
}

// The scanner's syntax, as strtod reads it: the sign, the digits with group
// characters dropped, a point for the decimal character, the exponent. The
// value of that text by strtod is what the scan must give, to the bit; no
// digit before the exponent reads as a zero with the sign. Sets *end where
// the scan must stop.
double ExpectedScan(const char* text, char decimalChar, char groupChar, const char** end) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const char* p = text;
  std::string number;
  if (*p == '-' || *p == '+') number += *p++;
  bool digits = false;
  for (; digit(*p) || (groupChar != 0 && *p == groupChar); ++p) {
    if (*p != groupChar) number += *p, digits = true;
  }
  if (decimalChar != 0 && *p == decimalChar) {
    number += '.';
    for (++p; digit(*p); ++p) number += *p, digits = true;
  }
  if (*p == 'e' || *p == 'E') {
    number += *p++;
    if (*p == '-' || *p == '+') number += *p++;
    while (digit(*p)) number += *p++;
  }
  *end = p;
  if (!digits) return number[0] == '-' ? -0.0 : 0.0;
  return std::strtod(number.c_str(), nullptr);
}

void ExpectSameDouble(double actual, double expected) {
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(std::signbit(actual), std::signbit(expected));
}

// Each scan the nearest double, as strtod gives it: no NaN from a zero
// times a huge power, no wrapped exponent, no sum that lost digits.
TEST(ScanDoubleAt, CorrectlyRoundedAsStrtod) {
  const std::string manyDigits = Joined("1", 900, '0', "e-900");
  // 2^53 + 1 lies halfway between two doubles: it rounds to even, and any
  // non-zero digit however far behind it rounds up.
  const std::string halfway = "9007199254740993";
  const std::string aboveHalfway = Joined("9007199254740993.", 1000, '0', "1");
  const std::string tinyFraction = Joined("0.", 400, '0', "1e400");
  const std::string longExponent = Joined("1e-", 2000, '9', "");
  struct TCase {
    const char* text;
    char decimalChar;
    char groupChar;
  };
  const TCase cases[] = {
      {"0e400", '.', 0},
      {"e999", '.', 0},
      {"-E639", '.', 0},
      {".e589", '.', 0},
      {"0.1e309", '.', 0},
      {"1000e-326", '.', 0},
      {"1e4294967296", '.', 0},
      {"1e-4294967295", '.', 0},
      {"1549974073E-319", '.', 0},
      {"-1e400", '.', 0},
      {"1e-400", '.', 0},
      {"2.4703282292062328e-324", '.', 0},  // just above half the least denormal
      {"1.7976931348623158e308", '.', 0},
      {"-1.7976931348623159e308", '.', 0},
      {"0.1", '.', 0},
      {"1,234,567.000000001e-3", '.', ','},
      {"-0", '.', 0},
      {manyDigits.c_str(), '.', 0},
      {halfway.c_str(), '.', 0},
      {aboveHalfway.c_str(), '.', 0},
      {tinyFraction.c_str(), '.', 0},
      {longExponent.c_str(), '.', 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.text).substr(0, 40));
    const char* expectedEnd = nullptr;
    const double expected = ExpectedScan(c.text, c.decimalChar, c.groupChar, &expectedEnd);
    EXPECT_FALSE(std::isnan(expected));
    const char* cursor = c.text;
    ExpectSameDouble(ScanDoubleAt(&cursor, c.decimalChar, c.groupChar), expected);
    EXPECT_EQ(cursor, expectedEnd);
    const std::u16string wide = Wide(c.text);
    const VKWChar* wideCursor = wide.c_str();
    ExpectSameDouble(ScanDoubleAtW(&wideCursor, static_cast<VKWChar>(c.decimalChar),
                                   static_cast<VKWChar>(c.groupChar)),
                     expected);
    EXPECT_EQ(wideCursor - wide.c_str(), expectedEnd - c.text);
  }
  const char* cursor = halfway.c_str();
  EXPECT_EQ(ScanDoubleAt(&cursor, '.', 0), 9007199254740992.0);
  cursor = aboveHalfway.c_str();
  EXPECT_EQ(ScanDoubleAt(&cursor, '.', 0), 9007199254740994.0);
  cursor = "1e4294967296";
  EXPECT_EQ(ScanDoubleAt(&cursor, '.', 0), std::numeric_limits<double>::infinity());
}

// Random texts of digits, signs, separators and exponents against strtod.
TEST(ScanDoubleAt, RandomTextsAgreeWithStrtod) {
  std::mt19937 random(59);
  const char pieces[] = "0123456789000999.,.,eE-+x";
  const char separators[] = {'.', ',', 0};
  for (int i = 0; i < 10000; ++i) {
    std::string text;
    const int length = static_cast<int>(random() % 40);
    for (int k = 0; k < length; ++k) text += pieces[random() % (sizeof pieces - 1)];
    // Now and then a long run of digits or a large exponent.
    if (random() % 8 == 0) text.insert(random() % (text.size() + 1), random() % 400 + 1, '7');
    if (random() % 4 == 0) {
      text += 'e';
      text += std::to_string(static_cast<int>(random() % 800) - 400);
    }
    const char decimalChar = separators[random() % 2];
    const char groupChar = separators[random() % 3];
    SCOPED_TRACE(::testing::Message() << text << " decimal " << static_cast<int>(decimalChar)
                                      << " group " << static_cast<int>(groupChar));
    const char* expectedEnd = nullptr;
    const double expected = ExpectedScan(text.c_str(), decimalChar, groupChar, &expectedEnd);
    const char* cursor = text.c_str();
    ExpectSameDouble(ScanDoubleAt(&cursor, decimalChar, groupChar), expected);
    ASSERT_EQ(cursor, expectedEnd);
    const std::u16string wide = Wide(text.c_str());
    const VKWChar* wideCursor = wide.c_str();
    ExpectSameDouble(ScanDoubleAtW(&wideCursor, static_cast<VKWChar>(decimalChar),
                                   static_cast<VKWChar>(groupChar)),
                     expected);
    ASSERT_EQ(wideCursor - wide.c_str(), expectedEnd - text.c_str());
  }
}

// The power of ten of a number of about 10^9 characters: the count from
// its digits and the written exponent are added before either is bounded.
// A text that long is too large to scan here, so the step is given the
// counts such a text would have.
TEST(DecimalExponent, TheCountFromTheDigitsIsAddedBeforeTheBound) {
  using namespace vk_decimal_exponent;
  const auto written = [](const char* digits) {
    std::int64_t value = 0;
    for (const char* p = digits; *p != 0; ++p) value = WithDigit(value, *p - '0');
    return value;
  };
  // "0." + 10^9 zeros + "1e1000000301": the digit 1 at -(10^9 + 1), so 1e300.
  EXPECT_EQ(Bounded(-1000000001, written("1000000301")), 300);
  // "1" + 10^9 zeros + "e-1000000300": 10^9 digits dropped, so 1e-300.
  EXPECT_EQ(Bounded(1000000000, -written("1000000300")), -300);
  // The longest string's worth of zeros against an exponent just as long.
  EXPECT_EQ(Bounded(-0x7FFFFFFF, written("2147483647")), 0);
  EXPECT_EQ(Bounded(-0x7FFFFFFF, written("2147483646")), -1);
  // Saturated far beyond any text's length, and then bounded either way.
  EXPECT_EQ(written("99999999999999999999999999999999"), kWrittenCap);
  EXPECT_EQ(written("100000000000000000"), kWrittenCap);
  EXPECT_EQ(written("99999999999999999"), kWrittenCap - 1);
  EXPECT_EQ(Bounded(-0x7FFFFFFF, kWrittenCap), kBound);
  EXPECT_EQ(Bounded(0x7FFFFFFF, -kWrittenCap), -kBound);
  EXPECT_EQ(Bounded(std::int64_t{1} << 50, -kWrittenCap), -kBound);
  EXPECT_EQ(Bounded(-99999, 0), -99999);
}

// The same step through the scanner, on texts that fit a test: zeros and
// dropped digits well past the old exponent of the text.
TEST(ScanDoubleAt, LongRunsOfZerosAgainstTheExponent) {
  const std::string zeros = Joined("0.", 100000, '0', "1e100301");
  const std::string dropped = Joined("1", 100000, '0', "e-100300");
  for (const std::string* text : {&zeros, &dropped}) {
    const char* cursor = text->c_str();
    EXPECT_EQ(ScanDoubleAt(&cursor, '.', 0), std::strtod(text->c_str(), nullptr));
    EXPECT_EQ(*cursor, 0);
  }
}

TEST(ScanFractionAt, CorrectlyRounded) {
  const std::string digits = Joined("1", 30, '0', "7");
  const char* cursor = digits.c_str();
  EXPECT_EQ(ScanFractionAt(&cursor),
            std::strtod(Joined("0.", 0, '0', digits.c_str()).c_str(), nullptr));
  EXPECT_EQ(*cursor, 0);
}

TEST(ScanIntAt, GroupsSignsAndWrapping) {
  struct TCase {
    const char* text;
    char groupChar;
    int value;
    int used;
  };
  const TCase cases[] = {
      {"1'000'000", '\'', 1000000, 9},
      {"1'000", 0, 1, 1},
      {"-", 0, 0, 1},
      {"+42x", 0, 42, 3},
      {"-2147483648", 0, INT32_MIN, 11},
      {"4294967297", 0, 1, 10},  // modulo 2^32
      {"", 0, 0, 0},
      {" 5", 0, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    const char* cursor = c.text;
    EXPECT_EQ(ScanIntAt(&cursor, c.groupChar), c.value);
    EXPECT_EQ(cursor - c.text, c.used);
    const std::u16string wide = Wide(c.text);
    const VKWChar* wideCursor = wide.c_str();
    EXPECT_EQ(ScanIntAtW(&wideCursor, static_cast<VKWChar>(c.groupChar)), c.value);
    EXPECT_EQ(wideCursor - wide.c_str(), c.used);
  }
}

TEST(ScanFractionAt, DigitsAfterAPoint) {
  const char* cursor = "25x";
  EXPECT_DOUBLE_EQ(ScanFractionAt(&cursor), 0.25);
  EXPECT_EQ(*cursor, 'x');
  const VKWChar* wide = u"x";
  EXPECT_EQ(ScanFractionAtW(&wide), 0);
  EXPECT_EQ(*wide, u'x');
}

template <class T>
class Scan : public ::testing::Test {};
TYPED_TEST_SUITE(Scan, AllKinds);

TYPED_TEST(Scan, FromAPositionInTheText) {
  using Unit = typename TypeParam::Unit;
  const TypeParam s = MakeAscii<TypeParam>("a=3.5;b=1,024");
  int position = 2;
  EXPECT_DOUBLE_EQ(s.ScanDouble(&position, Unit{'.'}, Unit{0}), 3.5);
  EXPECT_EQ(position, 5);
  position = 8;
  EXPECT_EQ(s.ScanInt(&position, Unit{','}), 1024);
  EXPECT_EQ(position, 13);
  // At the end nothing is read; the position stays.
  EXPECT_EQ(s.ScanInt(&position, Unit{0}), 0);
  EXPECT_EQ(position, 13);
  EXPECT_DOUBLE_EQ(s.ScanDouble(Unit{'.'}, Unit{0}), 0);

  const TypeParam n = MakeAscii<TypeParam>("-12.5");
  EXPECT_DOUBLE_EQ(n.ScanDouble(Unit{'.'}, Unit{0}), -12.5);
  EXPECT_EQ(n.ScanInt(Unit{0}), -12);

  // A zero with a large exponent is zero, from either form.
  EXPECT_EQ(MakeAscii<TypeParam>("0e400").ScanDouble(Unit{'.'}, Unit{0}), 0);
  const TypeParam z = MakeAscii<TypeParam>("x=0e400");
  position = 2;
  EXPECT_EQ(z.ScanDouble(&position, Unit{'.'}, Unit{0}), 0);
  EXPECT_EQ(position, 7);
}

TYPED_TEST(Scan, APositionOutsideTheTextReadsNothing) {
  using Unit = typename TypeParam::Unit;
  const TypeParam s = MakeAscii<TypeParam>("a=3.5");
  for (int start : {100, 6, -1, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(start);
    int position = start;
    EXPECT_EQ(s.ScanDouble(&position, Unit{'.'}, Unit{0}), 0);
    EXPECT_EQ(position, start);
    EXPECT_EQ(s.ScanInt(&position, Unit{0}), 0);
    EXPECT_EQ(position, start);
  }
}

TEST(ScanKinds, AReferenceReadsItsBorrowedText) {
  const char* caller = "x 42";
  VKUtf8StringRef r;
  r = caller;
  int position = 2;
  EXPECT_EQ(r.ScanInt(&position, 0), 42);
  EXPECT_EQ(position, 4);
  EXPECT_EQ(r.GetText(), caller);  // still borrowed
}

}  // namespace
