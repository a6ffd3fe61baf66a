// VKTextOpsAllocationFailureTest.cpp - every allocation of the text edits
// made to fail in turn, for all six kinds.
//
// As the string core's own allocation-failure test: an edit is run once to
// count the blocks it takes, then again with each block failing in turn,
// by std::bad_alloc and by no block. The failure must reach the caller as
// that exception or as "VKString::_AllocateStorage out of memory!", with
// the target's old text intact, its other holder and a borrowed text
// untouched, and the target still usable; LeakSanitizer (AddressSanitizer
// build) checks that no block was lost. Splice promises not to throw: a
// failure inside it ends the program, which a death test checks.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/string/VKAllocationFailureFixture.h"
#include "tests/string/VKFailingStringAllocator.h"
#include "tests/string/VKStringTestKinds.h"

namespace {

template <class TString>
struct TOperation {
  const char* name;
  void (*run)(TFixture<TString>& f);
};

template <class TString>
std::vector<TOperation<TString>> Operations() {
  std::vector<TOperation<TString>> ops = {
      {"Fill with a text", [](TFixture<TString>& f) { f.target.Fill(f.other.GetText(), 3, 2); }},
      {"Fill with a character", [](TFixture<TString>& f) { f.target.Fill('*', 20, 4); }},
      {"Fill from its own text",
       [](TFixture<TString>& f) { f.target.Fill(f.target.GetText() + 1, 2, 8); }},
      {"Fill with an expression of itself",
       [](TFixture<TString>& f) { f.target.Fill(f.target + f.other, 2, 1); }},
      {"_FillRepeat in bytes",
       [](TFixture<TString>& f) {
         f.target._FillRepeat(f.other.GetText(), 5, 2, {3, true});
       }},
      {"Insert a text", [](TFixture<TString>& f) { f.target.Insert(f.other.GetText(), 3); }},
      {"Insert from its own text",
       [](TFixture<TString>& f) { f.target.Insert(f.target.GetText() + 4, 0); }},
      {"Insert an expression of itself",
       [](TFixture<TString>& f) { f.target.Insert(f.target + '!', 2); }},
      {"Insert a character", [](TFixture<TString>& f) { f.target.Insert('x', 1); }},
      {"Pad at the end", [](TFixture<TString>& f) { f.target.Pad('*', 12, false); }},
      {"Pad at the start", [](TFixture<TString>& f) { f.target.Pad('*', 12, true); }},
  };
  if constexpr (!TString::kIsWide) {
    // Partners longer than their characters: a copy to read from, then growth.
    ops.push_back({"Translate to longer characters",
                   [](TFixture<TString>& f) { f.target.Translate("t", "\xE2\x82\xAC"); }});
  }
  if constexpr (TString::kIsOwned) {
    ops.push_back({"Reserve", [](TFixture<TString>& f) { f.target.Reserve(20, false); }});
    ops.push_back(
        {"ReserveNoCopy", [](TFixture<TString>& f) { f.target.ReserveNoCopy(20, true); }});
  }
  return ops;
}

template <class T>
class TextOpsAllocationFailure : public ::testing::Test {};
TYPED_TEST_SUITE(TextOpsAllocationFailure, AllKinds);

template <class TString>
void WalkFailures(const TOperation<TString>& op, TState state) {
  const auto old = Lit<TString>("old text");
  const int blocks = WalkEachFailure<TString>(op, state, [&](TFixture<TString>& f) {
    EXPECT_EQ(TextOf(f.target), old);
    EXPECT_EQ(TextOf(f.other), Lit<TString>("other"));
    if (state == TState::kSharedBlock) {
      EXPECT_EQ(TextOf(f.holder), old);
    }
    EXPECT_EQ(f.borrowed, old);
    // Still a working string.
    f.target.Insert(f.other.GetText(), 0);
    EXPECT_EQ(TextOf(f.target), Lit<TString>("otherold text"));
  });
  EXPECT_GT(blocks, 0) << "every edit here needs storage";
}

TYPED_TEST(TextOpsAllocationFailure, EveryFailureSurfacesAndLeavesTheOldText) {
  WalkEveryOperationAndState<TypeParam>(
      Operations<TypeParam>(), [](const auto& op, TState state) { WalkFailures(op, state); });
}

template <class T>
class TextOpsAllocationFailureDeathTest : public ::testing::Test {};
TYPED_TEST_SUITE(TextOpsAllocationFailureDeathTest, AllKinds);

TYPED_TEST(TextOpsAllocationFailureDeathTest, AFailureInsideSpliceEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  using TFailure = VKFailingStringAllocator::TFailure;
  for (const TFailure failure : {TFailure::kThrow, TFailure::kNoBlock}) {
    // Growing: the new storage; in place: the shared block's private copy.
    EXPECT_DEATH(
        {
          TFixture<TypeParam> f(TState::kOwnBlock);
          const VKFailingStringAllocator fail(1, failure);
          f.target.Splice(1, 1, f.other.GetText());
        },
        "");
    if constexpr (TypeParam::kIsShared) {
      EXPECT_DEATH(
          {
            TFixture<TypeParam> f(TState::kSharedBlock);
            const VKFailingStringAllocator fail(1, failure);
            f.target.Splice(1, 3, f.other.GetText());
          },
          "");
    }
  }
}

}  // namespace
