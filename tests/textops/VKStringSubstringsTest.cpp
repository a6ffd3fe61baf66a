// VKStringSubstringsTest.cpp - the leading, middle and trailing parts of a
// string, as copies, views, pointers and in place; tails and swapping.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <utility>

#include "tests/string/VKStringTestAccess.h"
#include "tests/textops/VKInPlaceEdits.h"
#include "textops/VKStringSubstrings.h"

namespace {

// Checks how a string's leading, middle and trailing parts are taken as new strings, as pointers
// and in place, how one string takes the tail of another, and how two strings swap. The typed
// tests run once for each kind in AllKinds. Expected values are written as UTF-8 and converted by
// T() to the kind's width, or given as unit offsets, with a second column where the widths differ.
// The tests at the end use VKUtf8String alone, for malformed bytes and for a text held in a buffer
// inside an object.
template <class TString>
class Substrings : public InPlaceEdits<TString> {};
TYPED_TEST_SUITE(Substrings, AllKinds);

// 'héllo' is 6 bytes, 5 code points, 5 units.
constexpr const char* kHello = "h\xC3\xA9llo";

// Runs Left, Mid and Right over one const source. The byte flag matters only on the UTF-8 kinds:
// Left of 2 bytes cuts 'é' after its first byte and gives "h\xC3", while the UTF-16 kinds take two
// units, 'hé'. Right of 4 bytes starts at 6 - 4 = 2, inside 'é'.
TYPED_TEST(Substrings, NewStringsTable) {
  enum TOp { kLeft, kMid, kWindow, kRight };
  struct TCase {
    TOp op;
    int index;
    bool inBytes;
    // With a negative index the window still begins where it says, and the positions before the
    // text use up the count: index -1 with count 2 leaves -1 + 2 = 1 character, "h", and index -6
    // with count 2 leaves nothing.
    int count;         // kWindow only
    const char* utf8;  // the result on the UTF-8 kinds
    // Filled only where a byte position or count splits the text differently from units.
    const char* wide;  // on the UTF-16 kinds, as UTF-8; null: as utf8
  };
  const TCase kCases[] = {
      {kLeft, 2, false, 0, "h\xC3\xA9", nullptr},
      {kLeft, 2, true, 0, "h\xC3", "h\xC3\xA9"},  // a byte count stays a byte count
      {kLeft, 3, true, 0, "h\xC3\xA9", "h\xC3\xA9l"},
      {kLeft, -1, false, 0, "", nullptr},
      {kLeft, 0, false, 0, "", nullptr},
      {kLeft, 5, false, 0, kHello, nullptr},
      {kLeft, 99, true, 0, kHello, nullptr},
      {kLeft, INT_MAX, false, 0, kHello, nullptr},
      {kMid, 2, false, 0, "llo", nullptr},
      {kMid, 2, true, 0, "\xA9llo", "llo"},
      {kMid, 5, false, 0, "", nullptr},
      {kMid, 6, true, 0, "", nullptr},
      {kMid, 6, false, 0, "", nullptr},
      {kMid, -3, false, 0, kHello, nullptr},
      {kMid, INT_MAX, false, 0, "", nullptr},
      {kWindow, 1, false, 2, "\xC3\xA9l", nullptr},
      {kWindow, 1, true, 2, "\xC3\xA9", "\xC3\xA9l"},
      {kWindow, 0, true, 2, "h\xC3", "h\xC3\xA9"},  // the count after a byte position is bytes
      {kWindow, -1, false, 2, "h", nullptr},
      {kWindow, -6, false, 2, "", nullptr},
      {kWindow, -6, true, 2, "", nullptr},
      {kWindow, 1, false, INT_MAX, "\xC3\xA9llo", nullptr},
      {kWindow, -2, false, INT_MAX, kHello, nullptr},
      {kWindow, 5, false, 1, "", nullptr},
      {kWindow, INT_MAX, false, 1, "", nullptr},
      {kWindow, 1, false, 0, "", nullptr},
      {kWindow, 1, false, -1, "", nullptr},
      {kWindow, -1, false, INT_MIN, "", nullptr},  // count + from would overflow
      {kWindow, INT_MIN, true, INT_MIN, "", nullptr},
      {kRight, 2, false, 0, "lo", nullptr},
      {kRight, 4, false, 0, "\xC3\xA9llo", nullptr},
      {kRight, 4, true, 0, "\xA9llo", "\xC3\xA9llo"},
      {kRight, 0, false, 0, "", nullptr},
      {kRight, -1, false, 0, "", nullptr},
      {kRight, 5, false, 0, kHello, nullptr},
      {kRight, INT_MAX, false, 0, kHello, nullptr},
  };
  const TypeParam s = this->Make(kHello);
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "op " << c.op << " index " << c.index
                                    << (c.inBytes ? " bytes" : "") << " count " << c.count);
    const VKCharIndex at{c.index, c.inBytes};
    const TypeParam result = c.op == kLeft     ? s.Left(at)
                             : c.op == kMid    ? s.Mid(at)
                             : c.op == kWindow ? s.Mid(at, c.count)
                                               : s.Right(at);
    const char* expected = TypeParam::kIsWide && c.wide != nullptr ? c.wide : c.utf8;
    EXPECT_EQ(this->TextOf(result), this->T(expected));
    // Holds for copies and views alike: every result ends in a terminator at its own length.
    EXPECT_EQ(result.GetText()[result.GetLength()], 0);
  }
  EXPECT_EQ(this->TextOf(s), this->T(kHello));
}

// An index equal to the length points at the terminator, and one further gives null: code point 5
// is offset 6, code point 6 is null. The two functions differ below zero: GetPointerAt(-2) gives
// the start, GetRightPointer(-1) gives null. A right count larger than the text gives the start.
TYPED_TEST(Substrings, PointersTable) {
  struct TCase {
    bool right;
    int index;
    bool inBytes;
    // 'é' fills offsets 1 and 2, so code point 2 lies at offset 3 but byte 2 at offset 2. Byte 6
    // is the terminator here, yet past the end of the five UTF-16 units, hence 6 against -1.
    int utf8;  // offset of the result in units, -1 for null
    int wide;
  };
  constexpr TCase kCases[] = {
      {false, 0, false, 0, 0}, {false, -2, false, 0, 0},        {false, 2, false, 3, 2},
      {false, 2, true, 2, 2},  {false, 5, false, 6, 5},         {false, 6, false, -1, -1},
      {false, 6, true, 6, -1}, {false, INT_MAX, false, -1, -1}, {true, -1, false, -1, -1},
      {true, 0, false, 6, 5},  {true, 2, false, 4, 3},          {true, 4, true, 2, 1},
      {true, 9, false, 0, 0},  {true, INT_MAX, true, 0, 0},
  };
  const TypeParam s = this->Make(kHello);
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << (c.right ? "right " : "at ") << c.index << (c.inBytes ? " bytes" : ""));
    const VKCharIndex at{c.index, c.inBytes};
    const auto* p = c.right ? s.GetRightPointer(at) : s.GetPointerAt(at);
    const int expected = TypeParam::kIsWide ? c.wide : c.utf8;
    if (expected < 0) {
      EXPECT_EQ(p, nullptr);
    } else {
      EXPECT_EQ(p, s.GetText() + expected);
    }
  }
}

// Tells by text pointers and holder counts whether a result shares the source's block, views its
// text or has storage of its own. Contents alone would not show the difference.
TYPED_TEST(Substrings, CopiesShareBorrowOrOwnAsTheKindDoes) {
  using S = TypeParam;
  // Part of the interface, checked when the test is compiled. An exception that tried to leave one
  // of these calls would end the program instead of reaching the caller.
  static_assert(noexcept(std::declval<const S&>().Left(1)));
  static_assert(noexcept(std::declval<const S&>().Mid(1)));
  static_assert(noexcept(std::declval<const S&>().Mid(1, 1)));
  static_assert(noexcept(std::declval<const S&>().Right(1)));
  static_assert(noexcept(std::declval<const S&>().GetPointerAt(1)));
  static_assert(noexcept(std::declval<const S&>().GetRightPointer(1)));
  const S s = this->Make("abcd");
  const S whole = s.Left(INT_MAX);
  const S tail = s.Mid(1);
  const S last = s.Right(1);
  const S window = s.Mid(1, 2);
  if constexpr (S::kIsShared) {
    EXPECT_EQ(whole.GetText(), s.GetText());
    // Only s and whole are counted: the tails and the window start or end elsewhere, so each has a
    // block of its own.
    EXPECT_EQ(this->Holders(s), 2);
  }
  if constexpr (S::kIsReference) {
    // Tails are views of the source's text; the window is a copy.
    EXPECT_EQ(tail.GetText(), s.GetText() + 1);
    EXPECT_TRUE(this->Borrows(tail));
    EXPECT_EQ(last.GetText(), s.GetText() + 3);
    EXPECT_TRUE(this->Borrows(last));
    // The window "bc" stops before the source's terminator. A view of it would be followed by 'd'
    // instead of a zero, so it has to be copied; the same goes for Left(2).
    EXPECT_FALSE(this->Borrows(window));
    EXPECT_FALSE(this->Borrows(s.Left(2)));
    EXPECT_EQ(whole.GetText(), s.GetText());  // a borrowed source is borrowed again
  } else {
    EXPECT_NE(tail.GetText(), s.GetText() + 1);
  }
  EXPECT_EQ(this->TextOf(tail), this->T("bcd"));
  EXPECT_EQ(this->TextOf(last), this->T("d"));
  EXPECT_EQ(this->TextOf(window), this->T("bc"));
  EXPECT_EQ(this->Holders(window), 1);
}

TYPED_TEST(Substrings, InPlaceTable) {
  using S = TypeParam;
  using TEdit = typename InPlaceEdits<S>::TEdit;
  // Each row gives a label, the starting text, the edit, the expected text and a flag that is true
  // in exactly the rows where the text changes. Out-of-range arguments differ by member:
  // Truncate(-1) and KeepRight(-1) empty the text, KeepFrom(-1) and a null pointer for Truncate
  // leave it alone. KeepRange(-1, 2) keeps -1 + 2 = 1 character, "a".
  const TEdit kEdits[] = {
      {"Truncate(0)", "abcd", [](S& s) { s.Truncate(0); }, "", true},
      {"Truncate(-1)", "abcd", [](S& s) { s.Truncate(-1); }, "", true},
      {"Truncate(3)", "abcd", [](S& s) { s.Truncate(3); }, "abc", true},
      {"Truncate(2 bytes)", "h\xC3\xA9llo",
       [](S& s) {
         // Two bytes end in the middle of 'é' on the UTF-8 kinds; two units keep it whole.
         s.Truncate({2, true});
       },
       S::kIsWide ? "h\xC3\xA9" : "h\xC3", true},
      {"Truncate(4)", "abcd", [](S& s) { s.Truncate(4); }, "abcd", false},
      {"Truncate(99)", "abcd", [](S& s) { s.Truncate(99); }, "abcd", false},
      {"Truncate(INT_MAX)", "abcd", [](S& s) { s.Truncate(INT_MAX); }, "abcd", false},
      {"Truncate(0) of empty", "", [](S& s) { s.Truncate(0); }, "", false},
      {"Truncate(text + 2)", "abcd", [](S& s) { s.Truncate(s.GetText() + 2); }, "ab", true},
      {"Truncate(text)", "abcd", [](S& s) { s.Truncate(s.GetText()); }, "", true},
      {"Truncate(end)", "abcd", [](S& s) { s.Truncate(s.GetText() + 4); }, "abcd", false},
      {"Truncate(null)", "abcd",
       [](S& s) { s.Truncate(static_cast<const typename S::Unit*>(nullptr)); }, "abcd", false},
      {"KeepFrom(2)", "abcd", [](S& s) { s.KeepFrom(2); }, "cd", true},
      {"KeepFrom(4)", "abcd", [](S& s) { s.KeepFrom(4); }, "", true},
      {"KeepFrom(5)", "abcd", [](S& s) { s.KeepFrom(5); }, "", true},
      {"KeepFrom(0)", "abcd", [](S& s) { s.KeepFrom(0); }, "abcd", false},
      {"KeepFrom(-1)", "abcd", [](S& s) { s.KeepFrom(-1); }, "abcd", false},
      {"KeepFrom(2) code points", "h\xC3\xA9llo", [](S& s) { s.KeepFrom(2); }, "llo", true},
      {"KeepRange(1, 2)", "abcd", [](S& s) { s.KeepRange(1, 2); }, "bc", true},
      {"KeepRange(0, 2)", "abcd", [](S& s) { s.KeepRange(0, 2); }, "ab", true},
      {"KeepRange(2, INT_MAX)", "abcd", [](S& s) { s.KeepRange(2, INT_MAX); }, "cd", true},
      {"KeepRange(-1, 2)", "abcd", [](S& s) { s.KeepRange(-1, 2); }, "a", true},
      {"KeepRange(9, 1)", "abcd", [](S& s) { s.KeepRange(9, 1); }, "", true},
      {"KeepRange(1, 0)", "abcd", [](S& s) { s.KeepRange(1, 0); }, "", true},
      {"KeepRange(-1, INT_MIN)", "abcd", [](S& s) { s.KeepRange(-1, INT_MIN); }, "", true},
      {"KeepRange(0, INT_MAX)", "abcd", [](S& s) { s.KeepRange(0, INT_MAX); }, "abcd", false},
      {"KeepRange(-2, INT_MAX)", "abcd", [](S& s) { s.KeepRange(-2, INT_MAX); }, "abcd", false},
      {"KeepRange(1, 2) code points", "h\xC3\xA9llo", [](S& s) { s.KeepRange(1, 2); }, "\xC3\xA9l",
       true},
      {"KeepRight(2)", "abcd", [](S& s) { s.KeepRight(2); }, "cd", true},
      {"KeepRight(0)", "abcd", [](S& s) { s.KeepRight(0); }, "", true},
      {"KeepRight(-1)", "abcd", [](S& s) { s.KeepRight(-1); }, "", true},
      {"KeepRight(4)", "abcd", [](S& s) { s.KeepRight(4); }, "abcd", false},
      {"KeepRight(9)", "abcd", [](S& s) { s.KeepRight(9); }, "abcd", false},
      {"KeepRight(4 bytes)", "h\xC3\xA9llo",
       [](S& s) {
         // The kept part starts at byte 6 - 4 = 2, the second byte of 'é', or at unit 5 - 4 = 1,
         // the whole 'é'.
         s.KeepRight({4, true});
       },
       S::kIsWide ? "\xC3\xA9llo" : "\xA9llo", true},
      {"AssignTail(itself, 2)", "abcd", [](S& s) { s.AssignTail(s, 2); }, "cd", true},
      {"AssignTail(itself, 0)", "abcd", [](S& s) { s.AssignTail(s, 0); }, "abcd", false},
  };
  for (const TEdit& c : kEdits) this->Check(c);
}

// A shared string whose window lies beyond what unsharing copies.
TYPED_TEST(Substrings, KeepRangeOnASharedStringReadsTheOldBlock) {
  TypeParam s = this->Make("abcdef");
  // The second holder forces a shared string to leave the block. A new block filled with the first
  // two characters would hold "ab", so the window at 4 must be read from the old one, which t
  // still needs unchanged.
  const TypeParam t(s);
  s.KeepRange(4, 2);
  EXPECT_EQ(this->TextOf(s), this->T("ef"));
  EXPECT_EQ(this->TextOf(t), this->T("abcdef"));
}

// Malformed texts: every step stays inside the text, and a backward step
// lands where a forward one does.
TEST(SubstringsUtf8, StepsStayInsideMalformedText) {
  // None of these bytes can begin a character, so each counts as one code point. Stepping back
  // from the end must then move one byte at a time and stop at the start: Right(9) gives all five
  // bytes.
  VKUtf8String continuation("\x80\x80\x80\x80\x80", 5);  // five stray bytes
  EXPECT_EQ(continuation.GetLength(false), 5);
  EXPECT_EQ(continuation.Right(1).GetLength(), 1);
  EXPECT_EQ(continuation.Right(5).GetLength(), 5);
  EXPECT_EQ(continuation.Right(9).GetLength(), 5);
  EXPECT_EQ(continuation.GetRightPointer(1), continuation.GetText() + 4);
  continuation.KeepRight(2);
  EXPECT_EQ(continuation.GetLength(), 2);

  // F0 announces four bytes, but only the terminator follows. It has to count as one code point of
  // one byte; a step of four would pass the terminator and leave the text.
  VKUtf8String cut("a\xF0", 2);  // the F0 sequence is cut short by the terminator
  EXPECT_EQ(cut.GetLength(false), 2);
  EXPECT_EQ(cut.GetPointerAt(2), cut.GetText() + 2);
  EXPECT_EQ(cut.Mid(2).GetLength(), 0);
  // Starts exactly at the terminator, so nothing is kept.
  cut.KeepFrom(2);
  EXPECT_EQ(cut.GetLength(), 0);
  EXPECT_EQ(cut.GetText()[0], 0);
}

// Reuses one target for a tail by code point, by byte, past the end and from a negative index, so
// each assignment also has to replace what the one before left, be it a view or owned text.
TYPED_TEST(Substrings, AssignTail) {
  using S = TypeParam;
  const S source = this->Make(kHello);
  S t = this->Make("old");
  t.AssignTail(source, 2);
  EXPECT_EQ(this->TextOf(t), this->T("llo"));
  if constexpr (S::kIsReference) {
    EXPECT_EQ(t.GetText(), source.GetPointerAt(2));
    EXPECT_TRUE(this->Borrows(t));
  } else {
    EXPECT_NE(t.GetText(), source.GetPointerAt(2));
    // The tail begins inside the source's block, so it is copied and the source gains no holder.
    EXPECT_EQ(this->Holders(source), 1);
  }
  // Byte 6 is the terminator on the UTF-8 kinds and lies past the five units on the UTF-16 kinds;
  // both give the empty text.
  t.AssignTail(source, {6, true});
  EXPECT_EQ(t.GetLength(), 0);
  t.AssignTail(source, 9);  // past the end: the empty text, owned
  EXPECT_EQ(t.GetLength(), 0);
  EXPECT_FALSE(this->Borrows(t));
  // A negative index takes the whole source.
  t.AssignTail(source, -1);
  EXPECT_EQ(this->TextOf(t), this->T(kHello));
}

// A reference record that owns its text takes a tail that lies in that very
// text, through a view of it.
TYPED_TEST(Substrings, AssignTailFromAViewOfItsOwnText) {
  const auto hello = this->T("hello");
  TypeParam a(hello.data(), 5);  // owned, capacity exactly 5
  const TypeParam b = a.Mid(1);
  // On the reference kinds b views a's storage from offset 1, so the tail "llo" lies at offset 2
  // of the storage being replaced. It must be read before that storage is released or overwritten.
  // b is not used afterwards, since its view may no longer be valid.
  a.AssignTail(b, 1);
  EXPECT_EQ(this->TextOf(a), this->T("llo"));
  EXPECT_FALSE(this->Borrows(a));
}

// Swapping moves the text pointers and copies no characters, so the addresses change sides along
// with the contents.
TYPED_TEST(Substrings, SwapExchangesValues) {
  using S = TypeParam;
  S a = this->Make("ab");
  S b = this->Make("xyz");
  const S holder(a);
  const auto* const textA = a.GetText();
  const auto* const textB = b.GetText();
  a.Swap(b);
  EXPECT_EQ(a.GetText(), textB);
  EXPECT_EQ(b.GetText(), textA);
  EXPECT_EQ(this->TextOf(a), this->T("xyz"));
  EXPECT_EQ(this->TextOf(b), this->T("ab"));
  // The holder count goes with the block: b now has the text that holder was copied from.
  EXPECT_EQ(this->Holders(b), this->Holders(holder));
  // Swapping with itself must leave the text in place.
  a.Swap(a);
  EXPECT_EQ(this->TextOf(a), this->T("xyz"));

  // An owned and a borrowed record: each frees exactly what it owns after.
  const auto owned = this->T("owned");
  S o(owned.data(), 5);
  S r = this->Make("borrowed");
  o.Swap(r);
  EXPECT_EQ(this->TextOf(o), this->T("borrowed"));
  EXPECT_EQ(this->TextOf(r), this->T("owned"));
  // Whether a text is borrowed travels with it. If that state stayed behind, one string would free
  // a text it does not own and the other would never free its own.
  EXPECT_EQ(this->Borrows(o), S::kIsReference);
  EXPECT_FALSE(this->Borrows(r));
}

TEST(SubstringsSwap, AnInObjectBufferStaysWithItsObject) {
  // The member order matters: the three header values must lie directly in front of the buffer,
  // where the string finds them from its text pointer. The 16 bytes are the capacity of 15 plus
  // the terminator.
  struct TBuffered {
    VKUtf8String s;
    std::uint16_t header[3] = {0, 15, 3};  // capacity 15; has a buffer, not on the heap
    char buffer[16] = {};
  } object;
  VKStringTestAccess::SetText(object.s, object.buffer);
  object.s.Assign("small", 5);
  VKUtf8String heap("on the heap", 11);
  // Exchanging the pointers is not enough here: heap would be left pointing into object's buffer,
  // which it neither owns nor outlives. The characters of "small" have to move into storage of
  // heap's own.
  object.s.Swap(heap);
  EXPECT_STREQ(object.s.GetText(), "on the heap");
  EXPECT_STREQ(heap.GetText(), "small");
  EXPECT_NE(heap.GetText(), object.buffer);  // heap frees it later
  // Releases the storage object.s now has, then points it at the empty text, so that its
  // destructor does not meet a pointer to released storage.
  object.s._FreeStorage();
  VKStringTestAccess::SetText(object.s, VKUtf8String::NullText());
}

}  // namespace
