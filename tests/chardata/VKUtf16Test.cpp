// VKUtf16Test.cpp - the UTF-16 primitives: surrogates, pairing, one code
// point decoded and encoded, length and order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "chardata/VKUtf16.h"

namespace {

TEST(Utf16Surrogates, ClassesAndPairs) {
  struct TCase {
    std::uint32_t unit;
    bool surrogate, high, low;
  };
  constexpr TCase kCases[] = {{0xD7FF, false, false, false}, {0xD800, true, true, false},
                              {0xDBFF, true, true, false},   {0xDC00, true, false, true},
                              {0xDFFF, true, false, true},   {0xE000, false, false, false},
                              {0x1D800, false, false, false}};
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.unit);
    EXPECT_EQ(Utf16IsSurrogate(c.unit), c.surrogate);
    EXPECT_EQ(Utf16IsHighSurrogate(c.unit), c.high);
    EXPECT_EQ(Utf16IsLowSurrogate(c.unit), c.low);
  }
  EXPECT_EQ(Utf16CombineSurrogates(0xD83D, 0xDE00), 0x1F600u);
  EXPECT_EQ(Utf16CombineSurrogates(0xDBFF, 0xDFFF), 0x10FFFFu);
  EXPECT_EQ(Utf16HighSurrogate(0x10000), 0xD800);
  EXPECT_EQ(Utf16LowSurrogate(0x10000), 0xDC00);
  EXPECT_EQ(Utf16EncodedLength(0xFFFF), 1);
  EXPECT_EQ(Utf16EncodedLength(0x10000), 2);
}

TEST(Utf16Codec, EveryCodePointRoundTripsAndLoneSurrogatesReadAsReplacement) {
  for (std::uint32_t codePoint = 1; codePoint <= 0x10FFFF; ++codePoint) {
    if (Utf16IsSurrogate(codePoint)) continue;
    VKWChar units[3] = {};
    VKWChar* end = units;
    Utf16EncodeCodePoint(end, codePoint);
    ASSERT_EQ(end - units, Utf16EncodedLength(codePoint));
    const VKWChar* cursor = units;
    ASSERT_EQ(Utf16DecodeNext(cursor), codePoint);
    ASSERT_EQ(cursor, end);
  }
  // A high surrogate at the end of the count, before a non-low unit, and a
  // low one alone: each one unit, U+FFFD.
  const std::u16string lone =
      u"\xD83D"
      u"a"
      u"\xDE00";
  const VKWChar* cursor = lone.data();
  EXPECT_EQ(Utf16DecodeNext(cursor, lone.data() + 3), kUtf16Replacement);
  EXPECT_EQ(Utf16DecodeNext(cursor, lone.data() + 3), u'a');
  EXPECT_EQ(Utf16DecodeNext(cursor), kUtf16Replacement);
  EXPECT_EQ(*cursor, 0);
  const std::u16string pair = u"\U0001F600";
  cursor = pair.data();
  EXPECT_EQ(Utf16DecodeNext(cursor, pair.data() + 1), kUtf16Replacement);  // cut by the count
  EXPECT_EQ(cursor, pair.data() + 1);
}

TEST(Utf16Text, WellFormedLengthAndOrder) {
  const std::u16string good = u"a\U0001F600b";
  EXPECT_TRUE(Utf16IsWellFormed(good.data(), 4));
  EXPECT_FALSE(Utf16IsWellFormed(good.data(), 2));  // the pair cut by the count
  EXPECT_FALSE(Utf16IsWellFormed(good.data() + 2, 2));
  EXPECT_TRUE(Utf16IsWellFormed(good.data(), 0));
  EXPECT_EQ(Utf16Length(good.c_str()), 4);
  EXPECT_EQ(Utf16Length(u""), 0);
  EXPECT_EQ(Utf16Compare(u"abc", u"abc"), 0);
  EXPECT_LT(Utf16Compare(u"ab", u"abc"), 0);
  EXPECT_GT(Utf16Compare(u"\xE000", u"\xD800"), 0);  // by unit, not by code point
}

}  // namespace
