// VKStringClipboardTest.cpp - strings to and from the clipboard and blocks,
// with every block accounted for on every path.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/VKClipboard.h"
#include "string/VKString.h"
#include "tests/string/VKFailingStringAllocator.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

// The bytes of a block, read under a lock that is given back.
std::string BlockBytes(VKGlobalHandle block) {
  const void* data = VKGlobalLock(block);
  if (data == nullptr) return "(no block)";
  std::string bytes(static_cast<const char*>(data), VKGlobalSize(block));
  VKGlobalUnlock(block);
  return bytes;
}

// The bytes on the clipboard under a format, read in an opening of its own.
std::string ClipboardBytes(std::uint32_t format) {
  if (!VKOpenClipboard(nullptr)) return "(not open)";
  const std::string bytes = BlockBytes(VKGetClipboardData(format));
  VKCloseClipboard();
  return bytes;
}

// A block holding exactly `bytes`.
VKGlobalHandle MakeBlock(const std::string& bytes) {
  const VKGlobalHandle block = VKGlobalAlloc(kVKGlobalShare, bytes.size());
  std::memcpy(VKGlobalLock(block), bytes.data(), bytes.size());
  VKGlobalUnlock(block);
  return block;
}

// Puts `bytes` on the clipboard under `format` as another program would.
void PlaceOnClipboard(std::uint32_t format, const std::string& bytes) {
  ASSERT_TRUE(VKOpenClipboard(nullptr));
  ASSERT_TRUE(VKEmptyClipboard());
  ASSERT_NE(VKSetClipboardData(format, MakeBlock(bytes)), nullptr);
  ASSERT_TRUE(VKCloseClipboard());
}

// The stored form of a text: its units as bytes, as they travel.
template <class Unit>
std::string StoredBytes(const std::basic_string<Unit>& units) {
  return std::string(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(Unit));
}

// Every test starts and ends with a closed, empty clipboard and checks that
// no block is left live or locked by what it did.
template <class TString>
class StringClipboard : public TextOps<TString> {
 protected:
  using Unit = typename TString::Unit;
  using Text = typename TextOps<TString>::Text;
  void SetUp() override { VKClipboardReset(); }
  void TearDown() override {
    EXPECT_FALSE(VKClipboardIsOpen());
    VKClipboardReset();
    EXPECT_EQ(VKGlobalLiveBlocks(), 0);
    EXPECT_EQ(VKGlobalLockedBlocks(), 0);
  }
  // The units with a terminator, as bytes.
  static std::string WithTerminator(const Text& units) { return StoredBytes(units + Unit(0)); }
  static std::uint32_t DefaultFormat() {
    return TString::kIsWide ? kVKClipboardUnicodeText : kVKClipboardText;
  }
};
TYPED_TEST_SUITE(StringClipboard, AllKinds);

TYPED_TEST(StringClipboard, CopyPutsTheStoredTextWithItsTerminator) {
  for (const char* text : {"", "\xC3\xA9",
                           "Gr\xC3\xBC\xC3\x9F"
                           "e, Welt"}) {
    SCOPED_TRACE(text);
    TypeParam s = this->Make(text);
    const TypeParam other = s;
    EXPECT_TRUE(s.CopyToClipboard());
    EXPECT_EQ(ClipboardBytes(this->DefaultFormat()), this->WithTerminator(this->T(text)));
    // The string is only read: a shared text stays shared, a borrowed one borrowed.
    EXPECT_EQ(this->Holders(s), this->Holders(other));
    EXPECT_EQ(this->Borrows(s), TypeParam::kIsReference);
  }
  // UTF-8 under plain text: the bytes unchanged, no code page involved.
  if constexpr (!TypeParam::kIsWide) {
    EXPECT_TRUE(this->Make("\xC3\xA9").CopyToClipboard(kVKClipboardText));
    EXPECT_EQ(ClipboardBytes(kVKClipboardText), std::string("\xC3\xA9\0", 3));
  }
}

TYPED_TEST(StringClipboard, CopyEmptiesTheClipboardFirst) {
  PlaceOnClipboard(2, "bitmap");
  EXPECT_TRUE(this->Make("ab").CopyToClipboard(49000));
  EXPECT_EQ(ClipboardBytes(49000), this->WithTerminator(this->T("ab")));
  EXPECT_EQ(ClipboardBytes(2), "(no block)");
  EXPECT_EQ(ClipboardBytes(this->DefaultFormat()), "(no block)");  // nothing converted
  EXPECT_EQ(VKGlobalLiveBlocks(), 1);
}

TYPED_TEST(StringClipboard, PutGoesIntoTheCallersOpeningWithACount) {
  const TypeParam s = this->Make("abcd");
  ASSERT_TRUE(VKOpenClipboard(nullptr));
  ASSERT_TRUE(VKEmptyClipboard());
  EXPECT_TRUE(s.PutOnClipboard(kVKClipboardText, 3));
  EXPECT_TRUE(s.PutOnClipboard(kVKClipboardUnicodeText, 0));
  EXPECT_TRUE(s.PutOnClipboard(7, 5));
  EXPECT_TRUE(VKClipboardIsOpen());  // the caller closes
  EXPECT_EQ(BlockBytes(VKGetClipboardData(kVKClipboardText)), StoredBytes(this->T("abc")));
  EXPECT_EQ(BlockBytes(VKGetClipboardData(kVKClipboardUnicodeText)),
            this->WithTerminator(this->T("abcd")));
  EXPECT_EQ(BlockBytes(VKGetClipboardData(7)), this->WithTerminator(this->T("abcd")));
  // Counts below 0 or beyond the terminator are refused before any block is made.
  const int live = VKGlobalLiveBlocks();
  for (const int count : {-1, 6, 0x7FFFFFFF}) {
    EXPECT_FALSE(s.PutOnClipboard(8, count)) << count;
    EXPECT_EQ(VKGlobalLiveBlocks(), live);
  }
  EXPECT_EQ(VKGetClipboardData(8), nullptr);
  ASSERT_TRUE(VKCloseClipboard());
  // Not opened by the caller: the set fails and the block is freed.
  EXPECT_FALSE(s.PutOnClipboard(9, 0));
  EXPECT_EQ(VKGlobalLiveBlocks(), live);
}

TYPED_TEST(StringClipboard, GlobalMemoryBlocksBelongToTheCaller) {
  const TypeParam s = this->Make("h\xC3\xA9llo");
  const VKGlobalHandle whole = s.CopyToGlobalMemory(0);
  const VKGlobalHandle part = s.CopyToGlobalMemory(2);
  ASSERT_NE(whole, nullptr);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(VKGlobalLockedBlocks(), 0);
  EXPECT_EQ(BlockBytes(whole), this->WithTerminator(this->T("h\xC3\xA9llo")));
  EXPECT_EQ(BlockBytes(part), StoredBytes(this->T("h\xC3\xA9llo").substr(0, 2)));
  EXPECT_EQ(VKGlobalFree(whole), nullptr);
  EXPECT_EQ(VKGlobalFree(part), nullptr);
  // length + 1 is the largest count; beyond it, and below 0, nothing is made.
  const int whole1 = static_cast<int>(this->T("h\xC3\xA9llo").size()) + 1;
  const VKGlobalHandle exact = s.CopyToGlobalMemory(whole1);
  EXPECT_EQ(BlockBytes(exact), this->WithTerminator(this->T("h\xC3\xA9llo")));
  EXPECT_EQ(VKGlobalFree(exact), nullptr);
  for (const int count : {-1, whole1 + 1}) {
    EXPECT_EQ(s.CopyToGlobalMemory(count), nullptr) << count;
    EXPECT_EQ(VKGlobalLiveBlocks(), 0);
  }
}

// Each failing service: false (null), the clipboard closed, no block left.
TYPED_TEST(StringClipboard, EveryFailureFreesWhatWasMade) {
  const TypeParam s = this->Make("text");
  VKClipboardFailNextOpen();
  EXPECT_FALSE(s.CopyToClipboard());
  VKClipboardFailNextEmpty();
  EXPECT_FALSE(s.CopyToClipboard());
  VKGlobalFailNextAlloc();
  EXPECT_FALSE(s.CopyToClipboard());
  VKGlobalFailNextLock();
  EXPECT_FALSE(s.CopyToClipboard());
  VKClipboardFailNextSet();
  EXPECT_FALSE(s.CopyToClipboard());
  EXPECT_FALSE(VKClipboardIsOpen());
  EXPECT_EQ(VKGlobalLiveBlocks(), 0);
  EXPECT_EQ(VKGlobalLockedBlocks(), 0);

  ASSERT_TRUE(VKOpenClipboard(nullptr));
  VKGlobalFailNextAlloc();
  EXPECT_FALSE(s.PutOnClipboard(kVKClipboardText, 0));
  VKGlobalFailNextLock();
  EXPECT_FALSE(s.PutOnClipboard(kVKClipboardText, 0));
  VKClipboardFailNextSet();
  EXPECT_FALSE(s.PutOnClipboard(kVKClipboardText, 0));
  EXPECT_EQ(VKGlobalLiveBlocks(), 0);
  ASSERT_TRUE(VKCloseClipboard());

  VKGlobalFailNextAlloc();
  EXPECT_EQ(s.CopyToGlobalMemory(0), nullptr);
  VKGlobalFailNextLock();
  EXPECT_EQ(s.CopyToGlobalMemory(0), nullptr);
  EXPECT_EQ(VKGlobalLiveBlocks(), 0);
  EXPECT_EQ(VKGlobalLockedBlocks(), 0);
}

template <class TString>
using StringClipboardRead = StringClipboard<TString>;
using OwnedKinds = ::testing::Types<VKUtf8String, VKWideString>;
TYPED_TEST_SUITE(StringClipboardRead, OwnedKinds);

TYPED_TEST(StringClipboardRead, PasteTakesWhatCopyPut) {
  for (const char* text : {"", "x",
                           "Gr\xC3\xBC\xC3\x9F"
                           "e",
                           "\xF0\x9F\x98\x80 and more"}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(this->Make(text).CopyToClipboard());
    TypeParam s = this->Make("old");
    EXPECT_TRUE(s.PasteFromClipboard());
    EXPECT_EQ(this->TextOf(s), this->T(text));
    EXPECT_EQ(VKGlobalLiveBlocks(), 1);  // still the clipboard's
  }
}

TYPED_TEST(StringClipboardRead, PasteReadsUpToTheFirstZero) {
  using Unit = typename TypeParam::Unit;
  // No terminator in the data: the one written behind it ends the text.
  PlaceOnClipboard(this->DefaultFormat(), StoredBytes(this->T("hello")));
  TypeParam s;
  EXPECT_TRUE(s.PasteFromClipboard());
  EXPECT_EQ(this->TextOf(s), this->T("hello"));
  // A zero inside the data ends it there.
  const typename TestFixture::Text inner = this->T("ab") + Unit(0) + this->T("cd");
  PlaceOnClipboard(this->DefaultFormat(), StoredBytes(inner));
  EXPECT_TRUE(s.PasteFromClipboard());
  EXPECT_EQ(this->TextOf(s), this->T("ab"));
}

TYPED_TEST(StringClipboardRead, FailedReadsLeaveTheStringAndGiveEverythingBack) {
  TypeParam s = this->Make("kept");
  const auto Unchanged = [&] {
    EXPECT_EQ(this->TextOf(s), this->T("kept"));
    EXPECT_FALSE(VKClipboardIsOpen());
    EXPECT_EQ(VKGlobalLockedBlocks(), 0);
  };
  EXPECT_FALSE(s.PasteFromClipboard());  // nothing in the format
  Unchanged();
  PlaceOnClipboard(this->DefaultFormat(), StoredBytes(this->T("a longer text")));
  VKClipboardFailNextOpen();
  EXPECT_FALSE(s.PasteFromClipboard());
  Unchanged();
  VKGlobalFailNextLock();
  EXPECT_FALSE(s.PasteFromClipboard());
  Unchanged();
  EXPECT_FALSE(s.PasteFromClipboard(kVKClipboardText + kVKClipboardUnicodeText));
  Unchanged();
  EXPECT_FALSE(s.CopyFromGlobalMemory(nullptr));
  EXPECT_FALSE(s.CopyFromGlobalMemory(reinterpret_cast<VKGlobalHandle>(0x4321)));
  Unchanged();
  const VKGlobalHandle block = MakeBlock("abcdef");
  VKGlobalFailNextLock();
  EXPECT_FALSE(s.CopyFromGlobalMemory(block));
  Unchanged();
  VKGlobalFree(block);

  // No storage for the text (longer than what the string holds), by the
  // global allocator's exception or by no block: the error reaches the
  // caller only after the block is unlocked and the clipboard closed.
  using TFailure = VKFailingStringAllocator::TFailure;
  for (const TFailure failure : {TFailure::kThrow, TFailure::kNoBlock}) {
    {
      const VKFailingStringAllocator failing(1, failure);
      try {
        s.PasteFromClipboard();
        ADD_FAILURE() << "no error";
      } catch (const std::bad_alloc&) {
        EXPECT_EQ(failure, TFailure::kThrow);
      } catch (const std::runtime_error& error) {
        EXPECT_EQ(failure, TFailure::kNoBlock);
        EXPECT_STREQ(error.what(), "VKString::_AllocateStorage out of memory!");
      }
      EXPECT_TRUE(failing.Failed());
    }
    Unchanged();
  }
  EXPECT_TRUE(s.PasteFromClipboard());
  EXPECT_EQ(this->TextOf(s), this->T("a longer text"));
}

TYPED_TEST(StringClipboardRead, BlocksOfOddSizesRoundTrip) {
  for (const int length : {1, 4, 5, 6, 0x7FFF, 0x8000, 100001}) {
    SCOPED_TRACE(length);
    std::string utf8;
    for (int i = 0; i < length; ++i) utf8 += static_cast<char>('a' + i % 26);
    const TypeParam source = this->Make(utf8);
    for (const int count : {0, length}) {  // with and without the terminator
      const VKGlobalHandle block = source.CopyToGlobalMemory(count);
      ASSERT_NE(block, nullptr);
      TypeParam s = this->Make("old");
      EXPECT_TRUE(s.CopyFromGlobalMemory(block));
      EXPECT_EQ(this->TextOf(s), this->T(utf8));
      EXPECT_EQ(VKGlobalFree(block), nullptr);  // still the caller's
    }
  }
}

// Bytes that are no whole number of units: the last byte becomes a unit of
// its own whose high byte is zero.
TEST(StringClipboardWide, AnOddLastByteBecomesAUnit) {
  VKClipboardReset();
  const VKGlobalHandle block = MakeBlock("hello");
  VKWideString wide;
  EXPECT_TRUE(wide.CopyFromGlobalMemory(block));
  const char16_t expected[] = {static_cast<char16_t>('h' | 'e' << 8),
                               static_cast<char16_t>('l' | 'l' << 8), u'o', 0};
  EXPECT_EQ(std::u16string(wide.GetText(), wide.GetLength()), expected);
  VKUtf8String narrow;
  EXPECT_TRUE(narrow.CopyFromGlobalMemory(block));
  EXPECT_STREQ(narrow.GetText(), "hello");
  VKGlobalFree(block);
  EXPECT_EQ(VKGlobalLiveBlocks(), 0);
}

// The reservation for a UTF-8 read is four bytes a byte: for a block of
// 512 MiB it lies beyond any string's capacity and must be refused as such
// before anything is written, not wrap into a short block. The block's
// pages are never touched.
TEST(StringClipboardHuge, ABlockBeyondAnyCapacityIsRefusedBeforeAnyWrite) {
  VKClipboardReset();
  const VKGlobalHandle block = VKGlobalAlloc(kVKGlobalShare, std::size_t{1} << 29);
  ASSERT_NE(block, nullptr);
  VKUtf8String s("kept", 4);
  EXPECT_THROW(s.CopyFromGlobalMemory(block), std::bad_array_new_length);
  EXPECT_STREQ(s.GetText(), "kept");
  EXPECT_EQ(VKGlobalLockedBlocks(), 0);
  ASSERT_TRUE(VKOpenClipboard(nullptr));
  ASSERT_EQ(VKSetClipboardData(kVKClipboardText, block), block);
  ASSERT_TRUE(VKCloseClipboard());
  EXPECT_THROW(s.PasteFromClipboard(), std::bad_array_new_length);
  EXPECT_FALSE(VKClipboardIsOpen());
  EXPECT_EQ(VKGlobalLockedBlocks(), 0);
  EXPECT_STREQ(s.GetText(), "kept");
  VKClipboardReset();
  EXPECT_EQ(VKGlobalLiveBlocks(), 0);
}

}  // namespace
