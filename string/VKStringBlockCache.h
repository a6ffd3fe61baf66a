// VKStringBlockCache.h - keeps released small string blocks for reuse.
//
// Short strings come and go in large numbers (the pieces of a split, the
// words of a tokenizer), and a C library malloc and free cost far more than
// handing back a block of the same size. Small blocks therefore come in
// seven size classes (24, 40, ... 120 bytes, the usable sizes of the C
// library's smallest chunks): a block is allocated at its class size, and
// when released it goes to a list of its class kept by the releasing
// thread, from which the next request of that class is served.
//
// A thread keeps fewer than kThreadBlocks blocks per class; when its list
// reaches that, the list moves as a whole to a list shared by all threads,
// and a thread whose list is empty takes one from there. The shared lists
// hold up to kSharedBytes in all, of whichever classes (beyond that a list
// is freed): work that makes a bulk of strings of one size at a time, such
// as the pieces of a split, finds them all kept the next time, while the
// memory held stays bounded whatever the mix of sizes. A thread's list
// passes to the shared one when the thread ends. Every cached block is a
// plain malloc block of its class size, so a cached block can be resized by
// realloc or freed like any other.
//
// The class of a block is known from its size, which the string header
// gives: the caller passes the block's size on release. Under
// AddressSanitizer the cache is off, so that a use after release is seen.
#ifndef VK_STRING_VKSTRINGBLOCKCACHE_H
#define VK_STRING_VKSTRINGBLOCKCACHE_H
#include <cstddef>
#include <cstdint>

#include "chardata/VKSanitizers.h"

namespace VKStringBlockCache {

inline constexpr std::size_t kLargestCached = 120;
inline constexpr std::size_t kClasses = 7;
inline constexpr std::size_t kThreadBlocks = 1024;
inline constexpr std::size_t kSharedBytes = std::size_t{32} << 20;

// Whether this build keeps blocks: not under AddressSanitizer.
inline constexpr bool kOn = !VK_SANITIZED_ADDRESS;

// Whether this build keeps blocks at all.
bool Enabled() noexcept;

// The class of a small block of `bytes` (1..kLargestCached): 1 for up to
// 24 bytes, 2 for up to 40, ... 7 for up to 120.
inline constexpr std::size_t ClassOf(std::size_t bytes) noexcept {
  return bytes <= 24 ? 1 : (bytes + 7) >> 4;
}
inline constexpr std::size_t ClassBytes(std::size_t cls) noexcept { return 16 * cls + 8; }

// The size a block of `bytes` is allocated at: its class size for a small
// block, `bytes` itself above kLargestCached.
inline constexpr std::size_t AllocationBytes(std::size_t bytes) noexcept {
  return bytes > kLargestCached ? bytes : ClassBytes(ClassOf(bytes));
}

// The thread's own lists, for Allocate and Release below. A kept block
// links to the next one through its first word. The shared lists hold whole
// chains (batches), so that a thread passes or takes one with a single
// link: the first block of a batch also holds the link to the next batch
// and the batch's length (every block has room for three words). Index 0
// of the lists is unused: classes count from 1.
struct TFreeBlock {
  TFreeBlock* next;
  TFreeBlock* nextBatch;
  std::size_t batchBlocks;
};
struct TThreadLists {
  TFreeBlock* head[kClasses + 1];
  std::uint32_t count[kClasses + 1];
  bool handOverArmed;
};
// Reached through a TLS descriptor: every source that calls Allocate or
// Release is built so (string/CMakeLists.txt), and no call of
// __tls_get_addr is made for a string.
extern constinit thread_local TThreadLists t_lists;

// The long ways of Allocate and Release: an empty list to refill from the
// shared ones, a block from or for the C library, a thread not yet armed to
// hand its lists over, a list that is full.
void* AllocateSlowly(TThreadLists& lists, std::size_t bytes);
void ReleaseSlowly(TThreadLists& lists, void* block, std::size_t bytes) noexcept;

// A block of `bytes`: a kept one of its class, else a C library block of
// AllocationBytes(bytes). Throws std::bad_alloc when there is no memory.
// Inline, as Release: the common case is a few instructions on the
// thread's own list, and a call would cost as much again.
inline void* Allocate(std::size_t bytes) {
  TThreadLists& lists = t_lists;
  if (kOn && bytes <= kLargestCached) {
    const std::size_t cls = ClassOf(bytes);
    if (TFreeBlock* const block = lists.head[cls]) [[likely]] {
      lists.head[cls] = block->next;
      --lists.count[cls];
      return block;
    }
  }
  return AllocateSlowly(lists, bytes);
}

// Gives back a block of `bytes` (the size it was allocated with): kept for
// the next request of its class, or freed.
inline void Release(void* block, std::size_t bytes) noexcept {
  TThreadLists& lists = t_lists;
  if (kOn && bytes <= kLargestCached) {
    const std::size_t cls = ClassOf(bytes);
    // A list one short of full, or a thread not yet armed, goes the long way.
    if (lists.handOverArmed && lists.count[cls] + 1 < kThreadBlocks) [[likely]] {
      auto* const kept = static_cast<TFreeBlock*>(block);
      kept->next = lists.head[cls];
      lists.head[cls] = kept;
      ++lists.count[cls];
      return;
    }
  }
  ReleaseSlowly(lists, block, bytes);
}

// The blocks this thread and the shared lists hold, for tests.
std::size_t ThreadBlocksForTesting() noexcept;
std::size_t SharedBlocksForTesting() noexcept;

}  // namespace VKStringBlockCache

#endif
