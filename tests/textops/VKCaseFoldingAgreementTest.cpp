// VKCaseFoldingAgreementTest.cpp - every member that ignores case gives the
// same answer on the same pair of texts, on all six kinds.
//
// One table of pairs, each run through every such member: equality, the
// prefix and suffix tests in all their forms, the no-case compares, the
// search (found at the start of the text, and inside a longer one at the
// position of the subject's own text), a case-folded set read as a
// sequence, and Split at a case-folded set for the pairs of one character.
// The expected answer is the data's: whether the two texts fold, code
// point by code point, to the same values (chardata/VKCaseMapping.h,
// checked there against the Unicode data for every code point).
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "chardata/VKCaseMapping.h"
#include "chardata/VKUtf8.h"
#include "platform/VKWideCase.h"
#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKCharSet.h"
#include "textops/VKStringTokens.h"

namespace {

// The owned kind of a kind's width, which Split fills and EndsWithNoCase takes.
template <class TString>
using OwnedOf = std::conditional_t<TString::kIsWide, VKWideString, VKUtf8String>;

struct TPair {
  const char* a;  // UTF-8
  const char* b;
  bool equal;
};

// Pairs whose upper and lower mappings are not each other's inverse, the
// ones that two foldings (by upper case, by lower case) used to split;
// pairs whose folded forms have another UTF-8 length than the texts; and
// ASCII, umlauts and pairs that differ.
constexpr TPair kPairs[] = {
    {"STRA\xE1\xBA\x9E"
     "E",
     "stra\xC3\x9F"
     "e",
     true},                              // capital sharp s U+1E9E
    {"\xE1\xBA\x9E", "\xC3\x9F", true},  // U+1E9E (3 bytes), U+00DF (2)
    {"\xE2\x84\xAA", "k", true},         // Kelvin sign (3 bytes), 'k' (1)
    {"\xE2\x84\xAA", "K", true},
    {"\xC5\xBF", "S", true},  // long s (2 bytes), 'S' (1)
    {"\xC5\xBF", "s", true},
    {"\xE2\x84\xA6", "\xCF\x89", true},      // Ohm sign, small omega
    {"\xCF\x82", "\xCE\xA3", true},          // final sigma, capital sigma
    {"\xCF\x82", "\xCF\x83", true},          // final and medial sigma
    {"\xCF\x90", "\xCE\x92", true},          // curled beta, capital beta
    {"\xE1\x8E\xA0", "\xEA\xAD\xB0", true},  // Cherokee A U+13A0, U+AB70
    {"\xE1\x8F\xB8", "\xE1\x8F\xB0", true},  // Cherokee U+13F8, U+13F0
    {"\xC8\xBA", "\xE2\xB1\xA5", true},      // U+023A (2 bytes), U+2C65 (3)
    {"Hello World", "hELLO wORLD", true},    // ASCII
    {"\xC3\x84pfel \xC3\x96l \xC3\x9C", "\xC3\xA4PFEL \xC3\xB6L \xC3\xBC", true},
    {"Gr\xC3\x9C\xC3\x9F"
     "E",
     "gr\xC3\xBC\xC3\x9F"
     "e",
     true},
    {"Stra\xC3\x9F"
     "e",
     "STRASSE", false},        // one character is not two
    {"\xC3\x84", "A", false},  // an umlaut is not its base letter
    {"\xC4\xB0", "i", false},  // U+0130 folds to itself
    {"\xC4\xB1", "I", false},  // U+0131 too
    {"a", "b", false},
    {"@", "`", false},  // 32 apart, but no letters
};

// The folded code points of a UTF-8 text: the oracle.
std::u32string Folded(const char* text) {
  std::u32string out;
  for (const char* p = text; *p != 0;) out += static_cast<char32_t>(UnicodeFold(Utf8DecodeNext(p)));
  return out;
}

// The table says what the data say.
TEST(CaseFoldingAgreement, TableAgreesWithTheData) {
  for (const TPair& pair : kPairs) {
    EXPECT_EQ(Folded(pair.a) == Folded(pair.b), pair.equal) << pair.a << " / " << pair.b;
  }
}

template <class TString>
class CaseFoldingAgreement : public TextOps<TString> {};
TYPED_TEST_SUITE(CaseFoldingAgreement, AllKinds);

TYPED_TEST(CaseFoldingAgreement, EveryNoCaseMemberAnswersAlike) {
  using Unit = typename TypeParam::Unit;
  using Text = typename TestFixture::Text;
  using Owned = OwnedOf<TypeParam>;
  for (const TPair& pair : kPairs) {
    for (const bool swapped : {false, true}) {
      const Text a = TestFixture::T(swapped ? pair.b : pair.a);
      const Text b = TestFixture::T(swapped ? pair.a : pair.b);
      SCOPED_TRACE(testing::Message()
                   << (swapped ? pair.b : pair.a) << " / " << (swapped ? pair.a : pair.b));
      const bool equal = pair.equal;
      const TypeParam s = this->MakeUnits(a);
      const Owned owned(b.c_str(), static_cast<int>(b.size()));

      EXPECT_EQ(s.Equals(b.c_str(), false), equal);
      EXPECT_EQ(TypeParam::Equals(a.c_str(), b.c_str(), false), equal);
      EXPECT_EQ(s.StartsWithNoCase(b.c_str()), equal);
      EXPECT_EQ(s.StartsWith(b.c_str(), 0, true), equal);
      EXPECT_EQ(s.EndsWithNoCase(b.c_str()), equal);
      EXPECT_EQ(s.EndsWithNoCase(owned), equal);
      EXPECT_EQ(s.EndsWithNoCase(b.c_str(), static_cast<int>(b.size())), equal);
      EXPECT_EQ(s.FindNoCase(b.c_str()) == 0, equal);
      EXPECT_EQ(s.FindNoCasePtr(b.c_str()) == s.GetText(), equal);
      if constexpr (TypeParam::kIsWide) {
        EXPECT_EQ(s.WideStartsWithNoCase(b.c_str()), equal);
        EXPECT_EQ(VKWideCompareNoCase(a.c_str(), b.c_str()) == 0, equal);
        EXPECT_EQ(VKWideCompareNoCaseN(a.c_str(), b.c_str(), a.size() + b.size()) == 0, equal);
      } else {
        EXPECT_EQ(Utf8CompareNoCase(a.c_str(), b.c_str()) == 0, equal);
        EXPECT_EQ(Utf8CompareNoCaseN(a.c_str(), b.c_str(), -1) == 0, equal);
      }

      // The case-folded set read as a sequence, as the search reads it.
      const VKCharSet<Unit> folded(b.c_str(), true, false);
      const Unit* cursor = a.c_str();
      const bool sequence = folded.MatchFirst(VKCharSet<Unit>::DecodeNext(cursor)) &&
                            folded.MatchRest(cursor) && *cursor == 0;
      EXPECT_EQ(sequence, equal);

      // Inside a longer text: found, and a prefix and suffix, where the
      // subject's own characters stand, whatever their folded lengths.
      const Text before = TestFixture::T("x\xC3\xA9");  // two characters, three UTF-8 bytes
      const Text longer = before + a + TestFixture::T("yz");
      const TypeParam inside = this->MakeUnits(longer);
      EXPECT_EQ(inside.FindNoCase(b.c_str()), equal ? 2 : -1);
      EXPECT_EQ(inside.FindNoCase(b.c_str(), VKCharIndex(0, true)),
                equal ? static_cast<int>(before.size()) : -1);
      EXPECT_EQ(inside.FindNoCasePtr(b.c_str()),
                equal ? inside.GetText() + before.size() : nullptr);
      const TypeParam head = this->MakeUnits(a + TestFixture::T("yz"));
      const TypeParam tail = this->MakeUnits(before + a);
      EXPECT_EQ(head.StartsWithNoCase(b.c_str()), equal);
      EXPECT_EQ(tail.EndsWithNoCase(b.c_str()), equal);
      EXPECT_EQ(tail.StartsWithNoCase(b.c_str(), 2), equal);

      // Split at a case-folded set of one character.
      const bool oneCharacter = Folded(pair.a).size() == 1 && Folded(pair.b).size() == 1;
      if (oneCharacter) {
        std::vector<Owned> pieces;
        Split(longer.c_str(), pieces, folded, false, false, false);
        EXPECT_EQ(pieces.size(), equal ? 2u : 1u);
        EXPECT_EQ(folded.Contains(VKCharSet<Unit>::DecodeNext(cursor = a.c_str())), equal);
      }
    }
  }
}

// A pattern of more than 16 characters goes through the prefix matcher,
// which folds each text character once: the same answers as the short
// walk, for every pair, at the subject's own positions.
TYPED_TEST(CaseFoldingAgreement, LongPatternsFoldAlike) {
  using Text = typename TestFixture::Text;
  for (const TPair& pair : kPairs) {
    SCOPED_TRACE(testing::Message() << pair.a << " / " << pair.b);
    Text a;
    Text b;
    for (int i = 0; i < 17; ++i) {
      a += TestFixture::T(pair.a);
      b += TestFixture::T(pair.b);
    }
    const Text before = TestFixture::T("x\xC3\xA9");
    const TypeParam s = this->MakeUnits(before + a + TestFixture::T("--") + a);
    EXPECT_EQ(s.FindNoCasePtr(b.c_str()), pair.equal ? s.GetText() + before.size() : nullptr);
    // Past the first: the second, after 17 copies and "--" (every pair's
    // characters are one unit on the UTF-16 kinds).
    const int second = 2 + 17 * static_cast<int>(Folded(pair.a).size()) + 2;
    EXPECT_EQ(s.FindNoCase(b.c_str(), 3), pair.equal ? second : -1);
    EXPECT_EQ(this->MakeUnits(a).Equals(b.c_str(), false), pair.equal);
  }
}

// The issue's Split: "aẞbßc" at the folded set of 'ß' cuts at both.
TYPED_TEST(CaseFoldingAgreement, SplitAtAFoldedSharpS) {
  using Unit = typename TypeParam::Unit;
  using Owned = OwnedOf<TypeParam>;
  const auto text = TestFixture::T(
      "a\xE1\xBA\x9E"
      "b\xC3\x9F"
      "c");
  const auto sharp = TestFixture::T("\xC3\x9F");
  const auto capital = TestFixture::T("\xE1\xBA\x9E");
  for (const auto* delimiter : {&sharp, &capital}) {
    std::vector<Owned> pieces;
    Split(text.c_str(), pieces, VKCharSet<Unit>(delimiter->c_str(), true, false), false, false,
          false);
    ASSERT_EQ(pieces.size(), 3u);
    using Text = typename TestFixture::Text;
    EXPECT_EQ(Text(pieces[0].GetText()), TestFixture::T("a"));
    EXPECT_EQ(Text(pieces[1].GetText()), TestFixture::T("b"));
    EXPECT_EQ(Text(pieces[2].GetText()), TestFixture::T("c"));
  }
}

// A compare that orders orders by the folded values, on both widths: 'ẞ'
// is 'ß' (U+00DF), before 'à' (U+00E0) and after 'z'; '_' (U+005F)
// orders before the letters, as they fold to lower case.
TEST(CaseFoldingAgreement, ComparesOrderByTheFoldedValues) {
  struct TCase {
    const char* a;
    const char* b;
    int sign;
  };
  constexpr TCase kCases[] = {
      {"\xE1\xBA\x9E", "\xC3\x80", -1},
      {"\xE1\xBA\x9E", "Z", 1},
      {"_", "A", -1},
      {"\xE2\x84\xAA", "L", -1},  // the Kelvin sign as 'k'
      {"\xC5\xBF", "R", 1},       // the long s as 's'
      {"STRA\xE1\xBA\x9E"
       "E",
       "stra\xC3\x9F"
       "en",
       -1},
      {"\xC4\xB0", "j", 1},  // U+0130 as itself
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    EXPECT_EQ(Utf8CompareNoCase(c.a, c.b), c.sign);
    EXPECT_EQ(Utf8CompareNoCase(c.b, c.a), -c.sign);
    EXPECT_EQ(Utf8CompareNoCaseN(c.a, c.b, 10), c.sign);
    VKWideString a;
    VKWideString b;
    a.ConvertFromUTF8String(c.a, static_cast<int>(std::char_traits<char>::length(c.a)));
    b.ConvertFromUTF8String(c.b, static_cast<int>(std::char_traits<char>::length(c.b)));
    EXPECT_EQ(sign(VKWideCompareNoCase(a.GetText(), b.GetText())), c.sign);
    EXPECT_EQ(sign(VKWideCompareNoCaseN(b.GetText(), a.GetText(), 10)), -c.sign);
  }
}

}  // namespace
