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
#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "platform/VKWideCase.h"
#include "tests/textops/VKCaseFoldingPairs.h"
#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKCharSet.h"
#include "textops/VKStringTokens.h"

namespace {

// The owned kind of a kind's width, which Split fills and EndsWithNoCase takes.
template <class TString>
using OwnedOf = std::conditional_t<TString::kIsWide, VKWideString, VKUtf8String>;

// Pairs whose upper and lower mappings are not each other's inverse, the
// ones that two foldings (by upper case, by lower case) used to split;
// pairs whose folded forms have another UTF-8 length than the texts; and
// ASCII, umlauts and pairs that differ.
constexpr TCaseFoldingPair kPairs[] = {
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
    // Malformed UTF-8 and U+FFFD as data: a lead never takes the letter
    // after it, also where it ends the text, and U+FFFD folds to itself.
    {"\xC3"
     "A",
     "\xC3"
     "a",
     true},
    {"x\xE2\x84", "X\xE2\x84", true},
    {"\xEF\xBF\xBD"
     "A",
     "\xEF\xBF\xBD"
     "a",
     true},
    // Beyond the BMP, two UTF-16 units each: the pair folds as its code
    // point, its high unit kept.
    {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8", true},  // Deseret U+10400, U+10428
    {"\xF0\x90\x92\xB0", "\xF0\x90\x93\x98", true},  // Osage U+104B0, U+104D8
    {"\xF0\x90\xB2\x80", "\xF0\x90\xB3\x80", true},  // Old Hungarian U+10C80, U+10CC0
    {"\xF0\x91\xA2\xA0", "\xF0\x91\xA3\x80", true},  // Warang Citi U+118A0, U+118C0
    {"\xF0\x9E\xA4\x80", "\xF0\x9E\xA4\xA2", true},  // Adlam U+1E900, U+1E922
    {"\xF0\x90\x90\x80\xF0\x90\x90\xB7x", "\xF0\x90\x90\xA8\xF0\x90\x90\x8FX",
     true},  // Deseret U+10400 U+10437 'x', U+10428 U+1040F 'X'
    {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA9", false},  // U+10400, U+10429: same high unit
    {"\xF0\x90\x90\x80", "\xF0\x90\xB0\x80", false},  // U+10400, U+10C00: same low unit
};

// The folded characters as a kind compares them: code points on the UTF-8
// kinds, the UTF-16 units of the folded code points on the others.
template <class TString>
std::u32string FoldedChars(const char* text) {
  const std::u32string folded = CaseFolded(text);
  if constexpr (!TString::kIsWide) {
    return folded;
  } else {
    std::u32string units;
    for (const char32_t c : folded) {
      if (c > 0xFFFF) {
        units += static_cast<char32_t>(0xD800 + ((c - 0x10000) >> 10));
        units += static_cast<char32_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
      } else {
        units += c;
      }
    }
    return units;
  }
}

// The table says what the data say.
TEST(CaseFoldingAgreement, TableAgreesWithTheData) { ExpectPairsAgreeWithTheData(kPairs); }

template <class TString>
class CaseFoldingAgreement : public TextOps<TString> {};
TYPED_TEST_SUITE(CaseFoldingAgreement, AllKinds);

TYPED_TEST(CaseFoldingAgreement, EveryNoCaseMemberAnswersAlike) {
  using Unit = typename TypeParam::Unit;
  using Text = typename TestFixture::Text;
  using Owned = OwnedOf<TypeParam>;
  for (const TCaseFoldingPair& pair : kPairs) {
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
      const VKCharSet<Unit> folded(b.c_str(), true);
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

      // Split at a case-folded set of one character, which cuts at each of
      // the subject's characters that one of the set's folded ones
      // equals: code points on both widths, a pair being one character.
      const bool oneCharacter = CaseFolded(pair.a).size() == 1 && CaseFolded(pair.b).size() == 1;
      if (oneCharacter) {
        const std::u32string members = CaseFolded(swapped ? pair.a : pair.b);
        std::size_t cuts = 0;
        for (const char32_t c : CaseFolded(swapped ? pair.b : pair.a))
          cuts += members.find(c) != std::u32string::npos;
        std::vector<Owned> pieces;
        Split(longer.c_str(), pieces, folded, false, false, false);
        EXPECT_EQ(pieces.size(), cuts + 1);
        EXPECT_EQ(folded.Contains(VKCharSet<Unit>::DecodeNext(cursor = a.c_str())),
                  members.find(CaseFolded(swapped ? pair.b : pair.a)[0]) != std::u32string::npos);
      }
    }
  }
}

// A pattern of more than 16 characters goes through the prefix matcher,
// which folds each text character once: the same answers as the short
// walk, for every pair, at the subject's own positions.
TYPED_TEST(CaseFoldingAgreement, LongPatternsFoldAlike) {
  using Text = typename TestFixture::Text;
  for (const TCaseFoldingPair& pair : kPairs) {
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
    // Past the first: the second, after 17 copies and "--", counted in
    // characters (code points, or UTF-16 units).
    const int second = 2 + 17 * static_cast<int>(FoldedChars<TypeParam>(pair.a).size()) + 2;
    EXPECT_EQ(s.FindNoCase(b.c_str(), 3), pair.equal ? second : -1);
    EXPECT_EQ(this->MakeUnits(a).Equals(b.c_str(), false), pair.equal);
  }
}

// On the UTF-16 kinds a pair folds as its code point and a lone surrogate
// as itself, each unit keeping its place: every no-case member answers as
// its exact form does on the folded texts. The oracle folds by decoding
// code points, which leaves a lone surrogate whole, and encoding them
// again. Among the texts: pairs, lone high and low units before, after and
// between them, and a pattern's lone unit against half of a pair; each
// alone, and 17 times over. FindNoCase and Split walk by characters: an
// occurrence begins and ends on character boundaries (never inside a
// pair), and a search from inside a pair begins after its low unit, which
// is no character of the text, as the exact Find has it.
template <class TString>
class WidePairFolding : public TextOps<TString> {};
TYPED_TEST_SUITE(WidePairFolding, WideKinds);

std::u16string FoldedUnits(const std::u16string& text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::uint32_t c = text[i];
    const bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                      text[i + 1] <= 0xDFFF;
    if (pair) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00u);
    const std::uint32_t f = UnicodeFold(c);
    if (f > 0xFFFF) {
      out += static_cast<char16_t>(0xD800 + ((f - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((f - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(f);
    }
  }
  return out;
}

// Whether a character begins at i of t (or i is its end): not a low unit
// right after a high one.
bool BeginsCharacter(const std::u16string& t, std::size_t i) {
  return i == 0 || i >= t.size() ||
         !(t[i] >= 0xDC00 && t[i] <= 0xDFFF && t[i - 1] >= 0xD800 && t[i - 1] <= 0xDBFF);
}

// The first occurrence of p in t from `from` on that begins and ends on
// character boundaries.
std::size_t FindWhole(const std::u16string& t, const std::u16string& p, std::size_t from = 0) {
  for (std::size_t at = t.find(p, from); at != std::u16string::npos; at = t.find(p, at + 1)) {
    if (BeginsCharacter(t, at) && BeginsCharacter(t, at + p.size())) return at;
  }
  return std::u16string::npos;
}

// The characters of t: a high and a low unit are one, its code point.
std::u32string CharactersOf(const std::u16string& t) {
  std::u32string out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (!BeginsCharacter(t, i + 1)) {
      out += static_cast<char32_t>(0x10000 + ((t[i] - 0xD800u) << 10) + (t[i + 1] - 0xDC00u));
      ++i;
    } else {
      out += t[i];
    }
  }
  return out;
}

TYPED_TEST(WidePairFolding, MembersAnswerAsTheExactOnesOnFoldedTexts) {
  using Unit = typename TypeParam::Unit;
  const std::u16string texts[] = {
      u"\xD801\xDC00",  // U+10400
      u"\xD801\xDC28",  // U+10428
      u"a\xD801\xDC00\xD801\xDC28"
      u"B",       // a, U+10400, U+10428, B
      u"\xD801",  // lone high
      u"\xDC00",  // lone low
      u"\xDC28",
      u"\xDC28"
      u"b",
      u"A\xD801",
      u"\xDC00\xD801",              // a low before a high: two lone units
      u"\xD801x\xDC00",             // a high and a low apart
      u"\xD801\xDC00\xDC00",        // a pair, then a lone low
      u"\xD83A\xDD00\xD83A\xDD22",  // Adlam U+1E900, U+1E922
      u"\xD83A\xDD22\xD83A\xDD00",
  };
  const auto sign = [](int value) { return (value > 0) - (value < 0); };
  // 17 copies make every pattern one for the prefix matcher.
  const auto copies = [](const std::u16string& text, int count) {
    std::u16string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
  };
  for (const int count : {1, 17}) {
    for (const std::u16string& one : texts) {
      const std::u16string subject = copies(one, count);
      const TypeParam s = this->MakeUnits(subject);
      const std::u16string fs = FoldedUnits(subject);
      for (const std::u16string& onePattern : texts) {
        const std::u16string pattern = copies(onePattern, count);
        SCOPED_TRACE(testing::Message() << count << " x subject " << testing::PrintToString(one)
                                        << " pattern " << testing::PrintToString(onePattern));
        const Unit* const p = pattern.c_str();
        const std::u16string fp = FoldedUnits(pattern);
        const std::size_t found = FindWhole(fs, fp);
        EXPECT_EQ(s.FindNoCase(p), found == std::u16string::npos ? -1 : static_cast<int>(found));
        // The exact members on the folded texts say the same (Find where
        // no match can cut a pair).
        const TypeParam folded = this->MakeUnits(fs);
        if (!Utf16CanMatchInsideCharacters(fp.c_str(), static_cast<std::int64_t>(fp.size()))) {
          EXPECT_EQ(s.FindNoCase(p), folded.Find(fp.c_str()));
        }
        EXPECT_EQ(s.StartsWithNoCase(p), folded.StartsWith(fp.c_str()));
        EXPECT_EQ(s.EndsWithNoCase(p), folded.EndsWith(fp.c_str()));
        EXPECT_EQ(s.Equals(p, false), folded.Equals(fp.c_str(), true));
        for (std::size_t start = 0; start <= subject.size(); ++start) {
          const std::size_t next = FindWhole(fs, fp, start);
          EXPECT_EQ(s.FindNoCase(p, static_cast<int>(start)),
                    next == std::u16string::npos ? -1 : static_cast<int>(next))
              << "from " << start;
          EXPECT_EQ(s.StartsWith(p, static_cast<int>(start), true),
                    fs.compare(start, fp.size(), fp) == 0)
              << "from " << start;
        }
        EXPECT_EQ(s.StartsWithNoCase(p), fs.starts_with(fp));
        EXPECT_EQ(s.WideStartsWithNoCase(p), fs.starts_with(fp));
        EXPECT_EQ(s.EndsWithNoCase(p), fs.ends_with(fp));
        EXPECT_EQ(s.Equals(p, false), fs == fp);
        EXPECT_EQ(sign(VKWideCompareNoCase(subject.c_str(), p)), sign(fs.compare(fp)));
        for (std::size_t count = 0; count <= subject.size() + 1; ++count) {
          EXPECT_EQ(sign(VKWideCompareNoCaseN(subject.c_str(), p, count)),
                    sign(fs.substr(0, count).compare(fp.substr(0, count))))
              << "over " << count;
        }
        // Split at the folded set cuts at each character of the folded
        // subject that is a character of the folded pattern.
        std::size_t cuts = 0;
        const std::u32string members = CharactersOf(fp);
        for (const char32_t c : CharactersOf(fs)) cuts += members.find(c) != std::u32string::npos;
        std::vector<VKWideString> pieces;
        Split(subject.c_str(), pieces, VKCharSet<Unit>(p, true), false, false, false);
        EXPECT_EQ(pieces.size(), cuts + 1);
      }
    }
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
    Split(text.c_str(), pieces, VKCharSet<Unit>(delimiter->c_str(), true), false, false, false);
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
