// VKStringAffixesTest.cpp - prefix and suffix tests.
#include <gtest/gtest.h>

#include <climits>

#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKStringAffixes.h"

namespace {

template <class TString>
class Affixes : public TextOps<TString> {};
TYPED_TEST_SUITE(Affixes, AllKinds);

TYPED_TEST(Affixes, StartsWithFromAPosition) {
  struct TCase {
    const char* text;
    const char* prefix;
    int start;
    bool inBytes;
    bool exact;
    bool noCase;
  };
  constexpr TCase kCases[] = {
      {"Hello", "He", 0, false, true, true},
      {"Hello", "he", 0, false, false, true},
      {"he", "hello", 0, false, false, false},
      {"", "", 0, false, false, false},
      {"Hello", "", 0, false, false, false},
      {"Hello", "lo", 3, false, true, true},
      {"Hello", "lo", 5, false, false, false},
      {"Hello", "lo", 6, false, false, false},
      {"Hello", "lo", -1, false, false, false},
      {"Hello", "lo", INT_MAX, false, false, false},
      {"a\xC3\xA9"
       "b",
       "\xC3\xA9", 1, false, true, true},
      {"a\xC3\xA9"
       "b",
       "\xC3\xA9", 1, true, true, true},
      {"\xC3\x84rger",
       "\xC3\xA4"
       "R",
       0, false, false, true},
      {"k", "\xE2\x84\xAA", 0, false, false, true},  // KELVIN SIGN against 'k'
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.text << " / " << c.prefix << " @" << c.start);
    TypeParam s = this->Make(c.text);
    const auto prefix = this->T(c.prefix);
    const VKCharIndex start{c.start, c.inBytes};
    EXPECT_EQ(s.StartsWith(prefix.c_str(), start), c.exact);
    EXPECT_EQ(s.StartsWithNoCase(prefix.c_str(), start), c.noCase);
    EXPECT_EQ(s.StartsWith(prefix.c_str(), start, true), c.noCase);
  }
  TypeParam s = this->Make("Hello");
  EXPECT_FALSE(s.StartsWith(nullptr));
  if constexpr (TypeParam::kIsWide) {
    TypeParam url = this->Make("file:///c:/x");
    EXPECT_TRUE(url.WideStartsWithNoCase(u"FILE:"));
    EXPECT_FALSE(url.WideStartsWithNoCase(u""));
  }
}

TYPED_TEST(Affixes, EndsWithEachOperand) {
  TypeParam s = this->Make("Hello");
  EXPECT_TRUE(s.EndsWith(this->T("lo").c_str()));
  EXPECT_TRUE(s.EndsWithNoCase(this->T("LO").c_str()));
  EXPECT_FALSE(s.EndsWith(this->T("LO").c_str()));
  EXPECT_FALSE(s.EndsWith(this->T("").c_str()));
  EXPECT_FALSE(s.EndsWith(static_cast<const typename TypeParam::Unit*>(nullptr)));
  EXPECT_FALSE(s.EndsWith(this->T("Hello!").c_str()));
  EXPECT_TRUE(s.EndsWith(this->T("Hello").c_str()));
  EXPECT_TRUE(s.EndsWith(this->T("loX").c_str(), 2));  // the first two units only
  EXPECT_TRUE(s.EndsWith(this->T("llo").c_str(), 3));
  EXPECT_FALSE(s.EndsWith(this->T("lo").c_str(), 0));
  EXPECT_FALSE(s.EndsWith(this->T("lo").c_str(), -2));
  const std::conditional_t<TypeParam::kIsWide, VKWideString, VKUtf8String> owned(
      this->T("LLO").c_str(), 3);
  EXPECT_FALSE(s.EndsWith(owned));
  EXPECT_TRUE(s.EndsWithNoCase(owned));
  EXPECT_TRUE(s.EndsWith('o'));
  EXPECT_FALSE(s.EndsWith('l'));
  TypeParam cafe = this->Make("caf\xC3\xA9");
  EXPECT_TRUE(cafe.EndsWith(0xE9));
  EXPECT_TRUE(cafe.EndsWithNoCase(this->T("\xC3\x89").c_str()));
  TypeParam empty = this->Make("");
  EXPECT_FALSE(empty.EndsWith('x'));
  EXPECT_FALSE(empty.EndsWith(this->T("x").c_str()));
}

// Two KELVIN SIGNs are six bytes and lower to 'kk': the byte lengths allow
// the test, the text runs out with suffix left, and the walk must stop at
// the text's first byte.
TYPED_TEST(Affixes, NoCaseSuffixStaysInsideTheText) {
  TypeParam s = this->Make("\xE2\x84\xAA\xE2\x84\xAA");
  EXPECT_FALSE(s.EndsWithNoCase(this->T("kkkkkk").c_str()));
  EXPECT_TRUE(s.EndsWithNoCase(this->T("k").c_str()));
  // The other way round: a suffix of more bytes than the text it matches.
  const TypeParam k = this->Make("xk");
  EXPECT_TRUE(k.EndsWithNoCase(this->T("\xE2\x84\xAA").c_str()));
  EXPECT_TRUE(k.EndsWithNoCase(this->T("X\xE2\x84\xAA").c_str()));
  EXPECT_FALSE(k.EndsWithNoCase(this->T("xX\xE2\x84\xAA").c_str()));
}

TEST(AffixesFree, BoundedWalksOnMalformedText) {
  EXPECT_TRUE(Utf8StartsWith("Hello", "he", true));
  EXPECT_FALSE(Utf8StartsWith("Hello", "he", false));
  EXPECT_FALSE(Utf8StartsWith("", "", false));
  EXPECT_FALSE(Utf8StartsWith(nullptr, "a", true));
  EXPECT_FALSE(Utf8StartsWith("", "\xC0\x80", true));  // a prefix decoding to 0 is no end
  // Leading continuation bytes: the backward walks never go before the text.
  // Each is a character of its own that reads as U+FFFD.
  const char cont[] = "\x80\x80\x80\x80\x80\x80\x80";
  EXPECT_TRUE(Utf8EndsWith(cont, 7, "\x80\x80\x80\x80\x80\x80\x81", 7, true));
  EXPECT_FALSE(Utf8EndsWith(cont, 7, "\x80\x80\x80\x80\x80\x80\x80\x80", 8, true));
  EXPECT_FALSE(Utf8EndsWith(cont, 7, "\xC3\x80\x80\x80\x80\x80\x80", 7, true));
  EXPECT_TRUE(Utf8EndsWith(cont, 7, cont, 7, true));
  EXPECT_TRUE(Utf8EndsWith(cont + 1, 6, "\x80\x80", 2, false));
  // A length below 0 reads as no text, whatever the suffix's bytes.
  EXPECT_FALSE(Utf8EndsWith("k", -1, "k", 1, true));
  EXPECT_FALSE(Utf8EndsWith("k", -1, "k", 1, false));
  EXPECT_FALSE(Utf8EndsWithChar(cont, 0, 0x80));
  EXPECT_FALSE(Utf8EndsWithChar("\x80", 1, 'a'));
  EXPECT_TRUE(Utf8EndsWithChar("a\xC3\xA9", 3, 0xE9));
  EXPECT_TRUE(WideEndsWith(u"abc", 3, u"BC", 2, true));
  EXPECT_FALSE(WideEndsWith(u"abc", 3, u"BC", 2, false));
  EXPECT_TRUE(WideStartsWith(u"\u212Aa", u"kA", true));
  EXPECT_FALSE(WideEndsWithChar(u"", 0, u'a'));
}

}  // namespace
