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
// which holds up to kSharedBytes per class (beyond that a list is freed),
// and a thread whose list is empty takes one from there. A thread's list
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

namespace VKStringBlockCache {

inline constexpr std::size_t kLargestCached = 120;
inline constexpr std::size_t kClasses = 7;
inline constexpr std::size_t kThreadBlocks = 1024;
inline constexpr std::size_t kSharedBytes = std::size_t{4} << 20;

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

// A kept block for a request of `bytes`, or null (none kept, or not small).
void* Take(std::size_t bytes) noexcept;

// Keeps a released block of `bytes` (the size it was requested with);
// false when the caller must free it.
bool Keep(void* block, std::size_t bytes) noexcept;

// The blocks this thread and the shared lists hold, for tests.
std::size_t ThreadBlocksForTesting() noexcept;
std::size_t SharedBlocksForTesting() noexcept;

}  // namespace VKStringBlockCache

#endif
