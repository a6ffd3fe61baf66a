// VKStringNumbersTest.cpp - assigning the text of numbers to the six kinds.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "string/VKString.h"
#include "tests/string/VKStringTestKinds.h"

namespace {

// Checks the text a string takes on when a number is assigned to it, with default and with
// explicit formats. Narrow copies the units into a plain std::string, which works for wide kinds
// too because number text is ASCII, so one expected literal serves all kinds. One string is reused
// within a test, so each assignment must also fully replace the text before it.
template <class TString>
std::string Narrow(const TString& s) {
  return std::string(s.GetText(), s.GetText() + s.GetLength());
}

template <class T>
class Numbers : public ::testing::Test {};
TYPED_TEST_SUITE(Numbers, AllKinds);

TYPED_TEST(Numbers, IntegersOfEveryWidth) {
  TypeParam s;
  struct TCase {
    std::string expected;
    // A plain function pointer is enough because the lambdas capture nothing; each one fixes the
    // exact type of its value and so the overload that is used.
    void (*assign)(TypeParam&);
  };
  // Eight-bit values must come out as digits, not as characters. Floats get two decimals and are
  // padded with spaces to 10 characters: "1234.50" has 7, so 3 spaces lead. A longer text is not
  // cut, and 1e20f shows the nearest value a float can hold.
  const TCase cases[] = {
      {"0", [](TypeParam& t) { t = std::int8_t{0}; }},
      {"-128", [](TypeParam& t) { t = std::int8_t{INT8_MIN}; }},
      {"255", [](TypeParam& t) { t = std::uint8_t{255}; }},
      {"-32768", [](TypeParam& t) { t = std::int16_t{INT16_MIN}; }},
      {"65535", [](TypeParam& t) { t = std::uint16_t{65535}; }},
      {"-2147483648", [](TypeParam& t) { t = INT32_MIN; }},
      {"4294967295", [](TypeParam& t) { t = UINT32_MAX; }},
      {"-9223372036854775808", [](TypeParam& t) { t = INT64_MIN; }},
      {"18446744073709551615", [](TypeParam& t) { t = UINT64_MAX; }},
      {"0x0", [](TypeParam& t) { t = VKHexValue{0}; }},
      {"0xFF", [](TypeParam& t) { t = VKHexValue{255}; }},
      {"0xFFFFFFFF", [](TypeParam& t) { t = VKHexValue{UINT32_MAX}; }},
      {"   1234.50", [](TypeParam& t) { t = 1234.5f; }},
      {"      1.50", [](TypeParam& t) { t = 1.5f; }},
      {"100000002004087734272.00", [](TypeParam& t) { t = 1e20f; }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.expected);
    c.assign(s);
    EXPECT_EQ(Narrow(s), c.expected);
    EXPECT_EQ(s._GetKnownLength(), static_cast<int>(c.expected.size()));
  }
}

TYPED_TEST(Numbers, FormatsGiveWidthPadAndCase) {
  using Unit = typename TypeParam::Unit;
  TypeParam s;
  s.AssignDecimal(7, VKBasicNumberFormat<Unit>{3, '0'});
  EXPECT_EQ(Narrow(s), "007");
  // The width counts the sign. Spaces go before it, giving " -7", while zeros go after it, giving
  // "-007" at width 4.
  s.AssignDecimal(-7, VKBasicNumberFormat<Unit>{3, ' '});
  EXPECT_EQ(Narrow(s), " -7");
  s.AssignDecimal(-7, VKBasicNumberFormat<Unit>{4, '0'});
  EXPECT_EQ(Narrow(s), "-007");
  s.AssignDecimal(std::uint8_t{5}, VKBasicNumberFormat<Unit>{-3, '0'});  // no effect below 1
  EXPECT_EQ(Narrow(s), "5");
  // The format asks for lower case, no prefix and width 4, so "ff" gets two zeros in front.
  s.AssignHex(255, VKBasicHexFormat<Unit>{false, nullptr, 4, '0'});
  EXPECT_EQ(Narrow(s), "00ff");
  EXPECT_EQ(s.GetLength(), 4);
}

template <class T>
class NumbersShared : public ::testing::Test {};
using SharedKinds = ::testing::Types<VKSharedUtf8String, VKSharedWideString>;
TYPED_TEST_SUITE(NumbersShared, SharedKinds);

TYPED_TEST(NumbersShared, AShareIsLeftAlone) {
  TypeParam a;
  a = 123456;
  TypeParam b(a);
  // b still shares the block of a here, so the digits must go elsewhere and b must give up its
  // share, which leaves the count of a at 0.
  b = 7;
  EXPECT_EQ(Narrow(a), "123456");
  EXPECT_EQ(Narrow(b), "7");
  EXPECT_EQ(a._Flags(), 0);
}

}  // namespace
