// VKAllocationFailureFixture.h - the target states of the allocation-failure
// tests: where a string's old text lives before an operation that is made
// to fail, and what the test compares afterwards.
#ifndef VK_TESTS_STRING_VKALLOCATIONFAILUREFIXTURE_H
#define VK_TESTS_STRING_VKALLOCATIONFAILUREFIXTURE_H
#include <gtest/gtest.h>

#include <optional>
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

// The target holds `text` ("old text" unless given) in the given state;
// `other` is an operand.
template <class TString>
struct TFixture {
  explicit TFixture(TState state, const char* text = "old text") : borrowed(Lit<TString>(text)) {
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
  const TText<TString> borrowed;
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

// VKWalkEachFailure from a fresh fixture in the given state for every run;
// check(f) looks at what each failure left.
template <class TString, class TOperation, class TCheck>
int WalkEachFailure(const TOperation& op, TState state, TCheck check) {
  std::optional<TFixture<TString>> f;
  return VKWalkEachFailure([&] { f.emplace(state); }, [&] { op.run(*f); }, [&] { check(*f); });
}

#endif  // VK_TESTS_STRING_VKALLOCATIONFAILUREFIXTURE_H
