// VKStringConstructTest.cpp - construction, copy, move and assignment of the six kinds.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "string/VKString.h"
#include "tests/string/VKStringTestKinds.h"

namespace {

template <class TString>
std::basic_string<typename TString::Unit> TextOf(const TString& s) {
  return std::basic_string<typename TString::Unit>(s.GetText(), s.GetLength());
}

// Counts the blocks asked for while it lives.
struct TBlockCount {
  static inline int blocks = 0;
  static void* Allocate(std::size_t bytes) {
    ++blocks;
    return ::operator new[](bytes);
  }
  TBlockCount() : previous(VKSetStringAllocatorForTesting(&Allocate)) { blocks = 0; }
  ~TBlockCount() { VKSetStringAllocatorForTesting(previous); }
  VKStringAllocateFn previous;
};

template <class T>
class Construct : public ::testing::Test {};
TYPED_TEST_SUITE(Construct, AllKinds);

TYPED_TEST(Construct, FromTextsAndRanges) {
  const auto abc = Lit<TypeParam>("abcdef");
  EXPECT_EQ(TextOf(TypeParam(abc.c_str(), 3)), Lit<TypeParam>("abc"));
  EXPECT_TRUE(TypeParam(abc.c_str(), 0)._IsNullText());
  EXPECT_TRUE(TypeParam(abc.c_str(), -1)._IsNullText());
  EXPECT_EQ(TextOf(TypeParam(abc.c_str() + 1, abc.c_str() + 4)), Lit<TypeParam>("bcd"));
  EXPECT_TRUE(TypeParam(abc.c_str() + 4, abc.c_str() + 1)._IsNullText());
  using Unit = typename TypeParam::Unit;
  EXPECT_TRUE(TypeParam(static_cast<const Unit*>(nullptr), abc.c_str())._IsNullText());
  // "To the end" takes the text up to its terminator, never a count of 2^31.
  EXPECT_EQ(TextOf(TypeParam(abc.c_str(), TypeParam::kToEnd, false)), abc);
  EXPECT_EQ(TextOf(TypeParam(abc.c_str(), TypeParam::kToEnd, true)), abc);
  EXPECT_EQ(TextOf(TypeParam(abc.c_str(), 2, true)), Lit<TypeParam>("ab"));
  const auto withZero = Lit<TypeParam>("a");
  const Unit zeros[] = {'x', 0, 'y', 0};
  EXPECT_EQ(TypeParam(zeros, 3).GetLength(), 3);  // counts read past zeros
  (void)withZero;
}

TYPED_TEST(Construct, FromOneCharacter) {
  TBlockCount count;
  TypeParam high('\xE9');
  if constexpr (TypeParam::kIsWide) {
    EXPECT_EQ(TextOf(high), std::u16string(u"\u00E9"));
  } else {
    EXPECT_EQ(TextOf(high), "\xC3\xA9");
  }
  TypeParam zero('\0');
  EXPECT_EQ(zero.GetLength(), 0);
  // A character of the record's own width stays inside it; a char in a
  // UTF-16 record is no UTF-16 unit and gets a block as in the other kinds.
  if constexpr (TypeParam::kIsReference && !TypeParam::kIsWide) {
    EXPECT_EQ(TBlockCount::blocks, 0);  // kept in the record itself
    EXPECT_FALSE(high._OwnsText());
    TypeParam copy(high);  // its own inline copy, independent of the source
    EXPECT_NE(copy.GetText(), high.GetText());
    EXPECT_EQ(TextOf(copy), TextOf(high));
  } else {
    EXPECT_EQ(TBlockCount::blocks, 2);
    EXPECT_FALSE(zero._IsNullText());  // a block of capacity 1
    EXPECT_EQ(zero._Capacity(), 1);
  }
}

// Built from one UTF-16 unit, a UTF-16 reference record allocates nothing;
// the other kinds take a block of one unit.
TYPED_TEST(Construct, FromOneUnit) {
  if constexpr (TypeParam::kIsWide) {
    TBlockCount count;
    const TypeParam unit(VKWChar{0x20AC});
    const TypeParam surrogate(VKWChar{0xD83D});  // one unit, as it is
    const TypeParam zero(VKWChar{0});
    EXPECT_EQ(TextOf(unit), std::u16string(u"\u20AC"));
    EXPECT_EQ(TextOf(surrogate), std::u16string(1, VKWChar{0xD83D}));
    EXPECT_EQ(zero.GetLength(), 0);
    if constexpr (TypeParam::kIsReference) {
      EXPECT_EQ(TBlockCount::blocks, 0);
      EXPECT_FALSE(unit._OwnsText());
      TypeParam copy(unit);
      EXPECT_NE(copy.GetText(), unit.GetText());
      EXPECT_EQ(TextOf(copy), TextOf(unit));
      copy += VKWChar{'x'};  // the first write copies the unit into a block
      EXPECT_EQ(TextOf(copy), std::u16string(u"\u20ACx"));
      EXPECT_EQ(TextOf(unit), std::u16string(u"\u20AC"));
    } else {
      EXPECT_EQ(TBlockCount::blocks, 3);
    }
  }
}

// Moves never throw, so a growing std::vector moves its strings instead of
// copying them.
static_assert(std::is_nothrow_move_constructible_v<VKUtf8String>);
static_assert(std::is_nothrow_move_constructible_v<VKSharedUtf8String>);
static_assert(std::is_nothrow_move_constructible_v<VKUtf8StringRef>);
static_assert(std::is_nothrow_move_constructible_v<VKWideString>);
static_assert(std::is_nothrow_move_constructible_v<VKSharedWideString>);
static_assert(std::is_nothrow_move_constructible_v<VKWideStringRef>);
static_assert(std::is_nothrow_move_assignable_v<VKUtf8String>);
static_assert(std::is_nothrow_move_assignable_v<VKSharedUtf8String>);
static_assert(std::is_nothrow_move_assignable_v<VKUtf8StringRef>);
static_assert(std::is_nothrow_move_assignable_v<VKWideString>);
static_assert(std::is_nothrow_move_assignable_v<VKSharedWideString>);
static_assert(std::is_nothrow_move_assignable_v<VKWideStringRef>);

TYPED_TEST(Construct, AGrowingVectorMovesItsStrings) {
  std::vector<TypeParam> strings;
  strings.emplace_back(Lit<TypeParam>("first").c_str(), 5);
  const auto* text = strings[0].GetText();
  TBlockCount count;
  for (int i = 0; i < 40; ++i) strings.emplace_back();  // regrows several times
  EXPECT_EQ(TBlockCount::blocks, 0);                    // no string was copied
  EXPECT_EQ(strings[0].GetText(), text);
  EXPECT_EQ(TextOf(strings[0]), Lit<TypeParam>("first"));
}

TYPED_TEST(Construct, CopyAndMove) {
  const auto text = Lit<TypeParam>("copied");
  TypeParam a(text.c_str(), 6);
  TypeParam b(a);
  EXPECT_EQ(TextOf(b), text);
  EXPECT_EQ(b.GetText() == a.GetText(), TypeParam::kIsShared);
  TypeParam c(std::move(b));
  EXPECT_EQ(TextOf(c), text);
  EXPECT_EQ(b.GetLength(), 0);  // moved-from: valid and empty
  b = c;
  EXPECT_EQ(TextOf(b), text);
  c = std::move(c);
  EXPECT_EQ(TextOf(c), text);
  TypeParam d;
  d = std::move(c);
  EXPECT_EQ(TextOf(d), text);
  EXPECT_EQ(c.GetLength(), 0);
  c = d;  // a moved-from string can be assigned again
  EXPECT_EQ(TextOf(c), text);
}

TYPED_TEST(Construct, Assignment) {
  TypeParam s;
  s.AssignChar('\xE9');
  EXPECT_EQ(s.GetLength(), TypeParam::kIsWide ? 1 : 2);
  TypeParam fromEmpty;
  fromEmpty.AssignChar(0);
  EXPECT_EQ(fromEmpty.GetLength(), 0);
  EXPECT_EQ(fromEmpty._Capacity(), 1);  // storage even for the zero byte
  const auto text = Lit<TypeParam>("abcdef");
  s.Assign(text.c_str(), 6);
  // Its own pointer: unchanged, whatever the count or end.
  for (const int count : {2, 6, 100}) {
    s.Assign(s.GetText(), count);
    EXPECT_EQ(TextOf(s), text);
    s.AssignRange(s.GetText(), s.GetText() + count);
    EXPECT_EQ(TextOf(s), text);
    s.AssignText(s.GetText(), count, true);
    EXPECT_EQ(TextOf(s), text);
  }
  s.Assign(s.GetText() + 2, 3);  // overlapping: moved to the front
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("cde"));
  s.AssignRange(text.c_str() + 3, text.c_str() + 1);
  EXPECT_EQ(s.GetLength(), 0);
  s.AssignRange(text.c_str() + 1, text.c_str() + 3);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("bc"));
  if constexpr (!TypeParam::kIsWide) {
    s.AssignText(text.c_str(), 100, false);
    EXPECT_EQ(TextOf(s), text);  // code points beyond the text: the whole text
  }
  s.AssignText(text.c_str(), TypeParam::kToEnd, false);
  EXPECT_EQ(TextOf(s), text);
  TypeParam other(text.c_str(), 2);
  s.AssignString(other);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("ab"));
  s.AssignString(s);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("ab"));
}

TEST(ConstructUtf8, CodePointsAndCounts) {
  EXPECT_EQ(TextOf(VKUtf8String(U'\U0001F600')), "\xF0\x9F\x98\x80");
  EXPECT_EQ(VKUtf8String(static_cast<char32_t>(0xD800)).GetLength(), 0);
  EXPECT_EQ(VKUtf8String(static_cast<char32_t>(0x110000)).GetLength(), 0);
  const char* twoByte = "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F";  // äöüß
  EXPECT_EQ(VKUtf8String(twoByte, 3, false).GetLength(), 6);
  EXPECT_EQ(VKUtf8String(twoByte, 9, false).GetLength(), 8);
  VKUtf8String s;
  s.AssignCodePoint(0x20AC);
  EXPECT_EQ(TextOf(s), "\xE2\x82\xAC");
  s.AssignCodePoint(0xDC00);
  EXPECT_EQ(s.GetLength(), 0);
  EXPECT_EQ(s.GetText()[0], 0);
  s.AssignCodePoint(0);
  EXPECT_EQ(s.GetLength(), 0);
  s.AssignText(twoByte, 3, false);
  EXPECT_EQ(TextOf(s), "\xC3\xA4\xC3\xB6\xC3\xBC");
  VKUtf8String room(3, false, true);
  EXPECT_EQ(room._Capacity(), 12);
  EXPECT_EQ(room.GetLength(), 0);
  EXPECT_EQ(VKUtf8String(3, true, false)._Capacity(), 3);
  EXPECT_EQ(VKWideString(3, false, false)._Capacity(), 3);
}

TEST(ConstructStream, ReadsOneWordAtATime) {
  std::istringstream in("first  second");
  VKUtf8String word;
  in >> word;
  EXPECT_EQ(TextOf(word), "first");
  EXPECT_EQ(word._Capacity(), 5);
  in >> word;
  EXPECT_EQ(TextOf(word), "second");
  in >> word;
  EXPECT_TRUE(in.fail());
  EXPECT_TRUE(word._IsNullText());
  std::istringstream bytes("\xE9t\xE9");
  VKWideString wide;
  bytes >> wide;
  EXPECT_EQ(TextOf(wide), std::u16string(u"\u00E9t\u00E9"));
  std::wistringstream wideIn(L"\U0001F600 x");
  wideIn >> wide;
  EXPECT_EQ(TextOf(wide), std::u16string(u"\U0001F600"));
}

TEST(MoveBetweenKinds, TakesTheTextWhenItCan) {
  VKSharedUtf8String shared("abc", 3);
  const char* text = shared.GetText();
  VKUtf8String owned;
  owned.MoveFrom(std::move(shared));
  EXPECT_EQ(owned.GetText(), text);
  EXPECT_TRUE(shared._IsNullText());
  VKSharedUtf8String back;
  back.MoveFrom(std::move(owned));
  EXPECT_EQ(back.GetText(), text);
  EXPECT_EQ(back._Flags(), 0);
  VKSharedUtf8String holder(back);  // now shared: the owned target copies
  VKUtf8String copy;
  copy.MoveFrom(std::move(back));
  EXPECT_NE(copy.GetText(), text);
  EXPECT_EQ(TextOf(copy), "abc");
  EXPECT_EQ(holder.GetText(), text);
  VKUtf8StringRef ref;
  ref.MoveFrom(std::move(copy));
  EXPECT_TRUE(ref._OwnsText());
  EXPECT_EQ(TextOf(ref), "abc");
  EXPECT_TRUE(copy._IsNullText());
  VKSharedUtf8String empty;
  VKUtf8String target("x", 1);
  target.MoveFrom(std::move(empty));
  EXPECT_EQ(target.GetLength(), 0);
}

TEST(OwnedMove, SameTextChangesNothing) {
  VKWideString a(u"abc", 3);
  a = std::move(a);
  EXPECT_EQ(TextOf(a), u"abc");
  VKWideString* clone = a.Clone();
  EXPECT_EQ(TextOf(*clone), u"abc");
  EXPECT_NE(clone->GetText(), a.GetText());
  delete clone;
}

}  // namespace
