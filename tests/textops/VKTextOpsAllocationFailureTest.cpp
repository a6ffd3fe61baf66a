// VKTextOpsAllocationFailureTest.cpp - every allocation of the text edits
// made to fail in turn, for all six kinds, and of a split's pieces.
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
#include "textops/VKCharSet.h"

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
class SplitAllocationFailure : public ::testing::Test {};
using OwnedKinds = ::testing::Types<VKUtf8String, VKWideString>;
TYPED_TEST_SUITE(SplitAllocationFailure, OwnedKinds);

// Split makes its pieces several at a time. Whichever piece's block fails,
// the vector must hold exactly the pieces before it (the empty ones among
// them need no block), each intact, and no block may be lost.
TYPED_TEST(SplitAllocationFailure, TheVectorKeepsThePiecesBeforeTheFailure) {
  using Text = TText<TypeParam>;
  const Text comma = Lit<TypeParam>(",");
  std::vector<Text> expected = {Lit<TypeParam>("old")};
  Text text;
  for (int i = 0; i < 150; ++i) {
    // Every fifth piece is empty: no block.
    const Text piece = i % 5 == 2 ? Text() : Lit<TypeParam>(std::to_string(1000 + i).c_str());
    expected.push_back(piece);
    if (i > 0) text += comma;
    text += piece;
  }
  const VKCharSet<typename TypeParam::Unit> set(comma.c_str(), false);
  std::vector<TypeParam> pieces;
  const int blocks = VKWalkEachFailure(
      [&] {
        pieces.clear();
        pieces.emplace_back(expected[0].c_str(), 3);
      },
      [&] { Split(text.c_str(), pieces, set, false, false, true); },
      [&] {
        ASSERT_LT(pieces.size(), expected.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(TextOf(pieces[i]), expected[i]);
        EXPECT_FALSE(expected[pieces.size()].empty()) << "the failing piece needs a block";
      });
  EXPECT_EQ(blocks, 120);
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
