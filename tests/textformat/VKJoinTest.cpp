// VKJoinTest.cpp - joining lists into the six kinds.
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "tests/string/VKHugeText.h"
#include "tests/textformat/VKTextFormatTestSupport.h"
#include "textformat/VKJoin.h"

namespace {

template <class T>
class JoinList : public ::testing::Test {};
TYPED_TEST_SUITE(JoinList, AllKinds);

// Builds a list in the owned kind of the target's width, whatever kind the target itself is, so
// that one list serves the owned, shared and reference targets.
template <class TString>
std::vector<typename TKindsOf<TString>::Owned> Items(std::initializer_list<const char*> texts) {
  std::vector<typename TKindsOf<TString>::Owned> items;
  for (const char* text : texts) {
    const auto units = Lit<TString>(text);
    items.emplace_back(units.c_str(), static_cast<int>(units.size()));
  }
  return items;
}

// A separator goes between neighbours, empty ones included, so n items give n - 1 separators:
// three empty items yield ",,". An empty and a null separator both give plain concatenation.
TYPED_TEST(JoinList, ItemsWithASeparatorText) {
  struct TCase {
    std::initializer_list<const char*> items;
    const char* separator;  // null: a null separator
    const char* joined;
  };
  const TCase cases[] = {
      {{}, ",", ""},
      {{"only"}, ",", "only"},
      {{"a", "bc", ""}, ",", "a,bc,"},  // the empty last item still gets its separator
      {{"", "", ""}, ",", ",,"},
      {{"a", "bc", "d"}, ", ", "a, bc, d"},
      {{"a", "bc", "d"}, "", "abcd"},
      {{"a", "bc", "d"}, nullptr, "abcd"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.joined);
    const auto items = Items<TypeParam>(c.items);
    const auto separator = Lit<TypeParam>(c.separator != nullptr ? c.separator : "");
    TypeParam target;
    SetTo(target, "old text");  // gone: the join writes from 0
    TypeParam& result = Join(target, items, c.separator != nullptr ? separator.c_str() : nullptr);
    // Join hands back the target it was given, not a copy.
    EXPECT_EQ(&result, &target);
    EXPECT_EQ(TextOf(target), Lit<TypeParam>(c.joined));
  }
}

// The length is summed before anything is written: 1 + 1 + 2 + 1 + 0 = 5 units for "a,bc,", so a
// single exact growth is enough.
TYPED_TEST(JoinList, GrowsOnceToExactlyTheJoinedLength) {
  const auto items = Items<TypeParam>({"a", "bc", ""});
  const auto comma = Lit<TypeParam>(",");
  TypeParam target;
  Join(target, items, comma.c_str());
  EXPECT_EQ(target._Capacity(), 5);
  EXPECT_EQ(target._GetKnownLength(), -1);  // counted on the next query
  EXPECT_EQ(target.GetLength(), 5);

  // Storage larger than the result is kept.
  TypeParam roomy;
  // Room for 40 units, well above both the old text and the five units of the result, so Join has
  // no reason to replace the block.
  roomy.Reserve(40);
  SetTo(roomy, "a much longer old text");
  const auto capacity = roomy._Capacity();
  Join(roomy, items, comma.c_str());
  EXPECT_EQ(TextOf(roomy), Lit<TypeParam>("a,bc,"));
  EXPECT_EQ(roomy._Capacity(), capacity);
}

// Two ways to a joined length of 0: empty items with an empty separator, and no items at all. In
// both cases the target must not write a terminator, since it still points at the text that other
// empty strings share.
TYPED_TEST(JoinList, NothingToWriteLeavesTheSharedEmptyTextUnwritten) {
  const auto empty = Lit<TypeParam>("");
  TypeParam target;
  Join(target, Items<TypeParam>({"", ""}), empty.c_str());
  EXPECT_TRUE(target._IsNullText());
  Join(target, Items<TypeParam>({}), empty.c_str());
  EXPECT_TRUE(target._IsNullText());
}

TYPED_TEST(JoinList, EmptyListEmptiesTheTarget) {
  TypeParam target;
  SetTo(target, "abcd");
  Join(target, Items<TypeParam>({}), Lit<TypeParam>(",").c_str());
  EXPECT_EQ(target.GetLength(), 0);
  // An owned block is emptied in place and keeps its capacity; the shared and borrowed cases are
  // tested further down.
  EXPECT_EQ(target._Capacity(), 4);
}

// Operands may lie in the storage that the join overwrites. The result must be the one that their
// values before the call give.
TYPED_TEST(JoinList, ItemsOrSeparatorInsideTheTarget) {
  using TOwnedString = typename TKindsOf<TypeParam>::Owned;
  const auto sep = Lit<TypeParam>("<->");
  TypeParam target;
  SetTo(target, "<->");
  // The separator is the target's own old text, which the join discards.
  Join(target, Items<TypeParam>({"a", "b", "c"}), target.GetText() + 1);
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("a->b->c"));
  // Only an owned kind can be both target and list element, because Items builds its lists from
  // owned strings.
  if constexpr (std::is_same_v<TypeParam, TOwnedString>) {
    auto items = Items<TypeParam>({"xy", "z"});
    items.push_back(items[0]);
    // The list is "xy", "z", "xy" and the first entry is read while it is also being replaced: 2 +
    // 3 + 1 + 3 + 2 = 11 units.
    Join(items[0], items, sep.c_str());  // the target is the first item
    EXPECT_EQ(TextOf(items[0]), Lit<TypeParam>("xy<->z<->xy"));
    EXPECT_EQ(items[0]._Capacity(), 11);
    // The list now starts with the 11-unit text, and the target "z" is item and separator at once,
    // which gives the three z in a row: separator, item, separator.
    Join(items[1], items, items[1].GetText());  // and the separator is its text
    EXPECT_EQ(TextOf(items[1]), Lit<TypeParam>("xy<->z<->xyzzzxy"));
  }
}

TYPED_TEST(JoinList, JoinedLengthBeyondAnyStringThrowsBeforeTheTargetIsTouched) {
  // 2048 separators of 2^20 units: 2^31 units, one more than any string holds.
  const TUnits<TypeParam> separator(std::size_t{1} << 20, '-');
  // The items are empty, so the separators alone make up the length, and the test reaches 2^31
  // units with one text of 2^20 in memory.
  const std::vector<typename TKindsOf<TypeParam>::Owned> items(2049);
  TypeParam target;
  const auto old = Lit<TypeParam>("old");
  // Reference kinds borrow the text and the others own it. The check after the throw shows that a
  // borrowed text was not even copied before the length was refused.
  BorrowOrSet(target, old);
  EXPECT_THROW(Join(target, items, separator.c_str()), std::bad_array_new_length);
  EXPECT_EQ(target._OwnsText(), !TypeParam::kIsReference);
  EXPECT_EQ(TextOf(target), old);
}

TEST(JoinLongText, ASeparatorBeyondAnyStringIsRefusedBeforeTouchingTheTarget) {
  const VKHugeText<char> huge;
  VK_SKIP_WITHOUT_HUGE_TEXT(huge);
  VKUtf8String target("kept", 4);
  // Two empty items use the separator once, so its own length is what exceeds the limit.
  const std::vector<VKUtf8String> items(2);
  EXPECT_THROW(Join(target, items, huge.Get()), std::bad_array_new_length);
  EXPECT_STREQ(target.GetText(), "kept");
}

// The separator is a code point for the UTF-8 kinds and a single unit for the UTF-16 kinds. UTF-8
// has no form for a surrogate or for a value above 0x10FFFF, so those join without a separator,
// and 0 means no separator on either width.
TYPED_TEST(JoinList, SeparatorCharacter) {
  struct TCase {
    std::uint32_t separator;
    const char* utf8;      // the UTF-8 kinds' result
    std::u16string utf16;  // the UTF-16 kinds' result (the value as a unit)
  };
  const TCase cases[] = {
      {0x2C, "a,b", u"a,b"},
      {0xB7,
       "a\xC2\xB7"
       "b",
       u"a\u00B7b"},
      {0xE9,
       "a\xC3\xA9"
       "b",
       u"a\u00E9b"},
      {0x1F600,
       "a\xF0\x9F\x98\x80"
       "b",
       u""},
      {0xD800, "ab",
       u"a\xD800"
       u"b"},  // a lone surrogate unit goes in as it is
      {0x110000, "ab", u""},
      {0, "ab", u"ab"},
  };
  const auto items = Items<TypeParam>({"a", "b"});
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.separator);
    TypeParam target;
    if constexpr (TypeParam::kIsWide) {
      // Such a value does not fit one UTF-16 unit and the cast below would cut it off, so the
      // empty UTF-16 results in the table are not compared.
      if (c.separator > 0xFFFF) continue;
      Join(target, items, static_cast<VKWChar>(c.separator));
      EXPECT_EQ(TextOf(target), c.utf16);
    } else {
      Join(target, items, c.separator);
      EXPECT_EQ(TextOf(target), c.utf8);
    }
  }
}

template <class T>
class SharedJoin : public ::testing::Test {};
using SharedKinds = ::testing::Types<VKSharedUtf8String, VKSharedWideString>;
TYPED_TEST_SUITE(SharedJoin, SharedKinds);

// Joining into a shared string must not write to the block that other holders still read: the
// target drops its share and goes on with the empty text or with a block of its own.
TYPED_TEST(SharedJoin, SharedTargetLetsGoOfItsShare) {
  TypeParam target;
  SetTo(target, "old");
  const TypeParam other(target);
  Join(target, Items<TypeParam>({}), Lit<TypeParam>(",").c_str());
  EXPECT_TRUE(target._IsNullText());
  EXPECT_EQ(TextOf(other), Lit<TypeParam>("old"));
  // The flags count the holders beyond the first, so 0 says that the target's share was really
  // given back.
  EXPECT_EQ(other._Flags(), 0);

  const TypeParam again(other);
  // A third holder of "old"; the join then takes it off the block again.
  TypeParam joined(other);
  Join(joined, Items<TypeParam>({"p", "q"}), Lit<TypeParam>("+").c_str());
  EXPECT_EQ(TextOf(joined), Lit<TypeParam>("p+q"));
  // A new block of exactly the three units of "p+q", not the old one written over.
  EXPECT_EQ(joined._Capacity(), 3);
  EXPECT_EQ(TextOf(again), Lit<TypeParam>("old"));
  EXPECT_EQ(other._Flags(), 1);  // two holders again: other and again
}

template <class T>
class ReferenceJoin : public ::testing::Test {};
using ReferenceKinds = ::testing::Types<VKUtf8StringRef, VKWideStringRef>;
TYPED_TEST_SUITE(ReferenceJoin, ReferenceKinds);

// A borrowed text belongs to the caller. Join first takes a copy, whose eight units of storage
// then serve the result, so the caller's text must read the same after each call.
TYPED_TEST(ReferenceJoin, BorrowedTextIsCopiedThenEmptied) {
  const auto callers = Lit<TypeParam>("borrowed");
  TypeParam target;
  target = callers.c_str();
  Join(target, Items<TypeParam>({}), Lit<TypeParam>(",").c_str());
  EXPECT_TRUE(target._OwnsText());
  EXPECT_EQ(target.GetLength(), 0);
  EXPECT_EQ(target._Capacity(), 8);  // the copy's storage, emptied
  EXPECT_EQ(callers, Lit<TypeParam>("borrowed"));

  const auto nothing = Lit<TypeParam>("");
  // Borrowing an empty text leaves nothing to copy, so the target ends on the shared empty text
  // and not on a block.
  target = nothing.c_str();
  Join(target, Items<TypeParam>({}), Lit<TypeParam>(",").c_str());
  EXPECT_TRUE(target._IsNullText());

  // Borrowed anew, so that the join with items has to make its own copy again; the five units of
  // the result fit the eight it brings.
  target = callers.c_str();
  Join(target, Items<TypeParam>({"ab", "cd"}), Lit<TypeParam>("-").c_str());
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("ab-cd"));
  EXPECT_EQ(target._Capacity(), 8);  // the copy's storage was room enough
  EXPECT_EQ(callers, Lit<TypeParam>("borrowed"));
}

}  // namespace
