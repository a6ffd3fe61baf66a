// VKSequenceMaskTest.cpp - masked copies of a text, for every kind.
#include <gtest/gtest.h>

#include <string>

#include "string/VKSequenceMask.h"
#include "tests/string/VKStringTestKinds.h"

namespace {

template <class T>
class SequenceMask : public ::testing::Test {};
TYPED_TEST_SUITE(SequenceMask, AllKinds);

TYPED_TEST(SequenceMask, MasksEachSequenceAndKeepsTheLength) {
  using Unit = typename TypeParam::Unit;
  VKSequenceMask<Unit> mask;
  const auto text = Lit<TypeParam>("a\\nb");
  const TypeParam s(text.c_str(), 4);
  EXPECT_EQ(mask.Apply(s), s.GetText());  // no pair: the string's own text
  const auto pair = Lit<TypeParam>("__");
  mask.trigger = '\\';
  mask.pair = pair.c_str();
  struct TCase {
    const char* text;
    const char* masked;
  };
  const TCase cases[] = {
      {"a\\nb", "a__b"}, {"\\\\x", "__x"}, {"\\\\\\x", "____"}, {"plain", "plain"},
      {"", ""},          {"ab\\", "ab_"},  {"\\", "_"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto source = Lit<TypeParam>(c.text);
    const TypeParam string(source.c_str(), static_cast<int>(source.size()));
    const Unit* masked = mask.Apply(string);
    EXPECT_EQ(std::basic_string<Unit>(masked), Lit<TypeParam>(c.masked));
    EXPECT_EQ(masked[source.size()], 0);
  }
}

// A zero inside the stored text ends nothing: sequences after it are masked
// too, and a zero after a trigger is its second character.
TEST(SequenceMaskZero, MaskingCoversTheWholeStoredText) {
  VKSequenceMask<char> mask;
  mask.trigger = '%';
  mask.pair = "##";
  const char text[] = {'%', 'a', 0, '%', 'b', '%', 0, 'c'};
  const VKUtf8String s(text, 8);
  const char* masked = mask.Apply(s);
  EXPECT_EQ(std::string(masked, 9), std::string("##\0####c\0", 9));
}

}  // namespace
