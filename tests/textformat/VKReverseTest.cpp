// VKReverseTest.cpp - reversing the characters of a range.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "string/VKString.h"
#include "tests/textformat/VKTextFormatTestKinds.h"

namespace {

template <class T>
class Reverse : public ::testing::Test {};
TYPED_TEST_SUITE(Reverse, AllKinds);

TYPED_TEST(Reverse, RangesAreClampedOrIgnored) {
  struct TCase {
    const char* text;
    int from;
    bool fromInBytes;
    int to;
    bool toInBytes;
    const char* expected;
  };
  const TCase cases[] = {
      {"abcde", 0, false, INT_MAX, false, "edcba"},
      {"abcde", 1, false, 4, false, "adcbe"},
      {"abcde", 1, true, 4, true, "adcbe"},
      {"abcde", -5, false, 3, false, "cbade"},
      {"abcde", 3, false, 99, false, "abced"},
      {"abcde", 2, false, 2, false, "abcde"},
      {"abcde", 3, false, 1, false, "abcde"},
      {"abcde", 10, false, 20, false, "abcde"},
      {"abcde", 0, true, 3, false, "abcde"},  // the flags differ
      {"abcde", 0, false, -1, false, "abcde"},
      {"abcde", INT_MAX, false, INT_MAX, false, "abcde"},
      {"", 0, false, INT_MAX, false, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to));
    TypeParam s = MakeAscii<TypeParam>(c.text);
    s.Reverse(c.from, c.fromInBytes, c.to, c.toInBytes);
    EXPECT_EQ(TextOf(s), Lit<TypeParam>(c.expected));
  }
}

TYPED_TEST(Reverse, TheStartOfTheText) {
  struct TCase {
    int end;
    const char* expected;
  };
  const TCase cases[] = {{2, "bacd"}, {0, "abcd"}, {-1, "abcd"}, {9, "dcba"}, {INT_MAX, "dcba"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.end);
    TypeParam s = MakeAscii<TypeParam>("abcd");
    s.Reverse(c.end, false);
    EXPECT_EQ(TextOf(s), Lit<TypeParam>(c.expected));
  }
}

TEST(ReverseUtf8, CharactersStayWhole) {
  struct TCase {
    const char* text;
    int from;
    bool inBytes;
    int to;
    const char* expected;
  };
  const TCase cases[] = {
      // a, e with acute accent, b.
      {"a\xC3\xA9"
       "b",
       0, false, INT_MAX,
       "b\xC3\xA9"
       "a"},
      // Three-byte euro sign and four-byte emoji among letters.
      {"x\xE2\x82\xAC"
       "y\xF0\x9F\x98\x80",
       0, false, INT_MAX,
       "\xF0\x9F\x98\x80y\xE2\x82\xAC"
       "x"},
      // Code-point positions: the last three characters.
      {"a\xC3\xA9"
       "b\xE2\x82\xAC",
       1, false, 4,
       "a\xE2\x82\xAC"
       "b\xC3\xA9"},
      // Byte positions on character boundaries.
      {"a\xC3\xA9"
       "b",
       1, true, 4, "ab\xC3\xA9"},
      // A range that cuts a character: the cut bytes stay as the byte
      // reverse left them, and nothing outside the range moves.
      {"a\xC3\xA9"
       "b",
       0, true, 2,
       "\xC3"
       "a\xA9"
       "b"},
      // Malformed characters, as the walk takes them: stray continuation
      // bytes stand alone, a lead takes what it announces and no more.
      {"a\x80\x81"
       "b",
       0, false, INT_MAX,
       "b\x81\x80"
       "a"},
      {"\xC3\xA9\xA9", 0, false, INT_MAX, "\xA9\xC3\xA9"},
      {"\xE2\x82"
       "a\xF0",
       0, false, INT_MAX,
       "\xF0"
       "a\xE2\x82"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.expected);
    VKUtf8String s(c.text, static_cast<int>(std::char_traits<char>::length(c.text)));
    s.Reverse(c.from, c.inBytes, c.to, c.inBytes);
    EXPECT_EQ(std::string(s.GetText()), c.expected);
  }
}

TEST(ReverseWide, SurrogatePairsAreUnitsToo) {
  VKWideString s(u"a\U0001F600b", 4);
  s.Reverse(INT_MAX, true);  // the flag means nothing here
  EXPECT_EQ(std::u16string(s.GetText()),
            u"b\xDE00\xD83D"
            u"a");
}

TEST(ReverseKinds, OnlyTheCallersTextChanges) {
  VKSharedWideString a(u"abc", 3);
  VKSharedWideString b(a);
  b.Reverse(INT_MAX, false);
  EXPECT_EQ(std::u16string(a.GetText()), u"abc");
  EXPECT_EQ(std::u16string(b.GetText()), u"cba");

  const char* caller = "abc";
  VKUtf8StringRef r;
  r = caller;
  r.Reverse(INT_MAX, false);
  EXPECT_EQ(std::string(r.GetText()), "cba");
  EXPECT_STREQ(caller, "abc");
}

}  // namespace
