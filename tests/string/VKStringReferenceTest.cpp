// VKStringReferenceTest.cpp - reference records: borrowing, taking over, copying.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "string/VKString.h"
#include "tests/string/VKStringTestKinds.h"

namespace {

// Follows a reference string between its two states: text borrowed from a caller and text owned in
// its own block. Assigning a pointer normally borrows, and a step that prepares a write first
// takes the text over, so the caller's buffer stays unchanged. Copies and moves follow the state
// of their source. A borrowed buffer must outlive the strings that point to it, so each test
// declares its caller text first.
template <class T>
class Reference : public ::testing::Test {};
using ReferenceKinds = ::testing::Types<VKUtf8StringRef, VKWideStringRef>;
TYPED_TEST_SUITE(Reference, ReferenceKinds);

TYPED_TEST(Reference, BorrowsUntilTheFirstWrite) {
  using Unit = typename TypeParam::Unit;
  auto caller = Lit<TypeParam>("abc");
  // A separate copy to compare with, since a write through r would change caller itself.
  const std::basic_string<Unit> original = caller;
  TypeParam r;
  r = caller.c_str();
  EXPECT_FALSE(r._OwnsText());
  EXPECT_EQ(r.GetText(), caller.c_str());  // no copy
  EXPECT_EQ(r._GetKnownLength(), -1);      // counted on first use
  EXPECT_EQ(r.GetLength(), 3);
  EXPECT_EQ(r._GetKnownLength(), 3);
  r.Reserve(10);  // a write step: the text is taken over first
  EXPECT_TRUE(r._OwnsText());
  EXPECT_NE(r.GetText(), caller.c_str());
  r._Text()[0] = 'X';
  EXPECT_EQ(caller, original);  // never written through
  // Built from the pointer alone, so the text taken over must also be terminated.
  EXPECT_EQ(std::basic_string<Unit>(r.GetText()), Lit<TypeParam>("Xbc"));
}

TYPED_TEST(Reference, EmptyAndNullTexts) {
  const auto empty = Lit<TypeParam>("");
  TypeParam r;
  r = empty.c_str();
  EXPECT_FALSE(r._OwnsText());
  r._MakeOwned();
  EXPECT_TRUE(r._OwnsText());
  EXPECT_TRUE(r._IsNullText());  // owned, but no block
  // The cast gives the null the type of a text pointer. Unlike a borrowed empty text, a null one
  // leaves the string owning at once.
  r = static_cast<const typename TypeParam::Unit*>(nullptr);
  EXPECT_TRUE(r._OwnsText());
  EXPECT_TRUE(r._IsNullText());
}

TYPED_TEST(Reference, CopiesFollowTheSource) {
  const auto caller = Lit<TypeParam>("borrowed");
  TypeParam borrowing;
  borrowing = caller.c_str();
  TypeParam copy(borrowing);
  EXPECT_FALSE(copy._OwnsText());
  EXPECT_EQ(copy.GetText(), caller.c_str());
  TypeParam owning;
  owning.Assign(caller.c_str(), 5);
  TypeParam deep(owning);
  EXPECT_TRUE(deep._OwnsText());
  EXPECT_NE(deep.GetText(), owning.GetText());
  EXPECT_EQ(deep.GetLength(), 5);
  // Self-assignment must not release the block before its text has been copied.
  deep = deep;
  EXPECT_EQ(deep.GetLength(), 5);
  deep = borrowing;  // now borrows too
  EXPECT_EQ(deep.GetText(), caller.c_str());
}

TYPED_TEST(Reference, MovingAnOwnedTextLeavesTheSourceEmpty) {
  TypeParam source;
  source.Assign(Lit<TypeParam>("moved").c_str(), 5);
  const auto* text = source.GetText();
  TypeParam target(std::move(source));
  EXPECT_EQ(target.GetText(), text);
  EXPECT_TRUE(target._OwnsText());
  // A moved-from string counts as not owning, although nothing is borrowed from a caller, so
  // ownership alone does not tell whether there is text.
  EXPECT_FALSE(source._OwnsText());
  EXPECT_EQ(source.GetLength(), 0);
  TypeParam again;
  again = std::move(target);
  EXPECT_EQ(again.GetText(), text);
  again = std::move(again);
  EXPECT_EQ(again.GetText(), text);
  EXPECT_EQ(again.GetLength(), 5);
}

TYPED_TEST(Reference, MovingABorrowedTextLeavesTheSourceEmpty) {
  const auto caller = Lit<TypeParam>("x");
  TypeParam source;
  source = caller.c_str();
  TypeParam target(std::move(source));
  EXPECT_EQ(target.GetText(), caller.c_str());
  EXPECT_FALSE(target._OwnsText());
  EXPECT_EQ(source.GetLength(), 0);
  // The emptied source must still point at a readable terminator.
  EXPECT_EQ(source.GetText()[0], 0);
  source = caller.c_str();
  TypeParam again;
  again = std::move(source);
  EXPECT_EQ(again.GetText(), caller.c_str());
  EXPECT_EQ(source.GetLength(), 0);
  // One character kept inside the record is borrowed from the new one.
  TypeParam inside(typename TypeParam::Unit{'y'});
  TypeParam taken(std::move(inside));
  EXPECT_EQ(taken.GetLength(), 1);
  EXPECT_EQ(taken.GetText()[0], 'y');
  EXPECT_NE(taken.GetText(), inside.GetText());
  EXPECT_EQ(inside.GetLength(), 0);
}

TYPED_TEST(Reference, BorrowingFromItsOwnBlockKeepsACopy) {
  TypeParam r;
  r.Assign(Lit<TypeParam>("abcdef").c_str(), 6);
  r = r.GetText() + 2;  // the block is released, so the text must survive it
  // Assigning a pointer ends in an owned text here, because the pointer lies in the string's own
  // block. From index 2 of 6, 4 characters remain.
  EXPECT_TRUE(r._OwnsText());
  EXPECT_EQ(std::basic_string<typename TypeParam::Unit>(r.GetText()), Lit<TypeParam>("cdef"));
  EXPECT_EQ(r.GetLength(), 4);
}

TYPED_TEST(Reference, PointerFormsOfMakeWritableFollowTheText) {
  const auto caller = Lit<TypeParam>("xyz");
  TypeParam r;
  r = caller.c_str();
  // The cast only fits the parameter type; nothing is written through the pointer while it is in
  // the caller's text.
  typename TypeParam::Unit* at = const_cast<typename TypeParam::Unit*>(caller.c_str()) + 2;
  // The pointer is passed by reference and keeps its offset: index 2 in the caller's text becomes
  // index 2 in the new block. Otherwise a later write through it would reach the caller's text.
  r._MakeWritable(at);
  EXPECT_EQ(at, r._Text() + 2);
  EXPECT_EQ(*at, 'z');
}

}  // namespace
