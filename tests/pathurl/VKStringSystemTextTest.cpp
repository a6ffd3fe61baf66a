// VKStringSystemTextTest.cpp - error texts and locale items as wide strings.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/VKLocaleInfo.h"
#include "platform/VKSystemMessage.h"
#include "string/VKString.h"

namespace {

// Checks how a wide string takes its text from the system message lookup and from the locale
// tables. Each test calls the string's own methods and compares the result through TextOf, which
// copies by length, so a line end or a stray unit inside the text would show. The message table
// and the default locale are settings outside the string that the tests replace, so the fixture
// puts them back after each test.
std::u16string TextOf(const VKWideString& s) { return std::u16string(s.GetText(), s.GetLength()); }

class StringSystemText : public ::testing::Test {
 protected:
  void TearDown() override {
    // TearDown runs after the test body has returned; the tables installed there are static, so
    // they still exist at this point.
    VKSetSystemMessageTable(nullptr, 0);
    // The locale test expects German values before it sets a default of its own, so a default left
    // set would break a repeated run.
    VKSetDefaultLocale(0);
    EXPECT_EQ(VKLiveMessageBuffers(), 0);  // every buffer given back
  }
};

TEST_F(StringSystemText, KnownCodesGiveTheSystemsTextUnchanged) {
  VKWideString s(u"old", 3);
  // The call returns the string itself, which lets the later checks pass the result straight to
  // TextOf.
  EXPECT_EQ(&s.FormatSystemError(ENOENT), &s);
  EXPECT_EQ(TextOf(s), u"No such file or directory");
  EXPECT_EQ(TextOf(s.FormatSystemError(0)), u"Success");
  // Texts that carry a line end keep it.
  static const VKSystemMessageEntry kTable[] = {{5, u"Zugriff verweigert.\r\n"}};
  VKSetSystemMessageTable(kTable, 1);
  EXPECT_EQ(TextOf(s.FormatSystemError(5)), u"Zugriff verweigert.\r\n");
}

TEST_F(StringSystemText, UnknownCodesGiveTheFallbackWithEightHexDigits) {
  VKWideString s;
  // 134 is 0x86, padded with zeros to eight digits.
  EXPECT_EQ(TextOf(s.FormatSystemError(134)), u"Unknown error 0x00000086");
  EXPECT_EQ(TextOf(s.FormatSystemError(0x80070005u)), u"Unknown error 0x80070005");
  EXPECT_EQ(TextOf(s.FormatSystemError(0xFFFFFFFFu)), u"Unknown error 0xffffffff");
  static const VKSystemMessageEntry kTable[] = {{5, u"Access is denied.\r\n"}};
  VKSetSystemMessageTable(kTable, 1);
  // An installed table replaces the built-in texts instead of adding to them: code 0, "Success"
  // without a table, now gets the fallback.
  EXPECT_EQ(TextOf(s.FormatSystemError(0)), u"Unknown error 0x00000000");
}

TEST_F(StringSystemText, LocaleItemsOfTheDefaultAndOfAGivenLocale) {
  VKWideString s(u"a longer old text", 17);
  EXPECT_TRUE(s.LoadLocaleInfo(kVKLocaleDecimalSeparator));
  EXPECT_EQ(TextOf(s), u",");  // German (Germany) by default
  EXPECT_TRUE(s.LoadLocaleInfo(kVKLocaleName));
  EXPECT_EQ(TextOf(s), u"de-DE");
  VKWideString empty;
  EXPECT_TRUE(empty.LoadLocaleInfo(kVKLocaleFrenchFrance, kVKLocaleNativeLanguageName));
  EXPECT_EQ(TextOf(empty), u"fran\u00E7ais");
  EXPECT_TRUE(empty.LoadLocaleInfo(kVKLocaleChineseChina, kVKLocaleEnglishLanguageName));
  EXPECT_EQ(TextOf(empty), u"Chinese");
  VKSetDefaultLocale(kVKLocaleEnglishUnitedStates);
  EXPECT_TRUE(s.LoadLocaleInfo(kVKLocaleThousandSeparator));
  EXPECT_EQ(TextOf(s), u",");
  // The user default follows VKSetDefaultLocale, hence "US" and not a German value.
  EXPECT_TRUE(s.LoadLocaleInfo(kVKLocaleUserDefault, kVKLocaleIso3166Name));
  EXPECT_EQ(TextOf(s), u"US");
}

TEST_F(StringSystemText, UnknownLocaleOrItemLeavesTheStringAsItWas) {
  VKWideString s(u"kept", 4);
  EXPECT_FALSE(s.LoadLocaleInfo(0x0003));
  // Here the item is a valid one, so the failure comes from the locale alone.
  EXPECT_FALSE(s.LoadLocaleInfo(0x0410, kVKLocaleName));
  EXPECT_FALSE(s.LoadLocaleInfo(kVKLocaleDecimalSeparator | kVKLocaleReturnNumber));
  EXPECT_EQ(TextOf(s), u"kept");
  VKWideString empty;
  EXPECT_FALSE(empty.LoadLocaleInfo(0x0003));
  EXPECT_EQ(empty.GetLength(), 0);
}

// Only the copy fails: false, and with nothing written the old text stays,
// grown or not.
TEST_F(StringSystemText, AFailedCopyKeepsThePreviousText) {
  for (const std::u16string old : {u"", u"ab", u"a much longer old text"}) {
    VKWideString s(old.data(), static_cast<int>(old.size()));
    // Armed inside the loop, so that each old text meets a failing write of its own.
    VKLocaleInfoFailNextWrite();
    EXPECT_FALSE(s.LoadLocaleInfo(kVKLocaleEnglishLanguageName));
    EXPECT_EQ(TextOf(s), old);
  }
}

}  // namespace
