// VKStringCompareTest.cpp - equality, equality ignoring a set, counting, blanks.
#include <gtest/gtest.h>

#include <climits>

#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKStringCompare.h"

namespace {

// Checks exact and case-insensitive equality, equality that ignores a set of characters, character
// counts and the blank tests. The typed tests run once for each string kind in AllKinds: their
// tables hold UTF-8 text, which Make and T turn into the kind under test, so one row states the
// result for the UTF-8 and UTF-16 kinds alike. The free functions take bare pointers and are
// checked once, outside the typed suite.
template <class TString>
class Compare : public TextOps<TString> {};
TYPED_TEST_SUITE(Compare, AllKinds);

TYPED_TEST(Compare, EqualsTable) {
  struct TCase {
    const char* text;
    const char* other;  // null: a null pointer
    bool exact;
    bool noCase;
  };
  constexpr TCase kCases[] = {
      {"Stra\xC3\x9F"
       "e",
       "STRASSE", false, false},  // one code point never folds to two
      {"\xC3\x84"
       "BC",
       "\xC3\xA4"
       "bc",
       false, true},
      {"abc", "abc", true, true},
      {"abc", "ab", false, false},
      {"ab", "abc", false, false},
      {"", nullptr, true, true},
      {"a", nullptr, false, false},
      {"", "", true, true},
      {"\xE2\x84\xAA", "k", false, true},  // KELVIN SIGN lowers to 'k'
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.text << " / " << (c.other ? c.other : "(null)"));
    TypeParam s = this->Make(c.text);
    const auto other = this->T(c.other ? c.other : "");
    // Keeps a null operand apart from an empty one, since T can only build a real text.
    const typename TypeParam::Unit* otherText = c.other ? other.c_str() : nullptr;
    EXPECT_EQ(s.Equals(otherText, true), c.exact);
    EXPECT_EQ(s.Equals(otherText, false), c.noCase);
    EXPECT_EQ(TypeParam::Equals(s.GetText(), otherText, false), c.noCase);
    // The operands are swapped here, so the row with a null other also puts the null on the left.
    EXPECT_EQ(TypeParam::Equals(otherText, s.GetText(), true), c.exact);
  }
  EXPECT_TRUE(TypeParam::Equals(nullptr, nullptr, false));
}

TYPED_TEST(Compare, EqualsIgnoringASet) {
  struct TCase {
    const char* text;
    const char* other;
    const char* set;  // null: a null pointer
    bool equal;
  };
  // The set applies to both operands: with "a" ignored, "aé" and "éa" both come down to "é" and
  // are equal. A null or empty set ignores nothing.
  constexpr TCase kCases[] = {
      {"abc", "a-b c", " -", true},
      {"abc", "ab", " ", false},
      {"ab", "ab", " ", true},  // both ends reached; nothing is read past them
      {" a b ", "ab", " ", true},
      {"ab", "ab ", nullptr, false},
      {"ab", "ab", "", true},
      {"a\xC3\xA9",
       "\xC3\xA9"
       "a",
       "a", true},
      {"a\xC3\xA9x", "ax", "\xC3\xA9", true},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.text << " / " << c.other);
    TypeParam s = this->Make(c.text);
    const auto other = this->T(c.other);
    const auto set = this->T(c.set ? c.set : "");
    EXPECT_EQ(s.EqualsIgnoring(other.c_str(), c.set ? set.c_str() : nullptr), c.equal);
  }
}

TYPED_TEST(Compare, CountFromAStart) {
  TypeParam s = this->Make("banana");
  struct TCase {
    int start;
    int count;
  };
  // The 'a's of "banana" sit at 1, 3 and 5, so a start of 2 leaves two. A negative start counts
  // from the beginning, and a start at or past the length 6 gives 0.
  constexpr TCase kCases[] = {{0, 3}, {2, 2}, {-4, 3}, {6, 0}, {7, 0}, {INT_MAX, 0}};
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.start);
    EXPECT_EQ(s.Count('a', c.start), c.count);
  }
  // The terminator is not counted as a character.
  EXPECT_EQ(s.Count(0, 0), 0);
  // 'éteé': a start of 1 code point skips the first two bytes; in bytes it
  // lands inside the first 'é' on the UTF-8 kinds.
  TypeParam e = this->Make("\xC3\xA9te\xC3\xA9");
  EXPECT_EQ(e.Count(0xE9, 1), 1);
  EXPECT_EQ(e.Count(0xE9, 0), 2);
  // Offset 2 is 't' in UTF-8 bytes and 'e' in UTF-16 units; either way only the last 'é' remains.
  EXPECT_EQ(e.Count(0xE9, {2, true}), 1);
}

TEST(CompareFree, BlankAndWhitespace) {
  struct TCase {
    const char* text;
    bool blank;
    bool whitespace;
  };
  // U+00A0 separates the two tests: it is whitespace but not blank. A lone C2 byte is neither.
  constexpr TCase kCases[] = {
      {"", true, true},          {" \t\r\n", true, true},     {" x ", false, false},
      {"\xC2\xA0", false, true}, {" \xC2\xA0 ", false, true}, {"\xC2", false, false},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Utf8IsBlank(c.text), c.blank);
    EXPECT_EQ(Utf8IsWhitespace(c.text), c.whitespace);
  }
  EXPECT_TRUE(Utf8IsBlank(nullptr));
  EXPECT_TRUE(WideIsBlank(nullptr));
  EXPECT_TRUE(WideIsBlank(u" \t\r\n"));
  EXPECT_FALSE(WideIsBlank(u" \u00A0"));
  EXPECT_TRUE(WideIsWhitespace(u" \u00A0\n"));
  EXPECT_FALSE(WideIsWhitespace(u"a"));
  EXPECT_EQ(Utf8CountChar("\xC3\xA9t\xC3\xA9", 0xE9), 2);
  EXPECT_EQ(Utf8CountChar("a\xC0\x80"
                          "a",
                          0),
            0);  // a decoded 0 is never counted
  EXPECT_EQ(WideCountChar(u"abca", u'a'), 2);
  EXPECT_EQ(WideCountChar(nullptr, u'a'), 0);
}

}  // namespace
