// VKStringTrimTest.cpp - removing characters from either end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/textops/VKInPlaceEdits.h"
#include "textops/VKStringTrim.h"

namespace {

template <class TString>
class Trimming : public InPlaceEdits<TString> {};
TYPED_TEST_SUITE(Trimming, AllKinds);

TYPED_TEST(Trimming, InPlaceTable) {
  using S = TypeParam;
  using TEdit = typename InPlaceEdits<S>::TEdit;
  using Unit = typename S::Unit;
  static const auto C = InPlaceEdits<S>::C;
  static const auto kE = this->T("\xC3\xA9");  // 'é'
  static const auto kBX = this->T("bx");
  static const auto kEmpty = this->T("");
  const TEdit kEdits[] = {
      {"Trim()", "  a b \r\n", [](S& s) { s.Trim(); }, "a b", true},
      {"TrimLeft()", "  a b \r\n", [](S& s) { s.TrimLeft(); }, "a b \r\n", true},
      {"TrimRight()", "  a b \r\n", [](S& s) { s.TrimRight(); }, "  a b", true},
      {"Trim() of blanks", " \t\r\n", [](S& s) { s.Trim(); }, "", true},
      {"TrimLeft() of blanks", " \t\r\n", [](S& s) { s.TrimLeft(); }, "", true},
      {"TrimRight() of blanks", " \t\r\n", [](S& s) { s.TrimRight(); }, "", true},
      {"Trim() of a tab", "\t", [](S& s) { s.Trim(); }, "", true},
      {"Trim() keeps no-break space and VT",
       "\xC2\xA0"
       "a\v",
       [](S& s) { s.Trim(); },
       "\xC2\xA0"
       "a\v",
       false},
      {"Trim() of nothing to trim", "a b", [](S& s) { s.Trim(); }, "a b", false},
      {"Trim() of empty", "", [](S& s) { s.Trim(); }, "", false},
      {"TrimLeft(set)", "bxbab", [](S& s) { s.TrimLeft(kBX.c_str()); }, "ab", true},
      {"TrimRight(set)", "bxbab", [](S& s) { s.TrimRight(kBX.c_str()); }, "bxba", true},
      {"Trim(set)", "xbaxb", [](S& s) { s.Trim(kBX.c_str()); }, "a", true},
      {"Trim(set) of all", "xbx", [](S& s) { s.Trim(kBX.c_str()); }, "", true},
      {"TrimLeft(set 'é')",
       "\xC3\xA9\xC3\xA9"
       "e\xC3\xA9",
       [](S& s) { s.TrimLeft(kE.c_str()); }, "e\xC3\xA9", true},
      {"TrimRight(0xE9)",
       "\xC3\xA9"
       "e\xC3\xA9\xC3\xA9",
       [](S& s) { s.TrimRight(C(0xE9)); },
       "\xC3\xA9"
       "e",
       true},
      {"Trim(0xE9)",
       "\xC3\xA9"
       "e\xC3\xA9",
       [](S& s) { s.Trim(C(0xE9)); }, "e", true},
      {"TrimLeft('a')", "aab", [](S& s) { s.TrimLeft(C('a')); }, "b", true},
      {"TrimRight('b') of all", "bb", [](S& s) { s.TrimRight(C('b')); }, "", true},
      {"Trim(null set)", " a ", [](S& s) { s.Trim(static_cast<const Unit*>(nullptr)); }, " a ",
       false},
      {"Trim(empty set)", " a ", [](S& s) { s.Trim(kEmpty.c_str()); }, " a ", false},
      {"Trim(0)", "a", [](S& s) { s.Trim(C(0)); }, "a", false},
      {"TrimRight(set) keeps", "ab", [](S& s) { s.TrimRight(kBX.c_str()); }, "a", true},
  };
  for (const TEdit& c : kEdits) this->Check(c);
}

// Storage the string owned alone keeps its capacity; only the end moves.
TYPED_TEST(Trimming, KeepsOwnedStorage) {
  const auto text = this->T("  ab  ");
  TypeParam s(text.data(), static_cast<int>(text.size()));
  const auto* const before = s.GetText();
  const auto capacity = s._Capacity();
  s.Trim();
  EXPECT_EQ(this->TextOf(s), this->T("ab"));
  EXPECT_EQ(s.GetText(), before);
  EXPECT_EQ(s._Capacity(), capacity);
}

// A pair is one character: a set that names it removes it whole, a set of
// its halves removes only lone ones, and no trim cuts a pair.
TEST(TrimmingWide, SurrogatePairsAreCharacters) {
  const std::u16string smiley = u"\U0001F600";  // D83D DE00
  const std::u16string halves{0xDE00, 0xD83D};
  VKWideString s(
      u"\xDE00"
      u"a\xD83D",
      3);
  s.TrimLeft(smiley.c_str());
  EXPECT_EQ(std::u16string(s.GetText()),
            u"\xDE00"
            u"a\xD83D");
  s.Trim(halves.c_str());
  EXPECT_EQ(std::u16string(s.GetText()), u"a");
  const std::u16string five = u"\U0001F600\U0001F601x\U0001F601\U0001F600";
  VKWideString pairs(five.c_str(), static_cast<int>(five.size()));
  pairs.Trim(halves.c_str());
  EXPECT_EQ(pairs.GetLength(), 9);
  pairs.TrimRight(smiley.c_str());
  EXPECT_EQ(std::u16string(pairs.GetText()), u"\U0001F600\U0001F601x\U0001F601");
  pairs.TrimLeft(static_cast<VKWChar>(0xD83D));
  EXPECT_EQ(pairs.GetLength(), 7);
  pairs.Trim(u"\U0001F601\U0001F600");
  EXPECT_EQ(std::u16string(pairs.GetText()), u"x");
}

// A sequence that decodes to 0 is no member of any set, and a backward
// decode never leaves the text.
// An encoded zero and stray continuation bytes are malformed characters of
// their own, read as U+FFFD from either end.
TEST(TrimmingUtf8, DecodedZeroAndLeadingContinuationBytes) {
  VKUtf8String zero("a\xC0\x80", 3);
  zero.TrimRight("x");
  EXPECT_EQ(zero.GetLength(), 3);
  zero.TrimLeft("\xC0\x80");
  EXPECT_EQ(zero.GetLength(), 3);
  zero.TrimRight("\xC0\x80");
  EXPECT_EQ(zero.GetLength(), 1);
  // BF BF BF BF BF: five characters, never one value from their low bits.
  VKUtf8String tail("\xBF\xBF\xBF\xBF\xBF", 5);
  tail.TrimRight(0x1FFFFFu);
  EXPECT_EQ(tail.GetLength(), 5);
  tail.TrimRight(0xFFFDu);
  EXPECT_EQ(tail.GetLength(), 0);
  // A lead takes no blank after it, from the right as from the left.
  VKUtf8String cut("\xE2 x \xC3 ", 6);
  cut.TrimRight();
  EXPECT_EQ(std::string(cut.GetText(), cut.GetLength()), "\xE2 x \xC3");
  cut.TrimRight(0xFFFDu);
  EXPECT_EQ(std::string(cut.GetText(), cut.GetLength()), "\xE2 x ");
  cut.TrimLeft(0xFFFDu);
  EXPECT_EQ(std::string(cut.GetText(), cut.GetLength()), " x ");
}

TEST(TrimmingSkips, PointToTheFirstKeptCharacter) {
  const VKUtf8String narrow(" \t\xC3\xA9x", 5);
  EXPECT_EQ(Utf8SkipBlanks(narrow), narrow.GetText() + 2);
  EXPECT_EQ(Utf8SkipChar(narrow, ' '), narrow.GetText() + 1);
  EXPECT_EQ(Utf8SkipSet(narrow, "\xC3\xA9 \t"), narrow.GetText() + 4);
  EXPECT_EQ(Utf8SkipSet(narrow, nullptr), narrow.GetText());
  const VKSharedUtf8String all("  ", 2);
  EXPECT_EQ(Utf8SkipBlanks(all), all.GetText() + 2);
  const VKUtf8StringRef empty;
  EXPECT_EQ(Utf8SkipBlanks(empty), empty.GetText());
  const VKWideString wide(u"\r\nab", 4);
  EXPECT_EQ(WideSkipBlanks(wide), wide.GetText() + 2);
  EXPECT_EQ(WideSkipChar(wide, u'\r'), wide.GetText() + 1);
  EXPECT_EQ(WideSkipSet(wide, u"\n\ra"), wide.GetText() + 3);
  const VKWideStringRef none;
  EXPECT_EQ(WideSkipSet(none, u"a"), none.GetText());
}

}  // namespace
