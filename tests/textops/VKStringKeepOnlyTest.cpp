// VKStringKeepOnlyTest.cpp - keeping only the characters a set text names.
#include <gtest/gtest.h>

#include <string>

#include "tests/textops/VKInPlaceEdits.h"
#include "textops/VKStringKeepOnly.h"

namespace {

template <class TString>
class KeepingOnly : public InPlaceEdits<TString> {
 protected:
  using Base = InPlaceEdits<TString>;
  // Keeps the set's text alive for the edit, converted for the UTF-16 kinds.
  void Keep(const char* name, std::string_view input, const char* set, std::string_view expected,
            bool writes) {
    const auto units = Base::T(set);
    this->Check(
        {name, input, [&units](TString& s) { s.KeepOnly(units.c_str()); }, expected, writes});
  }
};
TYPED_TEST_SUITE(KeepingOnly, AllKinds);

TYPED_TEST(KeepingOnly, InPlaceTable) {
  this->Keep("digits", "a1b2", "0..9", "12", true);
  this->Keep("a range and a character", "abcdxyz", "a..cx", "abcx", true);
  this->Keep("a full stop", "a.b..", ".", "...", true);
  this->Keep("three full stops are characters", "a.b..", "...", "...", true);
  this->Keep("four full stops are a range", "a.b-/", "....", ".", true);
  this->Keep("a range cut short is characters", "x.y..", "x..", "x...", true);
  this->Keep("from the full stop to z", "-.az{", "...z", ".az", true);
  this->Keep("a reversed range keeps nothing", "abc", "z..a", "", true);
  this->Keep("no case folding", "aAbB", "a..z", "ab", true);
  this->Keep("by code point", "a\xC3\xA0\xC3\xA9\xC3\xBFz", "\xC3\xA0..\xC3\xBF",
             "\xC3\xA0\xC3\xA9\xC3\xBF", true);
  this->Keep("ranges and characters in any order", "a5-b9q", "q0..4-5..9", "5-9q", true);
  this->Keep("a single entry", "banana", "n", "nn", true);
  this->Keep("every character stays", "abc", "a..z", "abc", false);
  this->Keep("nothing stays", "ABC", "a..z", "", true);
  this->Keep("an empty set empties", "abc", "", "", true);
  this->Keep("an empty string", "", "a", "", false);
  this->Keep("an empty string and an empty set", "", "", "", false);
  this->Check(
      {"a null set empties", "abc",
       [](TypeParam& s) { s.KeepOnly(static_cast<const typename TypeParam::Unit*>(nullptr)); }, "",
       true});
}

// Emptied storage that the string owns alone stays with it.
TYPED_TEST(KeepingOnly, AnEmptySetKeepsOwnedStorage) {
  if constexpr (TypeParam::kIsReference) GTEST_SKIP() << "a borrowed text is copied first";
  TypeParam s = this->Make("abc");
  const auto* const before = s.GetText();
  s.KeepOnly(this->T("").c_str());
  EXPECT_EQ(this->TextOf(s), this->T(""));
  EXPECT_EQ(s.GetText(), before);
}

template <class TString>
class KeepingOnlyUtf8 : public KeepingOnly<TString> {};
TYPED_TEST_SUITE(KeepingOnlyUtf8, Utf8Kinds);

// A kept character is always one that the text spelled out: an overlong or
// other sequence that is not its value's shortest form never stays, and a
// malformed character reads as U+FFFD, stays with its own bytes where the
// set names that and takes no byte after it (AddressSanitizer watches the
// walks).
TYPED_TEST(KeepingOnlyUtf8, MalformedInputNeverStays) {
  // A stray continuation byte leads the text: its start is the first byte.
  this->Keep("stray continuation", "\xA9", "a", "", true);
  this->Keep("stray continuation before kept text", "\xA9xxab", "a..z", "xxab", true);
  this->Keep("a cut lead before kept text",
             "\xE2"
             "ab",
             "ab", "ab", true);
  this->Keep("a malformed character named as U+FFFD",
             "\xE2"
             "ab\x80",
             "\xEF\xBF\xBD"
             "b",
             "\xE2"
             "b\x80",
             true);
  this->Keep("overlong slash",
             "\xC0\xAF"
             "a",
             "/a", "a", true);
  this->Keep("overlong less-than", "<\xC0\xBC", "<", "<", true);
  this->Keep("encoded zero",
             "-\xC0\x80"
             "a",
             "a..z-", "-a", true);
  this->Keep("stray lead byte", "\xC3-", "\x01..\xF4\x8F\xBF\xBF", "\xC3-", false);
  this->Keep("encoded surrogate", "a\xED\xA0\x80", "\x01..\xF4\x8F\xBF\xBF", "a", true);
  this->Keep("cut sequence", "a\xE2", "\x01..\xF4\x8F\xBF\xBF", "a\xE2", false);
  this->Keep("an encoded zero names U+FFFD, no letter", "ab", "\xC0\x80", "", true);
}

template <class TString>
class KeepingOnlyWide : public KeepingOnly<TString> {};
TYPED_TEST_SUITE(KeepingOnlyWide, WideKinds);

// A surrogate pair is one character, its code point, in the set and in
// the text; a lone surrogate is a character whose value is its unit. No
// pair loses one of its units.
TYPED_TEST(KeepingOnlyWide, SurrogatePairsAreCharacters) {
  using Text = typename TextOps<TypeParam>::Text;
  const Text input{u'a', 0xD83D, 0xDE00, u'b', 0xD83D, 0xDE01, 0xDE00, 0xD83D};
  TypeParam s = this->MakeUnits(input);
  s.KeepOnly(Text{0xD83D, 0xDE00}.c_str());
  EXPECT_EQ(this->TextOf(s), (Text{0xD83D, 0xDE00}));
  TypeParam halves = this->MakeUnits(input);
  halves.KeepOnly(Text{0xDE00, 0xD83D}.c_str());  // two lone units, turned round
  EXPECT_EQ(this->TextOf(halves), (Text{0xDE00, 0xD83D}));
  TypeParam t = this->MakeUnits(input);
  t.KeepOnly(Text{u'a', 0xD800, u'.', u'.', 0xDBFF}.c_str());  // the lone highs
  EXPECT_EQ(this->TextOf(t), (Text{u'a', 0xD83D}));
  TypeParam u = this->MakeUnits(input);
  u.KeepOnly(u"b\U0001F600..\U0001F64F");  // a range of code points
  EXPECT_EQ(this->TextOf(u), (Text{0xD83D, 0xDE00, u'b', 0xD83D, 0xDE01}));
}

// A zero unit inside the stored length is named by no set.
TYPED_TEST(KeepingOnly, ZeroUnitsNeverStay) {
  if constexpr (TypeParam::kIsReference) GTEST_SKIP() << "a borrowed text ends at its first zero";
  using Text = typename TextOps<TypeParam>::Text;
  TypeParam s = this->MakeUnits(Text{'a', 0, 'b', '-'});
  s.KeepOnly(this->T("\x01..z").c_str());
  EXPECT_EQ(this->TextOf(s), (Text{'a', 'b', '-'}));
}

}  // namespace
