// VKStringCaseTest.cpp - lower and upper case in place, for all six kinds.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "string/VKString.h"
#include "tests/chardata/VKRawCaseMaps.h"
#include "tests/platform/VKReferenceUtf.h"
#include "tests/platform/VKTestLocale.h"
#include "tests/string/VKStringTestKinds.h"
#include "tests/string/VKSurrogateText.h"
#include "tests/string/VKUtf16CaseModel.h"

namespace {

template <class TString>
std::basic_string<typename TString::Unit> TextOf(const TString& s) {
  return std::basic_string<typename TString::Unit>(s.GetText(), s.GetLength());
}

// Callers often pass a temporary that dies at the end of their statement, so the tests rely on
// Assign copying the text, for the reference kinds too. A test that wants a borrowed text assigns
// a pointer with operator= instead.
template <class TString>
void SetTo(TString& s, const std::basic_string<typename TString::Unit>& text) {
  s.Assign(text.c_str(), static_cast<int>(text.size()));
}

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// One direction and mode; true is the quick mode.
template <class TString>
TString& Map(TString& s, bool upper, bool quick) {
  return upper ? s.MakeUpper(quick) : s.MakeLower(quick);
}

template <class T>
class CaseAll : public ::testing::Test {};
TYPED_TEST_SUITE(CaseAll, AllKinds);

TYPED_TEST(CaseAll, AsciiInEveryModeAndTheStringItself) {
  for (bool quick : {true, false}) {
    SCOPED_TRACE(quick);
    TypeParam s;
    SetTo(s, Lit<TypeParam>("MiXed 09_z"));
    // The returned reference must be the string itself, not a copy, so that calls can be chained.
    // The upper case call below starts from the lower case result.
    EXPECT_EQ(&s.MakeLower(quick), &s);
    EXPECT_EQ(TextOf(s), Lit<TypeParam>("mixed 09_z"));
    EXPECT_EQ(&s.MakeUpper(quick), &s);
    EXPECT_EQ(TextOf(s), Lit<TypeParam>("MIXED 09_Z"));
  }
}

TYPED_TEST(CaseAll, EmptyStaysTheSharedEmptyText) {
  for (bool upper : {false, true}) {
    for (bool quick : {true, false}) {
      SCOPED_TRACE(testing::Message() << "upper " << upper << " quick " << quick);
      TypeParam s;
      Map(s, upper, quick);
      // Mapping a string without units must not give it storage of its own, in either direction or
      // mode.
      EXPECT_TRUE(s._IsNullText());
      EXPECT_EQ(s.GetLength(), 0);
    }
  }
}

// The mapping writes in place, so a string that does not own its storage alone must first move to
// its own. The three branches cover a shared block, a borrowed buffer and a plain copy.
TYPED_TEST(CaseAll, OtherHoldersAndBorrowedTextsKeepTheirText) {
  const auto original = Lit<TypeParam>("AbC");
  for (bool quick : {true, false}) {
    SCOPED_TRACE(quick);
    if constexpr (TypeParam::kIsShared) {
      TypeParam a;
      SetTo(a, original);
      TypeParam b(a);
      // If the two strings did not share one block here, the checks below would pass without
      // testing the separation.
      ASSERT_EQ(a.GetText(), b.GetText());
      b.MakeLower(quick);
      EXPECT_NE(a.GetText(), b.GetText());
      EXPECT_EQ(TextOf(a), original);
      EXPECT_EQ(TextOf(b), Lit<TypeParam>("abc"));
    } else if constexpr (TypeParam::kIsReference) {
      const auto buffer = original;
      TypeParam r;
      // Assigning a pointer makes the reference kind borrow the buffer. The mapping must then
      // leave the buffer's address and its contents alone.
      r = buffer.c_str();
      r.MakeUpper(quick);
      EXPECT_NE(r.GetText(), buffer.c_str());
      EXPECT_EQ(buffer, original);
      EXPECT_EQ(TextOf(r), Lit<TypeParam>("ABC"));
    } else {
      TypeParam a;
      SetTo(a, original);
      TypeParam b(a);
      b.MakeLower(quick);
      EXPECT_EQ(TextOf(a), original);
    }
  }
}

using Utf8Kinds = ::testing::Types<VKUtf8String, VKSharedUtf8String, VKUtf8StringRef>;
template <class T>
class CaseUtf8 : public ::testing::Test {};
TYPED_TEST_SUITE(CaseUtf8, Utf8Kinds);

TYPED_TEST(CaseUtf8, QuickKeepsTheByteLengthFullMapsEveryCodePoint) {
  struct TCase {
    const char* text;
    const char* lowerQuick;
    const char* lowerFull;
    const char* upperQuick;
    const char* upperFull;
  };
  const TCase cases[] = {
      {"Gr\u00D6\u00DFe", "gr\u00F6\u00DFe", "gr\u00F6\u00DFe", "GR\u00D6\u00DFE",
       "GR\u00D6\u00DFE"},  // the table keeps sharp s in upper case
      // U+023A's lower case U+2C65 takes three bytes instead of two.
      {"\u023A", "\u023A", "\u2C65", "\u023A", "\u023A"},
      {"\u2C65x", "\u2C65x", "\u2C65x", "\u2C65X", "\u023AX"},
      // KELVIN SIGN lowers to one byte: two shorter in the same storage.
      {"\u212A!", "\u212A!", "k!", "\u212A!", "\u212A!"},
      // Not UTF-8: a stray continuation byte, a surrogate, an overlong
      // zero. Each keeps its bytes, and the letters after it still map.
      {"\x85"
       "abcd",
       "\x85"
       "abcd",
       "\x85"
       "abcd",
       "\x85"
       "ABCD",
       "\x85"
       "ABCD"},
      {"\xED\xA0\x80"
       "A",
       "\xED\xA0\x80"
       "a",
       "\xED\xA0\x80"
       "a",
       "\xED\xA0\x80"
       "A",
       "\xED\xA0\x80"
       "A"},
      {"\xC0\x80"
       "Ab",
       "\xC0\x80"
       "ab",
       "\xC0\x80"
       "ab",
       "\xC0\x80"
       "AB",
       "\xC0\x80"
       "AB"},
  };
  for (const TCase& c : cases) {
    for (bool upper : {false, true}) {
      for (bool quick : {true, false}) {
        SCOPED_TRACE(testing::Message() << c.text << " upper " << upper << " quick " << quick);
        TypeParam s;
        SetTo(s, std::string(c.text));
        ASSERT_EQ(s.GetLength(), static_cast<int>(std::strlen(c.text)));  // a cached length
        Map(s, upper, quick);
        const char* expected =
            upper ? (quick ? c.upperQuick : c.upperFull) : (quick ? c.lowerQuick : c.lowerFull);
        EXPECT_EQ(TextOf(s), expected);
        EXPECT_EQ(s.GetLength(), static_cast<int>(std::strlen(expected)));
      }
    }
  }
}

// Each U+023A takes two bytes and its lower case U+2C65 three, so 12,000 of them go from 24,000
// bytes to 36,000. A capacity of exactly 36,000 shows that the result was sized as a whole, not
// grown with slack.
TYPED_TEST(CaseUtf8, FullModeGrowsExactlyOnceAndShrinksInPlace) {
  // Crosses into the long header: 24,000 bytes become 36,000.
  const std::string grown = Repeat("\u2C65", 12000);
  TypeParam s;
  SetTo(s, Repeat("\u023A", 12000));
  s.MakeLower(false);
  EXPECT_EQ(s._Capacity(), 36000);
  EXPECT_EQ(s.GetLength(), 36000);
  EXPECT_EQ(TextOf(s), grown);
  // Taken after the growth, since that may move the text. The way back to 24,000 bytes must then
  // stay in this storage.
  const auto* storage = s.GetText();
  s.MakeUpper(false);
  EXPECT_EQ(s.GetText(), storage);
  EXPECT_EQ(s.GetLength(), 24000);
  // The byte length changed twice, but the number of code points is still 12,000.
  EXPECT_EQ(s.GetCharCount(false), 12000);
  EXPECT_EQ(TextOf(s), Repeat("\u023A", 12000));
}

// Four bytes become six, which fit in the eight reserved, so no new storage may be taken. Mapping
// in place here needs care: a plain pass from the front would write three bytes after reading two
// and so destroy the start of the second character.
TYPED_TEST(CaseUtf8, FullModeUsesRoomThatIsThere) {
  TypeParam s;
  s.Reserve(8);
  SetTo(s, std::string("\u023A\u023A"));
  const auto* storage = s.GetText();
  s.MakeLower(false);
  EXPECT_EQ(s.GetText(), storage);
  EXPECT_EQ(s._Capacity(), 8);
  EXPECT_EQ(TextOf(s), "\u2C65\u2C65");
}

// The mapping has to get its larger storage before it changes the text. A failure halfway through
// would otherwise leave a mix of mapped and unmapped characters, or a length that no longer fits.
TYPED_TEST(CaseUtf8, FailedGrowthLeavesTheTextUnmappedAndReadable) {
  struct TFail {
    static void* Throw(std::size_t) { throw std::bad_alloc(); }
    static void* Nothing(std::size_t) { return nullptr; }
  };
  for (VKStringAllocateFn fail : {&TFail::Throw, &TFail::Nothing}) {
    TypeParam s;
    SetTo(s, std::string("\u023A\u023A"));
    // The failing allocator goes in after SetTo, which needs a working one, and comes out before
    // the checks. EXPECT_ANY_THROW catches the exception, so the line that restores the previous
    // allocator is reached.
    const VKStringAllocateFn previous = VKSetStringAllocatorForTesting(fail);
    EXPECT_ANY_THROW(s.MakeLower(false));
    VKSetStringAllocatorForTesting(previous);
    EXPECT_EQ(TextOf(s), "\u023A\u023A");
    EXPECT_EQ(s.GetLength(), 4);
  }
}

TYPED_TEST(CaseUtf8, SharedTextThatMustGrowLeavesTheOtherHolder) {
  TypeParam a;
  SetTo(a, std::string("\u023Ax"));
  TypeParam b(a);
  b.MakeLower(false);
  EXPECT_EQ(TextOf(b), "\u2C65x");
  EXPECT_EQ(TextOf(a), "\u023Ax");
  if constexpr (TypeParam::kIsReference) {
    const std::string buffer = "\u023A";
    TypeParam r;
    r = buffer.c_str();
    // The borrowed buffer holds two bytes and a terminator. Writing the three-byte result back
    // into it would overwrite that terminator.
    r.MakeLower(false);
    EXPECT_EQ(TextOf(r), "\u2C65");
    EXPECT_EQ(buffer, "\u023A");
  }
}

using WideKinds = ::testing::Types<VKWideString, VKSharedWideString, VKWideStringRef>;
template <class T>
class CaseWide : public ::testing::Test {};
TYPED_TEST_SUITE(CaseWide, WideKinds);

// U+10400 is stored as the units D801 DC00 and lowers to D801 DC28. A lookup of one unit at a time
// would see two surrogates and change neither, so the full mode has to join the pair first.
TYPED_TEST(CaseWide, QuickMapsAsciiFullMapsByTheCaseTable) {
  struct TCase {
    const char16_t* text;
    const char16_t* lowerQuick;
    const char16_t* lowerFull;
    const char16_t* upperQuick;
    const char16_t* upperFull;
  };
  // The full mode maps every character by the library's case table, in any
  // locale, a surrogate pair as its code point; the quick mode only ASCII.
  const TCase cases[] = {
      {u"\u00C4Q\u00E4", u"\u00C4q\u00E4", u"\u00E4q\u00E4", u"\u00C4Q\u00E4", u"\u00C4Q\u00C4"},
      {u"\u03A3\U00010400s", u"\u03A3\U00010400s", u"\u03C3\U00010428s", u"\u03A3\U00010400S",
       u"\u03A3\U00010400S"},
      {u"\U0001E922\U000104D8", u"\U0001E922\U000104D8", u"\U0001E922\U000104D8",
       u"\U0001E922\U000104D8", u"\U0001E900\U000104B0"},
      // Lone surrogates, a pair turned round and a high one last stay.
      {u"\xDC00\xD801"
       u"A\xD801",
       u"\xDC00\xD801"
       u"a\xD801",
       u"\xDC00\xD801"
       u"a\xD801",
       u"\xDC00\xD801"
       u"A\xD801",
       u"\xDC00\xD801"
       u"A\xD801"},
  };
  for (const char* name : {"C", "C.UTF-8"}) {
    TCtypeLocale locale(name);
    if (!locale.active) continue;  // a machine without the locale checks the rest
    for (const TCase& c : cases) {
      for (bool upper : {false, true}) {
        for (bool quick : {true, false}) {
          // The trace shows the first unit as a number because a char16_t text cannot be written
          // as characters to a narrow stream.
          SCOPED_TRACE(testing::Message() << name << " " << static_cast<int>(c.text[0]) << " upper "
                                          << upper << " quick " << quick);
          TypeParam s;
          SetTo(s, std::u16string(c.text));
          Map(s, upper, quick);
          const char16_t* expected =
              upper ? (quick ? c.upperQuick : c.upperFull) : (quick ? c.lowerQuick : c.lowerFull);
          EXPECT_EQ(TextOf(s), expected);
        }
      }
    }
  }
}

// The full mode of the UTF-16 kinds maps a character at a time, a pair as
// its code point, as the model from the raw case maps does.
TYPED_TEST(CaseWide, FullModeMapsCharactersAsTheModelDoes) {
  TSurrogateText random(8086);
  for (int trial = 0; trial < 3000; ++trial) {
    const std::u16string text = random.Any(random.Pick(0, 16));
    for (bool upper : {false, true}) {
      SCOPED_TRACE(testing::Message() << "trial " << trial << " upper " << upper);
      TypeParam s;
      SetTo(s, text);
      Map(s, upper, false);
      ASSERT_EQ(TextOf(s), MappedByCharacters(text, upper));
      // Mapping keeps the number of units, for pairs and lone surrogates alike, so the UTF-16
      // kinds need no growth path such as the UTF-8 tests exercise.
      ASSERT_EQ(s.GetLength(), static_cast<int>(text.size()));
    }
  }
}

// On well-formed text the full modes of the two widths agree.
TYPED_TEST(CaseWide, FullModeAgreesWithUtf8OnWellFormedText) {
  TSurrogateText random(6502);
  for (int trial = 0; trial < 3000; ++trial) {
    // Only well-formed text can be compared this way: a lone surrogate has no valid UTF-8 form, so
    // it would not survive the conversion to the narrow string and back.
    const std::u16string text = random.WellFormed(random.Pick(0, 16));
    for (bool upper : {false, true}) {
      SCOPED_TRACE(testing::Message() << "trial " << trial << " upper " << upper);
      TypeParam wide;
      SetTo(wide, text);
      Map(wide, upper, false);
      VKUtf8String narrow;
      SetTo(narrow, ReferenceToUtf8(text));
      Map(narrow, upper, false);
      // The narrow result is converted back to UTF-16 first, because its byte length can change
      // with the case while the wide length does not.
      ASSERT_EQ(TextOf(wide), ReferenceToUtf16(TextOf(narrow)));
    }
  }
}

// Each of the cased characters beyond the BMP, alone and among others,
// maps on both widths to its simple upper and lower case.
TYPED_TEST(CaseAll, EverySupplementaryCasedCharacterMaps) {
  using Text = std::basic_string<typename TypeParam::Unit>;
  // Gives a code point in the units of the kind under test: two for UTF-16, four bytes for UTF-8
  // beyond the BMP.
  const auto encode = [](char32_t c) {
    if constexpr (TypeParam::kIsWide) {
      return UnitsOf(c);
    } else {
      std::string utf8;
      AppendUtf8(utf8, c);
      return utf8;
    }
  };
  const std::vector<char32_t> cased = SupplementaryCasedCharacters();
  // Guards the loop below, which would pass without checking anything if the list came back empty.
  ASSERT_EQ(cased.size(), 386u);
  Text all;
  Text allUpper;
  Text allLower;
  for (const char32_t c : cased) {
    SCOPED_TRACE(testing::Message() << std::hex << "U+" << static_cast<std::uint32_t>(c));
    const Text upper = encode(RawCaseMaps().Upper(c));
    const Text lower = encode(RawCaseMaps().Lower(c));
    // Upper and lower case must differ, so at least one of the two directions has to change the
    // character. A mapping that did nothing would fail.
    ASSERT_TRUE(upper != lower);
    for (bool toUpper : {false, true}) {
      TypeParam s;
      SetTo(s, encode(c));
      Map(s, toUpper, false);
      EXPECT_EQ(TextOf(s), toUpper ? upper : lower);
    }
    // An ASCII letter after each character makes the long text alternate between one-unit and
    // longer characters, so a step of the wrong size would spoil what follows. In UTF-8 the text
    // has 386 * 5 = 1930 bytes.
    all += encode(c) + Lit<TypeParam>("x");
    allUpper += upper + Lit<TypeParam>("X");
    allLower += lower + Lit<TypeParam>("x");
  }
  TypeParam s;
  SetTo(s, all);
  s.MakeUpper(false);
  EXPECT_EQ(TextOf(s), allUpper);
  // Starts from the upper case result, not from the original text, so it also checks that each
  // character's upper case lowers to the same character as the original does.
  s.MakeLower(false);
  EXPECT_EQ(TextOf(s), allLower);
}

}  // namespace
