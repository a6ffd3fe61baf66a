// VKStringCollapseSpacesTest.cpp - CollapseDoubleSpaces.
#include <gtest/gtest.h>

#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKStringCollapseSpaces.h"

namespace {

template <class TString>
class CollapseSpaces : public TextOps<TString> {};
TYPED_TEST_SUITE(CollapseSpaces, AllKinds);

TYPED_TEST(CollapseSpaces, Table) {
  struct TCase {
    const char* text;
    const char* replacement;  // null: the default
    const char* expected;
  };
  constexpr TCase kCases[] = {
      {"a  b", nullptr, "a b"},
      {"a     b", nullptr, "a b"},
      {"a     b", "", "a b"},
      {"a   b", "-", "a-- b"},
      {"a   b", "xy", "axyxy b"},
      {"  a  ", nullptr, " a "},
      {"a b", nullptr, "a b"},
      {"a\t\tb", nullptr, "a\t\tb"},
      {"a\xC2\xA0\xC2\xA0"
       "b",
       nullptr,
       "a\xC2\xA0\xC2\xA0"
       "b"},
      {"\xC3\xA4  \xC3\xB6", nullptr, "\xC3\xA4 \xC3\xB6"},
      {"", nullptr, ""},
      {"   ", "\xE2\x80\x94", "\xE2\x80\x94\xE2\x80\x94 "},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.text);
    TypeParam s = this->Make(c.text);
    TypeParam copy = s;
    const auto replacement = this->T(c.replacement ? c.replacement : "");
    s.CollapseDoubleSpaces(c.replacement ? replacement.c_str() : nullptr);
    EXPECT_EQ(this->TextOf(s), this->T(c.expected));
    EXPECT_EQ(s.GetText()[s.GetLength()], 0);
    EXPECT_EQ(this->TextOf(copy), this->T(c.text));
    if (std::string(c.text) == c.expected) {
      if (TypeParam::kIsShared && *c.text != 0) {
        EXPECT_EQ(this->Holders(s), 2);
      }
      if (TypeParam::kIsReference) {
        EXPECT_TRUE(this->Borrows(s));
      }
    } else if (!TypeParam::kIsReference) {
      EXPECT_EQ(s._Capacity(), s.GetLength());  // exactly the new length
    }
  }
}

// One space as the replacement keeps the content but builds a new text.
TYPED_TEST(CollapseSpaces, OneSpaceRebuilds) {
  TypeParam s = this->Make("a  b");
  TypeParam copy = s;
  const auto space = this->T(" ");
  s.CollapseDoubleSpaces(space.c_str());
  EXPECT_EQ(this->TextOf(s), this->T("a  b"));
  EXPECT_NE(s.GetText(), copy.GetText());
  if (TypeParam::kIsReference) {
    EXPECT_FALSE(this->Borrows(s));
  }
}

// The replacement may be the string's own text: it is read before the old
// text goes.
TYPED_TEST(CollapseSpaces, ReplacementInsideTheTarget) {
  if constexpr (!TypeParam::kIsReference) {
    TypeParam s = this->Make("a  bc");
    s.CollapseDoubleSpaces(s.GetText() + 3);
    EXPECT_EQ(this->TextOf(s), this->T("abc bc"));
  }
}

template <class TString>
class CollapseSpacesUtf8 : public TextOps<TString> {};
TYPED_TEST_SUITE(CollapseSpacesUtf8, Utf8Kinds);

// No lead byte takes a space after it, however malformed the text: every
// pair counts, and the bytes around it are copied as they are.
TYPED_TEST(CollapseSpacesUtf8, WalksByCharacters) {
  TypeParam s = this->Make("a  \xF0");
  s.CollapseDoubleSpaces();
  EXPECT_EQ(this->TextOf(s), "a \xF0");
  TypeParam t = this->Make("\xC3  x\xE2\x82  \x80");
  t.CollapseDoubleSpaces();
  EXPECT_EQ(this->TextOf(t), "\xC3 x\xE2\x82 \x80");
}

}  // namespace
