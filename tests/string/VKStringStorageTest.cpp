// VKStringStorageTest.cpp - storage blocks, headers and release, for all six kinds.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "string/VKString.h"
#include "string/VKStringStatics.h"
#include "tests/string/VKStringTestKinds.h"

namespace {

// Records the size of every block asked for; can be told to yield no block.
struct TAllocationLog {
  // Static, so one log serves the typed tests of all kinds; LoggedAllocation empties it before
  // each use.
  static inline std::vector<std::size_t> sizes;
  static inline bool yieldNothing = false;
  // The size goes into the log before the outcome is decided, so a request that yields no block
  // still counts as one that was made.
  static void* Allocate(std::size_t bytes) {
    sizes.push_back(bytes);
    return yieldNothing ? nullptr : ::operator new[](bytes);
  }
};

// Scope guard around the allocator hook. The log is static and outlives a test, so the constructor
// resets both fields before it installs the hook, and the destructor puts the former allocator
// back even when an ASSERT leaves the test early.
class LoggedAllocation {
 public:
  LoggedAllocation() {
    TAllocationLog::sizes.clear();
    TAllocationLog::yieldNothing = false;
    m_previous = VKSetStringAllocatorForTesting(&TAllocationLog::Allocate);
  }
  ~LoggedAllocation() { VKSetStringAllocatorForTesting(m_previous); }

 private:
  // What VKSetStringAllocatorForTesting handed back on installation; the destructor needs it to
  // undo the change.
  VKStringAllocateFn m_previous;
};

template <class T>
class StringStorage : public ::testing::Test {};
TYPED_TEST_SUITE(StringStorage, AllKinds);

// A default string holds no block of its own, yet its length is already known as 0 and its end
// equals its start. Setting the end to 0 is accepted here; a further end is refused, as
// EndingTheSharedEmptyTextIsRefused shows.
TYPED_TEST(StringStorage, EmptyStringIsTheSharedEmptyText) {
  TypeParam s;
  EXPECT_TRUE(s._IsNullText());
  EXPECT_EQ(s.GetLength(), 0);
  EXPECT_EQ(s._GetKnownLength(), 0);
  EXPECT_EQ(s.GetEnd(), s.GetText());
  s._SetStringEnd(0);  // nothing to write
  // Even the empty text gives a real array with a terminator, which the caller has to delete[].
  auto* copy = s.CopyToNewArray();
  EXPECT_EQ(copy[0], 0);
  delete[] copy;
}

// The header has two sizes, and the capacity alone picks one. For capacity 5 a UTF-16 kind asks
// for (5 + 1) * 2 + 6 = 18 bytes; for 0x8000 a UTF-8 kind asks for 32769 + 10 = 32779.
TYPED_TEST(StringStorage, HeaderFormFollowsTheCapacity) {
  using Unit = typename TypeParam::Unit;
  const std::size_t unit = sizeof(Unit);
  struct TCase {
    std::int64_t capacity;
    bool isLong;
  };
  // 0x7FFF and 0x8000 sit on either side of the switch from the short to the long header.
  for (const TCase c : {TCase{0, false}, TCase{5, false}, TCase{0x7FFF, false}, TCase{0x8000, true},
                        TCase{0x12345, true}}) {
    SCOPED_TRACE(c.capacity);
    // A new log for each capacity, so that exactly one entry is expected below.
    LoggedAllocation log;
    TypeParam s;
    s._AllocateStorage(c.capacity);
    const std::size_t headerBytes = c.isLong ? 10 : 6;
    ASSERT_EQ(TAllocationLog::sizes.size(), 1u);
    // The extra unit is room for the terminator, which the capacity does not count.
    EXPECT_EQ(TAllocationLog::sizes[0], (c.capacity + 1) * unit + headerBytes);
    EXPECT_EQ(s._HasLongHeader(), c.isLong);
    EXPECT_EQ(s._Capacity(), c.capacity);
    EXPECT_EQ(s._GetKnownLength(), -1);  // a fresh block's length is stale
    EXPECT_EQ(s._Flags(), 0);
  }
}

// Capacity 8 takes the short header and 0x9000 the long one, so the caching is checked in both
// forms.
TYPED_TEST(StringStorage, StaleLengthIsCountedOnceAndCached) {
  for (std::int64_t capacity : {8, 0x9000}) {
    SCOPED_TRACE(capacity);
    TypeParam s;
    s._AllocateStorage(capacity);
    const auto text = Lit<TypeParam>("abc");
    // Writing through the raw pointer leaves the header as it was, so the length stays stale. The
    // terminator is copied too, because the later count stops at it.
    std::memcpy(s._Text(), text.c_str(), (text.size() + 1) * sizeof(typename TypeParam::Unit));
    EXPECT_EQ(s._GetKnownLength(), -1);
    EXPECT_EQ(s.GetLength(), 3);
    // GetLength counted the three units and stored the result; without the store this would still
    // be -1.
    EXPECT_EQ(s._GetKnownLength(), 3);
    // Ending the text writes the zero unit and the length together, so no recount is needed
    // afterwards.
    s._SetStringEnd(1);
    EXPECT_EQ(s.GetLength(), 1);
    EXPECT_EQ(s.GetText()[1], 0);
    s._SetStringEnd(0);
    EXPECT_EQ(s._GetKnownLength(), 0);
  }
}

// Empty strings share one static text, so a terminator or length written through one of them would
// show in the others. The call has to throw first, and the static data of both widths must still
// be zero afterwards.
TYPED_TEST(StringStorage, EndingTheSharedEmptyTextIsRefused) {
  TypeParam s;
  try {
    s._SetStringEnd(1);
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "VKString::_SetStringEnd attempt to write to a NULL string!");
  }
  EXPECT_TRUE(s._IsNullText());
  EXPECT_EQ(TNullData::narrow.terminator, 0);
  EXPECT_EQ(TNullData::wide.terminator, 0);
  // The header words are ORed together, so one stray bit in any of them fails the comparison.
  EXPECT_EQ(TNullData::narrow.header[0] | TNullData::narrow.header[1] | TNullData::narrow.header[2],
            0);
  EXPECT_EQ(TNullData::wide.header[0] | TNullData::wide.header[1] | TNullData::wide.header[2], 0);
}

TYPED_TEST(StringStorage, AllocationFailures) {
  {
    LoggedAllocation log;
    TAllocationLog::yieldNothing = true;
    TypeParam s;
    try {
      s._AllocateStorage(10);
      FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "VKString::_AllocateStorage out of memory!");
    }
    // The failed request left the string on the shared empty text, so it can still be used and
    // destroyed.
    EXPECT_TRUE(s._IsNullText());
  }
  {
    // The largest capacity, on either width, is a block that is asked for:
    // 2^32 + 10 bytes for UTF-16, beyond 32 bits (refused here).
    LoggedAllocation log;
    TAllocationLog::yieldNothing = true;
    TypeParam s;
    // For the larger value a UTF-8 kind asks for 2^31 + 10 bytes. The sum is done in size_t, since
    // capacity + 1 no longer fits a 32-bit int.
    for (const std::int64_t capacity : {0x7FFFFFFALL, 0x7FFFFFFFLL}) {
      TAllocationLog::sizes.clear();
      EXPECT_THROW(s._AllocateStorage(capacity), std::runtime_error);
      ASSERT_EQ(TAllocationLog::sizes.size(), 1u);
      EXPECT_EQ(TAllocationLog::sizes[0],
                static_cast<std::size_t>(capacity + 1) * sizeof(typename TypeParam::Unit) + 10);
    }
    TAllocationLog::sizes.clear();
    // The public way in reaches the allocator with a single request as well, with no second try
    // after the refusal.
    EXPECT_THROW(s.ReserveForOverwrite(0x7FFFFFFF), std::runtime_error);
    EXPECT_EQ(TAllocationLog::sizes.size(), 1u);
  }
  // Sizes that no block can have are refused before anything is asked for.
  LoggedAllocation log;
  TypeParam s;
  // One above the largest capacity. The exception type tells the two failures apart:
  // bad_array_new_length for an impossible size, runtime_error for a block that was not given.
  EXPECT_THROW(s._AllocateStorage(0x80000000LL), std::bad_array_new_length);
  EXPECT_THROW(s._AllocateStorage(-1), std::bad_array_new_length);
  // This guard's constructor emptied the log and let the allocator yield blocks again, so an empty
  // log means that neither call got as far as asking.
  EXPECT_TRUE(TAllocationLog::sizes.empty());
  EXPECT_TRUE(s._IsNullText());
}

template <class T>
class OwnedStorage : public ::testing::Test {};
using OwnedKinds = ::testing::Types<VKUtf8String, VKWideString>;
TYPED_TEST_SUITE(OwnedStorage, OwnedKinds);

// The first call finds no block to free and must leave the shared empty text alone; the second one
// frees a real block.
TYPED_TEST(OwnedStorage, FreeStorageReturnsToTheSharedEmptyText) {
  TypeParam s;
  s._FreeStorage();
  EXPECT_TRUE(s._IsNullText());
  s._AllocateStorage(4);
  s._SetStringEnd(0);
  s._FreeStorage();
  EXPECT_TRUE(s._IsNullText());
  EXPECT_EQ(s.GetLength(), 0);
}

// The string is made with new so that its destructor runs at a chosen point, while the saved text
// pointer is still good because the count names other holders.
TEST(SharedStorage, DestroyingOneHolderDropsTheCount) {
  auto* s = new VKSharedUtf8String;
  s->_AllocateStorage(4);
  s->_SetStringEnd(0);
  char* text = s->_Text();
  // The word holds the number of holders beyond the first, so 2 stands for three, and one
  // destruction leaves 1.
  VKStringHeader::SetWord(text, 1, 2);  // three holders
  delete s;
  EXPECT_EQ(VKStringHeader::Word(text, 1), 1);
  // No string object is left to free the block, so the test does it: 6 header bytes and 4 + 1
  // narrow units.
  VKStringReleaseBlock(VKStringHeader::BlockStart(text), 6 + 5);
}

// The long header on a bare block: lengths are stored negated in two halves.
TEST(StringHeader, LongFormLengthWords) {
  // Far smaller than the capacities claimed below; the test uses just the header fields and the
  // text's address.
  alignas(8) unsigned char block[16] = {};
  unsigned char* text = VKStringHeader::InitBlock(block, 0x8000);
  ASSERT_EQ(text, block + 10);
  EXPECT_EQ(VKStringHeader::Capacity(text), 0x8000);
  VKStringHeader::StoreLength(text, 5);
  // -5 is 0xFFFFFFFB in 32 bits: the low half goes to word 5, the high half to word 3.
  EXPECT_EQ(VKStringHeader::Word(text, 5), 0xFFFB);
  EXPECT_EQ(VKStringHeader::Word(text, 3), 0xFFFF);
  EXPECT_EQ(VKStringHeader::KnownLength(text), 5);
  VKStringHeader::StoreLength(text, 0);
  EXPECT_EQ(VKStringHeader::Word(text, 5), 0);
  EXPECT_EQ(VKStringHeader::Word(text, 3), 0);
  EXPECT_EQ(VKStringHeader::KnownLength(text), 0);
  // Just below 2^31 the high half of -length is 0x8000, which reads as stale.
  VKStringHeader::StoreLength(text, 0x7FFFFFFF);
  EXPECT_EQ(VKStringHeader::KnownLength(text), -1);
  // The largest length that can be cached: its negative is 0x80010000, whose high half 0x8001
  // still differs from the stale mark.
  VKStringHeader::StoreLength(text, 0x7FFF0000);
  EXPECT_EQ(VKStringHeader::KnownLength(text), 0x7FFF0000);
  unsigned char* big = VKStringHeader::InitBlock(block, 0x7FFFFFFF);
  EXPECT_EQ(VKStringHeader::Capacity(big), 0x7FFFFFFF);
}

TEST(StringStatics, NonZeroNullDataIsReported) {
  EXPECT_NO_THROW(VKStringLoadChecks());
  // A single nonzero byte, neither first nor last, must be enough for the check to throw.
  const unsigned char dirty[7] = {0, 0, 0, 0, 0, 1, 0};
  try {
    TNullData::Check(dirty, sizeof dirty);
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "VKString::TNullData has not been zero initialized!");
  }
}

TEST(StringStream, WideTextGoesToNarrowStreamsAsUtf8) {
  // The last two units are one surrogate pair, U+1F600, and must come out as one four-byte
  // sequence, not as two characters.
  const VKWChar text[] = {u'a', 0x20AC, 0xD83D, 0xDE00};  // a € 😀
  const VKWideString s(text, 4);
  std::ostringstream out;
  out << s;
  EXPECT_EQ(out.str(), "a\xE2\x82\xAC\xF0\x9F\x98\x80");
  const VKUtf8String n("x\xC3\xA4", 3);
  std::ostringstream narrow;
  narrow << n;
  EXPECT_EQ(narrow.str(), "x\xC3\xA4");
}

// The whole stored length goes out, a zero unit inside it included.
TEST(StringStream, ZeroUnitsInsideTheLengthGoOut) {
  const VKUtf8String n("a\0b", 3);
  std::ostringstream narrow;
  narrow << n;
  // The expected string is built with a count, because the constructor without one would stop at
  // the zero.
  EXPECT_EQ(narrow.str(), std::string("a\0b", 3));
  const VKWideString w(u"a\0\u00E9", 3);
  std::ostringstream out;
  out << w;
  // Four bytes from three units: the zero stays one byte and U+00E9 becomes two.
  EXPECT_EQ(out.str(), std::string("a\0\xC3\xA9", 4));
  std::wostringstream wide;
  wide << w;
  EXPECT_EQ(wide.str(), std::wstring(L"a\0\u00E9", 3));
}

}  // namespace
