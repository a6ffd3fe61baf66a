// VKStringWriterTest.cpp - the two-pass string writer over the six kinds.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/string/VKHugeText.h"
#include "tests/textformat/VKTextFormatTestSupport.h"
#include "textformat/VKStringWriter.h"

namespace {

// Checks that a writer which runs its caller's appends twice, first counting and then copying,
// leaves the right text in a string of each kind. A loop on NextPass drives it: the first pass
// only moves the position, the second starts again from the old end of the text with room for the
// counted end. One table of operands, with the count and the units expected of each, serves both
// the piece-by-piece test and the single long run. Later tests add appends after the loop, shared
// or borrowed targets, failing allocators and ends past 0x7FFFFFFF.
template <class T>
class Writer : public ::testing::Test {};
TYPED_TEST_SUITE(Writer, AllKinds);

// One operand: how to append it, what the measure pass counts for it and
// what the write pass writes.
template <class TString>
struct TPiece {
  const char* name;
  std::function<void(VKStringWriter<TString>&)> append;
  // An upper bound on written.size(), not always equal to it: code point 0xD800 is counted as 3
  // and writes nothing.
  int measured;
  TUnits<TString> written;
};

template <class TString>
std::vector<TPiece<TString>> EveryPiece() {
  using TW = VKStringWriter<TString>;
  using TOwned = typename TKindsOf<TString>::Owned;
  using TShared = typename TKindsOf<TString>::Shared;
  using Unit = typename TString::Unit;
  // The operands are static so that the lambdas can name them without a capture and still use them
  // after this function has returned.
  static const auto ab = Lit<TString>("ab");
  static const TOwned owned(ab.c_str(), 2);
  static const TShared shared(ab.c_str(), 2);
  // A typed null, so that overload resolution sees a C string of this kind's unit and not a bare
  // nullptr.
  static const Unit* const kNull = nullptr;
  // A length of -1 means up to the terminator, 0 means nothing, and a zero char counts as one unit
  // like any other.
  std::vector<TPiece<TString>> pieces = {
      {"owned <<", [](TW& w) { w << owned; }, 2, ab},
      {"owned Append", [](TW& w) { w.Append(owned); }, 2, ab},
      {"shared <<", [](TW& w) { w << shared; }, 2, ab},
      {"shared Append", [](TW& w) { w.Append(shared); }, 2, ab},
      {"C string", [](TW& w) { w << ab.c_str(); }, 2, ab},
      {"null C string", [](TW& w) { w << kNull; }, 0, {}},
      {"text and length", [](TW& w) { w.Append(ab.c_str(), 1); }, 1, ab.substr(0, 1)},
      {"text to its end", [](TW& w) { w.Append(ab.c_str(), -1); }, 2, ab},
      {"text of 0", [](TW& w) { w.Append(ab.c_str(), 0); }, 0, {}},
      {"null text", [](TW& w) { w.Append(kNull, -1); }, 0, {}},
      {"char", [](TW& w) { w << 'c'; }, 1, Lit<TString>("c")},
      {"char Append", [](TW& w) { w.Append('c'); }, 1, Lit<TString>("c")},
      {"zero char", [](TW& w) { w << '\0'; }, 1, TUnits<TString>(1, Unit{0})},
  };
  // The branches must be discarded at compile time: the u"" expectations do not convert to the
  // UTF-8 kinds' units, nor the plain ones to the wide kinds'.
  if constexpr (TString::kIsWide) {
    // Where char is signed, '\xE9' is -23, and widening it directly would give 0xFFE9. The
    // expected unit is 0x00E9, so the byte has to be taken as unsigned first.
    pieces.push_back({"char 0xE9", [](TW& w) { w << '\xE9'; }, 1, u"\u00E9"});
    pieces.push_back({"unit", [](TW& w) { w << u'\u20AC'; }, 1, u"\u20AC"});
    pieces.push_back({"unit Append", [](TW& w) { w.Append(u'x'); }, 1, u"x"});
    pieces.push_back({"lone surrogate", [](TW& w) { w << VKWChar{0xD800}; }, 1,
                      std::u16string(1, VKWChar{0xD800})});
    // Built from a count and a value, because a string made from a literal would end at the zero.
    pieces.push_back({"zero unit", [](TW& w) { w << VKWChar{0}; }, 1, std::u16string(1, 0)});
  } else {
    pieces.push_back({"char 0xE9 unchanged", [](TW& w) { w << '\xE9'; }, 1, "\xE9"});
    pieces.push_back({"view", [](TW& w) { w << VKUtf8View{"abc", 2}; }, 2, "ab"});
    pieces.push_back({"view to its end", [](TW& w) { w << VKUtf8View{"abc", -1}; }, 3, "abc"});
    struct TCodePoint {
      std::uint32_t value;
      int measured;
      const char* written;
    };
    // Surrogates and values beyond U+10FFFF count 3 or 4 and write nothing.
    static constexpr TCodePoint kCodePoints[] = {
        {0x41, 1, "A"},
        {0x7F, 1, "\x7F"},
        {0x80, 2, "\xC2\x80"},
        {0x7FF, 2, "\xDF\xBF"},
        {0x800, 3, "\xE0\xA0\x80"},
        {0xFFFF, 3, "\xEF\xBF\xBF"},
        {0x10000, 4, "\xF0\x90\x80\x80"},
        {0x10FFFF, 4, "\xF4\x8F\xBF\xBF"},
        {0xD800, 3, ""},
        {0xDFFF, 3, ""},
        {0x110000, 4, ""},
        {0xFFFFFFFF, 4, ""},
    };
    // Each value is copied into its lambda, since the lambdas run long after this loop variable is
    // gone.
    for (const TCodePoint& c : kCodePoints) {
      pieces.push_back({"code point", [v = c.value](TW& w) { w << v; }, c.measured, c.written});
      pieces.push_back(
          {"code point Append", [v = c.value](TW& w) { w.Append(v); }, c.measured, c.written});
    }
    // Kept out of the table above, whose C string field cannot carry a zero byte.
    pieces.push_back({"code point 0", [](TW& w) { w << std::uint32_t{0}; }, 1, std::string(1, 0)});
  }
  return pieces;
}

// Runs the protocol with `body`; returns the measured end and leaves the
// writer at the written end.
template <class TString>
int RunBothPasses(VKStringWriter<TString>& writer,
                  const std::function<void(VKStringWriter<TString>&)>& body) {
  int measured = -1;
  int passes = 0;
  while (writer.NextPass()) {
    body(writer);
    // Read before the next NextPass call moves the position back to the start. For code point
    // 0xD800 this gives 3, while the writer finally stands at 0.
    if (++passes == 1) measured = writer.GetPosition();
  }
  // An EXPECT, as the ASSERT macros return without a value and so cannot be used in a function
  // that returns int.
  EXPECT_EQ(passes, 2);
  return measured;
}

TYPED_TEST(Writer, MeasurePassAgreesWithWritePassOnEveryPiece) {
  for (const auto& piece : EveryPiece<TypeParam>()) {
    SCOPED_TRACE(piece.name);
    TypeParam target;
    VKStringWriter<TypeParam> writer(target);
    const int measured = RunBothPasses(writer, piece.append);
    EXPECT_EQ(measured, piece.measured);
    EXPECT_EQ(writer.GetPosition(), static_cast<int>(piece.written.size()));
    // Compared by count and not up to a terminator, so that the pieces that write a zero unit are
    // checked too.
    EXPECT_EQ(UnitsOf(target, writer.GetPosition()), piece.written);
  }
}

// The counts of all pieces add up to 21 in the wide kinds and 91 in the UTF-8 kinds, so with "pre"
// the capacities are 24 and 94. The refused code points leave 28 of the UTF-8 bytes unused.
TYPED_TEST(Writer, AllPiecesInOneRunGrowOnceToTheMeasuredEnd) {
  const auto pieces = EveryPiece<TypeParam>();
  int measured = 0;
  TUnits<TypeParam> written;
  for (const auto& piece : pieces) {
    measured += piece.measured;
    written += piece.written;
  }
  TypeParam target;
  SetTo(target, "pre");
  VKStringWriter<TypeParam> writer(target);
  const typename TypeParam::Unit* text = nullptr;
  int passes = 0;
  while (writer.NextPass()) {
    // Checked before the first append of the second pass, which shows that NextPass itself has
    // grown the target.
    if (++passes == 2) {
      EXPECT_EQ(target._Capacity(), 3 + measured);  // exactly the measured end
      text = target.GetText();
    }
    for (const auto& piece : pieces) piece.append(writer);
  }
  // An unchanged address proves that no append of the write pass moved the block.
  EXPECT_EQ(target.GetText(), text);  // the write pass only copied
  EXPECT_EQ(writer.GetPosition(), 3 + static_cast<int>(written.size()));
  EXPECT_EQ(UnitsOf(target, writer.GetPosition()), Lit<TypeParam>("pre") + written);
}

TEST(WriterExample, ViewCodePointAndCharOnAnEmptyString) {
  VKUtf8String target;
  VKStringWriter<VKUtf8String> writer(target);
  // The kind is named explicitly because a template argument cannot be deduced from a lambda
  // passed as std::function.
  const int measured = RunBothPasses<VKUtf8String>(writer, [](auto& w) {
    w.Append("ab", 2);
    w << std::uint32_t{0xE9} << 'c';
  });
  EXPECT_EQ(measured, 5);
  EXPECT_EQ(target._Capacity(), 5);
  // Must come before TextOf, which needs the length and so fills the cache checked at the end.
  EXPECT_EQ(target._GetKnownLength(), -1);  // only the stale mark is written
  // The literal is split because a hex escape takes every hex digit that follows it, and 'c' is
  // one.
  EXPECT_EQ(TextOf(target),
            "ab\xC3\xA9"
            "c");
  EXPECT_EQ(target._GetKnownLength(), 5);  // counted once, then cached
}

// Once both passes are over the answer has to stay false, or a caller's loop would start again and
// append its text a second time.
TYPED_TEST(Writer, NextPassIsTrueTwiceThenFalseForEver) {
  TypeParam target;
  VKStringWriter<TypeParam> writer(target);
  EXPECT_TRUE(writer.NextPass());
  EXPECT_TRUE(writer.NextPass());
  // An 8-bit count that wrapped would start a new measure pass at call 257.
  for (int call = 3; call <= 600; ++call) ASSERT_FALSE(writer.NextPass()) << call;
  writer << 'x';  // still the write pass
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("x"));
}

// Without a step, growth goes to twice the need but at least to 1024: a need of 10 gives 1024, not
// 20, and a need of 1500 gives 3000.
TYPED_TEST(Writer, GrowthOutsideTheProtocol) {
  const TUnits<TypeParam> ten(10, 'a'), more(1490, 'b');
  {
    TypeParam target;
    VKStringWriter<TypeParam> writer(target);
    // Both passes run empty, so nothing is reserved and the appends below have to grow the target
    // themselves.
    while (writer.NextPass()) {
    }
    writer.Append(ten.c_str(), 10);
    EXPECT_EQ(target._Capacity(), 1024);  // at least 1024
    writer.Append(more.c_str(), 1490);
    EXPECT_EQ(target._Capacity(), 3000);  // twice the needed 1500
    EXPECT_EQ(TextOf(target), ten + more);
  }
  {
    TypeParam target;
    // The second argument is the growth step. It replaces the doubling and the minimum of 1024: 10
    // + 16 = 26.
    VKStringWriter<TypeParam> writer(target, 16);
    while (writer.NextPass()) {
    }
    writer.Append(ten.c_str(), 10);
    EXPECT_EQ(target._Capacity(), 26);  // needed plus the step
  }
  {
    // A write pass that writes more than was measured grows by itself.
    TypeParam target;
    VKStringWriter<TypeParam> writer(target);
    int passes = 0;
    while (writer.NextPass()) {
      writer << Lit<TypeParam>("ab").c_str();
      // Only "ab" was measured, so the room is 2 units while this append ends at 12.
      if (++passes == 2) writer.Append(ten.c_str(), 10);
    }
    EXPECT_EQ(target._Capacity(), 1024);
    EXPECT_EQ(TextOf(target), Lit<TypeParam>("ab") + ten);
  }
}

TYPED_TEST(Writer, EmptyPieceLeavesTheSharedEmptyTextUnwritten) {
  TypeParam target;
  VKStringWriter<TypeParam> writer(target);
  while (writer.NextPass()) writer.Append(Lit<TypeParam>("").c_str(), 0);
  // After the loop this is a writing call, and with nothing to write it must not even set a
  // terminator: the empty text is shared, not the target's own.
  writer << static_cast<const typename TypeParam::Unit*>(nullptr);
  EXPECT_TRUE(target._IsNullText());
  EXPECT_EQ(target.GetLength(), 0);
}

TYPED_TEST(Writer, ZeroUnitIsWrittenAndEndsTheRecountedText) {
  TypeParam target;
  VKStringWriter<TypeParam> writer(target);
  while (writer.NextPass()) writer << 'a' << '\0' << 'b';
  EXPECT_EQ(writer.GetPosition(), 3);
  // The fourth unit is the terminator behind 'b'. The recounted length is 1 all the same, since
  // counting stops at the first zero.
  EXPECT_EQ(UnitsOf(target, 4), Lit<TypeParam>("a") + TUnits<TypeParam>(1, 0) +
                                    Lit<TypeParam>("b") + TUnits<TypeParam>(1, 0));
  EXPECT_EQ(target.GetLength(), 1);
}

TYPED_TEST(Writer, AppendsAfterThePresentText) {
  TypeParam target;
  const auto borrowed = Lit<TypeParam>("head");
  BorrowOrSet(target, borrowed);
  VKStringWriter<TypeParam> writer(target);
  while (writer.NextPass()) writer << '-' << Lit<TypeParam>("tail").c_str();
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("head-tail"));
  // Four units of "head", one for '-' and four of "tail": the borrowed or present text is part of
  // the measured end.
  EXPECT_EQ(target._Capacity(), 9);
}

TYPED_TEST(Writer, PiecesFromTheTargetsOwnStorage) {
  TypeParam target;
  SetTo(target, "abc");  // capacity exactly 3: the first write must move the text
  VKStringWriter<TypeParam> writer(target);
  while (writer.NextPass()) {
  }
  // The source lies in the block that this append has to replace, so its units must be copied
  // before the old block is let go.
  writer.Append(target.GetText(), 3);
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("abcabc"));
  writer.Append(target.GetText() + 1, 2);
  // There is room now, so the text is copied behind itself in one block. Its length, 8, must be
  // taken before the copy overwrites the terminator that ends it.
  writer << target.GetText();
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("abcabcbcabcabcbc"));
  // The string operands are of the owned and shared kinds, so a reference target is left out here.
  // The 16 units become 32.
  if constexpr (!TypeParam::kIsReference) {
    writer << target;  // the target itself as a string operand
    EXPECT_EQ(TextOf(target), Lit<TypeParam>("abcabcbcabcabcbcabcabcbcabcabcbc"));
  }
}

template <class T>
class SharedWriter : public ::testing::Test {};
using SharedKinds = ::testing::Types<VKSharedUtf8String, VKSharedWideString>;
TYPED_TEST_SUITE(SharedWriter, SharedKinds);

TYPED_TEST(SharedWriter, SecondHolderKeepsTheOldText) {
  TypeParam target;
  SetTo(target, "old");
  const TypeParam other(target);
  // The test means something only if both strings start out on the same block.
  ASSERT_EQ(other.GetText(), target.GetText());
  VKStringWriter<TypeParam> writer(target);
  int passes = 0;
  while (writer.NextPass()) {
    if (++passes == 2) {
      // The target leaves the shared block inside NextPass, before anything is written, with room
      // for 3 + 2 units.
      EXPECT_NE(target.GetText(), other.GetText());
      EXPECT_EQ(target._Flags(), 0);
      EXPECT_EQ(target._Capacity(), 5);
    }
    writer << 'x' << 'y';
  }
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("oldxy"));
  EXPECT_EQ(TextOf(other), Lit<TypeParam>("old"));
  EXPECT_EQ(other._Flags(), 0);

  // Outside the protocol, a shared text that has room gets a private copy
  // of the same capacity before the write.
  TypeParam roomy;
  roomy.Reserve(64);
  SetTo(roomy, "r");
  VKStringWriter<TypeParam> late(roomy);
  while (late.NextPass()) {
  }
  // Copied after both passes, so the sharing is met by the append itself and not by NextPass.
  const TypeParam holder(roomy);
  late << 's';
  EXPECT_EQ(roomy._Capacity(), holder._Capacity());
  EXPECT_EQ(TextOf(roomy), Lit<TypeParam>("rs"));
  EXPECT_EQ(TextOf(holder), Lit<TypeParam>("r"));
}

template <class T>
class ReferenceWriter : public ::testing::Test {};
using ReferenceKinds = ::testing::Types<VKUtf8StringRef, VKWideStringRef>;
TYPED_TEST_SUITE(ReferenceWriter, ReferenceKinds);

TYPED_TEST(ReferenceWriter, BorrowedTextIsCopiedAtTheWritePassAndNeverWritten) {
  const auto callers = Lit<TypeParam>("mine");
  TypeParam target;
  target = callers.c_str();
  VKStringWriter<TypeParam> writer(target);
  int passes = 0;
  while (writer.NextPass()) {
    // False in the measure pass and true in the write pass: counting leaves the caller's pointer
    // in place, and the private copy is made by the second NextPass.
    EXPECT_EQ(target._OwnsText(), passes == 1);
    if (passes == 0) {
      EXPECT_EQ(target.GetText(), callers.c_str());
    }
    writer << '!';
    ++passes;
  }
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("mine!"));
  EXPECT_EQ(callers, Lit<TypeParam>("mine"));
  EXPECT_EQ(target._Capacity(), 5);
}

// Ten units fit in the 1024 of the first growth, but 2010 do not, so both failing appends need a
// new block. The position may move only after that block is there.
TYPED_TEST(Writer, RunningOutOfMemoryKeepsWhatWasWritten) {
  TypeParam target;
  VKStringWriter<TypeParam> writer(target);
  while (writer.NextPass()) {
  }
  const TUnits<TypeParam> ten(10, 'a'), big(2000, 'b');
  writer.Append(ten.c_str(), 10);
  {
    const ScopedAllocator failing(&ScopedAllocator::Throw);
    EXPECT_THROW(writer.Append(big.c_str(), 2000), std::bad_alloc);
  }
  EXPECT_EQ(writer.GetPosition(), 10);
  EXPECT_EQ(TextOf(target), ten);
  {
    const ScopedAllocator failing(&ScopedAllocator::Nothing);
    EXPECT_THROW(writer.Append(big.c_str(), 2000), std::runtime_error);
  }
  EXPECT_EQ(writer.GetPosition(), 10);
  EXPECT_EQ(TextOf(target), ten);
  // The failing allocators ended with their blocks, and the writer must still be usable where it
  // stood.
  writer << 'c';
  EXPECT_EQ(TextOf(target), ten + Lit<TypeParam>("c"));
}

TYPED_TEST(Writer, EndsBeyondAnyStringThrowBeforeTouchingTheTarget) {
  using Unit = typename TypeParam::Unit;
  const Unit* const kText = UnreadText<Unit>();  // never read: the counts fail first
  {
    // The measure pass: a counted end past 0x7FFFFFFF.
    TypeParam target;
    VKStringWriter<TypeParam> writer(target);
    ASSERT_TRUE(writer.NextPass());
    writer.Append(kText, 0x7FFFFFFE);
    // 0x7FFFFFFE + 2 is one past the largest int. The position stays at 0x7FFFFFFE, so the single
    // unit that follows still fits and the one after it does not.
    EXPECT_THROW(writer.Append(kText, 2), std::bad_array_new_length);
    writer << 'x';
    EXPECT_THROW(writer << 'y', std::bad_array_new_length);
    EXPECT_EQ(writer.GetPosition(), 0x7FFFFFFF);
    // 0x7FFFFFFF units is a length of either width: the second pass asks
    // for that block (refused here, so nothing is taken).
    const ScopedAllocator refusing(&ScopedAllocator::RefuseLarge);
    // The record is static and may hold a size from an earlier test.
    ScopedAllocator::s_largest = 0;
    EXPECT_THROW(writer.NextPass(), std::runtime_error);
    // All units and a terminator, plus 10 bytes. The sum is made in size_t because 0x7FFFFFFF + 1
    // overflows an int.
    EXPECT_EQ(ScopedAllocator::s_largest, (std::size_t{0x7FFFFFFF} + 1) * sizeof(Unit) + 10);
  }
  {
    // The write pass: the end is checked before the target grows.
    TypeParam target;
    SetTo(target, "kept");
    VKStringWriter<TypeParam> writer(target);
    while (writer.NextPass()) {
    }
    const auto* text = target.GetText();
    // The 4 units present count too: 4 + 0x7FFFFFFC is 0x80000000.
    EXPECT_THROW(writer.Append(kText, 0x7FFFFFFC), std::bad_array_new_length);
    EXPECT_EQ(target.GetText(), text);
    EXPECT_EQ(TextOf(target), Lit<TypeParam>("kept"));
    EXPECT_EQ(writer.GetPosition(), 4);
  }
}

TEST(WriterLongText, ALengthBeyondAnyStringIsRefusedBeforeTouchingTheTarget) {
  const VKHugeText<char> huge;
  VK_SKIP_WITHOUT_HUGE_TEXT(huge);
  VKUtf8String target("kept", 4);
  VKStringWriter<VKUtf8String> writer(target);
  ASSERT_TRUE(writer.NextPass());
  EXPECT_THROW(writer << huge.Get(), std::bad_array_new_length);
  EXPECT_EQ(writer.GetPosition(), 4);
  // The refused append added nothing to the count, so the write pass starts normally with the 4
  // units already there.
  ASSERT_TRUE(writer.NextPass());
  EXPECT_THROW(writer.Append(huge.Get(), -1), std::bad_array_new_length);
  EXPECT_EQ(writer.GetPosition(), 4);
  EXPECT_STREQ(target.GetText(), "kept");
  // A target that borrows such a text: its length is where the writer starts.
  VKUtf8StringRef borrowed;
  borrowed = huge.Get();
  // Braces are needed: with parentheses the statement would declare a new variable named borrowed
  // instead of building a writer on the old one.
  EXPECT_THROW(VKStringWriter<VKUtf8StringRef>{borrowed}, std::bad_array_new_length);
}

TYPED_TEST(Writer, DoublingAHugeNeedStaysAboveTheNeed) {
  // Twice 0x40000001 does not fit in 32 bits; the growth must still ask for
  // at least the needed size (the allocator here refuses, so nothing is taken).
  using Unit = typename TypeParam::Unit;
  const Unit* const kText = UnreadText<Unit>();  // never read: the counts fail first
  TypeParam target;
  VKStringWriter<TypeParam> writer(target);
  while (writer.NextPass()) {
  }
  // Written before the allocator is replaced, so the target has a block and the writer stands at
  // 1; the next append then needs 0x40000001.
  writer << 'x';
  const ScopedAllocator refusing(&ScopedAllocator::RefuseLarge);
  ScopedAllocator::s_largest = 0;
  EXPECT_THROW(writer.Append(kText, 0x40000000), std::runtime_error);
  const std::size_t needed = (std::size_t{0x40000001} + 1) * sizeof(Unit);
  EXPECT_GE(ScopedAllocator::s_largest, needed);
  // The upper bound is the block of the longest string, so the doubled size has to be capped and
  // not merely widened.
  EXPECT_LE(ScopedAllocator::s_largest, (std::size_t{0x7FFFFFFF} + 1) * sizeof(Unit) + 10);
  EXPECT_EQ(TextOf(target), Lit<TypeParam>("x"));
}

}  // namespace
