// VKPredefinedClasses.cpp - building the nineteen sets.
#include "chardata/VKPredefinedClasses.h"

#include <cstddef>
#include <initializer_list>

#include "chardata/VKUnicodeCategoryIndex.h"
#include "chardata/VKUnicodeTables.h"

namespace {

using TRange = VKCodePointSet::TRange;

// The lists below are not all sorted (Space names 0x0020 before 0x0009), so the order of a set's
// ranges rests on AddRange and not on the caller.
void AddRanges(VKCodePointSet& set, std::initializer_list<TRange> ranges) {
  for (const TRange& range : ranges) set.AddRange(range);
}

// Adds to what the set already holds, so several categories make a union. The category table must
// be built before this reads it.
void AddCategories(VKCodePointSet& set, std::initializer_list<std::size_t> categories) {
  for (std::size_t category : categories) {
    for (const TRange& range : UnicodeCategories[category].ranges) set.AddRange(range);
  }
}

// Complement works in place, so the copy comes first and the source keeps its ranges. The target
// does not follow later changes to the source.
void AssignComplement(VKCodePointSet& target, const VKCodePointSet& source) {
  target.Assign(source);
  target.Complement();
}

}  // namespace

VKPredefinedClasses::VKPredefinedClasses() {
  // The set first holds the two excluded characters and is then flipped, which leaves 0..9,
  // 0xB..0xC and 0xE..0x10FFFF.
  AddRanges(AnyButLineBreak, {{0x000A, 0x000A}, {0x000D, 0x000D}});
  AnyButLineBreak.Complement();

  AddRanges(Space, {{0x0020, 0x0020}, {0x000A, 0x000A}, {0x000D, 0x000D}, {0x0009, 0x0009}});
  AssignComplement(NotSpace, Space);

  AddRanges(NameStart, {{0x003A, 0x003A},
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
                        {0x10000, 0xEFFFF}});
  AssignComplement(NotNameStart, NameStart);

  // Starts from the finished NameStart, so that set must be complete by here. The additions close
  // gaps: 0x0300..0x036F joins 0x00F8..0x02FF to 0x0370..0x037D.
  NameChar.Assign(NameStart);
  AddRanges(NameChar, {{0x002D, 0x002D},
                       {0x002E, 0x002E},
                       {0x0030, 0x0039},
                       {0x00B7, 0x00B7},
                       {0x0300, 0x036F},
                       {0x203F, 0x2040}});
  AssignComplement(NotNameChar, NameChar);

  Digit.Assign(UnicodeCategories[kUnicodeCategoryNd].ranges);
  AssignComplement(NotDigit, Digit);

  // Here the negative set is built first and Word derived from it. Word thus takes in marks and
  // symbols: "$" is in it, while "_", a punctuation character, is not, unlike in AsciiWord.
  AddCategories(NotWord, {kUnicodeCategoryP, kUnicodeCategoryZ, kUnicodeCategoryC});
  AssignComplement(Word, NotWord);

  AddRanges(AsciiDigit, {{0x0030, 0x0039}});
  AssignComplement(NotAsciiDigit, AsciiDigit);

  // The space separators go in as they stand (they are sorted and apart
  // already); the further white space is merged into them.
  const VKCodePointSet& spaceSeparators = UnicodeCategories[kUnicodeCategoryZs].ranges;
  UnicodeSpace.Clear();
  UnicodeSpace.Reserve(spaceSeparators.GetCount());
  UnicodeSpace.Append(spaceSeparators.begin(), spaceSeparators.GetCount());
  // 0x0020 and 0x00A0 are in Zs already and change nothing. 0x2028 and 0x2029 have categories of
  // their own, so they must be named here.
  AddRanges(UnicodeSpace, {{0x0009, 0x0009},
                           {0x000A, 0x000A},
                           {0x000B, 0x000B},
                           {0x000C, 0x000C},
                           {0x000D, 0x000D},
                           {0x0020, 0x0020},
                           {0x00A0, 0x00A0},
                           {0xFEFF, 0xFEFF},
                           {0x2028, 0x2028},
                           {0x2029, 0x2029}});
  AssignComplement(NotUnicodeSpace, UnicodeSpace);

  AddRanges(AsciiWord, {{0x005F, 0x005F}, {0x0030, 0x0039}, {0x0041, 0x005A}, {0x0061, 0x007A}});
  AssignComplement(NotAsciiWord, AsciiWord);

  // Category M is left out, so a combining mark is in Word but not in Visible.
  AddCategories(Visible, {kUnicodeCategoryL, kUnicodeCategoryN, kUnicodeCategoryP,
                          kUnicodeCategoryZ, kUnicodeCategoryS});

  // The gaps keep out the surrogates 0xD800..0xDFFF and the values 0xFFFE and 0xFFFF.
  AddRanges(XmlChar, {{0x0009, 0x0009},
                      {0x000A, 0x000A},
                      {0x000D, 0x000D},
                      {0x0020, 0xD7FF},
                      {0xE000, 0xFFFD},
                      {0x10000, 0x10FFFF}});
}
