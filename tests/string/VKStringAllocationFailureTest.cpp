// VKStringAllocationFailureTest.cpp - every allocation of a set of string
// operations made to fail in turn, for all six kinds.
//
// An operation is first run to count the blocks it takes; then, for each n,
// it is run again with the n-th block failing, once by std::bad_alloc and
// once by no block. Each failure must leave the operation as the allocator's
// exception or as std::runtime_error "VKString::_AllocateStorage out of
// memory!"; the target must still hold its old text (a shared string that
// readies its storage for an overwrite lets go of its block first and may be
// left empty instead), its other holder and a borrowed text must be
// untouched, and the target must take a new text and go away cleanly. In the
// AddressSanitizer build LeakSanitizer checks after each operation that no
// block was lost.
#include <gtest/gtest.h>

#include <cstdint>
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
  // Readies the target's storage without keeping its text (assignments).
  bool overwrites;
  void (*run)(TFixture<TString>& f);
  // May leave the target empty when it fails (a conversion that wrote into
  // storage too small for it).
  bool mayEmpty = false;
};

template <class TString>
std::vector<TOperation<TString>> Operations() {
  using Unit = typename TString::Unit;
  using Pieces = VKConcatPieces<Unit>;
  return {
      // Construction: the new string never exists; the target is not involved.
      {"construct from a count", false,
       [](TFixture<TString>& f) { TString made(f.other.GetText(), 4); }},
      {"construct to the end", false,
       [](TFixture<TString>& f) { TString made(f.other.GetText(), TString::kToEnd, false); }},
      {"construct from a range", false,
       [](TFixture<TString>& f) { TString made(f.other.GetText(), f.other.GetEnd()); }},
      {"construct from a char", false, [](TFixture<TString>&) { TString made('x'); }},
      {"construct from an expression", false,
       [](TFixture<TString>& f) { TString made(f.target + f.other + 42); }},
      {"copy construct", false, [](TFixture<TString>& f) { TString made(f.target); }},
      // Copy and assignment.
      {"copy assign", true, [](TFixture<TString>& f) { f.target = f.other; }},
      {"assign a longer count", true,
       [](TFixture<TString>& f) {
         const auto text = Lit<TString>("a longer text than before");
         f.target.Assign(text.c_str(), static_cast<int>(text.size()));
       }},
      {"AssignText to the end", true,
       [](TFixture<TString>& f) {
         const auto text = Lit<TString>("a longer text than before");
         f.target.AssignText(text.c_str(), TString::kToEnd, false);
       }},
      {"AssignChar", true, [](TFixture<TString>& f) { f.target.AssignChar('z'); }},
      {"assign a number", true, [](TFixture<TString>& f) { f.target = -1234567890; }},
      {"assign an expression", true,
       [](TFixture<TString>& f) { f.target.AssignConcat(f.other + f.other + 7); }},
      {"assign an expression of itself", true,
       [](TFixture<TString>& f) { f.target.AssignConcat(f.target + f.other); }},
      {"assign pieces of itself", true,
       [](TFixture<TString>& f) {
         f.target.Assign(Pieces::Text(f.target.GetText(), f.target.GetLength()),
                         Pieces::Signed(-5));
       }},
      // Append.
      {"append a count", false,
       [](TFixture<TString>& f) { f.target.Append(f.other.GetText(), f.other.GetLength()); }},
      {"append from its own text", false,
       [](TFixture<TString>& f) { f.target.Append(f.target.GetText() + 1, 3); }},
      {"+= another string", false, [](TFixture<TString>& f) { f.target += f.other; }},
      {"+= itself", false, [](TFixture<TString>& f) { f.target += f.target; }},
      {"+= a char", false, [](TFixture<TString>& f) { f.target += 'y'; }},
      {"+= a number", false, [](TFixture<TString>& f) { f.target += std::int32_t{-42}; }},
      {"+= an expression of itself", false,
       [](TFixture<TString>& f) { f.target += f.target + f.other; }},
      {"append pieces", false,
       [](TFixture<TString>& f) {
         f.target.Append(Pieces::Text(f.other.GetText()), Pieces::Hex(255));
       }},
      // Conversion between the widths.
      {"convert from UTF-8", true,
       [](TFixture<TString>& f) {
         f.target.ConvertFromUTF8String(
             "Gr\xC3\xB6\xC3\x9F"
             "e der \xC3\x9C"
             "bersicht",
             -1);
       },
       true},
      {"convert to UTF-8", false,
       [](TFixture<TString>& f) {
         const auto converted = TString::ConvertToUTF8String(f.other.GetText());
         (void)converted;
       }},
      // Insertion.
      {"insert a text", false,
       [](TFixture<TString>& f) { f.target._InsertText(f.other.GetText(), 5, 3, false); }},
      {"insert from its own text", false,
       [](TFixture<TString>& f) { f.target._InsertText(f.target.GetText() + 4, 4, 0, false); }},
  };
}

template <class T>
class StringAllocationFailure : public ::testing::Test {};
TYPED_TEST_SUITE(StringAllocationFailure, AllKinds);

template <class TString>
void WalkFailures(const TOperation<TString>& op, TState state) {
  const auto old = Lit<TString>("old text");
  WalkEachFailure<TString>(op, state, [&](TFixture<TString>& f) {
    if ((TString::kIsShared && op.overwrites && f.target._IsNullText()) ||
        (op.mayEmpty && f.target.GetLength() == 0)) {
      EXPECT_EQ(f.target.GetLength(), 0);
    } else {
      EXPECT_EQ(TextOf(f.target), old);
    }
    EXPECT_EQ(TextOf(f.other), Lit<TString>("other"));
    if (state == TState::kSharedBlock) {
      EXPECT_EQ(TextOf(f.holder), old);
    }
    EXPECT_EQ(f.borrowed, old);
    // Still a working string.
    f.target = f.other;
    EXPECT_EQ(TextOf(f.target), Lit<TString>("other"));
    f.target.Append(f.other.GetText(), 2);
    EXPECT_EQ(TextOf(f.target), Lit<TString>("otherot"));
  });
}

TYPED_TEST(StringAllocationFailure, EveryFailureSurfacesAndLeavesAValidString) {
  WalkEveryOperationAndState<TypeParam>(
      Operations<TypeParam>(), [](const auto& op, TState state) { WalkFailures(op, state); });
}

}  // namespace
