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
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <stdexcept>
#include <string>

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

// Runs op once to count the blocks it takes, then again with each block
// failing in turn, by std::bad_alloc and by no block, each run from the
// state reset() makes. Each failure must reach the caller as that exception
// or as the string core's out-of-memory error; check() then looks at what
// the failure left. Gives the number of blocks the operation took.
template <class TReset, class TOperation, class TCheck>
int VKWalkEachFailure(TReset reset, TOperation op, TCheck check) {
  using TFailure = VKFailingStringAllocator::TFailure;
  int blocks = 0;
  reset();
  {
    const VKFailingStringAllocator count(0, TFailure::kThrow);
    op();
    blocks = count.Allocations();
  }
  for (const TFailure failure : {TFailure::kThrow, TFailure::kNoBlock}) {
    for (int n = 1; n <= blocks; ++n) {
      SCOPED_TRACE(std::string(failure == TFailure::kThrow ? "throwing" : "no block") +
                   " at block " + std::to_string(n) + " of " + std::to_string(blocks));
      reset();
      {
        const VKFailingStringAllocator fail(n, failure);
        try {
          op();
          ADD_FAILURE() << "the operation succeeded";
        } catch (const std::bad_alloc&) {
          EXPECT_EQ(failure, TFailure::kThrow);
        } catch (const std::runtime_error& e) {
          EXPECT_EQ(failure, TFailure::kNoBlock);
          EXPECT_STREQ(e.what(), "VKString::_AllocateStorage out of memory!");
        } catch (...) {
          ADD_FAILURE() << "another exception";
        }
        EXPECT_TRUE(fail.Failed());
      }
      check();
    }
  }
  return blocks;
}

#endif
