// VKCTextOperandLengthTest.cpp - a caller's zero-terminated operand longer
// than any string is refused by every member that takes one, never
// narrowed to 32 bits.
//
// The text holds 2^32 + 5 units: narrowed, its count would read as 5 and
// the member would go on with its first five units. A member that throws
// leaves the string as it was; one declared noexcept ends the program.
// Append, AssignText, Cut and the constructors are refused the same way
// (tests/string/VKCheckedLengthTest.cpp); the Replace forms that never
// throw measure their operands as the ones here do.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "string/VKStringConcat.h"
#include "tests/string/VKHugeText.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

template <class TString>
class CTextOperandLength : public TextOps<TString> {};
using OneKindOfEachWidth = ::testing::Types<VKUtf8String, VKWideString>;
TYPED_TEST_SUITE(CTextOperandLength, OneKindOfEachWidth);

constexpr std::int64_t kPast4G = (std::int64_t{1} << 32) + 5;

// Whether the build counts under AddressSanitizer: UTF-16 units one by one
// at -O0, which for 2^31 of them takes minutes.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Each call counts 2^31 + 1 units of the text (the checked count stops
// there), so the calls are one per operand.
TYPED_TEST(CTextOperandLength, EveryOperandPast2To31UnitsIsRefused) {
  using Unit = typename TypeParam::Unit;
  using Text = typename TestFixture::Text;
  if (TypeParam::kIsWide && kSanitized) GTEST_SKIP() << "the UTF-16 count runs in Release";
  const VKHugeText<Unit, kPast4G> huge;
  VK_SKIP_WITHOUT_HUGE_TEXT(huge);
  const Unit* const text = huge.Get();
  const Text aaaaa = TestFixture::T("aaaaa");
  const Text x = TestFixture::T("X");
  const TypeParam xString(x.data(), 1);
  TypeParam s(aaaaa.data(), 5);

  // Each refused before the string is touched.
  EXPECT_THROW(s.Insert(text, VKCharIndex(1)), std::bad_array_new_length);
  EXPECT_THROW(s.Fill(text, 1, VKCharIndex(0)), std::bad_array_new_length);
  EXPECT_THROW(s.Replace(text, xString + xString, 0), std::bad_array_new_length);
  EXPECT_THROW(s.Replace(xString + xString, text, 0), std::bad_array_new_length);
  EXPECT_EQ(TestFixture::TextOf(s), aaaaa);

  // The members that never throw end the program instead of using five units.
  EXPECT_DEATH(s.Splice(VKCharIndex(1), 0, text), "");
  EXPECT_DEATH((void)s.EndsWith(text), "");
}

}  // namespace
