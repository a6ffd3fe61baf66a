// VKCheckedLengthTest.cpp - lengths beyond the largest string are refused,
// never narrowed, wherever a string counts a text or takes a range.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "string/VKCheckedLength.h"
#include "string/VKString.h"
#include "tests/string/VKHugeText.h"
#include "tests/string/VKStringTestKinds.h"

namespace {

TEST(CheckedLength, TheLargestCapacityAndNoMore) {
  EXPECT_EQ(VKCheckedLength(0), 0);
  EXPECT_EQ(VKCheckedLength(0x7FFFFFFF), 0x7FFFFFFF);
  EXPECT_THROW((void)VKCheckedLength(0x80000000), std::bad_array_new_length);
  EXPECT_THROW((void)VKCheckedLength(std::int64_t{1} << 40), std::bad_array_new_length);
}

// Each step counts the 2^31 + 16 units once, so the cases stay few.
template <class T>
class CheckedLengthOfAText : public ::testing::Test {};
using NarrowKinds = ::testing::Types<VKUtf8String, VKSharedUtf8String, VKUtf8StringRef>;
TYPED_TEST_SUITE(CheckedLengthOfAText, NarrowKinds);

TYPED_TEST(CheckedLengthOfAText, ConstructionAssignmentAndAppendRefuseIt) {
  const VKHugeText<char> huge;
  VK_SKIP_WITHOUT_HUGE_TEXT(huge);
  const char* const text = huge.Get();
  constexpr int kToEnd = TypeParam::kToEnd;
  EXPECT_THROW(TypeParam(text, kToEnd, true), std::bad_array_new_length);
  EXPECT_THROW(TypeParam(text, kToEnd, false), std::bad_array_new_length);
  EXPECT_THROW(TypeParam(text, text + VKHugeText<char>::kUnits), std::bad_array_new_length);

  // Refused before the string is touched: the old text stays.
  TypeParam s("keep", 4);
  EXPECT_THROW(s.AssignText(text, kToEnd, true), std::bad_array_new_length);
  EXPECT_THROW(s.AssignText(text, kToEnd, false), std::bad_array_new_length);
  EXPECT_THROW(s.AssignRange(text, text + VKHugeText<char>::kUnits), std::bad_array_new_length);
  EXPECT_THROW(s.Append(text), std::bad_array_new_length);
  if constexpr (!TypeParam::kIsReference) {  // a reference borrows it instead
    EXPECT_THROW(s.ConvertFromUTF8String(text, -1), std::bad_array_new_length);
  }
  EXPECT_STREQ(s.GetText(), "keep");
  EXPECT_EQ(s.GetLength(), 4);
}

TEST(CheckedLengthOfABorrowedText, ItsLengthIsRefusedAndEveryWriteWithIt) {
  const VKHugeText<char> huge;
  VK_SKIP_WITHOUT_HUGE_TEXT(huge);
  VKUtf8StringRef r;
  r = huge.Get();
  EXPECT_THROW((void)r.GetLength(), std::bad_array_new_length);
  EXPECT_EQ(r._GetKnownLength(), -1);  // nothing cached
  EXPECT_THROW(r.Append("x"), std::bad_array_new_length);
  EXPECT_THROW(r.MakeUpper(false), std::bad_array_new_length);
  EXPECT_THROW(r.MakeLower(true), std::bad_array_new_length);
  const char* tail = nullptr;
  EXPECT_THROW(r.Mid(tail, 1, false), std::bad_array_new_length);
  EXPECT_EQ(tail, nullptr);
  // Still the borrowed text, which was never written.
  EXPECT_FALSE(r._OwnsText());
  EXPECT_EQ(r.GetText(), huge.Get());
}

// One count only: 2^31 units walked one by one take a while in a debug build.
TEST(CheckedLengthOfABorrowedText, WideTextsToo) {
  const VKHugeText<VKWChar> huge;
  VK_SKIP_WITHOUT_HUGE_TEXT(huge);
  VKWideStringRef r;
  r = huge.Get();
  EXPECT_THROW((void)r.GetLength(), std::bad_array_new_length);
  EXPECT_EQ(r.GetText(), huge.Get());
}

}  // namespace
