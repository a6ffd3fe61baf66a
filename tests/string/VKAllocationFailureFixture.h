// VKAllocationFailureFixture.h - the target states of the allocation-failure
// tests: where a string's old text lives before an operation that is made
// to fail, and what the test compares afterwards.
#ifndef VK_TESTS_STRING_VKALLOCATIONFAILUREFIXTURE_H
#define VK_TESTS_STRING_VKALLOCATIONFAILUREFIXTURE_H
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/string/VKFailingStringAllocator.h"
#include "tests/string/VKStringTestKinds.h"
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

template <class TString>
using TText = std::basic_string<typename TString::Unit>;

template <class TString>
TText<TString> TextOf(const TString& s) {
  return TText<TString>(s.GetText(), static_cast<std::size_t>(s.GetLength()));
}

// Where the target's old text lives before the operation.
enum class TState {
  kOwnBlock,     // a block of its own
  kSharedBlock,  // shared kinds: a block it shares with a second holder
  kBorrowed,     // reference kinds: a caller's text it borrows
};

// The target holds "old text" in the given state; `other` is an operand.
template <class TString>
struct TFixture {
  explicit TFixture(TState state) {
    switch (state) {
      case TState::kOwnBlock:
        target = TString(borrowed.c_str(), static_cast<int>(borrowed.size()));
        break;
      case TState::kSharedBlock:
        holder = TString(borrowed.c_str(), static_cast<int>(borrowed.size()));
        target = holder;
        break;
      case TState::kBorrowed:
        if constexpr (TString::kIsReference) target = borrowed.c_str();
        break;
    }
  }
  const TText<TString> borrowed = Lit<TString>("old text");
  TString holder;
  TString target;
  const TString other{Lit<TString>("other").c_str(), 5};
};

// Runs walk(op, state) for every operation in every state the kind has, each
// under a trace that names both; after each, LeakSanitizer (where built in)
// checks that no block was lost.
template <class TString, class TOperations, class TWalk>
void WalkEveryOperationAndState(const TOperations& operations, TWalk walk) {
  std::vector<TState> states = {TState::kOwnBlock};
  if constexpr (TString::kIsShared) states.push_back(TState::kSharedBlock);
  if constexpr (TString::kIsReference) states.push_back(TState::kBorrowed);
  int walked = 0;
  for (const TState state : states) {
    for (const auto& op : operations) {
      SCOPED_TRACE(std::string(op.name) + (state == TState::kOwnBlock      ? ", own block"
                                           : state == TState::kSharedBlock ? ", shared block"
                                                                           : ", borrowed"));
      walk(op, state);
      ++walked;
#if defined(__SANITIZE_ADDRESS__)
      EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "blocks were lost";
#endif
    }
  }
  EXPECT_GT(walked, 0);
}

// Runs op once to count the blocks it takes, then again from a fresh fixture
// with each block failing in turn, by std::bad_alloc and by no block. Each
// failure must reach the caller as that exception or as the core's
// out-of-memory error; check(f) then looks at what the failure left.
// Gives the number of blocks the operation took.
template <class TString, class TOperation, class TCheck>
int WalkEachFailure(const TOperation& op, TState state, TCheck check) {
  using TFailure = VKFailingStringAllocator::TFailure;
  int blocks = 0;
  {
    TFixture<TString> f(state);
    const VKFailingStringAllocator count(0, TFailure::kThrow);
    op.run(f);
    blocks = count.Allocations();
  }
  for (const TFailure failure : {TFailure::kThrow, TFailure::kNoBlock}) {
    for (int n = 1; n <= blocks; ++n) {
      SCOPED_TRACE(std::string(failure == TFailure::kThrow ? "throwing" : "no block") +
                   " at block " + std::to_string(n) + " of " + std::to_string(blocks));
      TFixture<TString> f(state);
      {
        const VKFailingStringAllocator fail(n, failure);
        try {
          op.run(f);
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
      check(f);
    }
  }
  return blocks;
}

#endif  // VK_TESTS_STRING_VKALLOCATIONFAILUREFIXTURE_H
