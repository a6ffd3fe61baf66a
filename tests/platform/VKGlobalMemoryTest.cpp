// VKGlobalMemoryTest.cpp - the block registry: sizes, locks, freeing, seams.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/VKClipboard.h"
#include "platform/VKGlobalMemory.h"

namespace {

// Checks the block registry through its handles: allocation, size, lock counting, freeing and the
// one-shot failure seams. Handles are looked up, not trusted as pointers, so a stale or invented
// one gets a refusal from each call. The clipboard shares the registry and can hold a block, which
// then cannot be freed directly; that is why the fixture resets the clipboard before it expects
// zero live and locked blocks.
class GlobalMemory : public ::testing::Test {
 protected:
  void SetUp() override { VKClipboardReset(); }
  void TearDown() override {
    VKClipboardReset();
    EXPECT_EQ(VKGlobalLiveBlocks(), 0);
    EXPECT_EQ(VKGlobalLockedBlocks(), 0);
  }
};

TEST_F(GlobalMemory, AllocatesExactSizesWithTheTwoFlagsOnly) {
  for (const std::size_t size : {std::size_t{1}, std::size_t{5}, std::size_t{4097}}) {
    for (const std::uint32_t flags : {0u, kVKGlobalShare}) {
      const VKGlobalHandle block = VKGlobalAlloc(flags, size);
      ASSERT_NE(block, nullptr);
      EXPECT_EQ(VKGlobalSize(block), size);
      EXPECT_EQ(VKGlobalLiveBlocks(), 1);
      // Freed inside the loop, so that the live count is 1 again for the next size and flags.
      EXPECT_EQ(VKGlobalFree(block), nullptr);
    }
  }
  EXPECT_EQ(VKGlobalAlloc(0, 0), nullptr);
  EXPECT_EQ(VKGlobalAlloc(0x0040, 8), nullptr);  // any other flag
  EXPECT_EQ(VKGlobalAlloc(kVKGlobalShare | 0x0002, 8), nullptr);
  // A size no memory can hold is refused, not fatal.
  EXPECT_EQ(VKGlobalAlloc(0, kVKGlobalMaxBytes + 1), nullptr);
  EXPECT_EQ(VKGlobalAlloc(0, static_cast<std::size_t>(-1)), nullptr);
}

TEST_F(GlobalMemory, LocksCountAndKeepTheBytes) {
  const VKGlobalHandle block = VKGlobalAlloc(kVKGlobalShare, 3);
  void* const first = VKGlobalLock(block);
  ASSERT_NE(first, nullptr);
  std::memcpy(first, "ab", 3);
  EXPECT_EQ(VKGlobalLockedBlocks(), 1);
  // A second lock gives the same address and raises the block's own count to 2, while the number
  // of locked blocks stays 1. The first unlock then returns true for the lock that remains, and
  // the second returns false because the count has reached 0.
  EXPECT_EQ(VKGlobalLock(block), first);
  EXPECT_EQ(VKGlobalLockedBlocks(), 1);
  EXPECT_TRUE(VKGlobalUnlock(block));  // still locked once
  EXPECT_FALSE(VKGlobalUnlock(block));
  EXPECT_EQ(VKGlobalLockedBlocks(), 0);
  EXPECT_FALSE(VKGlobalUnlock(block));  // not locked: nothing to undo
  EXPECT_STREQ(static_cast<const char*>(VKGlobalLock(block)), "ab");
  // Freeing a locked block frees it.
  EXPECT_EQ(VKGlobalFree(block), nullptr);
}

TEST_F(GlobalMemory, UnknownAndFreedHandlesAreRefused) {
  const VKGlobalHandle block = VKGlobalAlloc(0, 4);
  ASSERT_EQ(VKGlobalFree(block), nullptr);
  const VKGlobalHandle next = VKGlobalAlloc(0, 4);
  EXPECT_NE(next, block);  // never given twice
  for (const VKGlobalHandle stale : {block, reinterpret_cast<VKGlobalHandle>(0x7777)}) {
    EXPECT_EQ(VKGlobalLock(stale), nullptr);
    EXPECT_FALSE(VKGlobalUnlock(stale));
    EXPECT_EQ(VKGlobalSize(stale), 0u);
    // A refused free returns the handle it was given, a successful one returns null.
    EXPECT_EQ(VKGlobalFree(stale), stale);
  }
  EXPECT_EQ(VKGlobalSize(nullptr), 0u);
  EXPECT_EQ(VKGlobalLock(nullptr), nullptr);
  EXPECT_EQ(VKGlobalFree(nullptr), nullptr);
  // Freeing null also returns null, as a success does, so the count is what shows that next is
  // still alive.
  EXPECT_EQ(VKGlobalLiveBlocks(), 1);
  VKGlobalFree(next);
}

TEST_F(GlobalMemory, SeamsFailOnceEach) {
  VKGlobalFailNextAlloc();
  EXPECT_EQ(VKGlobalAlloc(0, 4), nullptr);
  const VKGlobalHandle block = VKGlobalAlloc(0, 4);
  ASSERT_NE(block, nullptr);
  VKGlobalFailNextLock();
  EXPECT_EQ(VKGlobalLock(block), nullptr);
  EXPECT_EQ(VKGlobalLockedBlocks(), 0);
  EXPECT_NE(VKGlobalLock(block), nullptr);
  VKGlobalUnlock(block);
  VKGlobalFree(block);
}

TEST_F(GlobalMemory, ABlockTheClipboardHoldsIsNotFreed) {
  const VKGlobalHandle block = VKGlobalAlloc(kVKGlobalShare, 2);
  ASSERT_TRUE(VKOpenClipboard(nullptr));
  ASSERT_EQ(VKSetClipboardData(kVKClipboardText, block), block);
  // The set made the clipboard the owner, so the free is refused and the size stays 2 until
  // VKEmptyClipboard releases the block.
  EXPECT_EQ(VKGlobalFree(block), block);
  EXPECT_EQ(VKGlobalSize(block), 2u);
  ASSERT_TRUE(VKEmptyClipboard());
  EXPECT_EQ(VKGlobalSize(block), 0u);
  EXPECT_TRUE(VKCloseClipboard());
}

}  // namespace
