// VKUtf16Test.cpp - the UTF-16 primitives: surrogates, pairing, one code
// point decoded and encoded, the character step, length and order.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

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

// The character step's model: the characters of a unit text, each as its
// first unit's index and its value. A high surrogate takes the next unit
// when that is a low one; every other unit is a character by itself.
struct TModelChar {
  std::size_t start;
  std::uint32_t value;
};
std::vector<TModelChar> ModelChars(const std::u16string& units) {
  std::vector<TModelChar> chars;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::uint32_t unit = units[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      chars.push_back({i, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00u)});
      ++i;
    } else {
      chars.push_back({i, unit});
    }
  }
  return chars;
}

// Random units, most of them surrogates: pairs, lone highs and lows, pairs
// turned round, runs of highs, a high last; zeros and other units between.
std::u16string SurrogateHeavyUnits(std::mt19937& random) {
  std::u16string units;
  const int pieces = static_cast<int>(random() % 12);
  for (int i = 0; i < pieces; ++i) {
    const VKWChar high = static_cast<VKWChar>(0xD800 + random() % 0x400);
    const VKWChar low = static_cast<VKWChar>(0xDC00 + random() % 0x400);
    switch (random() % 7) {
      case 0:
        units += {high, low};
        break;
      case 1:
        units += high;
        break;
      case 2:
        units += low;
        break;
      case 3:
        units += {low, high};
        break;
      case 4:
        units += {high, high, low};
        break;
      case 5:
        units += static_cast<VKWChar>(random() % 3 == 0 ? 0 : 'a' + random() % 26);
        break;
      default:
        units += static_cast<VKWChar>(random() % 2 == 0 ? 0xFFFF : 0xE000);
        break;
    }
  }
  return units;
}

TEST(Utf16Step, ForwardAndBackwardWalksTakeTheModelsCharacters) {
  std::mt19937 random(16);
  for (int round = 0; round < 20000; ++round) {
    const std::u16string units = SurrogateHeavyUnits(random);
    SCOPED_TRACE(testing::PrintToString(std::vector<int>(units.begin(), units.end())));
    const std::vector<TModelChar> chars = ModelChars(units);
    const VKWChar* const begin = units.data();
    const VKWChar* const end = begin + units.size();

    // Forward, bounded: each step gives the model's value and lands on the
    // next character's start; the length matches the step.
    const VKWChar* cursor = begin;
    for (const TModelChar& c : chars) {
      ASSERT_EQ(cursor - begin, static_cast<std::ptrdiff_t>(c.start));
      ASSERT_TRUE(Utf16IsCharacterStart(begin, cursor));
      const int length = Utf16CharLength(cursor, end);
      ASSERT_EQ(Utf16ReadChar(cursor, end), c.value);
      ASSERT_EQ(Utf16EncodedLength(c.value), length);
      ASSERT_EQ(cursor - begin, static_cast<std::ptrdiff_t>(c.start) + length);
    }
    ASSERT_EQ(cursor, end);

    // Zero-terminated: the same characters up to the first zero unit, and
    // the walk stays on the terminator.
    const VKWChar* terminated = units.c_str();
    for (const TModelChar& c : ModelChars(units.substr(0, units.find(u'\0')))) {
      ASSERT_EQ(Utf16ReadChar(terminated), c.value);
    }
    ASSERT_EQ(*terminated, 0);
    ASSERT_EQ(Utf16ReadChar(terminated), 0u);
    ASSERT_EQ(*terminated, 0);

    // Backward: the same starts in reverse order, the same values.
    cursor = end;
    for (auto c = chars.rbegin(); c != chars.rend(); ++c) {
      ASSERT_EQ(Utf16PreviousStart(cursor, begin) - begin, static_cast<std::ptrdiff_t>(c->start));
      ASSERT_EQ(Utf16ReadCharBefore(cursor, begin), c->value);
      ASSERT_EQ(cursor - begin, static_cast<std::ptrdiff_t>(c->start));
    }
    ASSERT_EQ(cursor, begin);

    // A start is exactly a model start; inside a pair is none. Whole
    // characters are the ranges from a start to a start or the end.
    std::vector<bool> isStart(units.size() + 1, false);
    for (const TModelChar& c : chars) isStart[c.start] = true;
    isStart[units.size()] = true;
    for (std::size_t i = 0; i < units.size(); ++i) {
      ASSERT_EQ(Utf16IsCharacterStart(begin, begin + i), isStart[i]) << i;
      for (std::size_t j = i; j <= units.size(); ++j) {
        ASSERT_EQ(Utf16IsWholeCharacters(begin, end, begin + i, static_cast<std::int64_t>(j - i)),
                  isStart[i] && isStart[j])
            << i << ".." << j;
      }
    }
    // Well-formed exactly when no character is a surrogate value.
    bool wellFormed = true;
    for (const TModelChar& c : chars) wellFormed = wellFormed && !Utf16IsSurrogate(c.value);
    ASSERT_EQ(Utf16IsWellFormed(begin, static_cast<std::int64_t>(units.size())), wellFormed);
  }
}

TEST(Utf16Step, ValuesWriteBackAsTheirUnitsAndOnlyScalarValuesEncode) {
  // Every character value the step gives writes back as the units it was
  // read from: a pair's code point as the pair, a lone surrogate as itself.
  const std::u16string units = u"a\xD800\U0001F600\xDC00\xDBFF\xDFFF\xFFFF";
  std::u16string written(units.size(), u'\0');
  const VKWChar* read = units.data();
  VKWChar* write = written.data();
  while (read != units.data() + units.size()) {
    Utf16WriteChar(write, Utf16ReadChar(read, units.data() + units.size()));
  }
  EXPECT_EQ(write, written.data() + written.size());
  EXPECT_EQ(written, units);

  struct TCase {
    std::uint32_t value;
    bool encodes;
  };
  constexpr TCase kCases[] = {{0, true},           {0xD7FF, true},     {0xD800, false},
                              {0xDFFF, false},     {0xE000, true},     {0xFFFF, true},
                              {0x10000, true},     {0x10FFFF, true},   {0x110000, false},
                              {0xFFFFFFFF, false}, {0x8000D800, false}};
  for (const TCase& c : kCases) EXPECT_EQ(Utf16CanEncode(c.value), c.encodes) << c.value;

  // A unit pattern can match inside a character only when it begins with a
  // low surrogate or ends with a high one.
  EXPECT_TRUE(Utf16CanMatchInsideCharacters(u"\xDE00x", 2));
  EXPECT_TRUE(Utf16CanMatchInsideCharacters(u"x\xD83D", 2));
  EXPECT_FALSE(Utf16CanMatchInsideCharacters(u"\U0001F600", 2));
  EXPECT_FALSE(Utf16CanMatchInsideCharacters(u"\xD83Dx", 2));  // a lone high: whole characters
  // An empty range at the end is whole, and nothing past the end is read
  // (the vector holds no terminator to read).
  const std::vector<VKWChar> pair = {0xD83D, 0xDE00};
  EXPECT_TRUE(Utf16IsWholeCharacters(pair.data(), pair.data() + 2, pair.data() + 2, 0));
  EXPECT_FALSE(Utf16IsWholeCharacters(pair.data(), pair.data() + 2, pair.data() + 1, 0));
}

}  // namespace
