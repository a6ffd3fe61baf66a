// VKRefusedBlocks.h - refuses string blocks above 1 MiB for one scope.
//
// A test of a size near the largest string asks for its block and learns
// how large it was, without the gigabytes being taken: every block over
// 1 MiB yields none, and the largest asked for is recorded. Built on
// VKSetStringAllocatorForTesting, so the state is static: one object at a
// time, on one thread.
#ifndef VK_TESTS_TEXTOPS_VKREFUSEDBLOCKS_H
#define VK_TESTS_TEXTOPS_VKREFUSEDBLOCKS_H
#include <cstddef>
#include <new>

#include "string/VKStringAllocator.h"

class TRefusedBlocks {
 public:
  TRefusedBlocks() : m_previous(VKSetStringAllocatorForTesting(&Refuse)) { largest = 0; }
  ~TRefusedBlocks() { VKSetStringAllocatorForTesting(m_previous); }
  TRefusedBlocks(const TRefusedBlocks&) = delete;
  TRefusedBlocks& operator=(const TRefusedBlocks&) = delete;
  static inline std::size_t largest = 0;

 private:
  static void* Refuse(std::size_t bytes) {
    if (bytes > largest) largest = bytes;
    return bytes > (std::size_t{1} << 20) ? nullptr : ::operator new[](bytes);
  }
  VKStringAllocateFn m_previous;
};

#endif
