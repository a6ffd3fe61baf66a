// VKClipboardTest.cpp - the in-process clipboard: sequences, threads, blocks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "platform/VKClipboard.h"

namespace {

// Exercises the clipboard calls from one thread and from several, on real blocks of the global
// memory registry. Tests build a block with Block, hand it over with VKSetClipboardData and read
// it back with Text. A set that succeeds passes the block to the clipboard, so a test frees only a
// block that was refused or never offered. The state is shared by the whole process, so the
// fixture resets it around each test and then expects no live or locked block to remain.
class Clipboard : public ::testing::Test {
 protected:
  void SetUp() override { VKClipboardReset(); }
  void TearDown() override {
    // The reset has to precede the counts: several tests end with data still on the clipboard, and
    // its block would otherwise count as a leak.
    VKClipboardReset();
    EXPECT_EQ(VKGlobalLiveBlocks(), 0);
    EXPECT_EQ(VKGlobalLockedBlocks(), 0);
  }
  static VKGlobalHandle Block(const char* text) {
    // The extra byte holds the terminating zero, so "x" makes a block of 2 bytes. Text reads up to
    // that zero and would run past the block without it.
    const std::size_t size = std::strlen(text) + 1;
    const VKGlobalHandle block = VKGlobalAlloc(kVKGlobalShare, size);
    std::memcpy(VKGlobalLock(block), text, size);
    VKGlobalUnlock(block);
    return block;
  }
  static std::string Text(VKGlobalHandle block) {
    // The string copies the bytes while the block is locked, so the result stays valid once the
    // block is unlocked or freed. The handle must be live, since a failed lock gives null, which
    // std::string must not be built from.
    const std::string text(static_cast<const char*>(VKGlobalLock(block)));
    VKGlobalUnlock(block);
    return text;
  }
};

using ClipboardConcurrent = Clipboard;

TEST_F(Clipboard, EveryCallButOpenNeedsTheClipboardOpen) {
  const VKGlobalHandle block = Block("x");
  // With the clipboard closed each call fails in its own way: the empty and the close return
  // false, the set and the get a null handle.
  EXPECT_FALSE(VKEmptyClipboard());
  EXPECT_EQ(VKSetClipboardData(kVKClipboardText, block), nullptr);
  EXPECT_EQ(VKGetClipboardData(kVKClipboardText), nullptr);
  EXPECT_FALSE(VKCloseClipboard());
  ASSERT_TRUE(VKOpenClipboard(nullptr));
  EXPECT_TRUE(VKClipboardIsOpen());
  EXPECT_FALSE(VKOpenClipboard(nullptr));  // open already, by this thread too
  EXPECT_TRUE(VKCloseClipboard());
  EXPECT_FALSE(VKClipboardIsOpen());
  EXPECT_EQ(VKGlobalFree(block), nullptr);  // never taken: still the caller's
}

TEST_F(Clipboard, FormatsHoldTheirBlocksAndASetReplacesOnlyItsFormat) {
  ASSERT_TRUE(VKOpenClipboard(nullptr));
  ASSERT_TRUE(VKEmptyClipboard());
  const VKGlobalHandle text = Block("narrow");
  const VKGlobalHandle unicode = Block("wide");
  const VKGlobalHandle other = Block("other");
  EXPECT_EQ(VKSetClipboardData(kVKClipboardText, text), text);
  EXPECT_EQ(VKSetClipboardData(kVKClipboardUnicodeText, unicode), unicode);
  EXPECT_EQ(VKSetClipboardData(49161, other), other);
  EXPECT_EQ(VKGetClipboardData(kVKClipboardText), text);
  EXPECT_EQ(VKGetClipboardData(kVKClipboardUnicodeText), unicode);
  EXPECT_EQ(VKGetClipboardData(2), nullptr);  // nothing converted between formats
  // One block under two formats would be freed twice: refused.
  EXPECT_EQ(VKSetClipboardData(2, text), nullptr);
  // Again under its own format: a no-op.
  EXPECT_EQ(VKSetClipboardData(kVKClipboardText, text), text);

  const VKGlobalHandle newer = Block("newer");
  EXPECT_EQ(VKSetClipboardData(kVKClipboardText, newer), newer);
  EXPECT_EQ(VKGlobalSize(text), 0u);  // the older block is freed
  EXPECT_EQ(Text(VKGetClipboardData(kVKClipboardText)), "newer");
  // Four blocks were made and the replaced one was freed, which leaves newer, unicode and other.
  EXPECT_EQ(VKGlobalLiveBlocks(), 3);

  EXPECT_TRUE(VKEmptyClipboard());
  EXPECT_EQ(VKGlobalLiveBlocks(), 0);
  // The clipboard is still open here, so null means that the format is gone, not that the call was
  // refused.
  EXPECT_EQ(VKGetClipboardData(kVKClipboardUnicodeText), nullptr);
  EXPECT_TRUE(VKCloseClipboard());
}

TEST_F(Clipboard, DataOutlivesTheOpeningThatSetIt) {
  ASSERT_TRUE(VKOpenClipboard(nullptr));
  VKSetClipboardData(kVKClipboardText, Block("kept"));
  ASSERT_TRUE(VKCloseClipboard());
  ASSERT_TRUE(VKOpenClipboard(nullptr));
  EXPECT_EQ(Text(VKGetClipboardData(kVKClipboardText)), "kept");
  EXPECT_TRUE(VKCloseClipboard());
}

TEST_F(Clipboard, RefusedSetsLeaveTheBlockWithTheCaller) {
  ASSERT_TRUE(VKOpenClipboard(nullptr));
  const VKGlobalHandle block = Block("x");
  EXPECT_EQ(VKSetClipboardData(kVKClipboardText, nullptr), nullptr);
  EXPECT_EQ(VKSetClipboardData(kVKClipboardText, reinterpret_cast<VKGlobalHandle>(0x1234)),
            nullptr);
  VKClipboardFailNextSet();
  EXPECT_EQ(VKSetClipboardData(kVKClipboardText, block), nullptr);
  EXPECT_EQ(VKGetClipboardData(kVKClipboardText), nullptr);
  // A null result means freed. The registry hands the handle back for a block the clipboard holds,
  // so this also shows that the failed set took nothing.
  EXPECT_EQ(VKGlobalFree(block), nullptr);
  EXPECT_TRUE(VKCloseClipboard());
}

TEST_F(Clipboard, SeamsFailOnceEach) {
  VKClipboardFailNextOpen();
  EXPECT_FALSE(VKOpenClipboard(nullptr));
  EXPECT_FALSE(VKClipboardIsOpen());
  ASSERT_TRUE(VKOpenClipboard(nullptr));
  VKSetClipboardData(kVKClipboardText, Block("x"));
  VKClipboardFailNextEmpty();
  EXPECT_FALSE(VKEmptyClipboard());
  EXPECT_EQ(VKGlobalLiveBlocks(), 1);  // nothing freed
  EXPECT_TRUE(VKEmptyClipboard());
  EXPECT_EQ(VKGlobalLiveBlocks(), 0);
  EXPECT_TRUE(VKCloseClipboard());
}

TEST_F(ClipboardConcurrent, AnotherThreadCanNeitherOpenNorUseIt) {
  ASSERT_TRUE(VKOpenClipboard(nullptr));
  VKSetClipboardData(kVKClipboardUnicodeText, Block("mine"));
  // The join keeps this thread waiting with the clipboard open, so each call in the lambda meets a
  // clipboard held by another thread.
  std::thread([] {
    EXPECT_FALSE(VKOpenClipboard(nullptr));
    EXPECT_FALSE(VKEmptyClipboard());
    EXPECT_EQ(VKGetClipboardData(kVKClipboardUnicodeText), nullptr);
    const VKGlobalHandle block = VKGlobalAlloc(0, 1);
    EXPECT_EQ(VKSetClipboardData(kVKClipboardText, block), nullptr);
    VKGlobalFree(block);
    EXPECT_FALSE(VKCloseClipboard());
  }).join();
  // The get still works, so the other thread's refused close and empty changed nothing for the
  // holder.
  EXPECT_NE(VKGetClipboardData(kVKClipboardUnicodeText), nullptr);
  ASSERT_TRUE(VKCloseClipboard());

  // Closed: the other thread opens it, reads what this one left and closes.
  std::thread([] {
    ASSERT_TRUE(VKOpenClipboard(nullptr));
    EXPECT_EQ(Text(VKGetClipboardData(kVKClipboardUnicodeText)), "mine");
    EXPECT_TRUE(VKCloseClipboard());
  }).join();
}

TEST_F(ClipboardConcurrent, OnlyOneOfManyThreadsHoldsItAtATime) {
  constexpr int kThreads = 4;
  constexpr int kRounds = 200;
  // Each thread writes only its own slot and the slots are read after the joins, so plain ints are
  // enough.
  int wins[kThreads] = {};
  std::thread threads[kThreads];
  for (int t = 0; t < kThreads; ++t) {
    threads[t] = std::thread([t, &wins] {
      for (int round = 0; round < kRounds; ++round) {
        // A round that finds the clipboard taken is given up, not retried. The number of wins
        // therefore varies from run to run, and the test can only ask for more than zero.
        if (!VKOpenClipboard(nullptr)) continue;
        ++wins[t];
        EXPECT_TRUE(VKEmptyClipboard());
        const VKGlobalHandle block = VKGlobalAlloc(kVKGlobalShare, 1);
        EXPECT_EQ(VKSetClipboardData(kVKClipboardText, block), block);
        EXPECT_EQ(VKGetClipboardData(kVKClipboardText), block);  // nobody else set one
        EXPECT_TRUE(VKCloseClipboard());
      }
    });
  }
  // The joins must come before the wins are read, and a std::thread destroyed while joinable would
  // end the program.
  for (std::thread& thread : threads) thread.join();
  int total = 0;
  for (const int w : wins) total += w;
  EXPECT_GT(total, 0);
  EXPECT_EQ(VKGlobalLiveBlocks(), 1);  // the last set
}

}  // namespace
