// VKFailingStringAllocator.h - makes the n-th block of string storage fail.
//
// While an object of this class lives, every block the string storage asks
// for is counted, and the n-th (from 1) fails: by throwing std::bad_alloc, as
// the global allocator does, or by yielding no block, as an allocator that
// reports failure by a null result does. n = 0 fails none and only counts,
// which is how a test learns how many blocks an operation takes before it
// walks n over them. Other blocks come from the global array allocator.
//
// Built on VKSetStringAllocatorForTesting, which takes a plain function, so
// the state is static: one object at a time, on one thread.
#ifndef VK_TESTS_STRING_VKFAILINGSTRINGALLOCATOR_H
#define VK_TESTS_STRING_VKFAILINGSTRINGALLOCATOR_H
#include <cstddef>
#include <new>

#include "string/VKStringAllocator.h"

class VKFailingStringAllocator {
 public:
  enum class TFailure { kThrow, kNoBlock };

  VKFailingStringAllocator(int failAt, TFailure failure) {
    s_count = 0;
    s_failAt = failAt;
    s_failure = failure;
    s_failed = false;
    m_previous = VKSetStringAllocatorForTesting(&Allocate);
  }
  ~VKFailingStringAllocator() { VKSetStringAllocatorForTesting(m_previous); }
  VKFailingStringAllocator(const VKFailingStringAllocator&) = delete;
  VKFailingStringAllocator& operator=(const VKFailingStringAllocator&) = delete;

  // Blocks asked for so far, the failed one included.
  int Allocations() const noexcept { return s_count; }
  // Whether the n-th block was asked for (and so failed).
  bool Failed() const noexcept { return s_failed; }

 private:
  static void* Allocate(std::size_t bytes) {
    if (++s_count == s_failAt) {
      s_failed = true;
      if (s_failure == TFailure::kThrow) throw std::bad_alloc();
      return nullptr;
    }
    return ::operator new[](bytes);
  }

  static inline int s_count = 0;
  static inline int s_failAt = 0;
  static inline TFailure s_failure = TFailure::kThrow;
  static inline bool s_failed = false;
  VKStringAllocateFn m_previous;
};

#endif
