// VKStringTranslateTest.cpp - translating characters between sets and
// removing set members, in place.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/textops/VKInPlaceEdits.h"
#include "textops/VKStringTranslate.h"

namespace {

template <class TString>
class Translating : public InPlaceEdits<TString> {};
TYPED_TEST_SUITE(Translating, AllKinds);

TYPED_TEST(Translating, InPlaceTable) {
  using S = TypeParam;
  using TEdit = typename InPlaceEdits<S>::TEdit;
  using Unit = typename S::Unit;
  static const auto C = InPlaceEdits<S>::C;
  static const Unit* const kNull = nullptr;
  static const auto kAbc = this->T("abc");
  static const auto kXy = this->T("xy");
  static const auto kAa = this->T("aa");
  static const auto kXyz = this->T("xyz");
  static const auto kEmpty = this->T("");
  static const auto kE = this->T("\xC3\xA9");  // 'é'
  static const auto kPlainE = this->T("e");
  static const auto kA = this->T("a");
  static const auto kL = this->T("l");
  static const auto kLo = this->T("lo");
  static const auto kEuro = this->T("\xE2\x82\xAC");  // '€'
  const TEdit kEdits[] = {
      {"abc to xy drops c", "aabbcc", [](S& s) { s.Translate(kAbc.c_str(), kXy.c_str()); }, "xxyy",
       true},
      {"abc to empty", "xaybzc", [](S& s) { s.Translate(kAbc.c_str(), kEmpty.c_str()); }, "xyz",
       true},
      {"abc to null", "xaybzc", [](S& s) { s.Translate(kAbc.c_str(), kNull); }, "xyz", true},
      {"the first position decides", "aXa", [](S& s) { s.Translate(kAa.c_str(), kXy.c_str()); },
       "xXx", true},
      {"abc to the character x", "abcabc", [](S& s) { s.Translate(kAbc.c_str(), C('x')); }, "xx",
       true},
      {"abc to the character 0", "xaybzc", [](S& s) { s.Translate(kAbc.c_str(), C(0)); }, "xyz",
       true},
      {"the character a to xyz", "banana", [](S& s) { s.Translate(C('a'), kXyz.c_str()); },
       "bxnxnx", true},
      {"the character a to o", "banana", [](S& s) { s.Translate(C('a'), C('o')); }, "bonono", true},
      {"e acute to e shrinks", "\xC3\xA9\xC3\xA9\xC3\xA9",
       [](S& s) { s.Translate(kE.c_str(), kPlainE.c_str()); }, "eee", true},
      {"a to e acute grows", "aaa", [](S& s) { s.Translate(kA.c_str(), kE.c_str()); },
       "\xC3\xA9\xC3\xA9\xC3\xA9", true},
      {"e acute to the euro sign after a prefix", "x\xC3\xA9y",
       [](S& s) { s.Translate(kE.c_str(), kEuro.c_str()); }, "x\xE2\x82\xACy", true},
      {"no member", "xyz", [](S& s) { s.Translate(kAbc.c_str(), kXy.c_str()); }, "xyz", false},
      {"empty from", "abc", [](S& s) { s.Translate(kEmpty.c_str(), kXy.c_str()); }, "abc", false},
      {"null from", "abc", [](S& s) { s.Translate(kNull, kXy.c_str()); }, "abc", false},
      {"the character 0 from", "abc", [](S& s) { s.Translate(C(0), kXy.c_str()); }, "abc", false},
      {"empty string", "", [](S& s) { s.Translate(kAbc.c_str(), kXy.c_str()); }, "", false},
      {"everything dropped", "abc", [](S& s) { s.Translate(kAbc.c_str(), kNull); }, "", true},
      {"RemoveChars l", "hello", [](S& s) { s.RemoveChars(kL.c_str()); }, "heo", true},
      {"RemoveChars the character l", "hello", [](S& s) { s.RemoveChars(C('l')); }, "heo", true},
      {"RemoveChars lo", "hello world", [](S& s) { s.RemoveChars(kLo.c_str()); }, "he wrd", true},
      {"RemoveChars e acute", "\xC3\xA9t\xC3\xA9", [](S& s) { s.RemoveChars(kE.c_str()); }, "t",
       true},
      {"RemoveChars of all", "lll", [](S& s) { s.RemoveChars(kL.c_str()); }, "", true},
      {"RemoveChars no member", "abc", [](S& s) { s.RemoveChars(kL.c_str()); }, "abc", false},
      {"RemoveChars empty set", "abc", [](S& s) { s.RemoveChars(kEmpty.c_str()); }, "abc", false},
      {"RemoveChars null set", "abc", [](S& s) { s.RemoveChars(kNull); }, "abc", false},
      {"RemoveChars the character 0", "abc", [](S& s) { s.RemoveChars(C(0)); }, "abc", false},
      {"RemoveChars on empty", "", [](S& s) { s.RemoveChars(kL.c_str()); }, "", false},
  };
  for (const TEdit& c : kEdits) this->Check(c);
}

// A zero unit inside the stored length is a character: never a member, and
// the text after it survives the rewrite.
TYPED_TEST(Translating, ZeroUnitsInsideTheLengthAreKept) {
  if constexpr (TypeParam::kIsReference) GTEST_SKIP() << "a borrowed text ends at its first zero";
  using Text = typename TextOps<TypeParam>::Text;
  const Text input{'a', 0, 'b', 'a'};
  TypeParam s = this->MakeUnits(input);
  s.RemoveChars(this->T("a").c_str());
  EXPECT_EQ(this->TextOf(s), (Text{0, 'b'}));
  TypeParam t = this->MakeUnits(input);
  t.Translate(this->T("ab").c_str(), this->T("x").c_str());
  EXPECT_EQ(this->TextOf(t), (Text{'x', 0, 'x'}));
}

template <class TString>
class TranslatingUtf8 : public InPlaceEdits<TString> {};
TYPED_TEST_SUITE(TranslatingUtf8, Utf8Kinds);

// Growing partners: room for 4 bytes a code point before anything is written.
TYPED_TEST(TranslatingUtf8, GrowsToFourBytesACodePointFirst) {
  TypeParam s = this->Make("aaa");
  s.Translate("a", "\xC3\xA9");
  EXPECT_EQ(this->TextOf(s), "\xC3\xA9\xC3\xA9\xC3\xA9");
  EXPECT_GE(s._Capacity(), 12);
  // The text before the first member stays where it is when nothing grows.
  TypeParam t = this->Make("xy\xC3\xA9z");
  const TypeParam holder = t;
  t.Translate("\xC3\xA9", "e");
  EXPECT_EQ(this->TextOf(t), "xyez");
  EXPECT_EQ(this->TextOf(holder), "xy\xC3\xA9z");
}

// A sequence that is not its value's shortest form is no member and is
// dropped where the text is rewritten, so nothing here turns into a
// character that the text did not spell out. A malformed character takes no
// byte after it, reads as U+FFFD, and keeps its bytes unless that is a
// member. No walk leaves the text (AddressSanitizer).
TYPED_TEST(TranslatingUtf8, MalformedInputTable) {
  using S = TypeParam;
  using TEdit = typename InPlaceEdits<S>::TEdit;
  const TEdit kEdits[] = {
      // Stray continuation bytes: each is U+FFFD, never the value their low
      // bits would spell.
      {"stray continuation, no member by its bits", "\xA9\x80\x89",
       [](S& s) { s.RemoveChars(0x9009u); }, "\xA9\x80\x89", false},
      {"stray continuation, not translated",
       "\xA9\x80\x89"
       "a",
       [](S& s) { s.Translate("\xE9\x80\x89", "x"); },
       "\xA9\x80\x89"
       "a",
       false},
      {"stray continuation before a member",
       "\xA9"
       "xxa",
       [](S& s) { s.Translate("a", "b"); },
       "\xA9"
       "xxb",
       true},
      {"stray continuations removed as U+FFFD",
       "\xA9"
       "x\x80",
       [](S& s) { s.RemoveChars(0xFFFDu); }, "x", true},
      // An encoded zero is dropped and never ends the text.
      {"encoded zero, remove",
       "-\xC0\x80"
       "a",
       [](S& s) { s.RemoveChars('-'); }, "a", true},
      {"encoded zero, translate",
       "-\xC0\x80"
       "a",
       [](S& s) { s.Translate("-", "."); }, ".a", true},
      {"final C0", "-\xC0", [](S& s) { s.Translate("-", "."); }, ".\xC0", true},
      // Only a member starts the rewrite: a sequence it would drop stays
      // before the first member, and a text without one is not touched.
      {"encoded zero, no member", "a\xC0\x80", [](S& s) { s.RemoveChars('x'); }, "a\xC0\x80",
       false},
      {"encoded zero before the first member",
       "\xC0\x80"
       "a-\xC0\x80",
       [](S& s) { s.Translate("-", "."); },
       "\xC0\x80"
       "a.",
       true},
      // A lead byte takes no '-', which must not come back as 'í'.
      {"stray lead byte", "x\xC3-", [](S& s) { s.Translate("x", "y"); }, "y\xC3-", true},
      {"overlong before the member",
       "a\xE0\x80\x80"
       "b",
       [](S& s) { s.RemoveChars("b"); }, "a\xE0\x80\x80", true},
      {"overlong, no member",
       "a\xE0\x80\x80"
       "b",
       [](S& s) { s.Translate("x", "y"); },
       "a\xE0\x80\x80"
       "b",
       false},
      {"overlong slash", "a\xC0\xAF", [](S& s) { s.RemoveChars("b"); }, "a\xC0\xAF", false},
      {"overlong slash is no member", "a\xC0\xAF", [](S& s) { s.RemoveChars("/"); }, "a\xC0\xAF",
       false},
      {"encoded surrogate before the member",
       "a\xED\xA0\x80"
       "b",
       [](S& s) { s.RemoveChars("b"); }, "a\xED\xA0\x80", true},
      {"encoded surrogate after the member",
       "ba\xED\xA0\x80"
       "b",
       [](S& s) { s.RemoveChars("b"); }, "a", true},
      // The character U+FFFD (EF BF BD) is a character like any other:
      // kept where the set does not name it, and mapped beside the
      // malformed characters that read as it where the set does.
      {"U+FFFD, not named",
       "a\xEF\xBF\xBD"
       "b",
       [](S& s) { s.RemoveChars("x"); },
       "a\xEF\xBF\xBD"
       "b",
       false},
      {"U+FFFD after a member",
       "a\xEF\xBF\xBD"
       "b",
       [](S& s) { s.Translate("a", "c"); },
       "c\xEF\xBF\xBD"
       "b",
       true},
      {"U+FFFD beside a stray byte", "\xFF\xEF\xBF\xBD",
       [](S& s) { s.Translate("\xEF\xBF\xBD", "x"); }, "xx", true},
      {"U+FFFD removed beside a stray byte", "-\xFF\xEF\xBF\xBD-",
       [](S& s) { s.RemoveChars(0xFFFDu); }, "--", true},
      // A sequence cut short by the end reads as U+FFFD from one byte: its
      // wider partner is written from a copy of the rest, never past the
      // read position.
      {"cut sequence is translated as U+FFFD", "a\xE2",
       [](S& s) { s.Translate("\xEF\xBF\xBD", "\xE2\x82\xAC"); }, "a\xE2\x82\xAC", true},
      {"stray bytes grow to their partner", "\x80\x80",
       [](S& s) { s.Translate("\xEF\xBF\xBD", "\xC3\xA9"); }, "\xC3\xA9\xC3\xA9", true},
      {"partner UTF-8 cannot carry", "ab", [](S& s) { s.Translate('a', "\xED\xA0\x80"); }, "b",
       true},
  };
  for (const TEdit& c : kEdits) this->Check(c);
}

template <class TString>
class TranslatingWide : public InPlaceEdits<TString> {};
TYPED_TEST_SUITE(TranslatingWide, WideKinds);

// A surrogate pair is one character, its code point; a surrogate unit
// names only a lone surrogate, never half of a pair. A partner beyond
// U+FFFF is written as its pair, and the text grows for it.
TYPED_TEST(TranslatingWide, SurrogatePairsAreCharacters) {
  using Text = typename TextOps<TypeParam>::Text;
  TypeParam s = this->MakeUnits(Text{u'a', 0xD83D, 0xDE00, u'b', 0xDE00});
  s.Translate(static_cast<VKWChar>(0xDE00), u"x");
  EXPECT_EQ(this->TextOf(s), (Text{u'a', 0xD83D, 0xDE00, u'b', u'x'}));
  s.RemoveChars(static_cast<VKWChar>(0xD83D));
  EXPECT_EQ(this->TextOf(s), (Text{u'a', 0xD83D, 0xDE00, u'b', u'x'}));
  s.Translate(u"\U0001F600b", u"c\U0001F601");
  EXPECT_EQ(this->TextOf(s), (Text{u'a', u'c', 0xD83D, 0xDE01, u'x'}));
  s.Translate(u"x", u"\U0001F602");
  EXPECT_EQ(this->TextOf(s), (Text{u'a', u'c', 0xD83D, 0xDE01, 0xD83D, 0xDE02}));
  s.RemoveChars(u"\U0001F601");
  EXPECT_EQ(this->TextOf(s), (Text{u'a', u'c', 0xD83D, 0xDE02}));
}

// A set text that lies in the string's own storage is read into the set
// before the rewrite writes over it.
TYPED_TEST(TranslatingWide, SetsInsideTheOwnText) {
  TypeParam s = this->Make("ab");
  s.Translate(s.GetText(), u"ba");
  EXPECT_EQ(this->TextOf(s), u"ba");
}

}  // namespace
