// VKStringGrowthTest.cpp - resizing, reserving and copy-on-write sharing.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "string/VKString.h"
#include "tests/string/VKFailingStringAllocator.h"
#include "tests/string/VKStringTestAccess.h"
#include "tests/string/VKStringTestKinds.h"

namespace {

template <class TString>
std::basic_string<typename TString::Unit> TextOf(const TString& s) {
  return std::basic_string<typename TString::Unit>(s.GetText(), s.GetLength());
}

template <class TString>
void SetTo(TString& s, const char* ascii) {
  const auto text = Lit<TString>(ascii);
  s.Assign(text.c_str(), static_cast<int>(text.size()));
}

template <class T>
class Growth : public ::testing::Test {};
TYPED_TEST_SUITE(Growth, AllKinds);

TYPED_TEST(Growth, ReserveKeepsTheTextAndOnlyGrows) {
  TypeParam s;
  SetTo(s, "hello");
  s.Reserve(40);
  EXPECT_GE(s._Capacity(), 40);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("hello"));
  const auto* text = s.GetText();
  s.Reserve(10);  // room enough: nothing moves
  EXPECT_EQ(s.GetText(), text);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("hello"));
}

// A zero inside the stored length is text like any other: growing or
// unsharing the storage keeps the whole length, whoever else holds it.
TYPED_TEST(Growth, ReserveKeepsAStoredLengthPastAZero) {
  using Text = std::basic_string<typename TypeParam::Unit>;
  const Text text = Lit<TypeParam>("ab_cd_ab");
  Text zeros = text;
  zeros[2] = zeros[5] = 0;
  const int capacities[] = {3, 8, 45, 0x9000};
  for (const bool secondHolder : {false, true}) {
    for (const int capacity : capacities) {
      SCOPED_TRACE(::testing::Message() << capacity << (secondHolder ? " shared" : ""));
      TypeParam s(zeros.c_str(), 8);
      std::optional<TypeParam> other;
      if (secondHolder) other.emplace(s);
      s.Reserve(capacity);
      EXPECT_EQ(TextOf(s), zeros);
      if (other) {
        EXPECT_EQ(TextOf(*other), zeros);
      }
      s.Append(zeros.c_str(), 3);
      EXPECT_EQ(TextOf(s), zeros + zeros.substr(0, 3));
    }
  }
}

// A new block taken for an overwrite holds nothing yet: the string reads as
// empty and terminated until the caller writes, whatever held the old text
// (its own block, a second holder, a borrowed text) and whichever header
// form the room takes. Run under AddressSanitizer, a read of a stale
// length or past the block shows.
TYPED_TEST(Growth, ReserveForOverwriteTakesABlockThatReadsAsEmpty) {
  using Text = std::basic_string<typename TypeParam::Unit>;
  const Text abc = Lit<TypeParam>("abc");
  for (const int capacity : {8, 300, 0x9000}) {
    for (const int step : {0, 1, 2}) {
      for (const bool secondHolder : {false, true}) {
        SCOPED_TRACE(::testing::Message()
                     << capacity << " step " << step << (secondHolder ? " shared" : ""));
        TypeParam s;
        if constexpr (TypeParam::kIsReference) {
          s = abc.c_str();  // borrowed: the overwrite takes a block of its own
        } else {
          SetTo(s, "abc");
        }
        std::optional<TypeParam> other;
        if (secondHolder) other.emplace(s);
        s.ReserveForOverwrite(capacity);
        EXPECT_GE(s._Capacity(), capacity);
        EXPECT_EQ(s._HasLongHeader(), capacity >= 0x9000);
        // Stored, not counted from whatever the block held: a shared string
        // may be given its released block back.
        EXPECT_EQ(s._GetKnownLength(), 0);
        EXPECT_EQ(s.GetLength(), 0);
        EXPECT_EQ(s.GetText()[0], 0);
        if (step == 1) {
          s.Append(abc.c_str(), 3);
          EXPECT_EQ(TextOf(s), abc);
        } else if (step == 2) {
          s.SetStringEnd(0);
          EXPECT_EQ(s.GetLength(), 0);
          EXPECT_EQ(s.GetText()[0], 0);
        }
        if (other) {
          EXPECT_EQ(TextOf(*other), abc);
        }
      }
    }
  }
  // Room enough in the string's own block: the text stays where it is.
  TypeParam kept;
  SetTo(kept, "abc");
  kept.Reserve(20);
  const auto* const at = kept.GetText();
  kept.ReserveForOverwrite(10);
  EXPECT_EQ(kept.GetText(), at);
  EXPECT_EQ(TextOf(kept), abc);
}

TYPED_TEST(Growth, FailedAllocationKeepsTheOldText) {
  TypeParam s;
  SetTo(s, "keep");
  struct TFail {
    static void* Throw(std::size_t) { throw std::bad_alloc(); }
    static void* Nothing(std::size_t) { return nullptr; }
  };
  for (VKStringAllocateFn fail : {&TFail::Throw, &TFail::Nothing}) {
    VKStringAllocateFn previous = VKSetStringAllocatorForTesting(fail);
    EXPECT_ANY_THROW(s.Reserve(100));
    EXPECT_EQ(TextOf(s), Lit<TypeParam>("keep"));
    EXPECT_ANY_THROW(s.Assign(Lit<TypeParam>("a much longer text").c_str(), 18));
    VKSetStringAllocatorForTesting(previous);
    if constexpr (TypeParam::kIsShared) {
      // A shared string lets go of its block before it asks for the new one.
      EXPECT_TRUE(s._IsNullText());
      SetTo(s, "keep");
    }
    EXPECT_EQ(TextOf(s), Lit<TypeParam>("keep"));
  }
}

TYPED_TEST(Growth, OwnBlockGrowsWhereItLiesOrNotAtAll) {
  using TFailure = VKFailingStringAllocator::TFailure;
  const auto text = Lit<TypeParam>("grows in place");
  TypeParam s(text.c_str(), static_cast<int>(text.size()));
  s.Reserve(0x9000);  // the long header form, as the larger capacity
  const int length = s.GetLength();
  EXPECT_TRUE(s._GrowOwnBlock(0x8000));  // room enough: nothing to do
  EXPECT_EQ(s._Capacity(), 0x9000);
  for (const TFailure failure : {TFailure::kThrow, TFailure::kNoBlock}) {
    VKFailingStringAllocator fail(1, failure);
    EXPECT_ANY_THROW(s._GrowOwnBlock(0x30000));
    EXPECT_EQ(fail.Allocations(), 1);
    EXPECT_EQ(s._Capacity(), 0x9000);
    EXPECT_EQ(TextOf(s), text);
  }
  {
    VKFailingStringAllocator count(0, TFailure::kThrow);
    EXPECT_TRUE(s._GrowOwnBlock(0x30000));
    EXPECT_EQ(count.Allocations(), 1);  // one block asked for: the resized one
  }
  EXPECT_EQ(s._Capacity(), 0x30000);
  EXPECT_EQ(s._GetKnownLength(), length);
  EXPECT_EQ(TextOf(s), text);

  // A short header cannot become a long one where the text lies.
  TypeParam small(text.c_str(), static_cast<int>(text.size()));
  EXPECT_FALSE(small._GrowOwnBlock(0x8000));
  EXPECT_TRUE(small._GrowOwnBlock(0x7FFF));
  EXPECT_EQ(small._Capacity(), 0x7FFF);
  EXPECT_EQ(TextOf(small), text);
  // Nor grows a text that is not the string's alone.
  TypeParam empty;
  EXPECT_FALSE(empty._GrowOwnBlock(10));
  if constexpr (TypeParam::kIsShared) {
    const TypeParam holder = small;
    EXPECT_FALSE(small._GrowOwnBlock(0x7FFF));  // not even where there is room
    EXPECT_EQ(small.GetText(), holder.GetText());
  }
  if constexpr (TypeParam::kIsReference) {
    TypeParam borrowed;
    borrowed = text.c_str();
    EXPECT_FALSE(borrowed._GrowOwnBlock(100));
    EXPECT_EQ(borrowed.GetText(), text.c_str());
  }
}

template <class T>
class OwnedResize : public ::testing::Test {};
using ResizableKinds =
    ::testing::Types<VKUtf8String, VKWideString, VKUtf8StringRef, VKWideStringRef>;
TYPED_TEST_SUITE(OwnedResize, ResizableKinds);

TYPED_TEST(OwnedResize, ResizeFlags) {
  constexpr int kExact = TypeParam::kResizeExact, kTerm = TypeParam::kResizeTerminate,
                kKeep = TypeParam::kResizeKeep;
  TypeParam s;
  s._ResizeStorage(8, kKeep);  // from the shared empty text: an empty text of capacity 8
  EXPECT_EQ(s._Capacity(), 8);
  EXPECT_EQ(s._GetKnownLength(), 0);
  SetTo(s, "abcdef");
  const auto* text = s.GetText();
  s._ResizeStorage(6, 0);       // not above the capacity: nothing
  s._ResizeStorage(8, kExact);  // equal: nothing
  EXPECT_EQ(s.GetText(), text);
  s._ResizeStorage(6, kExact | kKeep);  // exactly the text, length still known
  EXPECT_EQ(s._Capacity(), 6);
  EXPECT_EQ(s._GetKnownLength(), 6);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("abcdef"));
  s._ResizeStorage(3, kExact | kKeep | kTerm);  // shrink below the length: cut and terminated
  EXPECT_EQ(s._GetKnownLength(), 3);            // as long as the capacity, zeros or not
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("abc"));
  s._ResizeStorage(0, 0);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("abc"));
  s._ResizeStorage(0, kTerm);  // emptied, block kept
  EXPECT_FALSE(s._IsNullText());
  EXPECT_EQ(s.GetLength(), 0);
  s._ResizeStorage(0, kExact);  // freed
  EXPECT_TRUE(s._IsNullText());
}

TEST(InObjectBuffer, GrowsOutOfItAndShrinksBackIntoIt) {
  // An owned string followed by its own small buffer: a short header with
  // flags "has buffer" and "not on the heap", then 15 characters.
  struct TBuffered {
    VKUtf8String s;
    std::uint16_t header[3] = {0, 15, 3};
    char buffer[16] = {};
  } object;
  VKStringTestAccess::SetText(object.s, object.buffer);
  SetTo(object.s, "small");
  EXPECT_EQ(object.s.GetText(), object.buffer);  // fits: no block
  object.s.Reserve(100);
  EXPECT_NE(object.s.GetText(), object.buffer);
  EXPECT_EQ(object.s._Flags(), 1);  // a heap block of a buffered object
  EXPECT_EQ(TextOf(object.s), "small");
  object.s._ResizeStorage(10, VKUtf8String::kResizeExact | VKUtf8String::kResizeKeep);
  EXPECT_EQ(object.s.GetText(), object.buffer);
  EXPECT_EQ(TextOf(object.s), "small");
  object.s.Reserve(50);
  object.s._FreeStorage();  // back to the buffer, emptied
  EXPECT_EQ(object.s.GetText(), object.buffer);
  EXPECT_EQ(object.s.GetLength(), 0);
  // A move cannot take a buffered text: it is copied and stays.
  SetTo(object.s, "stays");
  VKUtf8String moved(std::move(object.s));
  EXPECT_EQ(TextOf(moved), "stays");
  EXPECT_EQ(TextOf(object.s), "stays");
  object.s._FreeStorage();
  VKStringTestAccess::SetText(object.s, VKUtf8String::NullText());
}

template <class T>
class Sharing : public ::testing::Test {};
using SharedKinds = ::testing::Types<VKSharedUtf8String, VKSharedWideString>;
TYPED_TEST_SUITE(Sharing, SharedKinds);

TYPED_TEST(Sharing, CopiesShareUntilOneWrites) {
  TypeParam a;
  SetTo(a, "shared");
  TypeParam b(a);
  TypeParam c;
  c = a;
  EXPECT_EQ(b.GetText(), a.GetText());
  EXPECT_EQ(a._Flags(), 2);  // two holders beyond the first
  b.MakeUnique();
  EXPECT_NE(b.GetText(), a.GetText());
  EXPECT_EQ(a._Flags(), 1);
  EXPECT_EQ(b._Flags(), 0);
  b._Text()[0] = 'S';
  EXPECT_EQ(TextOf(a), Lit<TypeParam>("shared"));
  EXPECT_EQ(TextOf(c), Lit<TypeParam>("shared"));
  EXPECT_EQ(TextOf(b), Lit<TypeParam>("Shared"));
  // Assigning new text to a holder leaves the others alone.
  SetTo(c, "other");
  EXPECT_EQ(TextOf(a), Lit<TypeParam>("shared"));
  EXPECT_EQ(a._Flags(), 0);
}

TYPED_TEST(Sharing, ReserveNeverCutsASharedText) {
  TypeParam a;
  SetTo(a, "abcdef");
  TypeParam b(a);
  b.Reserve(3);  // below the length: a private copy of the old capacity
  EXPECT_NE(b.GetText(), a.GetText());
  EXPECT_EQ(TextOf(b), Lit<TypeParam>("abcdef"));
  EXPECT_EQ(b._Capacity(), a._Capacity());
  TypeParam c(a);
  c.ReserveForOverwrite(4);
  EXPECT_NE(c.GetText(), a.GetText());
  EXPECT_EQ(TextOf(a), Lit<TypeParam>("abcdef"));
  EXPECT_EQ(a._Flags(), 0);
  TypeParam d(a);
  d.MakeUnique(0);
  EXPECT_TRUE(d._IsNullText());
  EXPECT_EQ(a._Flags(), 0);
}

// The copy of a block below the text's length used to end without a
// terminator, so the next GetLength counted past the block.
TYPED_TEST(Sharing, MakeUniqueBelowTheLengthCutsTheText) {
  TypeParam a;
  SetTo(a, "abcdef");
  for (const bool shared : {true, false}) {
    SCOPED_TRACE(shared ? "shared" : "alone");
    TypeParam b;
    SetTo(b, "abcdef");
    if (shared) b = a;
    b.MakeUnique(3);
    EXPECT_EQ(b._Capacity(), 3);
    EXPECT_EQ(TextOf(b), Lit<TypeParam>("abc"));
    EXPECT_EQ(TextOf(a), Lit<TypeParam>("abcdef"));
  }
}

TYPED_TEST(Sharing, FullCountMakesDeepCopies) {
  TypeParam source;
  SetTo(source, "many");
  std::vector<TypeParam> holders;
  holders.reserve(0x10000);
  for (int i = 0; i < 0xFFFF; ++i) holders.emplace_back(source);
  EXPECT_EQ(source._Flags(), 0xFFFF);  // the 65536th holder still shares
  EXPECT_EQ(holders.back().GetText(), source.GetText());
  holders.emplace_back(source);
  EXPECT_NE(holders.back().GetText(), source.GetText());
  EXPECT_EQ(TextOf(holders.back()), Lit<TypeParam>("many"));
  EXPECT_EQ(source._Flags(), 0xFFFF);
  holders.clear();
  EXPECT_EQ(source._Flags(), 0);
}

TYPED_TEST(Sharing, MovesTakeTheBlockWithItsCount) {
  TypeParam a;
  SetTo(a, "moved");
  TypeParam b(a);
  TypeParam c(std::move(b));
  EXPECT_TRUE(b._IsNullText());
  EXPECT_EQ(c.GetText(), a.GetText());
  EXPECT_EQ(a._Flags(), 1);
  TypeParam d;
  d = std::move(c);
  EXPECT_TRUE(c._IsNullText());
  EXPECT_EQ(a._Flags(), 1);
  d = d;  // self-assignment changes nothing
  EXPECT_EQ(a._Flags(), 1);
}

}  // namespace
