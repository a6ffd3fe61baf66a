// VKStringBlockCache.cpp - per-thread and shared lists of released small
// string blocks.
//
// A thread's lists need no lock: only that thread touches them, until it
// ends and a thread-specific key's destructor hands them to the shared
// lists. The key is made at the first block a thread keeps, and deleted
// when the library is unloaded (or the program exits), so that no thread
// ending later calls into code that is gone; a thread still holding blocks
// then simply keeps them.
#include "string/VKStringBlockCache.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

#include "chardata/VKSpinLock.h"
#include "chardata/VKThreadEndKey.h"

namespace VKStringBlockCache {
namespace {

struct TSharedList {
  VKSpinLock lock;
  TFreeBlock* batches = nullptr;
  std::size_t count = 0;
};
constinit TSharedList g_shared[kClasses + 1];
// The bytes of all classes' shared lists, counted in class sizes. A list
// claims its bytes here before it joins a shared list and gives them back
// after it leaves one, so the count never falls below what the lists hold.
constinit std::atomic<std::size_t> g_sharedBytes{0};

void CloseLists() noexcept;
extern "C" void VKStringBlockCacheThreadEnd(void* lists);
// Hands a thread's lists over when it ends; deleted at unload, when the
// lists left are freed (CloseLists).
constinit VKThreadEndKey g_handOver(&VKStringBlockCacheThreadEnd, &CloseLists);

// Claims `bytes` of the shared lists' room; false when they would hold
// more than kSharedBytes.
bool ClaimSharedBytes(std::size_t bytes) noexcept {
  std::size_t held = g_sharedBytes.load(std::memory_order_relaxed);
  do {
    if (bytes > kSharedBytes - held) return false;
  } while (!g_sharedBytes.compare_exchange_weak(held, held + bytes, std::memory_order_relaxed));
  return true;
}

void ReturnSharedBytes(std::size_t bytes) noexcept {
  g_sharedBytes.fetch_sub(bytes, std::memory_order_relaxed);
}

void FreeChain(TFreeBlock* block) noexcept {
  while (block != nullptr) {
    TFreeBlock* const next = block->next;
    std::free(block);
    block = next;
  }
}

// Moves a thread's whole list of a class to the shared list, or frees it
// when the shared list is full.
void ShareList(TThreadLists& lists, std::size_t cls) noexcept {
  TFreeBlock* const first = lists.head[cls];
  const std::size_t count = lists.count[cls];
  lists.head[cls] = nullptr;
  lists.count[cls] = 0;
  if (first == nullptr) return;
  if (!ClaimSharedBytes(count * ClassBytes(cls))) {
    FreeChain(first);
    return;
  }
  TSharedList& shared = g_shared[cls];
  const std::lock_guard<VKSpinLock> hold(shared.lock);
  first->nextBatch = shared.batches;
  first->batchBlocks = count;
  shared.batches = first;
  shared.count += count;
}

extern "C" void VKStringBlockCacheThreadEnd(void* lists) {
  auto* const own = static_cast<TThreadLists*>(lists);
  // A later destructor of the ending thread may release blocks again: they
  // arm the key anew, and the C library calls this once more.
  own->handOverArmed = false;
  for (std::size_t cls = 1; cls <= kClasses; ++cls) ShareList(*own, cls);
}

void CloseLists() noexcept {
  TThreadLists& own = t_lists;
  own.handOverArmed = false;
  for (std::size_t cls = 1; cls <= kClasses; ++cls) {
    FreeChain(own.head[cls]);
    own.head[cls] = nullptr;
    own.count[cls] = 0;
    TSharedList& shared = g_shared[cls];
    TFreeBlock* batch = nullptr;
    {
      const std::lock_guard<VKSpinLock> hold(shared.lock);
      batch = shared.batches;
      ReturnSharedBytes(shared.count * ClassBytes(cls));
      shared.batches = nullptr;
      shared.count = 0;
    }
    while (batch != nullptr) {
      TFreeBlock* const nextBatch = batch->nextBatch;
      FreeChain(batch);
      batch = nextBatch;
    }
  }
}

// Makes sure the thread's lists pass to the shared ones when it ends; false
// when that cannot be arranged (no key, or the library is closing), and then
// the thread keeps nothing.
bool ArmHandOver(TThreadLists& lists) noexcept {
  if (!g_handOver.Set(&lists)) return false;
  lists.handOverArmed = true;
  return true;
}

// Takes one batch of the shared list as the thread's (empty) list.
TFreeBlock* Refill(TThreadLists& lists, std::size_t cls) noexcept {
  if (!lists.handOverArmed && !ArmHandOver(lists)) return nullptr;
  TSharedList& shared = g_shared[cls];
  TFreeBlock* batch = nullptr;
  {
    const std::lock_guard<VKSpinLock> hold(shared.lock);
    batch = shared.batches;
    if (batch == nullptr) return nullptr;
    shared.batches = batch->nextBatch;
    shared.count -= batch->batchBlocks;
  }
  ReturnSharedBytes(batch->batchBlocks * ClassBytes(cls));
  lists.head[cls] = batch;
  lists.count[cls] = static_cast<std::uint32_t>(batch->batchBlocks);
  return batch;
}

}  // namespace

constinit thread_local TThreadLists t_lists{};

void* AllocateSlowly(TThreadLists& lists, std::size_t bytes) {
  if (kOn && bytes <= kLargestCached) {
    const std::size_t cls = ClassOf(bytes);
    if (TFreeBlock* const block = Refill(lists, cls)) {
      lists.head[cls] = block->next;
      --lists.count[cls];
      return block;
    }
  }
  void* const block = std::malloc(AllocationBytes(bytes));
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void ReleaseSlowly(TThreadLists& lists, void* block, std::size_t bytes) noexcept {
  if (kOn && bytes <= kLargestCached && (lists.handOverArmed || ArmHandOver(lists))) {
    const std::size_t cls = ClassOf(bytes);
    auto* const kept = static_cast<TFreeBlock*>(block);
    kept->next = lists.head[cls];
    lists.head[cls] = kept;
    if (++lists.count[cls] >= kThreadBlocks) ShareList(lists, cls);
    return;
  }
  std::free(block);
}

bool Enabled() noexcept { return kOn; }

std::size_t ThreadBlocksForTesting() noexcept {
  std::size_t blocks = 0;
  for (std::size_t cls = 1; cls <= kClasses; ++cls) blocks += t_lists.count[cls];
  return blocks;
}

std::size_t SharedBlocksForTesting() noexcept {
  std::size_t blocks = 0;
  for (std::size_t cls = 1; cls <= kClasses; ++cls) {
    const std::lock_guard<VKSpinLock> hold(g_shared[cls].lock);
    blocks += g_shared[cls].count;
  }
  return blocks;
}

}  // namespace VKStringBlockCache
