// VKUnicodeClassTest.cpp - the three ways to fill a named set.
#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>

#include "chardata/VKUnicodeClass.h"
#include "tests/chardata/VKRangeSetTestHelpers.h"

namespace {

TEST(UnicodeClass, OneAndThreeRangesAreMerged) {
  const VKUnicodeClass one({"Bamum", 5}, TRange{0xA6A0, 0xA6FF});
  EXPECT_STREQ(one.name, "Bamum");
  EXPECT_EQ(one.nameLength, 5);
  EXPECT_EQ(RangesOf(one.ranges), (TRanges{{0xA6A0, 0xA6FF}}));

  const VKUnicodeClass empty({"None", 4}, TRange{9, 1});
  EXPECT_TRUE(empty.ranges.IsEmpty());

  // Added one by one, so out of order and touching ranges come out sorted
  // and merged.
  const VKUnicodeClass three({"Three", 5}, TRange{20, 30}, TRange{1, 5}, TRange{6, 9});
  EXPECT_EQ(RangesOf(three.ranges), (TRanges{{1, 9}, {20, 30}}));
}

TEST(UnicodeClass, ArrayIsCopiedAsGiven) {
  const TRange source[] = {{0x102E0, 0x102E0}, {0x102E1, 0x102FB}, {0x064B, 0x0655}};
  const VKUnicodeClass entry({"Arab", 4}, source, 3);
  EXPECT_EQ(RangesOf(entry.ranges), TRanges(std::begin(source), std::end(source)));

  const VKUnicodeClass none({"Zero", 4}, nullptr, 0);
  EXPECT_TRUE(none.ranges.IsEmpty());
}

TEST(UnicodeClass, ArrayCountAboveTheLimitFailsBeforeReading) {
  // The pointer is never read: the count is refused first.
  try {
    const VKUnicodeClass entry({"Huge", 4}, nullptr, VKCodePointSet::kMaxRangeCount + 1);
    ADD_FAILURE() << "no length error";
  } catch (const std::length_error& error) {
    EXPECT_STREQ(error.what(), "vector too long");
  }
}

}  // namespace
