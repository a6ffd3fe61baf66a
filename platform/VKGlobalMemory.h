// VKGlobalMemory.h - movable memory blocks that change hands by handle.
//
// Our own form of a system's global memory service: a block is reached only
// through an opaque handle, locked to read or write its bytes and unlocked
// again, and it can be handed to the clipboard (platform/VKClipboard.h),
// which then owns it. A handle is a key into one registry of the live
// blocks, never an address: every call looks it up first, so a freed or
// made-up handle is refused (null, 0 or false) instead of being followed.
// Handles are never reused.
//
// Each block keeps its exact size and a lock count. The registry is guarded
// by one mutex; every function may be called from any thread. Nothing here
// aborts: a size that cannot be had gives a null handle.
#ifndef VK_PLATFORM_VKGLOBALMEMORY_H
#define VK_PLATFORM_VKGLOBALMEMORY_H
#include <cstddef>
#include <cstdint>

// The handle of a block; null is no block.
struct VKGlobalBlock;
using VKGlobalHandle = VKGlobalBlock*;

// The one flag a block may be asked with besides none: shareable with other
// programs. It changes nothing here (nothing leaves the process).
inline constexpr std::uint32_t kVKGlobalShare = 0x2000;

// The largest block (1 TiB): a larger size is refused at once, as no memory
// could hold it, rather than handed to an allocator that may stop the
// program for it.
inline constexpr std::uint64_t kVKGlobalMaxBytes = std::uint64_t{1} << 40;

// A new block of exactly `bytes` bytes (zeroed), unlocked; null for a size
// of 0 or above kVKGlobalMaxBytes, for flags other than 0 and
// kVKGlobalShare, or when no memory is left.
[[nodiscard]] VKGlobalHandle VKGlobalAlloc(std::uint32_t flags, std::size_t bytes) noexcept;
// The block's bytes, its lock count raised by one; null for an unknown handle.
[[nodiscard]] void* VKGlobalLock(VKGlobalHandle block) noexcept;
// Lowers the lock count; true while the block stays locked, false once it is
// unlocked (or was not locked, or is unknown).
bool VKGlobalUnlock(VKGlobalHandle block) noexcept;
// The block's exact size in bytes; 0 for null or an unknown handle.
[[nodiscard]] std::size_t VKGlobalSize(VKGlobalHandle block) noexcept;
// Frees the block, locked or not: null when done (and for null), the handle
// itself when it is unknown or the clipboard holds the block.
VKGlobalHandle VKGlobalFree(VKGlobalHandle block) noexcept;

// For the clipboard alone, the one owner of blocks besides their caller.

// Marks a live block as the clipboard's, so that VKGlobalFree refuses it;
// false for an unknown handle or one the clipboard holds already.
bool VKGlobalTakeForClipboard(VKGlobalHandle block) noexcept;
// Frees a block the clipboard holds.
void VKGlobalFreeFromClipboard(VKGlobalHandle block) noexcept;

// Test seams.

// The next VKGlobalAlloc (VKGlobalLock) anywhere fails once.
void VKGlobalFailNextAlloc() noexcept;
void VKGlobalFailNextLock() noexcept;
// How many blocks are live (the clipboard's included), and how many of them
// are locked.
[[nodiscard]] int VKGlobalLiveBlocks() noexcept;
[[nodiscard]] int VKGlobalLockedBlocks() noexcept;

#endif  // VK_PLATFORM_VKGLOBALMEMORY_H
