// VKStringBeforeAfterTest.cpp - the text before or after an occurrence.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "tests/textops/VKTextOpsFixture.h"

namespace {

template <class TString>
class BeforeAfter : public TextOps<TString> {
 protected:
  using Unit = typename TString::Unit;
  using Char = std::conditional_t<TString::kIsWide, Unit, std::uint32_t>;
};
TYPED_TEST_SUITE(BeforeAfter, AllKinds);

enum TWhich { kBeforeFirst, kBeforeLast, kAfterFirst, kAfterLast };

const char* NameOf(TWhich which) {
  static const char* const kNames[] = {"BeforeFirst", "BeforeLast", "AfterFirst", "AfterLast"};
  return kNames[which];
}

template <class TString, class TPattern>
TString Call(const TString& s, TWhich which, TPattern pattern,
             const typename TString::Unit* defaultText) {
  switch (which) {
    case kBeforeFirst:
      return s.BeforeFirst(pattern, defaultText);
    case kBeforeLast:
      return s.BeforeLast(pattern, defaultText);
    case kAfterFirst:
      return s.AfterFirst(pattern, defaultText);
    case kAfterLast:
      return s.AfterLast(pattern, defaultText);
  }
  return TString();
}

struct TCase {
  const char* text;
  const char* pattern;
  TWhich which;
  const char* expected;
};

// Every case also runs with the default "none", which must not show unless
// the pattern is absent.
constexpr TCase kTextCases[] = {
    {"key=value", "=", kBeforeFirst, "key"},
    {"key=value", "=", kAfterFirst, "value"},
    {"key=value", "=", kBeforeLast, "key"},
    {"key=value", "=", kAfterLast, "value"},
    {"a.b.c", ".", kBeforeLast, "a.b"},
    {"a.b.c", ".", kAfterLast, "c"},
    {"a.b.c", ".", kBeforeFirst, "a"},
    {"a.b.c", ".", kAfterFirst, "b.c"},
    {"a==b==c", "==", kBeforeFirst, "a"},
    {"a==b==c", "==", kAfterFirst, "b==c"},
    {"a==b==c", "==", kBeforeLast, "a==b"},
    {"a==b==c", "==", kAfterLast, "c"},
    {"aaa", "aa", kBeforeLast, "a"},  // the last start, overlapping the first
    {"aaa", "aa", kAfterFirst, "a"},
    {"abc", "a", kBeforeFirst, ""},  // at the start: empty, not the default
    {"abc", "c", kAfterLast, ""},    // at the end: empty, not the default
    {"abc", "c", kAfterFirst, ""},
    {"abc", "abc", kBeforeLast, ""},
    {"x\xC3\xA9y", "\xC3\xA9", kAfterFirst, "y"},
    {"x\xC3\xA9y", "\xC3\xA9", kBeforeLast, "x"},
    {"abc", "x", kBeforeFirst, "none"},
    {"abc", "x", kBeforeLast, "none"},
    {"abc", "x", kAfterFirst, "none"},
    {"abc", "x", kAfterLast, "none"},
    {"abc", "abcd", kAfterLast, "none"},  // longer than the text
    {"abc", "", kBeforeFirst, "none"},    // an empty pattern never occurs
    {"abc", "", kBeforeLast, "none"},
    {"abc", "", kAfterFirst, "none"},
    {"abc", "", kAfterLast, "none"},
    {"", "a", kAfterFirst, "none"},
};

TYPED_TEST(BeforeAfter, TextPatterns) {
  const auto none = this->T("none");
  for (const TCase& c : kTextCases) {
    SCOPED_TRACE(testing::Message()
                 << NameOf(c.which) << "('" << c.pattern << "') on '" << c.text << "'");
    TypeParam s = this->Make(c.text);
    const auto pattern = this->T(c.pattern);
    const TypeParam result = Call(s, c.which, pattern.c_str(), none.c_str());
    EXPECT_EQ(this->TextOf(result), this->T(c.expected));
  }
}

TYPED_TEST(BeforeAfter, CharacterForms) {
  using Char = typename TestFixture::Char;
  struct TCharCase {
    const char* text;
    Char c;
    TWhich which;
    const char* expected;
  };
  const TCharCase kCases[] = {
      {"key=value", '=', kBeforeFirst, "key"},
      {"key=value", '=', kAfterFirst, "value"},
      {"a.b.c", '.', kBeforeLast, "a.b"},
      {"a.b.c", '.', kAfterLast, "c"},
      {"a.b.c", '.', kBeforeFirst, "a"},
      {"a.b.c", '.', kAfterFirst, "b.c"},
      {"x\xC3\xA9y", 0xE9, kAfterFirst, "y"},  // two bytes on UTF-8, one unit on UTF-16
      {"x\xC3\xA9y\xC3\xA9z", 0xE9, kAfterLast, "z"},
      {"x\xC3\xA9y\xC3\xA9z", 0xE9, kBeforeLast, "x\xC3\xA9y"},
      {"abc", 'x', kAfterFirst, "none"},
      {"abc", 'x', kBeforeLast, "none"},
      // 0 is the terminator: found first (everything before, nothing after),
      // never found last.
      {"abc", 0, kBeforeFirst, "abc"},
      {"abc", 0, kAfterFirst, ""},
      {"abc", 0, kBeforeLast, "none"},
      {"abc", 0, kAfterLast, "none"},
  };
  const auto none = this->T("none");
  for (const TCharCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << NameOf(c.which) << "(" << static_cast<std::uint32_t>(c.c)
                                    << ") on '" << c.text << "'");
    TypeParam s = this->Make(c.text);
    const TypeParam result = Call(s, c.which, c.c, none.c_str());
    EXPECT_EQ(this->TextOf(result), this->T(c.expected));
  }
}

TYPED_TEST(BeforeAfter, NullPatternAndDefaults) {
  using Unit = typename TestFixture::Unit;
  using Char = typename TestFixture::Char;
  TypeParam s = this->Make("abc");
  const auto none = this->T("none");
  const Unit* const noPattern = nullptr;
  for (TWhich which : {kBeforeFirst, kBeforeLast, kAfterFirst, kAfterLast}) {
    SCOPED_TRACE(NameOf(which));
    EXPECT_EQ(this->TextOf(Call(s, which, noPattern, none.c_str())), none);
    // A null default reads as the empty text.
    EXPECT_EQ(this->TextOf(Call(s, which, this->T("x").c_str(), nullptr)), this->T(""));
    EXPECT_EQ(this->TextOf(Call(s, which, Char{'x'}, nullptr)), this->T(""));
  }
}

TYPED_TEST(BeforeAfter, PointerForms) {
  using Unit = typename TestFixture::Unit;
  using Char = typename TestFixture::Char;
  TypeParam s = this->Make("a.b.c");
  const auto dot = this->T(".");
  const Unit* const text = s.GetText();
  const Unit sentinel[1] = {0};
  EXPECT_EQ(s.AfterFirstPtr(dot.c_str(), sentinel), text + 2);
  EXPECT_EQ(s.AfterLastPtr(dot.c_str(), sentinel), text + 4);
  EXPECT_EQ(s.AfterFirstPtr(Char{'.'}, sentinel), text + 2);
  EXPECT_EQ(s.AfterLastPtr(Char{'.'}, sentinel), text + 4);
  // Not found: the default pointer itself, null included.
  EXPECT_EQ(s.AfterFirstPtr(this->T("x").c_str(), sentinel), sentinel);
  EXPECT_EQ(s.AfterLastPtr(Char{'x'}, sentinel), sentinel);
  EXPECT_EQ(s.AfterFirstPtr(this->T("").c_str(), nullptr), nullptr);
  // 0: the first is the terminator itself, never a unit past it; there is
  // no last.
  EXPECT_EQ(s.AfterFirstPtr(Char{0}, sentinel), text + s.GetLength());
  EXPECT_EQ(s.AfterLastPtr(Char{0}, sentinel), sentinel);
}

TYPED_TEST(BeforeAfter, OnlyReadsTheString) {
  TypeParam s = this->Make("key=value");
  TypeParam holder = s;
  const int holders = this->Holders(s);
  const bool borrows = this->Borrows(s);
  const auto eq = this->T("=");
  EXPECT_EQ(this->TextOf(s.BeforeFirst(eq.c_str(), nullptr)), this->T("key"));
  EXPECT_EQ(this->TextOf(s.AfterLast(eq.c_str(), nullptr)), this->T("value"));
  EXPECT_EQ(this->Holders(s), holders);
  EXPECT_EQ(this->Borrows(s), borrows);
  EXPECT_EQ(this->TextOf(s), this->T("key=value"));
}

// The reference kinds hand out the source's own tail and the caller's
// default where they lie; only the text before an occurrence is copied.
TYPED_TEST(BeforeAfter, ReferenceResultsAreViews) {
  if constexpr (TypeParam::kIsReference) {
    using Char = typename TestFixture::Char;
    TypeParam s = this->Make("key=value");
    const auto eq = this->T("=");
    const auto none = this->T("none");
    const TypeParam after = s.AfterFirst(eq.c_str(), none.c_str());
    EXPECT_TRUE(this->Borrows(after));
    EXPECT_EQ(after.GetText(), s.GetText() + 4);
    const TypeParam afterChar = s.AfterLast(Char{'='}, none.c_str());
    EXPECT_EQ(afterChar.GetText(), s.GetText() + 4);
    const TypeParam fallback = s.AfterFirst(Char{'x'}, none.c_str());
    EXPECT_TRUE(this->Borrows(fallback));
    EXPECT_EQ(fallback.GetText(), none.c_str());
    const TypeParam before = s.BeforeFirst(eq.c_str(), none.c_str());
    EXPECT_FALSE(this->Borrows(before));
    EXPECT_EQ(this->TextOf(before), this->T("key"));
    const TypeParam beforeDefault = s.BeforeLast(Char{'x'}, none.c_str());
    EXPECT_EQ(beforeDefault.GetText(), none.c_str());
    // A null default is the owned empty text.
    const TypeParam empty = s.AfterFirst(Char{'x'}, nullptr);
    EXPECT_FALSE(this->Borrows(empty));
    EXPECT_EQ(empty.GetLength(), 0);
  }
}

// Owned strings may hold zeros; the text after an occurrence ends at the
// first of them, as every C text does.
TYPED_TEST(BeforeAfter, AfterEndsAtTheFirstZero) {
  if constexpr (TypeParam::kIsOwned) {
    using Text = typename TestFixture::Text;
    Text units = this->T("a=b");
    units.push_back(0);
    units += this->T("c");
    TypeParam s = this->MakeUnits(units);
    EXPECT_EQ(this->TextOf(s.AfterFirst(this->T("=").c_str(), nullptr)), this->T("b"));
  }
}

template <class TString>
class BeforeAfterUtf8 : public TextOps<TString> {};
TYPED_TEST_SUITE(BeforeAfterUtf8, Utf8Kinds);

// An overlong E0 83 A9 decodes to U+00E9: the occurrence is the three bytes
// the decoder took, not the two of the canonical form, so no stray
// continuation byte starts the text after it.
TYPED_TEST(BeforeAfterUtf8, OccurrenceEndsWhereTheDecoderStops) {
  TypeParam s = this->Make("x\xE0\x83\xA9y");
  EXPECT_EQ(this->TextOf(s.AfterFirst(std::uint32_t{0xE9}, nullptr)), "y");
  EXPECT_EQ(this->TextOf(s.AfterLast(std::uint32_t{0xE9}, nullptr)), "y");
  EXPECT_EQ(this->TextOf(s.BeforeFirst(std::uint32_t{0xE9}, nullptr)), "x");
  EXPECT_EQ(s.AfterFirstPtr(std::uint32_t{0xE9}, nullptr), s.GetText() + 4);
  // A sequence cut short by the terminator ends on it.
  TypeParam cut = this->Make("a\xE0\x83");
  EXPECT_EQ(cut.AfterFirstPtr(std::uint32_t{0xFFFD}, nullptr), cut.GetText() + 3);
}

template <class TString>
class BeforeAfterWide : public TextOps<TString> {};
TYPED_TEST_SUITE(BeforeAfterWide, WideKinds);

// One unit is one character: a high surrogate finds the first half of a
// pair, and the text after it starts with the second half.
TYPED_TEST(BeforeAfterWide, UnitsAreCharacters) {
  TypeParam s = this->Make("a\xF0\x9F\x98\x80z");
  const std::u16string after = this->TextOf(s.AfterFirst(VKWChar{0xD83D}, nullptr));
  EXPECT_EQ(after, std::u16string(u"\xDE00z"));
  EXPECT_EQ(this->TextOf(s.BeforeLast(VKWChar{0xDE00}, nullptr)), std::u16string(u"a\xD83D"));
}

}  // namespace
