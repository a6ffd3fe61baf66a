// VKPredefinedClassesTest.cpp - the nineteen sets against their definitions.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "chardata/VKPredefinedClasses.h"
#include "chardata/VKUnicodeTables.h"
#include "tests/chardata/VKRangeSetTestHelpers.h"

namespace {

using TMember = VKCodePointSet VKPredefinedClasses::*;

// Checks every predefined set from several sides: sizes, written-out ranges, unions of Unicode
// categories, complements and single code points. Each test gets a freshly built classes object,
// read through pointers to members so that one table can cover many sets. Expected category sets
// are assembled by UnionOf from the same Unicode tables the header offers.
class PredefinedClasses : public ::testing::Test {
 protected:
  // Names are matched exactly, so both groups such as "P" and single categories such as "Nd" work
  // if the table lists them. A name that matches no entry adds nothing and raises no failure,
  // leaving the union too small.
  static VKCodePointSet UnionOf(std::initializer_list<std::string_view> categories) {
    VKCodePointSet set;
    for (std::string_view name : categories) {
      for (const VKUnicodeClass& entry : UnicodeCategories) {
        if (name != entry.name) continue;
        for (const TRange& r : entry.ranges) set.AddRange(r);
      }
    }
    return set;
  }

  // Const, so no test can alter the sets it compares against; a test that needs to change one
  // builds its own object.
  const VKPredefinedClasses classes;
};

TEST_F(PredefinedClasses, CountsOfEveryMember) {
  struct TCase {
    const char* name;
    TMember member;
    std::size_t ranges;
    std::uint64_t codePoints;
  };
  // The numbers cross-check each other. Each pair adds up to the 1114112 code points of U+0000 to
  // U+10FFFF, as with Digit: 580 + 1113532. The complement has one range more, because none of the
  // positive sets touches either end of the code space. Counts for Digit, Word, Visible and their
  // complements follow the Unicode category data, so a changed table means new numbers here.
  const TCase cases[] = {
      {"AnyButLineBreak", &VKPredefinedClasses::AnyButLineBreak, 3, 1114110},
      {"Space", &VKPredefinedClasses::Space, 3, 4},
      {"NotSpace", &VKPredefinedClasses::NotSpace, 4, 1114108},
      {"NameStart", &VKPredefinedClasses::NameStart, 16, 971506},
      {"NotNameStart", &VKPredefinedClasses::NotNameStart, 17, 142606},
      {"NameChar", &VKPredefinedClasses::NameChar, 18, 971633},
      {"NotNameChar", &VKPredefinedClasses::NotNameChar, 19, 142479},
      {"Digit", &VKPredefinedClasses::Digit, 54, 580},
      {"NotDigit", &VKPredefinedClasses::NotDigit, 55, 1113532},
      {"Word", &VKPredefinedClasses::Word, 718, 127254},
      {"NotWord", &VKPredefinedClasses::NotWord, 719, 986858},
      {"UnicodeSpace", &VKPredefinedClasses::UnicodeSpace, 10, 25},
      {"NotUnicodeSpace", &VKPredefinedClasses::NotUnicodeSpace, 11, 1114087},
      {"AsciiDigit", &VKPredefinedClasses::AsciiDigit, 1, 10},
      {"NotAsciiDigit", &VKPredefinedClasses::NotAsciiDigit, 2, 1114102},
      {"AsciiWord", &VKPredefinedClasses::AsciiWord, 4, 63},
      {"NotAsciiWord", &VKPredefinedClasses::NotAsciiWord, 5, 1114049},
      {"Visible", &VKPredefinedClasses::Visible, 673, 125924},
      {"XmlChar", &VKPredefinedClasses::XmlChar, 5, 1112033},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const VKCodePointSet& set = classes.*c.member;
    EXPECT_TRUE(IsOrdered(set, true));
    // Both counts are needed: a bound shifted by one keeps the number of ranges, and a range split
    // in two keeps the number of code points.
    EXPECT_EQ(set.GetCount(), c.ranges);
    EXPECT_EQ(CodePointCount(set), c.codePoints);
  }
}

TEST_F(PredefinedClasses, ConstantMembersWrittenOut) {
  struct TCase {
    const char* name;
    TMember member;
    TRanges ranges;
  };
  // Ranges are compared one by one, so they must be written in order and fully merged. In NameChar
  // the digits 0030 to 0039 touch the colon at 003A and therefore appear as the single range 0030
  // to 003A. NameChar holds 127 code points more than NameStart: '-', '.', ten digits, 00B7, the
  // 112 from 0300 to 036F, and 203F to 2040.
  const TCase cases[] = {
      {"AnyButLineBreak",
       &VKPredefinedClasses::AnyButLineBreak,
       {{0x0000, 0x0009}, {0x000B, 0x000C}, {0x000E, 0x10FFFF}}},
      {"Space",
       &VKPredefinedClasses::Space,
       {{0x0009, 0x000A}, {0x000D, 0x000D}, {0x0020, 0x0020}}},
      {"NameStart",
       &VKPredefinedClasses::NameStart,
       {{0x003A, 0x003A},
        {0x0041, 0x005A},
        {0x005F, 0x005F},
        {0x0061, 0x007A},
        {0x00C0, 0x00D6},
        {0x00D8, 0x00F6},
        {0x00F8, 0x02FF},
        {0x0370, 0x037D},
        {0x037F, 0x1FFF},
        {0x200C, 0x200D},
        {0x2070, 0x218F},
        {0x2C00, 0x2FEF},
        {0x3001, 0xD7FF},
        {0xF900, 0xFDCF},
        {0xFDF0, 0xFFFD},
        {0x10000, 0xEFFFF}}},
      {"NameChar",
       &VKPredefinedClasses::NameChar,
       {{0x002D, 0x002E},
        {0x0030, 0x003A},
        {0x0041, 0x005A},
        {0x005F, 0x005F},
        {0x0061, 0x007A},
        {0x00B7, 0x00B7},
        {0x00C0, 0x00D6},
        {0x00D8, 0x00F6},
        {0x00F8, 0x037D},
        {0x037F, 0x1FFF},
        {0x200C, 0x200D},
        {0x203F, 0x2040},
        {0x2070, 0x218F},
        {0x2C00, 0x2FEF},
        {0x3001, 0xD7FF},
        {0xF900, 0xFDCF},
        {0xFDF0, 0xFFFD},
        {0x10000, 0xEFFFF}}},
      {"UnicodeSpace",
       &VKPredefinedClasses::UnicodeSpace,
       {{0x0009, 0x000D},
        {0x0020, 0x0020},
        {0x00A0, 0x00A0},
        {0x1680, 0x1680},
        {0x2000, 0x200A},
        {0x2028, 0x2029},
        {0x202F, 0x202F},
        {0x205F, 0x205F},
        {0x3000, 0x3000},
        {0xFEFF, 0xFEFF}}},
      {"AsciiDigit", &VKPredefinedClasses::AsciiDigit, {{0x0030, 0x0039}}},
      {"AsciiWord",
       &VKPredefinedClasses::AsciiWord,
       {{0x0030, 0x0039}, {0x0041, 0x005A}, {0x005F, 0x005F}, {0x0061, 0x007A}}},
      {"XmlChar",
       &VKPredefinedClasses::XmlChar,
       {{0x0009, 0x000A},
        {0x000D, 0x000D},
        {0x0020, 0xD7FF},
        {0xE000, 0xFFFD},
        {0x10000, 0x10FFFF}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Comparing whole range lists makes a failure print both sides, which shows the wrong bound
    // directly.
    EXPECT_EQ(RangesOf(classes.*c.member), c.ranges);
  }
}

TEST_F(PredefinedClasses, CategoryMembersAreTheirUnions) {
  // Only decimal digits belong here; other numerals fall under N but outside Nd.
  EXPECT_EQ(RangesOf(classes.Digit), RangesOf(UnionOf({"Nd"})));
  EXPECT_EQ(RangesOf(classes.NotWord), RangesOf(UnionOf({"P", "Z", "C"})));
  // The seven groups partition the code space, so the rest is L, M, N and S.
  EXPECT_EQ(RangesOf(classes.Word), RangesOf(UnionOf({"L", "M", "N", "S"})));
  // Marks and the C group are what stays out. Separators are in, so an ordinary space counts as
  // Visible.
  EXPECT_EQ(RangesOf(classes.Visible), RangesOf(UnionOf({"L", "N", "P", "Z", "S"})));
}

// Two sets are exact complements when they share nothing and together cover everything. Either
// check alone could pass wrongly: an empty set overlaps nothing, and two overlapping sets can
// still cover the whole space.
TEST_F(PredefinedClasses, ComplementPairsSplitTheCodeSpace) {
  const std::pair<TMember, TMember> pairs[] = {
      {&VKPredefinedClasses::Space, &VKPredefinedClasses::NotSpace},
      {&VKPredefinedClasses::NameStart, &VKPredefinedClasses::NotNameStart},
      {&VKPredefinedClasses::NameChar, &VKPredefinedClasses::NotNameChar},
      {&VKPredefinedClasses::Digit, &VKPredefinedClasses::NotDigit},
      {&VKPredefinedClasses::Word, &VKPredefinedClasses::NotWord},
      {&VKPredefinedClasses::UnicodeSpace, &VKPredefinedClasses::NotUnicodeSpace},
      {&VKPredefinedClasses::AsciiDigit, &VKPredefinedClasses::NotAsciiDigit},
      {&VKPredefinedClasses::AsciiWord, &VKPredefinedClasses::NotAsciiWord},
  };
  for (const auto& [in, out] : pairs) {
    const VKCodePointSet& a = classes.*in;
    const VKCodePointSet& b = classes.*out;
    // The text is cut to 60 characters because some sets have hundreds of ranges, such as the 718
    // of Word.
    SCOPED_TRACE(testing::PrintToString(RangesOf(a)).substr(0, 60));
    EXPECT_EQ(a.FirstCommonCodePoint(b), VKCodePointSet::kNoCodePoint);
    VKCodePointSet both = a;
    // AddRange has to join touching ranges for this to work: the pieces of both sets must end as
    // one range from 0 to 10FFFF.
    for (const TRange& r : b) both.AddRange(r);
    EXPECT_EQ(RangesOf(both), (TRanges{{0, 0x10FFFF}}));
  }
}

TEST_F(PredefinedClasses, TellingCodePoints) {
  struct TCase {
    const char* name;
    TMember member;
    std::uint32_t codePoint;
    bool held;
  };
  // Points chosen where a slip would show. 00D7, 00F7 and 037E are one-unit gaps between name
  // ranges, and F0000 lies just past the last one. Others separate similar sets: the underscore is
  // in AsciiWord but not in Word, 0660 is in Digit but not in AsciiDigit, and FEFF is in
  // UnicodeSpace but not in Space. 0378 depends on the Unicode data, since a table that assigns it
  // could make it Visible.
  const TCase cases[] = {
      {"NameStart", &VKPredefinedClasses::NameStart, 0x00D7, false},
      {"NameStart", &VKPredefinedClasses::NameStart, 0x00F7, false},
      {"NameStart", &VKPredefinedClasses::NameStart, 0x037E, false},
      {"NameStart", &VKPredefinedClasses::NameStart, 0xF0000, false},
      {"NameChar", &VKPredefinedClasses::NameChar, 0x00D7, false},
      {"NameChar", &VKPredefinedClasses::NameChar, 0x00F7, false},
      {"NameChar", &VKPredefinedClasses::NameChar, 0x037E, false},
      {"NameChar", &VKPredefinedClasses::NameChar, 0xF0000, false},
      {"Word", &VKPredefinedClasses::Word, 0x0024, true},   // $, a symbol
      {"Word", &VKPredefinedClasses::Word, 0x002B, true},   // +
      {"Word", &VKPredefinedClasses::Word, 0x0300, true},   // a mark
      {"Word", &VKPredefinedClasses::Word, 0x005F, false},  // _, connector punctuation
      {"Word", &VKPredefinedClasses::Word, 0x0020, false},
      {"AsciiWord", &VKPredefinedClasses::AsciiWord, 0x005F, true},
      {"Digit", &VKPredefinedClasses::Digit, 0x0660, true},
      {"Digit", &VKPredefinedClasses::Digit, 0x0669, true},
      {"AsciiDigit", &VKPredefinedClasses::AsciiDigit, 0x0660, false},
      {"UnicodeSpace", &VKPredefinedClasses::UnicodeSpace, 0x1680, true},
      {"UnicodeSpace", &VKPredefinedClasses::UnicodeSpace, 0xFEFF, true},
      {"Space", &VKPredefinedClasses::Space, 0x1680, false},
      {"Space", &VKPredefinedClasses::Space, 0xFEFF, false},
      {"Visible", &VKPredefinedClasses::Visible, 0x0300, false},  // mark
      {"Visible", &VKPredefinedClasses::Visible, 0x0000, false},
      {"Visible", &VKPredefinedClasses::Visible, 0x001F, false},
      {"Visible", &VKPredefinedClasses::Visible, 0x007F, false},
      {"Visible", &VKPredefinedClasses::Visible, 0x009F, false},
      {"Visible", &VKPredefinedClasses::Visible, 0x00AD, false},  // format
      {"Visible", &VKPredefinedClasses::Visible, 0xE000, false},  // private use
      {"Visible", &VKPredefinedClasses::Visible, 0x0378, false},  // unassigned
      {"Visible", &VKPredefinedClasses::Visible, 0x0041, true},
      {"XmlChar", &VKPredefinedClasses::XmlChar, 0x0000, false},
      {"XmlChar", &VKPredefinedClasses::XmlChar, 0xD800, false},
      {"XmlChar", &VKPredefinedClasses::XmlChar, 0xFFFE, false},
      {"XmlChar", &VKPredefinedClasses::XmlChar, 0xFFFF, false},
  };
  for (const TCase& c : cases) {
    // std::hex stays in force for the rest of the message, so the code point prints as U+d7,
    // without padding.
    SCOPED_TRACE(testing::Message() << c.name << std::hex << " U+" << c.codePoint);
    EXPECT_EQ(Holds(classes.*c.member, c.codePoint), c.held);
  }
}

TEST_F(PredefinedClasses, MembersAreCopiesOfTheirOwn) {
  VKPredefinedClasses changed;
  // Complementing one member must not reach its counterpart in the same object, nor the Digit of
  // an object built later, as would happen if members shared storage.
  changed.Digit.Complement();
  changed.Visible.Clear();
  EXPECT_EQ(RangesOf(changed.NotDigit), RangesOf(classes.NotDigit));
  // A new object is built after the change, so a shared source altered by Complement would show up
  // here.
  EXPECT_EQ(RangesOf(VKPredefinedClasses().Digit), RangesOf(UnionOf({"Nd"})));
  // Guards the comparison above: if "Nd" matched no table entry, the union would be empty and
  // could equal an equally empty Digit.
  EXPECT_EQ(CodePointCount(UnionOf({"Nd"})), 580u);
}

}  // namespace
