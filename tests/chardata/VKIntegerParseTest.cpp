// VKIntegerParseTest.cpp - the integer parsers on boundaries, defaults and prefixes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "chardata/VKIntegerParse.h"
#include "tests/chardata/VKIntegerKinds.h"

namespace {

// ASCII test text in the unit type under test.
template <class TChar>
std::basic_string<TChar> Text(const std::string& ascii) {
  // Converts unit by unit, which is right for ASCII only: where char is signed, a byte above 0x7F
  // would widen to a wrong unit. The result owns its buffer, so c_str() on the returned temporary
  // lasts just to the end of the calling expression.
  return std::basic_string<TChar>(ascii.begin(), ascii.end());
}

template <class TValue>
std::string Decimal(TValue value) {
  // Signedness picks the 64-bit type to print through. Going through long long for every type
  // would turn the UInt64 maximum into "-1".
  if constexpr (std::is_signed_v<TValue>) {
    return std::to_string(static_cast<long long>(value));
  } else {
    return std::to_string(static_cast<unsigned long long>(value));
  }
}

// The text of a bound moved one further out: 127 to 128, -128 to -129. No
// bound of these types ends in 9, so the last digit never carries.
std::string OnePastBound(std::string bound) {
  EXPECT_NE(bound.back(), '9');
  // The sign is a separate character, so raising the last digit moves a negative bound away from
  // zero too. An unsigned minimum must not come here: "0" would become "1", which is well inside
  // the range.
  ++bound.back();
  return bound;
}

// defaultKind decides how defaultValue is read when a text has no digits: 0 gives zero whatever
// the value, 1 reads its bits as unsigned 64-bit, and -1 reads it as signed. The rows of
// DefaultIsClampedToTheType pin all three.
VKParseOptions Options(bool skipBlanks, std::int8_t kind, std::int64_t value, bool acceptHex) {
  VKParseOptions options;
  options.skipBlanks = skipBlanks;
  options.defaultKind = kind;
  options.defaultValue = value;
  options.acceptHex = acceptHex;
  return options;
}

// Empty on purpose: TYPED_TEST needs a class template to instantiate, and the tests keep all their
// state in locals.
template <class TParam>
class IntegerParse : public ::testing::Test {};

// Every TYPED_TEST on this fixture runs once for each entry of the list, so expectations must hold
// for ten widths in both unit types.
TYPED_TEST_SUITE(IntegerParse, AllIntegerCases);

TYPED_TEST(IntegerParse, DecimalBoundsSaturate) {
  using Kind = typename TypeParam::Kind;
  using Char = typename TypeParam::Char;
  using Value = typename TypeParam::Value;
  constexpr Value kMin = std::numeric_limits<Value>::min();
  constexpr Value kMax = std::numeric_limits<Value>::max();
  constexpr bool kSigned = std::is_signed_v<Value>;
  const VKParseOptions options = Options(false, -1, 5, false);
  const Value kNoDigits = 5;  // the default: an unsigned type reads no '-'
  struct TCase {
    std::string text;
    Value expected;
  };
  // Leading zeros must not count towards overflow: twenty-five of them before 127 still give 127
  // as Int8, and before 128 still saturate to 127. For a signed type the row past the minimum
  // reads "-129" as -128. An unsigned type gets "-1" instead, finds no digits at the '-' and takes
  // the default 5.
  const TCase cases[] = {
      {Decimal(kMax), kMax},
      {OnePastBound(Decimal(kMax)), kMax},
      {"0000000000000000000000000" + Decimal(kMax), kMax},
      {"0000000000000000000000000" + OnePastBound(Decimal(kMax)), kMax},
      {"0000000000000000000000012", 12},
      {std::string(40, '9'), kMax},
      // 2^64 + 1 and 2^65 + 2: what 64 bits would wrap to 1 and 2.
      {"18446744073709551617", kMax},
      {"36893488147419103234", kMax},
      {"-18446744073709551617", kSigned ? kMin : kNoDigits},
      {Decimal(kMin), kMin},
      {kSigned ? OnePastBound(Decimal(kMin)) : "-1", kSigned ? kMin : kNoDigits},
      {"-" + std::string(40, '9'), kSigned ? kMin : kNoDigits},
      {"+" + Decimal(kMax), kMax},
      {"-0", kSigned ? Value(0) : kNoDigits},
      {"12a", 12},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    // No row expects 99, so a parser that returns without storing anything fails here. The value
    // also fits Int8, the narrowest type.
    Value out = 99;
    Kind::Parse(Text<Char>(c.text).c_str(), out, options);
    EXPECT_EQ(out, c.expected);
  }
}

// The result of Digits reports saturation and nothing else. False covers a plain number as well as
// no digits at all: "0" gives false with 0, while "+5" gives false with the default 7.
TYPED_TEST(IntegerParse, DigitsOnlyTellsSaturation) {
  using Kind = typename TypeParam::Kind;
  using Char = typename TypeParam::Char;
  using Value = typename TypeParam::Value;
  constexpr Value kMax = std::numeric_limits<Value>::max();
  const VKParseOptions options = Options(false, 1, 7, false);
  struct TCase {
    std::string text;
    bool saturated;
    Value expected;
  };
  const TCase cases[] = {
      {Decimal(kMax), false, kMax},
      {OnePastBound(Decimal(kMax)), true, kMax},
      {std::string(30, '9') + "x", true, kMax},
      {"0", false, 0},
      {"", false, 7},
      {"+5", false, 7},  // no sign here
      {" 5", false, 7},  // nor blanks
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    Value out = 99;
    // The exact maximum must give false and one past it true, although both store kMax; the result
    // is the one thing that separates them.
    EXPECT_EQ(Kind::Digits(Text<Char>(c.text).c_str(), out, options), c.saturated);
    EXPECT_EQ(out, c.expected);
  }
}

TYPED_TEST(IntegerParse, DefaultIsClampedToTheType) {
  using Kind = typename TypeParam::Kind;
  using Char = typename TypeParam::Char;
  using Value = typename TypeParam::Value;
  constexpr Value kMin = std::numeric_limits<Value>::min();
  constexpr Value kMax = std::numeric_limits<Value>::max();
  constexpr bool kSigned = std::is_signed_v<Value>;
  constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
  // Every type but UInt64 lies below the largest signed 64-bit default.
  constexpr Value kAtInt64Max = sizeof(Value) == 8 ? Value(kInt64Max) : kMax;
  struct TCase {
    const char* text;
    std::int8_t kind;
    std::int64_t value;
    Value expected;
  };
  // The stored 64-bit default is clamped to the type before use. As Int8, 1234 of kind 1 would
  // become 127, but kind 0 discards it and gives 0. A default of -5 becomes 0 in an unsigned type,
  // so "-x" gives 0 there, while a signed type negates it to 5.
  const TCase cases[] = {
      {"", 0, 1234, 0},
      {"", 1, 5, 5},
      {"", 1, -1, kMax},  // read as 2^64 - 1
      {"", 1, kInt64Max, kAtInt64Max},
      {"", -1, -5, kSigned ? Value(-5) : Value(0)},
      {"", -1, std::numeric_limits<std::int64_t>::min(), kMin},
      {"", -1, kInt64Max, kAtInt64Max},
      {"x", -1, 5, 5},
      {"+", -1, 5, 5},
      // A lone '-' negates the default; an unsigned type has no digits there.
      {"-", -1, 5, kSigned ? Value(-5) : Value(5)},
      {"-x", -1, -5, kSigned ? Value(5) : Value(0)},
      // Negation wraps in the type, so the minimum stays the minimum.
      {"-", -1, std::numeric_limits<std::int64_t>::min(), kMin},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " kind " + std::to_string(c.kind) + " value " +
                 std::to_string(c.value));
    Value out = 99;
    Kind::Parse(Text<Char>(c.text).c_str(), out, Options(false, c.kind, c.value, false));
    EXPECT_EQ(out, c.expected);
    // Just the empty rows go through Digits as well, since it takes no sign and the rows with '-'
    // expect a negation done by the full parse.
    if (c.text[0] == '\0') {
      out = 99;
      EXPECT_FALSE(
          Kind::Digits(Text<Char>(c.text).c_str(), out, Options(false, c.kind, c.value, false)));
      EXPECT_EQ(out, c.expected);
    }
  }
}

// Hex digits fill the type's bits with no regard to sign, and saturation begins only when a
// significant digit no longer fits.
TYPED_TEST(IntegerParse, HexFillsTheBitPatternAndSaturates) {
  using Kind = typename TypeParam::Kind;
  using Char = typename TypeParam::Char;
  using Value = typename TypeParam::Value;
  using Bits = std::make_unsigned_t<Value>;
  constexpr Value kMin = std::numeric_limits<Value>::min();
  constexpr Value kMax = std::numeric_limits<Value>::max();
  constexpr bool kSigned = std::is_signed_v<Value>;
  // Two hex digits fill one byte, so this is 2 for Int8 and 16 for Int64. Leading zeros are not
  // counted.
  const std::size_t significant = 2 * sizeof(Value);
  const std::string allF(significant, 'F');
  const std::string topBit = "8" + std::string(significant - 1, '0');
  struct TCase {
    std::string text;
    Value expected;
  };
  // Overflow traced as Int8: "FFF" has read FF, which is negative, when the third digit arrives,
  // so it gives -128. "100" and "7FF" have read 10 and 7F, both positive, so they give 127. As
  // UInt8 all three give 255.
  const TCase cases[] = {
      {allF, static_cast<Value>(static_cast<Bits>(~Bits{0}))},  // -1 when signed
      {"0x" + allF, static_cast<Value>(static_cast<Bits>(~Bits{0}))},
      {"0000000000000000000000" + allF, static_cast<Value>(static_cast<Bits>(~Bits{0}))},
      {topBit, kSigned ? kMin : static_cast<Value>(Bits{1} << (8 * sizeof(Value) - 1))},
      // One significant digit too many: the sign of what was read so far.
      {allF + "F", kSigned ? kMin : kMax},
      {"1" + std::string(significant, '0'), kMax},
      {"7" + std::string(significant, 'F'), kMax},
      {std::string(60, 'f'), kSigned ? kMin : kMax},
      {"7f", 0x7F},
      {"aB", static_cast<Value>(static_cast<Bits>(0xAB))},  // -85 as Int8
      {"", 0},
      {"0x", 0},
      {"g1", 0},
      {"0x0x1F", 0},  // one prefix is skipped here, then "0x1F" reads as 0
  };
  // Options are not consulted: no blanks, no default.
  const VKParseOptions options = Options(true, -1, 5, true);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    Value out = 99;
    Kind::Hex(Text<Char>(c.text).c_str(), out, options);
    EXPECT_EQ(out, c.expected);
  }
  Value out = 99;
  // With skipBlanks set and a default of 5, a parser that consulted the options would give 31 or 5
  // here; the blank simply ends the number at 0.
  Kind::Hex(Text<Char>(" 1F").c_str(), out, options);
  EXPECT_EQ(out, 0);
  out = 99;
  // The cast selects the overload, because a bare nullptr would fit the char and the VKWChar form
  // equally well.
  Kind::Hex(static_cast<const Char*>(nullptr), out, options);
  EXPECT_EQ(out, 0);
}

TYPED_TEST(IntegerParse, HexDigitValues) {
  using Kind = typename TypeParam::Kind;
  using Char = typename TypeParam::Char;
  using Value = typename TypeParam::Value;
  struct TCase {
    char digit;
    int expected;  // -1: not a digit
  };
  // The rejected characters include the direct neighbours of the three digit ranges: '/' and ':'
  // around 0 to 9, '@' and 'G' around A to F, '`' and 'g' around a to f. An off-by-one bound in a
  // range test fails on one of them.
  constexpr TCase cases[] = {
      {'0', 0},  {'9', 9},  {'a', 10}, {'f', 15}, {'A', 10}, {'B', 11}, {'F', 15},  {'g', -1},
      {'G', -1}, {'/', -1}, {':', -1}, {'@', -1}, {'`', -1}, {' ', -1}, {'\0', -1}, {'x', -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.digit);
    Value out = 99;
    EXPECT_EQ(Kind::HexDigit(static_cast<Char>(c.digit), out), c.expected >= 0);
    // A rejected character must leave the output alone, so a caller's value survives; 99 cannot be
    // mistaken for a digit's value.
    EXPECT_EQ(out, c.expected >= 0 ? Value(c.expected) : Value(99));
  }
}

// Prefix returns true when the decimal part is still to be read from the cursor, and false when it
// has already read a hex number into the output.
TYPED_TEST(IntegerParse, PrefixStepStopsBeforeTheDecimalPart) {
  using Kind = typename TypeParam::Kind;
  using Char = typename TypeParam::Char;
  using Value = typename TypeParam::Value;
  struct TCase {
    const char* text;
    bool skipBlanks;
    bool acceptHex;
    bool decimal;     // the result
    int cursorMoved;  // units skipped
    Value out;        // after the call, 99 when untouched
  };
  // When hex is taken the cursor stays at the start, even past blanks: " \t0x10" gives 16 with
  // nothing skipped. When decimal follows, only the blanks are consumed and the output keeps 99.
  // Space and tab count as blanks and '\n' does not; "0X" is no prefix.
  constexpr TCase cases[] = {
      {"0x10", false, true, false, 0, 16},  {"10", false, true, true, 0, 99},
      {"0x10", false, false, true, 0, 99},  {" \t10", true, false, true, 2, 99},
      {" \t10", false, false, true, 0, 99}, {" \t0x10", true, true, false, 0, 16},
      {"\n10", true, false, true, 0, 99},   {"0X10", false, true, true, 0, 99},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Kept in a named string because the cursor points into its buffer and is subtracted from its
    // start after the call.
    const std::basic_string<Char> text = Text<Char>(c.text);
    const Char* cursor = text.c_str();
    Value out = 99;
    EXPECT_EQ(Kind::Prefix(cursor, out, Options(c.skipBlanks, 0, 0, c.acceptHex)), c.decimal);
    EXPECT_EQ(cursor - text.c_str(), c.cursorMoved);
    EXPECT_EQ(out, c.out);
  }
}

TYPED_TEST(IntegerParse, NullTextReadsAsEmpty) {
  using Kind = typename TypeParam::Kind;
  using Char = typename TypeParam::Char;
  using Value = typename TypeParam::Value;
  const VKParseOptions options = Options(true, 1, 3, true);
  // Prefix takes the pointer by reference, so it needs a variable here, and that variable must
  // still be null afterwards.
  const Char* null = nullptr;
  Value out = 99;
  Kind::Parse(null, out, options);
  EXPECT_EQ(out, 3);
  out = 99;
  EXPECT_FALSE(Kind::Digits(null, out, options));
  EXPECT_EQ(out, 3);
  out = 99;
  // True sends the caller on to the decimal part, which is where a null text then gets its
  // default; this step stores nothing itself.
  EXPECT_TRUE(Kind::Prefix(null, out, options));
  EXPECT_EQ(null, nullptr);
  EXPECT_EQ(out, 99);
}

// Rows of the full parse on one type, for the options' interplay.
struct TInt32Case {
  const char* text;
  VKParseOptions options;
  std::int32_t expected;
};

// The default is negative so that its two uses differ: a text without digits gives -7, and a lone
// '-' gives 7.
const VKParseOptions kPlain = Options(false, -1, -7, false);
const VKParseOptions kBlanks = Options(true, -1, -7, false);
const VKParseOptions kHex = Options(false, -1, -7, true);
const VKParseOptions kBlanksHex = Options(true, -1, -7, true);
const VKParseOptions kNoDefault = Options(false, 0, -7, false);

// With hex accepted, "0x0x1F" gives 31 because the prefix step and the hex parser each skip one
// "0x"; the hex parser alone gives 0 for it. Prefixes are looked for before the sign, so "-0x10"
// is read as decimal, stops at the 'x' and gives 0. A bare "0x" counts as a hex number of value 0,
// not as a missing one, so the default is not used.
const TInt32Case kInt32Cases[] = {
    {"", kPlain, -7},
    {"-", kPlain, 7},
    {"x1", kPlain, -7},
    {"", kNoDefault, 0},
    {"-", kNoDefault, 0},
    {"+-5", kPlain, -7},
    {"--5", kPlain, 7},  // one sign, then no digits
    {"+42", kPlain, 42},
    {"-42 and more", kPlain, -42},
    {" \t42", kBlanks, 42},
    {" \t-42", kBlanks, -42},
    {" \t42", kPlain, -7},
    {"\n42", kBlanks, -7},
    {"- 42", kBlanks, 7},  // blanks only before the sign
    {"0x1F", kHex, 31},
    {"0x1f", kHex, 31},
    {"0x1F", kPlain, 0},
    {" 0x1F", kBlanksHex, 31},
    {" 0x1F", kHex, -7},
    {"0X1F", kHex, 0},
    {"-0x10", kHex, 0},
    {"+0x10", kHex, 0},
    {"0x0x1F", kHex, 31},
    {"0x", kHex, 0},
    {"0xFFFFFFFF", kHex, -1},
    {"0x80000000", kHex, std::numeric_limits<std::int32_t>::min()},
    {"0x7FFFFFFFF", kHex, std::numeric_limits<std::int32_t>::max()},
    {"-2147483648", kPlain, std::numeric_limits<std::int32_t>::min()},
    {"-2147483649", kPlain, std::numeric_limits<std::int32_t>::min()},
    {"2147483648", kPlain, std::numeric_limits<std::int32_t>::max()},
};

// Each row runs through the narrow and the wide parser, which must agree; the output is reset in
// between so that the second call cannot pass on the first one's result.
TEST(IntegerParseInt32, OptionsTogether) {
  for (const TInt32Case& c : kInt32Cases) {
    SCOPED_TRACE(c.text);
    std::int32_t out = 99;
    ParseInt32(c.text, out, c.options);
    EXPECT_EQ(out, c.expected);
    out = 99;
    ParseInt32W(Text<VKWChar>(c.text).c_str(), out, c.options);
    EXPECT_EQ(out, c.expected);
  }
}

// A wide unit is a digit, blank, sign or prefix character only by its whole
// value; a narrow byte above 0x7F never is.
TEST(IntegerParseWide, UnitsAreTestedWhole) {
  // Blanks and hex are both enabled so that a unit cut down to its low byte would have an effect
  // in every role it could be mistaken for.
  const VKParseOptions options = Options(true, -1, -7, true);
  struct TCase {
    std::u16string text;
    std::int32_t expected;
  };
  const TCase cases[] = {
      {u"\u01305", -7},   // low byte '0'
      {u"\u01395", -7},   // low byte '9'
      {u"\u012042", -7},  // low byte ' ', not a blank
      {u"\u010942", -7},  // low byte '\t'
      {u"\u012D5", -7},   // low byte '-', not a sign
      {u"\u012B5", -7},   // low byte '+'
      {u"0\u0178"
       u"1F",
       0},               // low byte 'x', not a prefix
      {u"4\u01302", 4},  // ends the number
      {u"\uFF15", -7},   // a fullwidth digit is no digit either
  };
  for (const TCase& c : cases) {
    // Printed as a number, so the first unit of the first row shows as 304.
    SCOPED_TRACE(static_cast<int>(c.text[0]));
    std::int32_t out = 99;
    ParseInt32W(c.text.c_str(), out, options);
    EXPECT_EQ(out, c.expected);
  }
  std::int32_t out = 99;
  ParseHexInt32W(u"1\u0141", out, options);  // low byte 'A'
  EXPECT_EQ(out, 1);
  EXPECT_FALSE(HexDigitToInt32W(u'\u0141', out));
  EXPECT_FALSE(HexDigitToInt32W(u'\u0130', out));

  // Such a byte is negative where char is signed and above 0x7F where it is not, and must be
  // refused either way. If the high bit were dropped, this text would read as 402 instead of
  // stopping after the 4.
  const char narrow[] = {'4', static_cast<char>(0xB0), '2', 0};  // 0xB0 = '0' | 0x80
  ParseInt32(narrow, out, options);
  EXPECT_EQ(out, 4);
  EXPECT_FALSE(HexDigitToInt32(static_cast<char>(0xC1), out));  // 'A' | 0x80
}

TEST(IntegerParseLong, HasThirtyTwoBitBounds) {
  // Both types are fixed at 32 bits whatever the width of the platform's own long, and the bounds
  // below depend on it.
  static_assert(std::is_same_v<VKLong, std::int32_t>);
  static_assert(std::is_same_v<VKULong, std::uint32_t>);
  const VKParseOptions options;
  VKLong value = 0;
  // The value fits in 64 bits but not in 32, so it shows that clamping happens at the narrow type;
  // plain truncation would give -1294967296.
  ParseLong("3000000000", value, options);
  EXPECT_EQ(value, 2147483647);
  ParseLong("-3000000000", value, options);
  // Written as a subtraction because 2147483648 does not fit in int, so negating that literal
  // would give a wider type.
  EXPECT_EQ(value, -2147483647 - 1);
  VKULong unsignedValue = 0;
  ParseULong("5000000000", unsignedValue, options);
  EXPECT_EQ(unsignedValue, 4294967295u);
  // Nine significant digits in a type that holds eight, so the last one saturates the value.
  ParseHexULong("1FFFFFFFF", unsignedValue, options);
  EXPECT_EQ(unsignedValue, 4294967295u);
}

}  // namespace
