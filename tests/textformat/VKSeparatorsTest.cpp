// VKSeparatorsTest.cpp - a separator after every group of characters.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "string/VKString.h"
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

TEST(SeparatorsWide, GroupsCountUnits) {
  VKWideString s(u"a\U0001F600b", 4);  // the pair is two units
  s.InsertSeparators(2, u".", false);
  EXPECT_EQ(std::u16string(s.GetText()),
            u"a\xD83D.\xDE00"
            u"b");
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
