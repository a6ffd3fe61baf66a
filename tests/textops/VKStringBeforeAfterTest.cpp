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

// The members read the whole stored text, as Find and ReverseFind do: a
// zero unit at the start, in the middle or at the end is a character that
// no pattern holds, the first and last occurrences are the ones those
// searches find, and the text after one runs to the stored end (a borrowed
// view of it on the reference kinds). The model is std::basic_string's
// find and rfind over the same units. The character 0 is the first zero
// unit, or the terminator when there is none; backwards it is never found.
TYPED_TEST(BeforeAfter, ReadTheWholeStoredText) {
  using Text = typename TestFixture::Text;
  using Unit = typename TestFixture::Unit;
  using Char = typename TestFixture::Char;
  const Text zero(1, Unit{0});
  const auto t = [](const char* utf8) { return TestFixture::T(utf8); };
  const Text texts[] = {
      zero + t("ab,cd,ef"),
      t("ab,c") + zero + t("d,ef"),
      t("ab,cd,ef") + zero,
      t("a=b") + zero + t("c=d"),
      t("x,") + zero,
      zero + zero,
      t("\xC3\xA9,\xC3\xA9") + zero + t(","),
  };
  const char* const patterns[] = {",", "=", "ef", "b,", "d,e", "x", "\xC3\xA9,"};
  const Text none = t("D");
  constexpr auto npos = Text::npos;
  for (const Text& text : texts) {
    const TypeParam s(text.data(), static_cast<int>(text.size()));
    ASSERT_EQ(this->TextOf(s), text);
    const auto expectMembers = [&](const auto& pattern, std::size_t first, std::size_t firstEnd,
                                   std::size_t last, std::size_t lastEnd) {
      const auto model = [&](TWhich which) {
        const bool isFirst = which == kBeforeFirst || which == kAfterFirst;
        const std::size_t at = isFirst ? first : last;
        if (at == npos) return none;
        const std::size_t end = isFirst ? firstEnd : lastEnd;
        return which == kBeforeFirst || which == kBeforeLast ? text.substr(0, at)
                                                             : text.substr(end);
      };
      for (TWhich which : {kBeforeFirst, kBeforeLast, kAfterFirst, kAfterLast}) {
        SCOPED_TRACE(NameOf(which));
        const TypeParam result = Call(s, which, pattern, none.c_str());
        EXPECT_EQ(this->TextOf(result), model(which));
        const bool after = which == kAfterFirst || which == kAfterLast;
        if (TypeParam::kIsReference && after && (which == kAfterFirst ? first : last) != npos) {
          EXPECT_TRUE(this->Borrows(result));
        }
      }
      const Unit* const noHit = none.c_str();
      EXPECT_EQ(s.AfterFirstPtr(pattern, noHit), first == npos ? noHit : s.GetText() + firstEnd);
      EXPECT_EQ(s.AfterLastPtr(pattern, noHit), last == npos ? noHit : s.GetText() + lastEnd);
    };
    for (const char* utf8 : patterns) {
      const Text pattern = t(utf8);
      SCOPED_TRACE(::testing::PrintToString(text) + " / " + utf8);
      const std::size_t first = text.find(pattern);
      const std::size_t last = text.rfind(pattern);
      expectMembers(pattern.c_str(), first, first + pattern.size(), last, last + pattern.size());
      if (pattern.size() == 1) {
        const Char c = static_cast<Char>(pattern[0]);
        const std::size_t firstChar = text.find(pattern[0]);
        const std::size_t lastChar = text.rfind(pattern[0]);
        expectMembers(c, firstChar, firstChar + 1, lastChar, lastChar + 1);
      }
    }
    SCOPED_TRACE(::testing::PrintToString(text) + " / the character 0");
    const std::size_t zeroAt = text.find(Unit{0});
    const std::size_t firstZero = zeroAt == npos ? text.size() : zeroAt;
    expectMembers(Char{0}, firstZero, zeroAt == npos ? firstZero : firstZero + 1, npos, npos);
  }
}

template <class TString>
class BeforeAfterUtf8 : public TextOps<TString> {};
TYPED_TEST_SUITE(BeforeAfterUtf8, Utf8Kinds);

// An overlong E0 83 A9 reads as U+FFFD, never as U+00E9: the occurrence is
// the three bytes the walk took, so no stray continuation byte starts the
// text after it.
TYPED_TEST(BeforeAfterUtf8, OccurrenceEndsWhereTheDecoderStops) {
  TypeParam s = this->Make("x\xE0\x83\xA9y");
  EXPECT_EQ(s.AfterFirstPtr(std::uint32_t{0xE9}, nullptr), nullptr);
  EXPECT_EQ(this->TextOf(s.AfterFirst(std::uint32_t{0xFFFD}, nullptr)), "y");
  EXPECT_EQ(this->TextOf(s.AfterLast(std::uint32_t{0xFFFD}, nullptr)), "y");
  EXPECT_EQ(this->TextOf(s.BeforeFirst(std::uint32_t{0xFFFD}, nullptr)), "x");
  EXPECT_EQ(s.AfterFirstPtr(std::uint32_t{0xFFFD}, nullptr), s.GetText() + 4);
  // A sequence cut short by the terminator ends on it.
  TypeParam cut = this->Make("a\xE0\x83");
  EXPECT_EQ(cut.AfterFirstPtr(std::uint32_t{0xFFFD}, nullptr), cut.GetText() + 3);
}

// An occurrence of a text is whole characters, forwards and backwards: a
// pattern that begins with a continuation byte is found only where that
// byte stands alone, and one that ends in a lead only where the text's
// lead takes nothing more, so no result holds half a character.
TYPED_TEST(BeforeAfterUtf8, OccurrencesAreWholeCharacters) {
  struct TRow {
    const char* text;
    const char* pattern;
    const char* before;  // BeforeFirst and BeforeLast
    const char* after;   // AfterFirst and AfterLast
  };
  const TRow kRows[] = {
      {"\xC3\xA9", "\xA9", "D", "D"},
      {"\xC3\xA9", "\xC3", "D", "D"},
      {"a\x80"
       "b",
       "\x80", "a", "b"},
      {"\xC3\xA9\xA9"
       "x",
       "\xA9", "\xC3\xA9", "x"},
      {"\xC3"
       "b",
       "\xC3", "", "b"},
  };
  for (const TRow& row : kRows) {
    SCOPED_TRACE(::testing::PrintToString(std::string(row.text)) + " / " + row.pattern);
    const TypeParam s = this->Make(row.text);
    EXPECT_EQ(this->TextOf(s.BeforeFirst(row.pattern, "D")), row.before);
    EXPECT_EQ(this->TextOf(s.BeforeLast(row.pattern, "D")), row.before);
    EXPECT_EQ(this->TextOf(s.AfterFirst(row.pattern, "D")), row.after);
    EXPECT_EQ(this->TextOf(s.AfterLast(row.pattern, "D")), row.after);
    const bool found = std::string(row.before) != "D";
    EXPECT_EQ(s.Find(row.pattern) >= 0, found);
    EXPECT_EQ(s.ReverseFind(row.pattern) >= 0, found);
  }
}

template <class TString>
class BeforeAfterWide : public TextOps<TString> {};
TYPED_TEST_SUITE(BeforeAfterWide, WideKinds);

// A surrogate pair is one character: neither of its halves occurs, so no
// result cuts it; a lone surrogate is a character of its own and occurs.
TYPED_TEST(BeforeAfterWide, APairIsOneCharacter) {
  TypeParam s = this->Make("a\xF0\x9F\x98\x80z");
  EXPECT_EQ(this->TextOf(s.AfterFirst(VKWChar{0xD83D}, u"none")), std::u16string(u"none"));
  EXPECT_EQ(this->TextOf(s.BeforeLast(VKWChar{0xDE00}, u"none")), std::u16string(u"none"));
  EXPECT_EQ(this->TextOf(s.AfterFirst(u"\xD83D", u"none")), std::u16string(u"none"));
  EXPECT_EQ(this->TextOf(s.BeforeLast(u"\xDE00z", u"none")), std::u16string(u"none"));
  EXPECT_EQ(this->TextOf(s.AfterFirst(u"\xD83D\xDE00", nullptr)), std::u16string(u"z"));
  TypeParam lone = this->MakeUnits(u"a\xD83Dz\xD83D\xDE00\xDE00");
  EXPECT_EQ(this->TextOf(lone.AfterFirst(VKWChar{0xD83D}, nullptr)),
            std::u16string(u"z\xD83D\xDE00\xDE00"));
  EXPECT_EQ(this->TextOf(lone.BeforeLast(VKWChar{0xD83D}, nullptr)), std::u16string(u"a"));
  EXPECT_EQ(this->TextOf(lone.BeforeFirst(VKWChar{0xDE00}, nullptr)),
            std::u16string(u"a\xD83Dz\xD83D\xDE00"));
}

}  // namespace
