// VKReverseTest.cpp - reversing the characters of a range.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "string/VKString.h"
#include "tests/platform/VKReferenceUtf.h"
#include "tests/string/VKSurrogateText.h"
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

template <class T>
class ReverseWide : public ::testing::Test {};
TYPED_TEST_SUITE(ReverseWide, WideKinds);

// The model: the characters of the range, as the walk from its start
// takes them within it, in reverse order, each with its units in order.
std::u16string ReversedByCharacters(const std::u16string& text, int from, int to) {
  const int length = static_cast<int>(text.size());
  from = std::max(from, 0);
  if (from > length || to < 0) return text;
  to = std::min(to, length);
  if (from >= to) return text;
  const std::vector<std::u16string> characters = CharactersOf(text.substr(from, to - from));
  std::u16string out = text.substr(0, from);
  for (auto it = characters.rbegin(); it != characters.rend(); ++it) out += *it;
  return out + text.substr(to);
}

TYPED_TEST(ReverseWide, SurrogatePairsStayInOrder) {
  struct TCase {
    const char16_t* text;
    int from;
    int to;
    const char16_t* expected;
  };
  const TCase cases[] = {
      {u"a\U0001F600b\U0001F601c", 0, INT_MAX, u"c\U0001F601b\U0001F600a"},
      {u"\U00010400\U00010428", 0, INT_MAX, u"\U00010428\U00010400"},
      // Lone surrogates are characters of their own; a pair turned round
      // is two of them and stays turned round in its new place.
      {u"a\xD800"
       u"b\xDC00",
       0, INT_MAX,
       u"\xDC00"
       u"b\xD800"
       u"a"},
      {u"\xDE00\xD83Dx", 0, INT_MAX, u"x\xD83D\xDE00"},
      {u"x\xD83D", 0, INT_MAX, u"\xD83Dx"},
      // Unit positions: a range that starts on the low half of a pair, or
      // ends after its high half, takes that half as a character, and
      // nothing outside the range moves.
      {u"a\U0001F600b", 2, 4,
       u"a\xD83D"
       u"b\xDE00"},
      {u"a\U0001F600b", 0, 2,
       u"\xD83D"
       u"a\xDE00"
       u"b"},
      {u"a\U0001F600b", 1, 3, u"a\U0001F600b"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << ".." << c.to);
    TypeParam s = Make<TypeParam>(c.text);
    s.Reverse(c.from, false, c.to, false);
    EXPECT_EQ(TextOf(s), c.expected);
    TypeParam t = Make<TypeParam>(c.text);
    t.Reverse(c.from, true, c.to, true);  // the flags choose nothing here
    EXPECT_EQ(TextOf(t), c.expected);
  }
}

TYPED_TEST(ReverseWide, RandomRangesAgreeWithTheModel) {
  TSurrogateText random(20240);
  for (int trial = 0; trial < 3000; ++trial) {
    const std::u16string text = random.Any(random.Pick(0, 12));
    const int length = static_cast<int>(text.size());
    const int from = random.Pick(-2, length + 2);
    const int to = random.Pick(0, 9) == 0 ? INT_MAX : random.Pick(-2, length + 2);
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", " << from << ".." << to);
    TypeParam s = Make<TypeParam>(text);
    s.Reverse(from, false, to, false);
    ASSERT_EQ(TextOf(s), ReversedByCharacters(text, from, to));
    TypeParam t = Make<TypeParam>(text);
    t.Reverse(to, random.Pick(0, 1) == 0);
    ASSERT_EQ(TextOf(t), ReversedByCharacters(text, 0, to));
    // Reversed twice, a range comes back when no pair straddles its edges.
    if (from >= 0 && to <= length && from < to &&
        ReversedByCharacters(ReversedByCharacters(text, from, to), from, to) == text) {
      s.Reverse(from, false, to, false);
      EXPECT_EQ(TextOf(s), text);
    }
  }
}

// On well-formed text the widths agree: the UTF-8 kind reverses the same
// characters, its range in code points where the UTF-16 one is in units.
TYPED_TEST(ReverseWide, AgreesWithUtf8OnWellFormedText) {
  TSurrogateText random(977);
  for (int trial = 0; trial < 2000; ++trial) {
    const std::u16string text = random.WellFormed(random.Pick(0, 12));
    const std::vector<std::u16string> characters = CharactersOf(text);
    const int count = static_cast<int>(characters.size());
    const int first = random.Pick(0, count);
    const int last = random.Pick(first, count);
    int from = 0;
    for (int i = 0; i < first; ++i) from += static_cast<int>(characters[i].size());
    int to = from;
    for (int i = first; i < last; ++i) to += static_cast<int>(characters[i].size());
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", " << first << ".." << last);
    TypeParam wide = Make<TypeParam>(text);
    wide.Reverse(from, false, to, false);
    const std::string utf8 = ReferenceToUtf8(text);
    VKUtf8String narrow(utf8.c_str(), static_cast<int>(utf8.size()));
    narrow.Reverse(first, false, last, false);
    ASSERT_EQ(TextOf(wide), ReferenceToUtf16(TextOf(narrow)));
  }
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
