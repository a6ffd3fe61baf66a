// VKLocaleInfoTest.cpp - locale items of the compiled table.
#include <gtest/gtest.h>

#include <string>

#include "platform/VKLocaleData.h"
#include "platform/VKLocaleInfo.h"

namespace {

// The item's text through the measure-then-copy sequence, or "(none)".
std::u16string Item(std::uint32_t locale, std::uint32_t type) {
  // The measure includes the terminator, so "de-DE" needs 6 units. A found item thus never
  // measures 0, and 0 can stand for failure.
  const std::int32_t needed = VKGetLocaleInfo(locale, type, nullptr, 0);
  if (needed == 0) return u"(none)";
  // Filled with a mark other than zero, so that a zero in the last unit proves the call wrote the
  // terminator.
  std::u16string buffer(static_cast<std::size_t>(needed), u'#');
  EXPECT_EQ(VKGetLocaleInfo(locale, type, buffer.data(), needed), needed);
  EXPECT_EQ(buffer.back(), u'\0');
  // Without this the text would keep its terminator as a sixth unit and compare unequal to
  // "de-DE".
  buffer.pop_back();
  return buffer;
}

class LocaleInfo : public ::testing::Test {
 protected:
  // The default locale outlives a test, so it is put back each time; 0 restores the built-in
  // German default.
  void TearDown() override { VKSetDefaultLocale(0); }
};

// The expected values of one locale. The two ISO codes have no field because the test cuts them
// out of name, which must therefore be two letters, a dash and the region.
struct TLocaleRow {
  std::uint32_t locale;
  const char16_t* name;
  const char16_t* decimal;
  const char16_t* thousand;
  const char16_t* english;
  const char16_t* native;
};

// The values of the CLDR release the table was generated from.
constexpr TLocaleRow kLocales[] = {
    {0x0407, u"de-DE", u",", u".", u"German", u"Deutsch"},
    {0x0409, u"en-US", u".", u",", u"English", u"English"},
    {0x040C, u"fr-FR", u",", u"\u202F", u"French", u"fran\u00E7ais"},
    {0x0411, u"ja-JP", u".", u",", u"Japanese", u"\u65E5\u672C\u8A9E"},
    {0x0804, u"zh-CN", u".", u",", u"Chinese", u"\u4E2D\u6587"},
    {0x0C0A, u"es-ES", u",", u".", u"Spanish", u"espa\u00F1ol"},
};

TEST_F(LocaleInfo, SixLanguagesWithTheirItems) {
  for (const TLocaleRow& row : kLocales) {
    SCOPED_TRACE(row.locale);
    const std::u16string name = row.name;
    EXPECT_EQ(Item(row.locale, kVKLocaleName), name);
    // For "de-DE" the first two units give "de", and the rest from index 3, past the dash, gives
    // "DE".
    EXPECT_EQ(Item(row.locale, kVKLocaleIso639Name), name.substr(0, 2));
    EXPECT_EQ(Item(row.locale, kVKLocaleIso3166Name), name.substr(3));
    EXPECT_EQ(Item(row.locale, kVKLocaleDecimalSeparator), row.decimal);
    EXPECT_EQ(Item(row.locale, kVKLocaleThousandSeparator), row.thousand);
    EXPECT_EQ(Item(row.locale, kVKLocaleEnglishLanguageName), row.english);
    EXPECT_EQ(Item(row.locale, kVKLocaleNativeLanguageName), row.native);
  }
  // Six rows times the seven items checked above. A locale or item added to the table fails here
  // until the test covers it too.
  EXPECT_EQ(kVKLocaleRecordCount, 6u * 7u);
}

TEST_F(LocaleInfo, UnknownLocalesItemsAndFlagsGiveZero) {
  EXPECT_EQ(Item(0x0410, kVKLocaleName), u"(none)");  // Italian: not in the table
  EXPECT_EQ(Item(0, kVKLocaleName), u"(none)");
  EXPECT_EQ(Item(0x0407, 0x0003), u"(none)");  // an item the table lacks
  // The two flags differ: asking for a number is refused, while the no-override flag leaves the
  // lookup as it is.
  EXPECT_EQ(Item(0x0407, kVKLocaleDecimalSeparator | kVKLocaleReturnNumber), u"(none)");
  EXPECT_EQ(Item(0x0407, kVKLocaleDecimalSeparator | kVKLocaleNoUserOverride), u",");
}

TEST_F(LocaleInfo, BuffersAreMeasuredAndNeverOverrun) {
  EXPECT_EQ(VKGetLocaleInfo(0x0407, kVKLocaleName, nullptr, 0), 6);
  VKWChar buffer[8] = {u'#', u'#', u'#', u'#', u'#', u'#', u'#', u'#'};
  EXPECT_EQ(VKGetLocaleInfo(0x0407, kVKLocaleName, buffer, 5), 0);  // no room for the terminator
  // A copy that does not fit writes nothing at all, not even a shortened text.
  EXPECT_EQ(buffer[0], u'#');
  EXPECT_EQ(VKGetLocaleInfo(0x0407, kVKLocaleName, buffer, -1), 0);
  EXPECT_EQ(VKGetLocaleInfo(0x0407, kVKLocaleName, nullptr, 8), 0);
  EXPECT_EQ(VKGetLocaleInfo(0x0407, kVKLocaleName, buffer, 8), 6);
  EXPECT_EQ(std::u16string(buffer), u"de-DE");
  // The text fills indexes 0 to 4 and the terminator index 5, so index 6 is the first unit that
  // must stay untouched.
  EXPECT_EQ(buffer[6], u'#');
}

TEST_F(LocaleInfo, DefaultsAreGermanUntilATestSetsAnother) {
  EXPECT_EQ(VKGetDefaultLocale(), kVKLocaleGermanGermany);
  EXPECT_EQ(Item(kVKLocaleUserDefault, kVKLocaleName), u"de-DE");
  EXPECT_EQ(Item(kVKLocaleSystemDefault, kVKLocaleName), u"de-DE");
  VKSetDefaultLocale(kVKLocaleJapaneseJapan);
  EXPECT_EQ(Item(kVKLocaleUserDefault, kVKLocaleEnglishLanguageName), u"Japanese");
  VKSetDefaultLocale(0x0410);  // a locale the table lacks
  // The setter takes the unknown locale as it is, and the lookup then fails instead of falling
  // back to German.
  EXPECT_EQ(Item(kVKLocaleUserDefault, kVKLocaleName), u"(none)");
  VKSetDefaultLocale(0);
  EXPECT_EQ(Item(kVKLocaleUserDefault, kVKLocaleName), u"de-DE");
}

TEST_F(LocaleInfo, TheWriteSeamFailsOnlyTheCopy) {
  VKLocaleInfoFailNextWrite();
  // The measuring call comes between arming and copying to show that it does not use up the armed
  // failure. The first copy then fails, and the next one works.
  EXPECT_EQ(VKGetLocaleInfo(0x0407, kVKLocaleName, nullptr, 0), 6);  // measuring is not a write
  VKWChar buffer[8] = {u'#'};
  EXPECT_EQ(VKGetLocaleInfo(0x0407, kVKLocaleName, buffer, 8), 0);
  EXPECT_EQ(buffer[0], u'#');
  EXPECT_EQ(VKGetLocaleInfo(0x0407, kVKLocaleName, buffer, 8), 6);
}

// The generated table is sorted and unique: the lookup is a binary search.
TEST_F(LocaleInfo, RecordsAreSortedAndUnique) {
  for (std::size_t i = 1; i < kVKLocaleRecordCount; ++i) {
    const VKLocaleRecord& a = kVKLocaleRecords[i - 1];
    const VKLocaleRecord& b = kVKLocaleRecords[i];
    // Strictly less, by locale first and by type within a locale, so a repeated pair fails as well
    // as a misplaced one.
    EXPECT_TRUE(a.locale < b.locale || (a.locale == b.locale && a.type < b.type)) << i;
    EXPECT_NE(b.value[0], 0);
  }
}

}  // namespace
