// VKWideCaseTest.cpp - case mapping of UTF-16 text by the library's case table.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "chardata/VKCaseMapping.h"
#include "platform/VKWideCase.h"
#include "tests/platform/VKTestLocale.h"
#include "tests/string/VKSurrogateText.h"
#include "tests/string/VKUtf16CaseModel.h"

namespace {

std::u16string Lowered(std::u16string text) {
  EXPECT_EQ(VKWideToLower(text.data(), text.size() + 1), 0);
  return text;
}
std::u16string Uppered(std::u16string text) {
  EXPECT_EQ(VKWideToUpper(text.data(), text.size() + 1), 0);
  return text;
}

struct TUnitCase {
  char16_t unit;
  char16_t lower;
  char16_t upper;
};
constexpr TUnitCase kUnitCases[] = {
    {u'A', u'a', u'A'},
    {u'Z', u'z', u'Z'},
    {u'a', u'a', u'A'},
    {u'@', u'@', u'@'},
    {u'[', u'[', u'['},
    {u'\u00C4', u'\u00E4', u'\u00C4'},
    {u'\u00E4', u'\u00E4', u'\u00C4'},
    {u'\u00FF', u'\u00FF', u'\u0178'},
    {u'\u0178', u'\u00FF', u'\u0178'},
    {u'\u0130', u'i', u'\u0130'},
    {u'\u0131', u'\u0131', u'I'},
    {u'\u212A', u'k', u'\u212A'},
    {u'\u00DF', u'\u00DF', u'\u00DF'},
    {u'\u03C3', u'\u03C3', u'\u03A3'},
    {u'\xD801', u'\xD801', u'\xD801'},
    {u'\xDC00', u'\xDC00', u'\xDC00'},
    {u'\u4E00', u'\u4E00', u'\u4E00'},
    {u'\xFFFF', u'\xFFFF', u'\xFFFF'},
};

// The mapping is the library's own: the same in the "C" locale and in a
// Unicode locale, where the runtime's towlower would answer otherwise.
TEST(WideCase, UnitsMapByTheCaseTableInEveryLocale) {
  for (const char* name : {"C", "C.UTF-8"}) {
    TCtypeLocale locale(name);
    if (!locale.active) continue;
    for (const TUnitCase& c : kUnitCases) {
      SCOPED_TRACE(testing::Message() << name << " U+" << std::hex << static_cast<int>(c.unit));
      EXPECT_EQ(VKWideToLowerUnit(c.unit), c.lower);
      EXPECT_EQ(VKWideToUpperUnit(c.unit), c.upper);
    }
    EXPECT_EQ(Lowered(u"\u00C4Q\u0130\u212A\u1E9E"), u"\u00E4qik\u00DF");
    EXPECT_EQ(Uppered(u"\u00E4q\u03C3\u00FF"), u"\u00C4Q\u03A3\u0178");
    // A pair maps as its code point; a lone surrogate stays.
    EXPECT_EQ(Lowered(u"\U00010400\xD801"), u"\U00010428\xD801");
    EXPECT_EQ(Uppered(u"\xDC28\U0001E922\xD801\xDC28"), u"\xDC28\U0001E900\U00010400");
    EXPECT_EQ(VKWideCompareNoCase(u"\u00C4", u"\u00E4"), 0);
  }
}

// Every form maps as the model from the raw case maps does: the text
// forms a character at a time, the character form one character, the unit
// form a unit on its own, where a surrogate is no character.
TEST(WideCase, TextsMapByCharactersAsTheModelDoes) {
  TSurrogateText random(1234);
  for (int trial = 0; trial < 3000; ++trial) {
    std::u16string text = random.Any(random.Pick(0, 16));
    // The zero-terminated forms stop at a zero unit; the range forms do not.
    for (bool upper : {false, true}) {
      SCOPED_TRACE(testing::Message() << "trial " << trial << " upper " << upper);
      std::u16string range = text;
      (upper ? VKWideToUpperRange : VKWideToLowerRange)(range.data(), range.data() + range.size());
      ASSERT_EQ(range, MappedByCharacters(text, upper));
      const std::u16string head = text.substr(0, text.find(u'\0'));
      ASSERT_EQ(upper ? Uppered(head) : Lowered(head), MappedByCharacters(head, upper));
      if (text.empty()) continue;
      std::u16string one = text;
      VKWChar* cursor = one.data();
      (upper ? VKWideToUpperChar : VKWideToLowerChar)(cursor, one.data() + one.size());
      const std::u16string first = CharactersOf(text)[0];
      ASSERT_EQ(cursor - one.data(), static_cast<std::ptrdiff_t>(first.size()));
      ASSERT_EQ(one, MappedCharacter(first, upper) + text.substr(first.size()));
    }
  }
  for (std::uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
    const std::u16string alone(1, static_cast<VKWChar>(unit));
    ASSERT_EQ(VKWideToLowerUnit(alone[0]), MappedCharacter(alone, false)[0]) << unit;
    ASSERT_EQ(VKWideToUpperUnit(alone[0]), MappedCharacter(alone, true)[0]) << unit;
  }
}

TEST(WideCase, RefusedBuffersStayUnchanged) {
  std::u16string text = u"ABCD";
  EXPECT_EQ(VKWideToLower(nullptr, 5), kVKWideCaseInvalid);
  EXPECT_EQ(VKWideToLower(text.data(), 0), kVKWideCaseInvalid);
  EXPECT_EQ(VKWideToUpper(text.data(), 4), kVKWideCaseInvalid);  // no terminator inside
  EXPECT_EQ(VKWideToLower(text.data(), 4), kVKWideCaseInvalid);
  EXPECT_EQ(text, u"ABCD");
  EXPECT_EQ(VKWideToLower(text.data(), 5), 0);
  EXPECT_EQ(text, u"abcd");
}

TEST(WideCase, CompareNoCase) {
  struct TCase {
    const char16_t* a;
    const char16_t* b;
    int sign;
  };
  const TCase cases[] = {
      {u"en", u"EN", 0},
      {u"jA", u"Ja", 0},
      {u"", u"", 0},
      {u"ja-JP", u"ja", 1},
      {u"ja", u"JA-jp", -1},
      {u"a", u"B", -1},
      {u"Z", u"a", 1},
      {u"\xFFFF", u"a", 1},
      {u"e", u"en", -1},
      {u"", u"x", -1},
      // By the folded units: 'ẞ' is 'ß' (U+00DF) and orders before 'À'
      // (folded U+00E0); '_' orders before the letters, as lowered.
      {u"STRA\u1E9EE", u"stra\u00DFe", 0},
      {u"\u212A", u"K", 0},
      {u"\u017F", u"S", 0},
      {u"\u2126", u"\u03C9", 0},
      {u"\u03C2", u"\u03A3", 0},
      {u"\u1E9E", u"\u00C0", -1},
      {u"_", u"A", -1},
      {u"\u0130", u"i", 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(c.a[0]) << " vs " << static_cast<int>(c.b[0]));
    const int result = VKWideCompareNoCase(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign);
  }
  EXPECT_EQ(VKWideCompareNoCase(nullptr, u"en"), kVKWideCompareError);
  EXPECT_EQ(VKWideCompareNoCase(u"en", nullptr), kVKWideCompareError);
  EXPECT_EQ(VKWideCompareNoCase(nullptr, nullptr), kVKWideCompareError);
}

// Every unit folds as its code point does (UnicodeFold), and a surrogate
// stays as it is.
TEST(WideCase, FoldUnitIsTheCodePointsFolding) {
  int mismatches = 0;
  for (std::uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
    const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
    const std::uint32_t expected = surrogate ? unit : UnicodeFold(unit);
    if (VKWideFoldUnit(static_cast<VKWChar>(unit)) != expected && ++mismatches <= 10) {
      ADD_FAILURE() << std::hex << "U+" << unit;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// A low unit after a high one folds as the low unit of its pair's folding,
// for every pair; the high unit, and a low one after anything else, fold
// as the unit alone.
TEST(WideCase, FoldUnitAfterFoldsAPairAsItsCodePoint) {
  int mismatches = 0;
  for (std::uint32_t c = 0x10000; c <= 0x10FFFF; ++c) {
    const auto high = static_cast<VKWChar>(0xD800 + ((c - 0x10000) >> 10));
    const auto low = static_cast<VKWChar>(0xDC00 + ((c - 0x10000) & 0x3FF));
    const std::uint32_t folded = UnicodeFold(c);
    const auto foldedLow = static_cast<VKWChar>(0xDC00 + ((folded - 0x10000) & 0x3FF));
    const bool right = VKWideFoldUnitAfter(high, low) == foldedLow &&
                       VKWideFoldUnitAfter(0, high) == high && VKWideFoldUnitAfter(0, low) == low &&
                       VKWideFoldUnitAfter(u'A', low) == low &&
                       VKWideFoldUnitAfter(low, low) == low;
    if (!right && ++mismatches <= 10) ADD_FAILURE() << std::hex << "U+" << c;
  }
  EXPECT_EQ(mismatches, 0);
  for (std::uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
    const auto u = static_cast<VKWChar>(unit);
    if (VKWideFoldUnitAfter(0xD801, u) != VKWideFoldUnit(u) && !(unit >= 0xDC00 && unit <= 0xDFFF))
      ADD_FAILURE() << std::hex << "U+" << unit;
  }
  EXPECT_EQ(VKWideFoldUnitAfter(0xD801, 0xDC00), 0xDC28);  // U+10400 folds to U+10428
  EXPECT_EQ(VKWideFoldUnitAfter(0xD803, 0xDC00), 0xDC00);  // U+10C00 has no folding
}

// The compares read a pair as its folded code point, and a lone unit as
// itself; a pair orders by its units, as UTF-16 text does.
TEST(WideCase, CompareNoCaseFoldsPairs) {
  EXPECT_EQ(VKWideCompareNoCase(u"x\xD801\xDC00y", u"X\xD801\xDC28Y"), 0);
  EXPECT_EQ(VKWideCompareNoCase(u"\xD83A\xDD00", u"\xD83A\xDD22"), 0);  // Adlam
  EXPECT_NE(VKWideCompareNoCase(u"\xD803\xDC00", u"\xD803\xDC28"), 0);  // no folding
  EXPECT_NE(VKWideCompareNoCase(u"\xDC00", u"\xDC28"), 0);              // lone lows
  EXPECT_LT(VKWideCompareNoCase(u"\xD801\xDC00", u"\xD801\xDC29"), 0);  // U+10428 < U+10429
  EXPECT_GT(VKWideCompareNoCase(u"\xD801\xDC00", u"\xD7FF"), 0);
  EXPECT_EQ(VKWideCompareNoCaseN(u"\xD801\xDC00", u"\xD801\xDC01", 1), 0);
  EXPECT_EQ(VKWideCompareNoCaseN(u"\xD801\xDC00!", u"\xD801\xDC28?", 2), 0);
}

TEST(WideCase, CompareNoCaseN) {
  EXPECT_EQ(VKWideCompareNoCaseN(u"abcX", u"ABCy", 3), 0);
  EXPECT_LT(VKWideCompareNoCaseN(u"abcX", u"ABCy", 4), 0);
  EXPECT_EQ(VKWideCompareNoCaseN(u"a", u"b", 0), 0);
  EXPECT_EQ(VKWideCompareNoCaseN(u"ab", u"AB", 10), 0);  // stops at the terminators
  EXPECT_GT(VKWideCompareNoCaseN(u"ab", u"A", 10), 0);
  EXPECT_EQ(VKWideCompareNoCaseN(nullptr, u"a", 1), kVKWideCompareError);
}

}  // namespace
