// VKStringBlockCacheTest.cpp - small blocks: size classes, reuse, lists
// that move between threads.
//
// Each reuse test runs in a thread of its own, whose lists start empty.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "string/VKString.h"
#include "string/VKStringAllocator.h"
#include "string/VKStringBlockCache.h"

namespace {

namespace cache = VKStringBlockCache;

template <class TBody>
void InFreshThread(TBody body) {
  std::thread thread(body);
  thread.join();
}

TEST(StringBlockCache, SizeClasses) {
  struct TCase {
    std::size_t bytes;
    std::size_t allocated;
  };
  const TCase cases[] = {{1, 24},    {7, 24},    {24, 24},   {25, 40},   {40, 40},    {41, 56},
                         {104, 104}, {105, 120}, {120, 120}, {121, 121}, {4000, 4000}};
  for (const TCase& c : cases) {
    EXPECT_EQ(cache::AllocationBytes(c.bytes), c.allocated) << c.bytes;
  }
}

// A cached block may serve any request of its class, so each block must
// really be as large as its class, also after a resize.
TEST(StringBlockCache, EveryBlockHoldsItsClass) {
  for (std::size_t bytes = 1; bytes <= 130; ++bytes) {
    void* block = VKStringAllocateBlock(bytes);
    ASSERT_NE(block, nullptr);
    EXPECT_GE(malloc_usable_size(block), cache::AllocationBytes(bytes)) << bytes;
    std::size_t size = bytes;
    for (const std::size_t resized : {bytes + 1, bytes + 17, std::size_t{200}, std::size_t{9}}) {
      block = VKStringResizeBlock(block, resized);
      ASSERT_NE(block, nullptr);
      EXPECT_GE(malloc_usable_size(block), cache::AllocationBytes(resized)) << bytes;
      size = resized;
    }
    VKStringReleaseBlock(block, size);
  }
}

TEST(StringBlockCache, AReleasedBlockServesTheNextStringOfItsClass) {
  if (!cache::Enabled()) GTEST_SKIP() << "blocks are not kept in this build";
  InFreshThread([] {
    const void* released = nullptr;
    {
      const VKUtf8String word("abc", 3);
      released = VKStringHeader::BlockStart(const_cast<char*>(word.GetText()));
    }
    EXPECT_EQ(cache::ThreadBlocksForTesting(), 1u);
    const VKUtf8String longer("a text of more than forty bytes in its block", 44);
    EXPECT_NE(VKStringHeader::BlockStart(const_cast<char*>(longer.GetText())), released);
    const VKWideString wide(u"xyz", 3);  // 6 + 8 bytes: the same class
    EXPECT_EQ(VKStringHeader::BlockStart(const_cast<VKWChar*>(wide.GetText())), released);
    EXPECT_STREQ(reinterpret_cast<const char*>(longer.GetText()),
                 "a text of more than forty bytes in its block");
  });
}

// A full thread list moves to the shared lists; a thread's lists move there
// when it ends, and another thread then takes them.
TEST(StringBlockCache, ListsPassThroughTheSharedLists) {
  if (!cache::Enabled()) GTEST_SKIP() << "blocks are not kept in this build";
  constexpr int kStrings = 3000;
  std::size_t sharedBefore = 0;
  std::vector<const void*> made;
  InFreshThread([&] {
    sharedBefore = cache::SharedBlocksForTesting();
    {
      std::vector<VKUtf8String> words;
      words.reserve(kStrings);
      for (int i = 0; i < kStrings; ++i) {
        const std::string digits = std::to_string(i);
        words.emplace_back(digits.c_str(), static_cast<int>(digits.size()));
      }
      for (const VKUtf8String& w : words) {
        made.push_back(VKStringHeader::BlockStart(const_cast<char*>(w.GetText())));
      }
    }
    EXPECT_LT(cache::ThreadBlocksForTesting(), cache::kThreadBlocks);
    EXPECT_GE(cache::SharedBlocksForTesting(), sharedBefore + cache::kThreadBlocks);
  });
  // Every block of the strings is in the shared lists now. Of the blocks
  // they held before, the thread may have taken a batch for its first
  // strings, which is then among those blocks.
  const std::size_t sharedAfter = cache::SharedBlocksForTesting();
  EXPECT_GE(sharedAfter, static_cast<std::size_t>(kStrings));
  EXPECT_LE(sharedAfter, sharedBefore + kStrings);
  InFreshThread([&] {
    const VKUtf8String again("7", 1);
    bool reused = false;
    for (const void* block : made) {
      reused |= block == VKStringHeader::BlockStart(const_cast<char*>(again.GetText()));
    }
    EXPECT_TRUE(reused);
  });
}

// The shared lists keep a bulk of blocks of one class far beyond an even
// share of their room (the pieces of one large split), and never hold more
// than kSharedBytes of all classes together.
TEST(StringBlockCache, SharedRoomServesABulkOfOneClassAndStaysBounded) {
  if (!cache::Enabled()) GTEST_SKIP() << "blocks are not kept in this build";
  constexpr std::size_t kBulk = 300000;  // 7.2 MB of 24-byte blocks
  constexpr std::size_t kMost = cache::kSharedBytes / cache::ClassBytes(1);
  auto makeAndDrop = [](std::size_t count) {
    std::vector<VKUtf8String> pieces;
    pieces.reserve(count);
    for (std::size_t i = 0; i < count; ++i) pieces.emplace_back("a", 1);
  };
  std::size_t sharedBefore = 0;
  InFreshThread([&] {
    sharedBefore = cache::SharedBlocksForTesting();
    makeAndDrop(kBulk);
  });
  EXPECT_GE(cache::SharedBlocksForTesting(), sharedBefore + kBulk - cache::kThreadBlocks);
  InFreshThread([&] { makeAndDrop(kMost + kBulk); });
  // Every block counts at least the smallest class's bytes.
  EXPECT_LE(cache::SharedBlocksForTesting() * cache::ClassBytes(1), cache::kSharedBytes);
}

// Strings made on some threads and destroyed on others keep their texts:
// no block is handed out twice.
TEST(StringBlockCacheConcurrent, StringsDestroyedOnOtherThreads) {
  constexpr int kThreads = 4;
  constexpr int kRounds = 20000;
  std::mutex lock;
  std::vector<VKUtf8String> passed;
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      std::vector<VKUtf8String> mine;
      for (int i = 0; i < kRounds; ++i) {
        const std::string text(static_cast<std::size_t>(1 + (i * 7 + t) % 90), char('a' + t));
        mine.emplace_back(text.c_str(), static_cast<int>(text.size()));
        if (mine.size() == 64) {
          std::vector<VKUtf8String> taken;
          {
            const std::lock_guard<std::mutex> hold(lock);
            taken.swap(passed);
            for (VKUtf8String& s : mine) passed.push_back(std::move(s));
          }
          mine.clear();
          for (const VKUtf8String& s : taken) {
            const char* p = s.GetText();
            for (int k = 0; k < s.GetLength(); ++k) wrong += p[k] != p[0];
          }
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
