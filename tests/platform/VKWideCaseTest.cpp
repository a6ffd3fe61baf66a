// VKWideCaseTest.cpp - the runtime's case mapping on UTF-16 text.
#include <gtest/gtest.h>

#include <string>

#include "platform/VKWideCase.h"
#include "tests/platform/VKTestLocale.h"

namespace {

std::u16string Lowered(std::u16string text) {
  EXPECT_EQ(VKWideToLower(text.data(), text.size() + 1), 0);
  return text;
}
std::u16string Uppered(std::u16string text) {
  EXPECT_EQ(VKWideToUpper(text.data(), text.size() + 1), 0);
  return text;
}

TEST(WideCase, DefaultLocaleMapsOnlyAscii) {
  TCtypeLocale locale("C");
  ASSERT_TRUE(locale.active);
  EXPECT_EQ(Lowered(u"\u00C4Qz\u212A"), u"\u00C4qz\u212A");
  EXPECT_EQ(Uppered(u"\u00E4Qz\u00DF"), u"\u00E4QZ\u00DF");
  EXPECT_NE(VKWideCompareNoCase(u"\u00C4", u"\u00E4"), 0);
}

TEST(WideCase, UnicodeLocaleMapsUnitByUnit) {
  TCtypeLocale locale("C.UTF-8");
  if (!locale.active) GTEST_SKIP() << "no C.UTF-8 locale";
  EXPECT_EQ(Lowered(u"\u00C4Q\u0130\u212A\u1E9E"), u"\u00E4qik\u00DF");
  EXPECT_EQ(Uppered(u"\u00E4q\u03C3"), u"\u00C4Q\u03A3");
  // U+10400 has a lower case, but a pair is two units, never one character.
  EXPECT_EQ(Lowered(u"\U00010400\xD801"), u"\U00010400\xD801");
  EXPECT_EQ(VKWideCompareNoCase(u"\u00C4", u"\u00E4"), 0);
}

TEST(WideCase, RefusedBuffersStayUnchanged) {
  std::u16string text = u"ABCD";
  EXPECT_EQ(VKWideToLower(nullptr, 5), kVKWideCaseInvalid);
  EXPECT_EQ(VKWideToLower(text.data(), 0), kVKWideCaseInvalid);
  EXPECT_EQ(VKWideToUpper(text.data(), 4), kVKWideCaseInvalid);  // no terminator inside
  EXPECT_EQ(VKWideToLower(text.data(), 4), kVKWideCaseInvalid);
  EXPECT_EQ(text, u"ABCD");
  EXPECT_EQ(VKWideToLower(text.data(), 5), 0);
  EXPECT_EQ(text, u"abcd");
}

TEST(WideCase, CompareNoCase) {
  struct TCase {
    const char16_t* a;
    const char16_t* b;
    int sign;
  };
  const TCase cases[] = {
      {u"en", u"EN", 0},     {u"jA", u"Ja", 0}, {u"", u"", 0},   {u"ja-JP", u"ja", 1},
      {u"ja", u"JA-jp", -1}, {u"a", u"B", -1},  {u"Z", u"a", 1}, {u"\xFFFF", u"a", 1},
      {u"e", u"en", -1},     {u"", u"x", -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(c.a[0]) << " vs " << static_cast<int>(c.b[0]));
    const int result = VKWideCompareNoCase(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign);
  }
  EXPECT_EQ(VKWideCompareNoCase(nullptr, u"en"), kVKWideCompareError);
  EXPECT_EQ(VKWideCompareNoCase(u"en", nullptr), kVKWideCompareError);
  EXPECT_EQ(VKWideCompareNoCase(nullptr, nullptr), kVKWideCompareError);
}

}  // namespace
