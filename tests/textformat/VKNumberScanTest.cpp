// VKNumberScanTest.cpp - scanning doubles and integers with grouping characters.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "string/VKString.h"
#include "tests/textformat/VKTextFormatTestKinds.h"
#include "textformat/VKNumberScan.h"

namespace {

std::u16string Wide(const char* ascii) {
  return std::u16string(ascii, ascii + std::char_traits<char>::length(ascii));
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
  const std::string third = "0." + std::string(400, '3');
  cursor = third.c_str();
  EXPECT_NEAR(ScanDoubleAt(&cursor, '.', 0), 1.0 / 3, 1e-15);
  EXPECT_EQ(*cursor, 0);
  const std::string digits(400, '3');
  cursor = digits.c_str();
  EXPECT_NEAR(ScanFractionAt(&cursor), 1.0 / 3, 1e-15);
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
