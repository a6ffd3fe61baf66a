// VKTextBuilderTest.cpp - appends at a caller's cursor, and ToInt, over the
// six kinds.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/string/VKHugeText.h"
#include "tests/textformat/VKTextFormatTestSupport.h"
#include "textformat/VKTextBuilder.h"

namespace {

// Tests free functions that write a piece into a string at a cursor the caller keeps, and ToInt,
// which reads a number from a string. With a false flag AppendAt only moves the cursor by the
// piece's size; with true, or no flag, it writes the piece there, ends the text behind it and
// moves the cursor past it. A two-pass build therefore runs the same calls twice, with
// EnsureCapacity and a cursor reset by the caller in between. Tests also cover growth sizes,
// shared and borrowed targets, and failures, which must leave text and cursor alone.
template <class T>
class Builder : public ::testing::Test {};
TYPED_TEST_SUITE(Builder, AllKinds);

// One piece in its pass form: what the measuring call adds to the cursor and
// what the writing call writes.
template <class TString>
struct TPiece {
  const char* name;
  // Takes the target, the write flag and the cursor, in the order AppendAt has them.
  std::function<void(TString&, bool, int&)> append;
  // May be more than written.size(), as for refused code points, but not less, so room for the
  // measured end is enough.
  int measured;
  TUnits<TString> written;
};

template <class TString>
std::vector<TPiece<TString>> EveryPiece() {
  using TOwned = typename TKindsOf<TString>::Owned;
  using TShared = typename TKindsOf<TString>::Shared;
  using Unit = typename TString::Unit;
  // Static storage lets the lambdas use these operands without capturing them, also after the
  // function has returned.
  static const auto ab = Lit<TString>("ab");
  static const TOwned owned(ab.c_str(), 2);
  static const TShared shared(ab.c_str(), 2);
  static const Unit* const kNull = nullptr;
  // After the cursor come growBy and, for plain text, a length. The calls spell them out in some
  // rows and leave them to their defaults in others, so that both forms are covered.
  std::vector<TPiece<TString>> pieces = {
      {"owned", [](TString& s, bool w, int& c) { AppendAt(s, w, owned, c, 0); }, 2, ab},
      {"shared", [](TString& s, bool w, int& c) { AppendAt(s, w, shared, c); }, 2, ab},
      {"text and length", [](TString& s, bool w, int& c) { AppendAt(s, w, ab.c_str(), c, 0, 1); },
       1, ab.substr(0, 1)},
      {"text to its end", [](TString& s, bool w, int& c) { AppendAt(s, w, ab.c_str(), c); }, 2, ab},
      {"null text", [](TString& s, bool w, int& c) { AppendAt(s, w, kNull, c, 0, -1); }, 0, {}},
      {"char", [](TString& s, bool w, int& c) { AppendAt(s, w, 'c', c); }, 1, Lit<TString>("c")},
      {"zero char", [](TString& s, bool w, int& c) { AppendAt(s, w, '\0', c); }, 1,
       TUnits<TString>(1, Unit{0})},
  };
  // Chosen at compile time because the two branches build their expected text from different unit
  // types.
  if constexpr (TString::kIsWide) {
    pieces.push_back(
        {"char 0xE9", [](TString& s, bool w, int& c) { AppendAt(s, w, '\xE9', c); }, 1, u"\u00E9"});
    pieces.push_back(
        {"unit", [](TString& s, bool w, int& c) { AppendAt(s, w, u'\u20AC', c); }, 1, u"\u20AC"});
    pieces.push_back({"lone surrogate",
                      [](TString& s, bool w, int& c) { AppendAt(s, w, VKWChar{0xD800}, c); }, 1,
                      std::u16string(1, VKWChar{0xD800})});
    pieces.push_back({"zero unit",
                      [](TString& s, bool w, int& c) { AppendAt(s, w, VKWChar{0}, c); }, 1,
                      std::u16string(1, 0)});
  } else {
    pieces.push_back(
        {"char 0xE9", [](TString& s, bool w, int& c) { AppendAt(s, w, '\xE9', c); }, 1, "\xE9"});
    struct TCodePoint {
      std::uint32_t value;
      int measured;
      const char* written;
    };
    // The UTF-8 size changes at 0x80, 0x800 and 0x10000, so the table has the last value before
    // each step and the first after it. The last three rows are refused values, counted at 3 or 4
    // bytes.
    static constexpr TCodePoint kCodePoints[] = {
        {0, 1, ""},  // one zero byte; `written` below adds it
        {0x7F, 1, "\x7F"},
        {0x80, 2, "\xC2\x80"},
        {0x7FF, 2, "\xDF\xBF"},
        {0x800, 3, "\xE0\xA0\x80"},
        {0xFFFF, 3, "\xEF\xBF\xBF"},
        {0x10000, 4, "\xF0\x90\x80\x80"},
        {0x10FFFF, 4, "\xF4\x8F\xBF\xBF"},
        {0xD800, 3, ""},
        {0x110000, 4, ""},
        {0x80000000, 4, ""},
    };
    for (const TCodePoint& cp : kCodePoints) {
      // The value is captured by copy, as the lambda outlives the loop. Code point 0 gets its byte
      // from a count and a value, since its C string in the table is empty.
      pieces.push_back({"code point",
                        [v = cp.value](TString& s, bool w, int& c) { AppendAt(s, w, v, c); },
                        cp.measured, cp.value == 0 ? std::string(1, 0) : std::string(cp.written)});
    }
  }
  return pieces;
}

TYPED_TEST(Builder, MeasuringFormsAgreeWithWritingForms) {
  for (const auto& piece : EveryPiece<TypeParam>()) {
    SCOPED_TRACE(piece.name);
    TypeParam target;
    int cursor = 0;
    piece.append(target, false, cursor);
    EXPECT_EQ(cursor, piece.measured);
    EXPECT_TRUE(target._IsNullText());  // measuring touches nothing
    // The functions keep no state between the passes, so the caller has to put the cursor back.
    cursor = 0;
    piece.append(target, true, cursor);
    EXPECT_EQ(cursor, static_cast<int>(piece.written.size()));
    // One unit more than the cursor is compared, to see the terminator that must follow the piece.
    EXPECT_EQ(UnitsOf(target, cursor + 1), piece.written + TUnits<TypeParam>(1, 0));
  }
}

TYPED_TEST(Builder, TwoPassBuildGrowsOnce) {
  const auto pieces = EveryPiece<TypeParam>();
  TypeParam target;
  int cursor = 0;
  for (const auto& piece : pieces) piece.append(target, false, cursor);
  const int measured = cursor;
  // With growBy the capacity is the need plus growBy, without the minimum of 1024. The wide pieces
  // measure 13 and the UTF-8 ones 41, which gives 26 and 82.
  EnsureCapacity(target, measured, measured);  // growBy: to twice the measured end
  ASSERT_EQ(target._Capacity(), 2 * measured);
  const auto* text = target.GetText();
  cursor = 0;
  TUnits<TypeParam> written;
  for (const auto& piece : pieces) {
    piece.append(target, true, cursor);
    written += piece.written;
  }
  // The same address as before the write pass: the measured room was enough for all pieces.
  EXPECT_EQ(target.GetText(), text);
  EXPECT_EQ(UnitsOf(target, cursor), written);
}

TEST(BuilderExample, TwoPassesOnAnEmptyString) {
  VKUtf8String target;
  int cursor = 0;
  // One body serves both passes, so the measured calls and the written calls cannot drift apart.
  for (bool write : {false, true}) {
    if (write) {
      EXPECT_EQ(cursor, 5);
      // With a growBy of 0 the doubled need would be 10, so the minimum of 1024 decides.
      EnsureCapacity(target, cursor, 0);
      EXPECT_EQ(target._Capacity(), 1024);     // the builder's rule, not exact
      EXPECT_EQ(target._GetKnownLength(), 0);  // no terminator or mark written
      cursor = 0;
    }
    AppendAt(target, write, "ab", cursor, 0, 2);
    AppendAt(target, write, std::uint32_t{0xE9}, cursor, 0);
    AppendAt(target, write, 'c', cursor, 0);
  }
  // Writing leaves the length marked as unknown, and the TextOf below is what makes it counted.
  // The order of these two checks matters.
  EXPECT_EQ(target._GetKnownLength(), -1);
  EXPECT_EQ(TextOf(target),
            "ab\xC3\xA9"
            "c");
}

// Twice the need, but at least 1024: 2 units give 1024 and 2 + 1498 give 3000. With a growBy of 16
// the capacity is 2 + 16.
TYPED_TEST(Builder, GrowthRule) {
  const auto ab = Lit<TypeParam>("ab");
  TypeParam target;
  int cursor = 0;
  AppendAt(target, ab.c_str(), cursor, 0, -1);
  EXPECT_EQ(target._Capacity(), 1024);
  EXPECT_EQ(cursor, 2);
  EXPECT_EQ(target.GetLength(), 2);
  const TUnits<TypeParam> more(1498, 'm');
  AppendAt(target, more.c_str(), cursor, 0, 1498);  // needed 1500
  EXPECT_EQ(target._Capacity(), 3000);
  EXPECT_EQ(TextOf(target), ab + more);

  TypeParam stepped;
  cursor = 0;
  AppendAt(stepped, ab.c_str(), cursor, 16);
  EXPECT_EQ(stepped._Capacity(), 18);
}

TYPED_TEST(Builder, WhereThePieceLands) {
  TypeParam target;
  SetTo(target, "abc");
  // The cursor alone decides where a piece goes. The length of the text has no say in it, and each
  // case below puts it somewhere other than the end.
  int cursor = 1;
  AppendAt(target, 'X', cursor);  // inside: overwrites and cuts
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("aX"));
  EXPECT_EQ(cursor, 2);
  cursor = 1;
  // On a text that is not empty, even a piece of no units sets the terminator at the cursor.
  _AppendAt(target, Lit<TypeParam>("").c_str(), cursor, 0, 0);  // nothing, but cut
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("a"));
  EXPECT_EQ(cursor, 1);

  SetTo(target, "abc");
  // Room for 8 units, so that writing at 5 does not grow the block.
  target.Reserve(8);
  const auto capacity = target._Capacity();
  cursor = 5;
  AppendAt(target, 'X', cursor);  // beyond: written behind the old terminator
  EXPECT_EQ(cursor, 6);
  // The old terminator at index 3 still ends the text, although 'X' now stands at index 5. Nothing
  // fills the gap.
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("abc"));
  EXPECT_EQ(target._Capacity(), capacity);
  EXPECT_EQ(target.GetText()[5], 'X');
  EXPECT_EQ(target.GetText()[6], 0);
}

TYPED_TEST(Builder, RefusedCodePointStillCutsTheText) {
  // The code point form is tested for the UTF-8 kinds alone; for the wide kinds the body is empty.
  if constexpr (!TypeParam::kIsWide) {
    TypeParam target;
    SetTo(target, "abcdef");
    int cursor = 2;
    // No byte is written and the cursor stays, but the terminator still goes in at index 2, so
    // "cdef" is lost.
    AppendAt(target, std::uint32_t{0xD800}, cursor);
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(TextOf(target), "ab");
    cursor = 1;
    AppendAt(target, std::uint32_t{0x110000}, cursor);
    EXPECT_EQ(TextOf(target), "a");
  }
}

TYPED_TEST(Builder, ZeroUnitIsWrittenAndEndsTheRecountedText) {
  TypeParam target;
  int cursor = 0;
  AppendAt(target, 'a', cursor);
  AppendAt(target, '\0', cursor);
  AppendAt(target, 'b', cursor);
  // The cursor counts the zero unit and the length does not, so a caller who goes on from
  // GetLength() would overwrite 'b'.
  EXPECT_EQ(cursor, 3);
  EXPECT_EQ(target.GetLength(), 1);
  EXPECT_EQ(target.GetText()[2], 'b');
}

TYPED_TEST(Builder, EmptyPieceLeavesTheSharedEmptyTextUnwritten) {
  TypeParam target;
  int cursor = 0;
  // A terminator may not be written here, unlike in a text of the target's own: the empty text is
  // shared with other strings.
  AppendAt(target, Lit<TypeParam>("").c_str(), cursor);
  _AppendAt(target, Lit<TypeParam>("x").c_str(), cursor, 0, 0);
  _AppendAt(target, Lit<TypeParam>("x").c_str(), cursor, 0, -5);  // a negative count is 0
  AppendAt(target, typename TKindsOf<TypeParam>::Owned(), cursor);
  EXPECT_TRUE(target._IsNullText());
  EXPECT_EQ(cursor, 0);
}

TYPED_TEST(Builder, EnsureCapacityKeepsTextAndLength) {
  TypeParam target;
  const auto borrowed = Lit<TypeParam>("abcdef");
  BorrowOrSet(target, borrowed);
  // A smaller request does not shrink anything. A borrowing target gets its own copy here, with a
  // capacity of exactly its 6 units.
  EnsureCapacity(target, 3);  // room enough: the text is only made writable
  EXPECT_EQ(target._Capacity(), 6);
  EnsureCapacity(target, 100, 0);
  EXPECT_EQ(target._Capacity(), 1024);
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("abcdef"));
  // 2000 + 5, where doubling would have given 4000.
  EnsureCapacity(target, 2000, 5);
  EXPECT_EQ(target._Capacity(), 2005);
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("abcdef"));
}

TYPED_TEST(Builder, PiecesFromTheTargetsOwnStorage) {
  TypeParam target;
  SetTo(target, "abcdef");  // capacity exactly 6
  int cursor = 6;
  // The pointer is taken before the call and points into the old block, so the 6 units must be
  // copied out before that block is released.
  AppendAt(target, target.GetText(), cursor, 0, 6);  // the block moves under it
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("abcdefabcdef"));
  cursor = 1;
  // Units 2 to 4 move to 1 to 3, which needs a copy that allows overlap. The terminator goes to
  // index 4, where the last source unit 'e' stood, so it must be written after the copy.
  AppendAt(target, target.GetText() + 2, cursor, 0, 3);  // overlaps where it lands
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("acde"));
  cursor = 4;
  // Source and destination touch: the first unit written replaces the terminator of the source, so
  // the count of 4 is what ends the copy.
  _AppendAt(target, target.GetText(), cursor, 0, 4);
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("acdeacde"));
  if constexpr (!TypeParam::kIsReference) {
    // The cursor is at 8, the end of the text, and the 8 units are doubled to 16.
    AppendAt(target, target, cursor);  // the target itself as a piece
    EXPECT_EQ(TextOf(target), Lit<TypeParam>("acdeacdeacdeacde"));
  }
}

template <class T>
class SharedBuilder : public ::testing::Test {};
using SharedKinds = ::testing::Types<VKSharedUtf8String, VKSharedWideString>;
TYPED_TEST_SUITE(SharedBuilder, SharedKinds);

TYPED_TEST(SharedBuilder, SecondHolderKeepsTheOldText) {
  TypeParam target;
  SetTo(target, "old");
  const TypeParam other(target);
  int cursor = 3;
  AppendAt(target, false, 'x', cursor);  // measuring leaves it shared
  EXPECT_EQ(target.GetText(), other.GetText());
  // The assignment yields cursor itself, so it resets the 4 left by the measuring call and still
  // binds to the reference parameter.
  AppendAt(target, true, 'x', cursor = 3);
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("oldx"));
  EXPECT_EQ(TextOf(other), Lit<TypeParam>("old"));
  EXPECT_EQ(other._Flags(), 0);

  TypeParam roomy;
  roomy.Reserve(64);
  SetTo(roomy, "r");
  const TypeParam holder(roomy);
  // A need of 10 fits in 64, but the block has a second holder, so it must be copied even though
  // nothing grows.
  EnsureCapacity(roomy, 10);  // within the capacity: a private copy of it
  EXPECT_NE(roomy.GetText(), holder.GetText());
  EXPECT_EQ(roomy._Capacity(), 64);
  EXPECT_EQ(TextOf(roomy), Lit<TypeParam>("r"));
  EXPECT_EQ(holder._Flags(), 0);
}

template <class T>
class ReferenceBuilder : public ::testing::Test {};
using ReferenceKinds = ::testing::Types<VKUtf8StringRef, VKWideStringRef>;
TYPED_TEST_SUITE(ReferenceBuilder, ReferenceKinds);

TYPED_TEST(ReferenceBuilder, BorrowedTextIsCopiedBeforeTheFirstWrite) {
  // At the start of a heap block of its own: a borrowed text has no header,
  // and AddressSanitizer reports a read of one before it.
  const auto callers = Lit<TypeParam>("mine");
  // Four units and the terminator.
  const std::vector<typename TypeParam::Unit> block(callers.c_str(), callers.c_str() + 5);
  TypeParam target;
  target = block.data();
  int cursor = 4;
  AppendAt(target, false, Lit<TypeParam>("!?").c_str(), cursor);
  EXPECT_EQ(cursor, 6);
  EXPECT_FALSE(target._OwnsText());
  // Measuring may not take a copy: the target still points at the caller's block.
  EXPECT_EQ(target.GetText(), block.data());
  cursor = 2;
  AppendAt(target, true, 'X', cursor);
  EXPECT_TRUE(target._OwnsText());
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("miX"));
  // The write cut the text at 3 units in the target's own copy, and the caller's four are all
  // still there.
  EXPECT_EQ(TUnits<TypeParam>(block.data()), Lit<TypeParam>("mine"));
}

TYPED_TEST(Builder, RunningOutOfMemoryKeepsTextAndCursor) {
  TypeParam target;
  SetTo(target, "keep");
  int cursor = 4;
  const TUnits<TypeParam> big(100, 'b');
  {
    const ScopedAllocator failing(&ScopedAllocator::Throw);
    // The end would be 104, more than the target has room for. The cursor may move only once the
    // new block is there, so that the caller can try again at the same place.
    EXPECT_THROW(AppendAt(target, big.c_str(), cursor), std::bad_alloc);
  }
  EXPECT_EQ(cursor, 4);
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("keep"));
  {
    const ScopedAllocator failing(&ScopedAllocator::Nothing);
    EXPECT_THROW(AppendAt(target, big.c_str(), cursor), std::runtime_error);
  }
  EXPECT_EQ(cursor, 4);
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("keep"));
}

TYPED_TEST(Builder, EndsBeyondAnyStringThrowBeforeTouchingTheTarget) {
  using Unit = typename TypeParam::Unit;
  const Unit* const kText = UnreadText<Unit>();  // never read: the counts fail first
  TypeParam target;
  const auto borrowed = Lit<TypeParam>("kept");
  BorrowOrSet(target, borrowed);
  // When measuring, the cursor is a plain count and need not lie within the target's text. From
  // here 2 more units are one too many, while a single one ends exactly at 0x7FFFFFFF.
  int cursor = 0x7FFFFFFE;
  EXPECT_THROW(AppendAt(target, false, kText, cursor, 0, 2), std::bad_array_new_length);
  AppendAt(target, false, 'x', cursor);
  EXPECT_EQ(cursor, 0x7FFFFFFF);
  EXPECT_THROW(AppendAt(target, false, 'x', cursor), std::bad_array_new_length);
  EXPECT_EQ(cursor, 0x7FFFFFFF);
  // Writing: 32-bit sums would wrap below the capacity and skip the growth.
  cursor = 0x7FFFFFF0;
  // The end is 0x80000010, which is negative as an int. The next one is 0xFFFFFFEF, or -17, and
  // would also look smaller than the capacity.
  EXPECT_THROW(AppendAt(target, kText, cursor, 0, 0x20), std::bad_array_new_length);
  EXPECT_THROW(_AppendAt(target, kText, cursor, 0, 0x7FFFFFFF), std::bad_array_new_length);
  EXPECT_EQ(cursor, 0x7FFFFFF0);
  // For the reference kinds this shows that the end is checked before the borrowed text is copied.
  EXPECT_EQ(target._OwnsText(), !TypeParam::kIsReference);  // still borrowed
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("kept"));
}

// A text of 2^31 + 16 bytes counted up to its terminator: narrowed, its
// length would be negative and the write would land before the block.
TEST(BuilderLongText, ALengthBeyondAnyStringIsRefusedBeforeTouchingTheTarget) {
  const VKHugeText<char> huge;
  VK_SKIP_WITHOUT_HUGE_TEXT(huge);
  VKUtf8String target("kept", 4);
  int cursor = 4;
  EXPECT_THROW(AppendAt(target, huge.Get(), cursor), std::bad_array_new_length);
  // The measuring form has to count up to the terminator as well, so it refuses the same length.
  EXPECT_THROW(AppendAt(target, false, huge.Get(), cursor), std::bad_array_new_length);
  EXPECT_EQ(cursor, 4);
  EXPECT_STREQ(target.GetText(), "kept");
  // A target that borrows such a text.
  VKUtf8StringRef borrowed;
  borrowed = huge.Get();
  cursor = 0;
  // The piece itself would end at 1. It is the length of the borrowed text, needed for the private
  // copy, that is refused.
  EXPECT_THROW(AppendAt(borrowed, 'x', cursor), std::bad_array_new_length);
}

TYPED_TEST(Builder, DoublingAHugeNeedStaysAboveTheNeed) {
  // Twice 0x40000001, or the need plus a huge growBy, leaves 32 bits; the
  // growth must still ask for at least the need (refused here, so nothing
  // is taken).
  using Unit = typename TypeParam::Unit;
  const std::size_t needed = (std::size_t{0x40000001} + 1) * sizeof(Unit);
  // A growBy of 0 doubles the need to 0x80000002, and 0x7FFFFFFF raises it to 0xC0000000. Both are
  // negative as 32-bit ints.
  for (int growBy : {0, 0x7FFFFFFF}) {
    SCOPED_TRACE(growBy);
    TypeParam target;
    SetTo(target, "x");
    // Far beyond the one unit of text, which is allowed; writing one unit here needs 0x40000001.
    int cursor = 0x40000000;
    // Replaced only after SetTo has its small block, and put back at the end of each round.
    const ScopedAllocator refusing(&ScopedAllocator::RefuseLarge);
    ScopedAllocator::s_largest = 0;
    EXPECT_THROW(AppendAt(target, 'y', cursor, growBy), std::runtime_error);
    EXPECT_GE(ScopedAllocator::s_largest, needed);
    EXPECT_LE(ScopedAllocator::s_largest, (std::size_t{0x7FFFFFFF} + 1) * sizeof(Unit) + 10);
    EXPECT_EQ(cursor, 0x40000000);
    EXPECT_EQ(TextOf(target), Lit<TypeParam>("x"));
  }
}

// Leading blanks are skipped, then one sign at most is taken, then digits up to the first other
// character. Without a digit directly after that the result is 0, and a value outside int stops at
// the nearer limit.
TYPED_TEST(Builder, ToIntReadsLikeAtoiAndSaturates) {
  struct TCase {
    const char* text;
    int value;
  };
  // Both limits are tested at the exact value and one beyond it, because -2147483648 has no
  // positive counterpart in an int.
  static constexpr TCase kCases[] = {
      {"42", 42},
      {"x1", 0},
      {"", 0},
      {" \t\n\v\f\r-17abc", -17},
      {"+8", 8},
      {"- 5", 0},
      {"--5", 0},
      {"+-5", 0},
      {"0x1F", 0},
      {"007", 7},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"99999999999999999999999", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-2147483649", INT_MIN},
      {"-99999999999999999999999", INT_MIN},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.text);
    TypeParam s;
    SetTo(s, c.text);
    EXPECT_EQ(ToInt(s), c.value);
  }
  if constexpr (TypeParam::kIsWide) {
    // Whole units only: a full-width digit or a no-break space is no digit or blank.
    TypeParam s;
    s.Assign(u"\uFF11", 1);
    EXPECT_EQ(ToInt(s), 0);
    s.Assign(u"\u00A012", 3);
    EXPECT_EQ(ToInt(s), 0);
    s.Assign(u"\u0132", 1);  // its low byte is '2'
    EXPECT_EQ(ToInt(s), 0);
  }
}

}  // namespace
