// VKStringAllocator.h - where string storage blocks come from.
//
// Every block is a C library (malloc) block, small ones of a size class
// and reused through VKStringBlockCache.h, so that an owned block that
// must grow can be resized where it lies: realloc extends it in place or
// remaps a large one, where a fresh block would be copied into and, for a
// large one, touched page by page. The hook lets a test stand in an
// allocator that fails (by throwing, or by yielding no block) so that the
// failure paths of every string operation can be walked; nothing else sets
// it. The hook only decides whether a block is granted: what it yields comes
// from the global array allocator and is given back at once.
#ifndef VK_STRING_VKSTRINGALLOCATOR_H
#define VK_STRING_VKSTRINGALLOCATOR_H
#include <cstddef>

using VKStringAllocateFn = void* (*)(std::size_t bytes);

// Returns a block of `bytes`, or null when the installed allocator yields
// none; throws std::bad_alloc when there is no memory.
void* VKStringAllocateBlock(std::size_t bytes);
// Resizes a block to `bytes`, keeping its contents up to the smaller size;
// the block may move. Null (or an exception, as VKStringAllocateBlock) when
// no block came, the old block then left as it was.
void* VKStringResizeBlock(void* block, std::size_t bytes);
// Releases a block; `bytes` is the size it was last allocated or resized
// to, which tells its size class.
void VKStringReleaseBlock(void* block, std::size_t bytes) noexcept;

// Installs an allocator for tests; null restores the plain one. Returns the
// one installed before.
VKStringAllocateFn VKSetStringAllocatorForTesting(VKStringAllocateFn allocate) noexcept;

#endif
