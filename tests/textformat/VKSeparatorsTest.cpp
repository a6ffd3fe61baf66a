// VKSeparatorsTest.cpp - a separator after every group of characters.
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "string/VKString.h"
#include "tests/platform/VKReferenceUtf.h"
#include "tests/string/VKSurrogateText.h"
#include "tests/textformat/VKTextFormatTestKinds.h"

namespace {

template <class T>
class Separators : public ::testing::Test {};
TYPED_TEST_SUITE(Separators, AllKinds);

TYPED_TEST(Separators, GroupsCountFromTheStart) {
  struct TCase {
    const char* text;
    int groupSize;
    const char* separator;
    bool afterLast;
    const char* expected;
  };
  const TCase cases[] = {
      {"1234567", 3, ",", false, "123,456,7"},
      {"123456", 3, ",", false, "123,456"},
      {"1234567", 3, ",", true, "123,456,7,"},
      {"123456", 3, ",", true, "123,456,"},
      {"12", 3, ",", true, "12,"},
      {"abc", 1, "--", false, "a--b--c"},
      {"abc", 5, ",", false, "abc"},
      {"", 3, ",", false, ""},
      {"", 3, ",", true, ""},
      // A separator that is missing, or a group of no characters: unchanged.
      {"1234", 2, "", true, "1234"},
      {"1234", 0, ",", true, "1234"},
      {"1234", -3, ",", false, "1234"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.groupSize));
    TypeParam s = MakeAscii<TypeParam>(c.text);
    const auto separator = Lit<TypeParam>(c.separator);
    s.InsertSeparators(c.groupSize, separator.c_str(), c.afterLast);
    EXPECT_EQ(TextOf(s), Lit<TypeParam>(c.expected));
  }
  TypeParam s = MakeAscii<TypeParam>("1234");
  s.InsertSeparators(2, nullptr, true);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("1234"));
}

// Thousands grouped from the right, as the docs write it in one line: the
// digits reversed, grouped from the left, reversed back. The model groups
// the decimal text from its end.
TYPED_TEST(Separators, ThousandsGroupFromTheRightThroughReverse) {
  auto model = [](const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
      if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
      out += digits[i];
    }
    return out;
  };
  for (const unsigned value : {0u, 12u, 123u, 1234u, 999999u, 1000000u, 1234567u, 4294967295u}) {
    const std::string digits = std::to_string(value);
    SCOPED_TRACE(digits);
    TypeParam s = MakeAscii<TypeParam>(digits.c_str());
    const auto separator = Lit<TypeParam>(".");
    s.Reverse(kVKToEnd, true).InsertSeparators(3, separator.c_str(), false).Reverse(kVKToEnd, true);
    EXPECT_EQ(TextOf(s), Lit<TypeParam>(model(digits).c_str()));
  }
}

TYPED_TEST(Separators, AnOutputNoStringCanHoldThrowsBeforeTouchingTheText) {
  // 65,535 characters with a separator of 65,538 after each: about 4.3 GB.
  TypeParam s = Make<TypeParam>(TextOfKind<TypeParam>(65535, 'x'));
  const TextOfKind<TypeParam> separator(65538, '-');
  EXPECT_THROW(s.InsertSeparators(1, separator.c_str(), false), std::bad_array_new_length);
  EXPECT_EQ(s.GetLength(), 65535);
  EXPECT_EQ(TextOf(s), TextOfKind<TypeParam>(65535, 'x'));
}

TEST(SeparatorsUtf8, GroupsCountCodePoints) {
  // Four two-byte characters (a with umlaut, o with umlaut, u with umlaut, sharp s).
  VKUtf8String s("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", 8);
  s.InsertSeparators(2, "-", false);
  EXPECT_EQ(std::string(s.GetText()), "\xC3\xA4\xC3\xB6-\xC3\xBC\xC3\x9F");
  VKUtf8StringRef r;
  r = "a\xF0\x9F\x98\x80"
      "b";  // a four-byte character between two letters
  r.InsertSeparators(1, "|", true);
  EXPECT_EQ(std::string(r.GetText()), "a|\xF0\x9F\x98\x80|b|");
}

template <class T>
class SeparatorsWide : public ::testing::Test {};
TYPED_TEST_SUITE(SeparatorsWide, WideKinds);

// The model: the characters as the walk takes them, a separator after
// every group that more text follows, and after the last with afterLast.
std::u16string SeparatedByCharacters(const std::u16string& text, int groupSize,
                                     const std::u16string& separator, bool afterLast) {
  const std::vector<std::u16string> characters = CharactersOf(text);
  std::u16string out;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    out += characters[i];
    const bool groupEnds = (i + 1) % static_cast<std::size_t>(groupSize) == 0;
    if ((groupEnds && i + 1 < characters.size()) || (afterLast && i + 1 == characters.size())) {
      out += separator;
    }
  }
  return out;
}

TYPED_TEST(SeparatorsWide, GroupsCountCharacters) {
  struct TCase {
    const char16_t* text;
    int groupSize;
    const char16_t* expected;
  };
  const TCase cases[] = {
      {u"a\U0001F600b", 2, u"a\U0001F600.b"},  // the pair is one character
      {u"\U0001F600\U0001F601\U0001F602", 1, u"\U0001F600.\U0001F601.\U0001F602"},
      // Lone surrogates, and the halves of a pair turned round, are one each.
      {u"\xD83D"
       u"a\xDE00"
       u"b",
       1, u"\xD83D.a.\xDE00.b"},
      {u"\xDE00\xD83D", 1, u"\xDE00.\xD83D"},
      {u"ab\xD83D", 2, u"ab.\xD83D"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.groupSize << " " << static_cast<int>(c.text[0]));
    TypeParam s = Make<TypeParam>(c.text);
    s.InsertSeparators(c.groupSize, u".", false);
    EXPECT_EQ(TextOf(s), c.expected);
  }
}

TYPED_TEST(SeparatorsWide, RandomTextsAgreeWithTheModel) {
  TSurrogateText random(4711);
  const std::u16string separators[] = {u".", u"--", u"\U0001F4A9", u"\xDC00"};
  for (int trial = 0; trial < 3000; ++trial) {
    const std::u16string text = random.Any(random.Pick(0, 12));
    const int groupSize = random.Pick(1, 4);
    const std::u16string& separator = separators[random.Pick(0, 3)];
    const bool afterLast = random.Pick(0, 1) == 1;
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", group " << groupSize);
    TypeParam s = Make<TypeParam>(text);
    s.InsertSeparators(groupSize, separator.c_str(), afterLast);
    ASSERT_EQ(TextOf(s), SeparatedByCharacters(text, groupSize, separator, afterLast));
  }
}

// On well-formed text the widths agree: both count the same characters.
TYPED_TEST(SeparatorsWide, AgreesWithUtf8OnWellFormedText) {
  TSurrogateText random(31337);
  for (int trial = 0; trial < 2000; ++trial) {
    const std::u16string text = random.WellFormed(random.Pick(0, 12));
    const int groupSize = random.Pick(1, 4);
    const bool afterLast = random.Pick(0, 1) == 1;
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", group " << groupSize);
    TypeParam wide = Make<TypeParam>(text);
    wide.InsertSeparators(groupSize, u"\u00B7", afterLast);
    const std::string utf8 = ReferenceToUtf8(text);
    VKUtf8String narrow(utf8.c_str(), static_cast<int>(utf8.size()));
    narrow.InsertSeparators(groupSize, "\xC2\xB7", afterLast);
    ASSERT_EQ(TextOf(wide), ReferenceToUtf16(TextOf(narrow)));
  }
}

TEST(SeparatorsKinds, OnlyTheCallersTextChanges) {
  VKSharedUtf8String a("123456", 6);
  VKSharedUtf8String b(a);
  b.InsertSeparators(3, " ", false);
  EXPECT_EQ(std::string(a.GetText()), "123456");
  EXPECT_EQ(std::string(b.GetText()), "123 456");

  const char* caller = "abcd";
  VKUtf8StringRef r;
  r = caller;
  r.InsertSeparators(2, ":", false);
  EXPECT_EQ(std::string(r.GetText()), "ab:cd");
  EXPECT_STREQ(caller, "abcd");
  EXPECT_NE(r.GetText(), caller);
}

}  // namespace
