// VKStringAllocator.h - where string storage blocks come from.
//
// Blocks come from the global array allocator. The hook lets a test stand in
// an allocator that fails (by throwing, or by yielding no block) so that the
// failure paths of every string operation can be walked; nothing else sets it.
#ifndef VK_STRING_VKSTRINGALLOCATOR_H
#define VK_STRING_VKSTRINGALLOCATOR_H
#include <cstddef>

using VKStringAllocateFn = void* (*)(std::size_t bytes);

// Returns a block of `bytes`, or null when the installed allocator yields none.
void* VKStringAllocateBlock(std::size_t bytes);
void VKStringReleaseBlock(void* block) noexcept;

// Installs an allocator for tests; null restores the global array allocator.
// Returns the one installed before.
VKStringAllocateFn VKSetStringAllocatorForTesting(VKStringAllocateFn allocate) noexcept;

#endif
