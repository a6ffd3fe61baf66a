// VKCodePointSetTest.cpp - merging, case variants, complement, subtraction,
// the common-code-point queries and the plain array operations.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "chardata/VKCodePointSet.h"
#include "tests/chardata/VKRangeSetTestHelpers.h"

namespace {

// Drives VKCodePointSet, a list of inclusive code point ranges, and judges it by its results. The
// table tests share one path: RawSet puts in the starting ranges as written, one operation runs,
// and the ranges or the returned code point are compared with the row. RawSet merges nothing, so
// the rows themselves list their ranges in order and apart. The last part applies random adds,
// complements and subtractions to a set and to a small bit model side by side and compares the two
// after each step, so states that build up over many operations are checked as well.
constexpr std::uint32_t kMax = VKCodePointSet::kMaxCodePoint;
constexpr std::uint32_t kNone = VKCodePointSet::kNoCodePoint;

// A set holding exactly the given ranges, neither sorted nor merged.
VKCodePointSet RawSet(const TRanges& ranges) {
  VKCodePointSet set;
  set.Append(ranges.data(), ranges.size());
  return set;
}

TEST(CodePointSetAddRange, MergesWhatOverlapsOrTouches) {
  struct TCase {
    const char* what;
    TRanges before;
    TRange added;
    TRanges after;
  };
  // Ranges are inclusive, so two of them touch when one ends right before the other starts: adding
  // 4..4 to 1..3 and 5..9 gives 1..9, while 11..12 stays apart because 10 is still missing. An
  // added range whose first is above its last, such as 5..1, changes nothing. The rows at 0 and
  // kMax cover the ends, where looking one below or one above a range could wrap.
  const TCase cases[] = {
      {"between, apart", {{1, 3}, {11, 12}}, {5, 9}, {{1, 3}, {5, 9}, {11, 12}}},
      {"touches both sides", {{1, 3}, {5, 9}, {11, 12}}, {4, 4}, {{1, 9}, {11, 12}}},
      {"closes the last gap", {{1, 9}, {11, 12}}, {10, 10}, {{1, 12}}},
      {"touches from above", {{0, 0}}, {1, 5}, {{0, 5}}},
      {"empty range", {{0, 0}}, {5, 1}, {{0, 0}}},
      {"swallows a run", {{1, 3}, {5, 6}, {8, 9}, {25, 30}}, {2, 20}, {{1, 20}, {25, 30}}},
      {"first at 0 before a range", {{5, 9}}, {0, 3}, {{0, 3}, {5, 9}}},
      {"first at 0 touching", {{5, 9}}, {0, 4}, {{0, 9}}},
      {"0 below a range at 1", {{1, 1}}, {0, 0}, {{0, 1}}},
      {"inside", {{5, 9}}, {6, 7}, {{5, 9}}},
      {"touches at the end", {{5, 9}}, {10, 12}, {{5, 12}}},
      {"at the end, apart", {{5, 9}}, {11, 12}, {{5, 9}, {11, 12}}},
      {"into an empty set", {}, {0, kMax}, {{0, kMax}}},
      {"whole space over ranges", {{3, 4}, {90, 100}, {kMax, kMax}}, {0, kMax}, {{0, kMax}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    VKCodePointSet set = RawSet(c.before);
    set.AddRange(c.added);
    EXPECT_EQ(RangesOf(set), c.after);
    // Passing false for the case flag has to give the same ranges as leaving the argument out.
    VKCodePointSet withFlag = RawSet(c.before);
    withFlag.AddRange(c.added, false);
    EXPECT_EQ(RangesOf(withFlag), c.after);
  }
}

TEST(CodePointSetAddRange, RangeFromTheSetItself) {
  VKCodePointSet set = SetOf({{1, 2}, {4, 5}, {8, 9}});
  // 3..7 touches 1..2 and 8..9 and covers 4..5, so the set is already the single range 1..9 here,
  // and adding that range again must leave it as it is.
  set.AddRange(TRange{3, 7});
  set.AddRange(set[0]);  // the merge moves ranges; the argument must survive it
  EXPECT_EQ(RangesOf(set), (TRanges{{1, 9}}));
}

TEST(CodePointSetAddRange, CaseVariantsFromTheCaseTable) {
  struct TCase {
    TRange added;
    TRanges after;
  };
  const TCase cases[] = {
      {{0x004B, 0x004B}, {{0x004B, 0x004B}, {0x006B, 0x006B}, {0x212A, 0x212A}}},
      {{0x0049, 0x0049}, {{0x0049, 0x0049}, {0x0069, 0x0069}, {0x0131, 0x0131}}},
      {{0x0069, 0x0069}, {{0x0049, 0x0049}, {0x0069, 0x0069}, {0x0130, 0x0130}}},
      {{0x00DF, 0x00DF}, {{0x00DF, 0x00DF}, {0x1E9E, 0x1E9E}}},
      // Not U+03D1: the fold (U+03B8 for all four thetas) is never used.
      {{0x03B8, 0x03B8}, {{0x0398, 0x0398}, {0x03B8, 0x03B8}, {0x03F4, 0x03F4}}},
      {{0x0345, 0x0345}, {{0x0345, 0x0345}, {0x0399, 0x0399}, {0x03B9, 0x03B9}, {0x1FBE, 0x1FBE}}},
      {{0x0041, 0x005A},
       {{0x0041, 0x005A}, {0x0061, 0x007A}, {0x0131, 0x0131}, {0x017F, 0x017F}, {0x212A, 0x212A}}},
      {{0x0020, 0x0020}, {{0x0020, 0x0020}}},
      {{0x005A, 0x0041}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "U+" << c.added.first << "..U+" << c.added.last);
    VKCodePointSet set;
    set.AddRange(c.added, true);
    EXPECT_EQ(RangesOf(set), c.after);
  }
}

TEST(CodePointSetAddRange, CaseLoopEndsAtTheCodeSpace) {
  // A last of 0xFFFFFFFF would never end a 32-bit loop; the case step stops
  // at U+10FFFF, while the range itself goes in as given.
  VKCodePointSet set;
  set.AddRange(TRange{0x10FFF0, 0xFFFFFFFF}, true);
  EXPECT_EQ(RangesOf(set), (TRanges{{0x10FFF0, 0xFFFFFFFF}}));
  VKCodePointSet beyond;
  // This range lies wholly above U+10FFFF, so the case step has nothing to visit, and the range is
  // still stored.
  beyond.AddRange(TRange{0x110000, 0x110005}, true);
  EXPECT_EQ(RangesOf(beyond), (TRanges{{0x110000, 0x110005}}));
}

TEST(CodePointSetComplement, WithinTheCodeSpace) {
  struct TCase {
    TRanges before;
    TRanges after;
  };
  // The result is the gaps between the ranges plus what is left at both ends. For 0..5 and 8..9
  // that is 6..7 and 10..kMax. A set that starts at 0 must give no leading gap and one that ends
  // at kMax no trailing gap, which the rows with those ends check. The empty set and the full
  // range turn into each other.
  const TCase cases[] = {
      {{}, {{0, kMax}}},
      {{{0, kMax}}, {}},
      {{{0x0A, 0x0A}, {0x0D, 0x0D}}, {{0, 0x09}, {0x0B, 0x0C}, {0x0E, kMax}}},
      {{{0, 5}, {8, 9}}, {{6, 7}, {10, kMax}}},
      {{{5, kMax}}, {{0, 4}}},
      {{{0, 0}, {kMax, kMax}}, {{1, kMax - 1}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.before));
    VKCodePointSet set = RawSet(c.before);
    set.Complement();
    EXPECT_EQ(RangesOf(set), c.after);
  }
}

TEST(CodePointSetSubtract, RemovesWhatTheOtherHolds) {
  struct TCase {
    TRanges from;
    TRanges cut;
    TRanges after;
  };
  // A cut may split a range, trim either side, remove it whole or reach across several. In the
  // fourth row 3..4 and 7..8 split 1..20 and 15..25 trims its end, leaving 1..2, 5..6 and 9..14.
  // In the fifth, the single cut 5..10 trims two ranges. The last row cuts at 0 and kMax, where
  // the neighbour outside the code space must not appear.
  const TCase cases[] = {
      {{{1, 9}}, {{3, 4}}, {{1, 2}, {5, 9}}},
      {{{1, 9}}, {{0, 20}}, {}},
      {{{5, 9}}, {{1, 6}}, {{7, 9}}},
      {{{1, 20}}, {{3, 4}, {7, 8}, {15, 25}}, {{1, 2}, {5, 6}, {9, 14}}},
      {{{1, 5}, {10, 15}}, {{5, 10}}, {{1, 4}, {11, 15}}},
      {{{1, 5}, {10, 15}}, {}, {{1, 5}, {10, 15}}},
      {{}, {{1, 5}}, {}},
      {{{1, 2}, {6, 7}}, {{3, 5}}, {{1, 2}, {6, 7}}},
      {{{0, kMax}}, {{0, 0}, {kMax, kMax}}, {{1, kMax - 1}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.from) + " - " + testing::PrintToString(c.cut));
    VKCodePointSet set = RawSet(c.from);
    set.Subtract(RawSet(c.cut));
    EXPECT_EQ(RangesOf(set), c.after);
  }
}

TEST(CodePointSetSubtract, FromItselfLeavesNothing) {
  VKCodePointSet set = SetOf({{1, 3}, {5, 9}, {20, 40}, {100, 100}});
  // The argument is the set being changed, so the ranges to cut must not be lost while the result
  // is built.
  set.Subtract(set);
  EXPECT_TRUE(set.IsEmpty());
}

TEST(CodePointSetCommon, FirstCommonCodePoint) {
  struct TCase {
    TRanges a;
    TRanges b;
    std::uint32_t expected;
  };
  const TCase cases[] = {
      {{{1, 3}}, {{4, 6}}, kNone}, {{{1, 10}}, {{4, 6}}, 4}, {{{1, 2}, {8, 9}}, {{3, 8}}, 8},
      {{{5, 9}}, {{0, 5}}, 5},     {{}, {{1, 2}}, kNone},    {{{1, 2}}, {}, kNone},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.a) + " & " + testing::PrintToString(c.b));
    // Asked from both sides, since the lowest shared code point doesn't depend on which set is the
    // argument.
    EXPECT_EQ(RawSet(c.a).FirstCommonCodePoint(RawSet(c.b)), c.expected);
    EXPECT_EQ(RawSet(c.b).FirstCommonCodePoint(RawSet(c.a)), c.expected);
  }
}

TEST(CodePointSetCommon, PickNeverGivesTheEndOfAStretch) {
  const VKCodePointSet letters = SetOf({{0x41, 0x5A}});
  for (std::uint32_t n = 0; n < 80; ++n) {
    // A..Z holds 26 letters, but n is reduced by last minus first, 25. So n = 24 gives 0x59, n =
    // 25 is back at 0x41, and 0x5A is never picked.
    EXPECT_EQ(letters.PickCommonCodePoint(letters, n), 0x41 + n % 25) << n;
  }
  // Sharing only U+0007: every n gives it.
  const VKCodePointSet low = SetOf({{1, 7}});
  const VKCodePointSet high = SetOf({{7, 12}});
  // The range that starts at 7 has width 12 - 7 = 5. The remainders of 1 and 4 would lead to 8 and
  // 11, outside the shared part, while 0, 5 and 0xFFFFFFFF leave remainder 0; all must end at 7.
  for (std::uint32_t n : {0u, 1u, 4u, 5u, 0xFFFFFFFFu}) {
    EXPECT_EQ(low.PickCommonCodePoint(high, n), 7u) << n;
    EXPECT_EQ(high.PickCommonCodePoint(low, n), 7u) << n;
  }
}

TEST(CodePointSetCommon, PickTakesItsWidthFromTheRangeThatStartsTheStretch) {
  struct TCase {
    TRange p;
    TRange q;
    std::uint32_t n;
    std::uint32_t expected;
  };
  // For 10..100 and 50..52 the stretch starts with 50..52, whose width is 2, so n = 0, 1, 2 gives
  // 50, 51, 50. Where both start at 10, n = 5 gives 10: a remainder by the short range's width of
  // 2 would have given 11.
  const TCase cases[] = {
      {{10, 100}, {50, 52}, 0, 50}, {{10, 100}, {50, 52}, 1, 51}, {{10, 100}, {50, 52}, 2, 50},
      {{50, 52}, {10, 100}, 1, 51}, {{10, 12}, {10, 100}, 1, 11}, {{10, 12}, {10, 100}, 5, 10},
      {{1, 3}, {5, 9}, 0, kNone},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.p) + testing::PrintToString(c.q) +
                 " n=" + std::to_string(c.n));
    EXPECT_EQ(RawSet({c.p}).PickCommonCodePoint(RawSet({c.q}), c.n), c.expected);
  }
}

TEST(CodePointSetArray, AppendKeepsRangesAsGiven) {
  VKCodePointSet set;
  const TRanges ranges = {{5, 6}, {1, 2}, {3, 3}};
  set.Reserve(3);
  set.Append(ranges.data(), ranges.size());
  // A null pointer with a count of zero is a valid call that adds nothing.
  set.Append(nullptr, 0);
  EXPECT_EQ(RangesOf(set), ranges);

  VKCodePointSet copy;
  // Gives the copy contents of its own, so that Assign is seen to replace them rather than add to
  // them.
  copy.AddRange(TRange{100, 200});
  copy.Assign(set);
  EXPECT_EQ(RangesOf(copy), ranges);
  copy.AddRange(TRange{4, 4});
  EXPECT_EQ(RangesOf(set), ranges);  // the copy is independent

  set.Clear();
  EXPECT_TRUE(set.IsEmpty());
  EXPECT_EQ(set.GetCount(), 0u);
}

TEST(CodePointSetArray, ReserveRefusesMoreThanTheLimit) {
  VKCodePointSet set;
  // The request must fail with this exception type and text, and the set must still be empty
  // afterwards. ADD_FAILURE catches a call that returns normally.
  try {
    set.Reserve(VKCodePointSet::kMaxRangeCount + 1);
    ADD_FAILURE() << "no length error";
  } catch (const std::length_error& error) {
    EXPECT_STREQ(error.what(), "vector too long");
  }
  EXPECT_TRUE(set.IsEmpty());
}

// Random sequences of operations against a model. The operations only touch
// the code points near both ends of the code space, so the middle is always
// wholly in or wholly out, and the model keeps it as one point of weight.
class TModel {
 public:
  static constexpr std::uint32_t kLow = 40;               // 0..kLow-1
  static constexpr std::uint32_t kHighStart = kMax - 39;  // kHighStart..kMax
  // Indexes 0..39 are the low code points, 40 is the middle and 41..80 are the high ones, so index
  // 80 maps to kMax.
  static constexpr std::size_t kPoints = kLow + 1 + 40;

  static std::uint32_t CodePointAt(std::size_t i) {
    if (i < kLow) return static_cast<std::uint32_t>(i);
    if (i == kLow) return kLow;  // stands for kLow..kHighStart-1
    return kHighStart + static_cast<std::uint32_t>(i - kLow - 1);
  }
  // With the middle weighted by its real size, a full model counts 40 + (kMax - 79) + 40 = kMax +
  // 1 code points, the size of the whole space.
  static std::uint64_t WeightAt(std::size_t i) { return i == kLow ? kHighStart - kLow : 1; }

  // The range from point a to point b; one that reaches the middle point
  // covers all of it.
  static TRange RangeBetween(std::size_t a, std::size_t b) {
    return TRange{CodePointAt(a), b == kLow ? kHighStart - 1 : CodePointAt(b)};
  }

  std::vector<bool> in = std::vector<bool>(kPoints, false);

  void Add(std::size_t a, std::size_t b) {
    for (std::size_t i = a; i <= b; ++i) in[i] = true;
  }
  void Complement() { in.flip(); }
  void Subtract(const TModel& other) {
    for (std::size_t i = 0; i < kPoints; ++i) in[i] = in[i] && !other.in[i];
  }
  std::uint64_t Count() const {
    std::uint64_t n = 0;
    for (std::size_t i = 0; i < kPoints; ++i) n += in[i] ? WeightAt(i) : 0;
    return n;
  }
};

void ExpectMatches(const VKCodePointSet& set, const TModel& model) {
  ASSERT_TRUE(IsOrdered(set, true)) << testing::PrintToString(RangesOf(set));
  // The loop below probes the middle at its first code point alone; the total shows whether the
  // rest of it is right.
  EXPECT_EQ(CodePointCount(set), model.Count());
  for (std::size_t i = 0; i < TModel::kPoints; ++i) {
    ASSERT_EQ(Holds(set, TModel::CodePointAt(i)), model.in[i])
        << std::hex << TModel::CodePointAt(i);
  }
}

TEST(CodePointSetModel, RandomOperationsKeepTheSetMaximalAndRight) {
  std::mt19937 random(20170621);
  std::uniform_int_distribution<std::size_t> point(0, TModel::kPoints - 1);
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE(trial);
    VKCodePointSet set;
    TModel model;
    for (int step = 0; step < 30; ++step) {
      const int op = static_cast<int>(random() % 8);
      if (op < 5) {
        std::size_t a = point(random), b = point(random);
        if (a > b) std::swap(a, b);
        set.AddRange(TModel::RangeBetween(a, b));
        model.Add(a, b);
      } else if (op == 5) {
        set.Complement();
        model.Complement();
      } else {
        VKCodePointSet cut;
        TModel cutModel;
        for (int k = 0; k < 3; ++k) {
          std::size_t a = point(random), b = point(random);
          if (a > b) std::swap(a, b);
          cut.AddRange(TModel::RangeBetween(a, b));
          cutModel.Add(a, b);
        }
        // Asked before the subtraction, which removes the shared code points from the set.
        const std::uint32_t first = set.FirstCommonCodePoint(cut);
        std::uint32_t expected = kNone;
        // Indexes rise with the code points, so the first index in both models is the lowest
        // shared code point, and the loop stops there.
        for (std::size_t i = 0; i < TModel::kPoints && expected == kNone; ++i) {
          if (model.in[i] && cutModel.in[i]) expected = TModel::CodePointAt(i);
        }
        EXPECT_EQ(first, expected);
        set.Subtract(cut);
        model.Subtract(cutModel);
      }
      ExpectMatches(set, model);
      // A failed ASSERT inside ExpectMatches returns from that function alone, so the test has to
      // stop itself here.
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
