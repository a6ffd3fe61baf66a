// VKCaseMappingTest.cpp - the case table's figures, the one-code-point maps and
// the folding.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "chardata/VKCaseMapping.h"
#include "chardata/VKCaseTableIndex.h"
#include "chardata/VKUtf8.h"
#include "tests/chardata/VKCaseMappingTestData.h"
#include "tests/chardata/VKRawCaseMaps.h"

namespace {

using Alternates = std::array<std::uint32_t, 2>;

Alternates AlternatesOf(std::uint32_t codePoint) {
  const VKCaseMapping* record = UnicodeCaseLookup(codePoint);
  if (!record) {
    ADD_FAILURE() << std::hex << "no record for U+" << codePoint;
    return {~0u, ~0u};
  }
  return {record->alternates[0], record->alternates[1]};
}

using RawMaps = TRawCaseMaps;

const RawMaps& Raw() { return RawCaseMaps(); }

TEST(UnicodeCaseTable, FiguresHold) {
  EXPECT_EQ(std::size(UnicodeCaseTable), 2622u);
  EXPECT_EQ(UnicodeCaseTable[0].codePoint, 0x0041u);
  EXPECT_EQ(UnicodeCaseTable[kUnicodeCaseTableSize - 1].codePoint, 0x1E943u);
  int withFirst = 0;
  std::vector<std::uint32_t> withSecond;
  for (std::size_t i = 0; i < kUnicodeCaseTableSize; ++i) {
    const VKCaseMapping& r = UnicodeCaseTable[i];
    if (i > 0) {
      EXPECT_LT(UnicodeCaseTable[i - 1].codePoint, r.codePoint) << "at index " << i;
    }
    if (r.alternates[0] != 0) ++withFirst;
    if (r.alternates[1] != 0) {
      withSecond.push_back(r.codePoint);
      EXPECT_NE(r.alternates[0], 0u);
      EXPECT_LT(r.alternates[0], r.alternates[1]);
    }
  }
  EXPECT_EQ(withFirst, 81);
  EXPECT_EQ(withSecond, (std::vector<std::uint32_t>{0x0345, 0x0399, 0x03B9, 0x0422, 0x0442, 0x1C84,
                                                    0x1C85, 0x1FBE}));
}

TEST(UnicodeCaseTable, CodePointsWithoutRecord) {
  for (std::uint32_t c = 0x10D0; c <= 0x10FF; ++c)
    EXPECT_EQ(UnicodeCaseLookup(c), nullptr) << std::hex << c;
  for (std::uint32_t c : {0x0282u, 0x1D8Eu, 0xA794u, 0x0020u, 0x0378u, 0x110000u, 0xFFFFFFFFu}) {
    EXPECT_EQ(UnicodeCaseLookup(c), nullptr) << std::hex << c;
  }
}

// The lookup against a plain walk of the sorted table, over every code point.
TEST(UnicodeCaseTable, LookupFindsEachRecordAndNothingElse) {
  std::size_t next = 0;
  int failures = 0;
  for (std::uint32_t c = 0; c <= 0x10FFFF; ++c) {
    const VKCaseMapping* expected = nullptr;
    if (next < kUnicodeCaseTableSize && UnicodeCaseTable[next].codePoint == c)
      expected = &UnicodeCaseTable[next++];
    if (UnicodeCaseLookup(c) != expected && ++failures <= 10) {
      ADD_FAILURE() << std::hex << "U+" << c;
    }
  }
  EXPECT_EQ(next, kUnicodeCaseTableSize);
  EXPECT_EQ(failures, 0);
}

TEST(UnicodeCaseTable, Alternates) {
  struct TCase {
    std::uint32_t codePoint;
    Alternates alternates;
  };
  constexpr TCase kCases[] = {
      {0x004B, {0x212A, 0}},
      {0x006B, {0x212A, 0}},
      {0x212A, {0x004B, 0}},
      {0x0053, {0x017F, 0}},
      {0x0073, {0x017F, 0}},
      {0x017F, {0x0073, 0}},
      {0x00C5, {0x212B, 0}},
      {0x00E5, {0x212B, 0}},
      {0x0049, {0x0131, 0}},
      {0x0069, {0x0130, 0}},
      {0x0130, {0, 0}},
      {0x0131, {0, 0}},
      {0x00B5, {0x03BC, 0}},
      {0x039C, {0x00B5, 0}},
      {0x03BC, {0x00B5, 0}},
      {0x03C2, {0x03C3, 0}},
      {0x01C4, {0x01C5, 0}},
      {0x01C6, {0x01C5, 0}},
      {0x01C5, {0, 0}},
      {0x0345, {0x03B9, 0x1FBE}},
      {0x0399, {0x0345, 0x1FBE}},
      {0x03B9, {0x0345, 0x1FBE}},
      {0x1FBE, {0x0345, 0x03B9}},
      {0x0422, {0x1C84, 0x1C85}},
      {0x0442, {0x1C84, 0x1C85}},
      {0x1C84, {0x0442, 0x1C85}},
      {0x00DF, {0x1E9E, 0}},
      {0x1E9E, {0, 0}},
      // The theta variants stay apart from each other.
      {0x0398, {0x03D1, 0}},
      {0x03B8, {0x03F4, 0}},
      {0x03D1, {0, 0}},
      {0x03F4, {0, 0}},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::hex << "U+" << c.codePoint);
    EXPECT_EQ(AlternatesOf(c.codePoint), c.alternates);
  }
}

TEST(UnicodeCaseTable, WholeRecords) {
  struct TCase {
    std::uint32_t codePoint, upper, lower, fold;
  };
  constexpr TCase kCases[] = {
      {0x0041, 0x0041, 0x0061, 0x0061},
      {0x03D1, 0x0398, 0x03D1, 0x03B8},  // fold is none of the other fields
      {0x00DF, 0x00DF, 0x00DF, 0x00DF},  // a record for its alternate alone
      {0x1E9E, 0x1E9E, 0x00DF, 0x00DF},  // folds by an S entry
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::hex << "U+" << c.codePoint);
    const VKCaseMapping* r = UnicodeCaseLookup(c.codePoint);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->codePoint, c.codePoint);
    EXPECT_EQ(r->upper, c.upper);
    EXPECT_EQ(r->lower, c.lower);
    EXPECT_EQ(r->fold, c.fold);
  }
  EXPECT_EQ(AlternatesOf(0x0041), (Alternates{0, 0}));
}

// Re-derives every record from the raw maps by the table's own rules and
// compares the whole table, so a fault in the generator shows here.
TEST(UnicodeCaseTable, MatchesRulesOverRawData) {
  const RawMaps& raw = Raw();
  std::set<std::uint32_t> named;  // only these can have a mapping or an alternate
  for (const auto* m : {&raw.upper, &raw.lower, &raw.fold}) {
    for (const auto& [from, to] : *m) named.insert({from, to});
  }
  struct TMapped {
    std::uint32_t c, upper, lower, fold;
  };
  std::vector<TMapped> mapped;
  for (std::uint32_t c : named) mapped.push_back({c, raw.Upper(c), raw.Lower(c), raw.Fold(c)});
  const std::map<std::uint32_t, std::vector<std::uint32_t>> theta = {
      {0x0398, {0x03D1}}, {0x03B8, {0x03F4}}, {0x03D1, {}}, {0x03F4, {}}};

  std::vector<VKCaseMapping> expected;
  for (const TMapped& m : mapped) {
    const std::uint32_t c = m.c;
    std::vector<std::uint32_t> list;  // ascending, as mapped is
    for (const TMapped& x : mapped) {
      if (x.c != c && x.c != m.upper && x.c != m.lower &&
          (x.fold == m.fold || x.upper == c || x.lower == c)) {
        list.push_back(x.c);
      }
    }
    if (auto it = theta.find(c); it != theta.end()) list = it->second;
    if (m.upper == c && m.lower == c && m.fold == c && list.empty()) continue;
    ASSERT_LE(list.size(), 2u) << std::hex << c;
    list.resize(2, 0);
    expected.push_back({c, m.upper, m.lower, m.fold, {list[0], list[1]}});
  }
  ASSERT_EQ(expected.size(), kUnicodeCaseTableSize);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const VKCaseMapping& e = expected[i];
    const VKCaseMapping& t = UnicodeCaseTable[i];
    SCOPED_TRACE(testing::Message() << std::hex << "U+" << e.codePoint);
    EXPECT_EQ(t.codePoint, e.codePoint);
    EXPECT_EQ(t.upper, e.upper);
    EXPECT_EQ(t.lower, e.lower);
    EXPECT_EQ(t.fold, e.fold);
    EXPECT_EQ(t.alternates[0], e.alternates[0]);
    EXPECT_EQ(t.alternates[1], e.alternates[1]);
  }
}

TEST(UnicodeCaseMaps, Examples) {
  struct TCase {
    std::uint32_t in, out;
  };
  constexpr TCase kLower[] = {{0x0130, 0x0069}, {0x212A, 0x006B},    {0x01C5, 0x01C6},
                              {0x13A0, 0xAB70}, {0x10A0, 0x2D00},    {0x0041, 0x0061},
                              {0x005B, 0x005B}, {0x110000, 0x110000}};
  constexpr TCase kUpper[] = {{0x0131, 0x0049}, {0x00DF, 0x00DF}, {0x00B5, 0x039C},
                              {0x01C5, 0x01C4}, {0xAB70, 0x13A0}, {0x10D0, 0x10D0},
                              {0x017F, 0x0053}, {0x0061, 0x0041}};
  // The folding meets where lower case (U+1E9E, U+212A, U+2126) or upper
  // case (U+017F, final sigma, the curled beta) alone would not; Cherokee
  // folds to its capitals; the dotted and dotless i fold to themselves.
  constexpr TCase kFold[] = {
      {0x1E9E, 0x00DF}, {0x00DF, 0x00DF},   {0x212A, 0x006B},    {0x017F, 0x0073}, {0x2126, 0x03C9},
      {0x03C2, 0x03C3}, {0x03A3, 0x03C3},   {0x03D0, 0x03B2},    {0x13F8, 0x13F0}, {0xAB70, 0x13A0},
      {0x13A0, 0x13A0}, {0x0130, 0x0130},   {0x0131, 0x0131},    {0x00C4, 0x00E4}, {0x0041, 0x0061},
      {0x005B, 0x005B}, {0x10400, 0x10428}, {0x110000, 0x110000}};
  for (const TCase& c : kLower) EXPECT_EQ(UnicodeToLower(c.in), c.out) << std::hex << c.in;
  for (const TCase& c : kUpper) EXPECT_EQ(UnicodeToUpper(c.in), c.out) << std::hex << c.in;
  for (const TCase& c : kFold) EXPECT_EQ(UnicodeFold(c.in), c.out) << std::hex << c.in;
}

// Every code point, and values beyond the code space, against the raw maps:
// covers the ASCII fast path, the lookup and the table's fields at once.
TEST(UnicodeCaseMaps, AgreeWithRawDataEverywhere) {
  const RawMaps& raw = Raw();
  int mismatches = 0;
  auto check = [&](std::uint32_t c) {
    if (UnicodeToUpper(c) != raw.Upper(c) || UnicodeToLower(c) != raw.Lower(c) ||
        UnicodeFold(c) != raw.Fold(c)) {
      if (++mismatches <= 10) {
        ADD_FAILURE() << std::hex << "U+" << c;
      }
    }
  };
  for (std::uint32_t c = 0; c <= 0x10FFFF; ++c) check(c);
  for (std::uint32_t c : {0x110000u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) check(c);
  EXPECT_EQ(mismatches, 0);
}

// What the no-case members rely on: a folded value folds to itself, and a
// character, its upper and its lower case share one folding, so that
// whatever compared equal by upper or by lower case before still does.
// The one exception is the pair that simple folding keeps apart from 'i'
// and 'I': U+0130 lowers to 'i' and U+0131 uppers to 'I', yet each folds
// to itself.
TEST(UnicodeCaseMaps, FoldingIsSharedByEveryCaseOfACharacter) {
  int mismatches = 0;
  for (std::uint32_t c = 0; c <= 0x10FFFF; ++c) {
    const std::uint32_t fold = UnicodeFold(c);
    const bool dottedOrDotless = c == 0x0130 || c == 0x0131;
    if (UnicodeFold(fold) != fold ||
        (!dottedOrDotless &&
         (UnicodeFold(UnicodeToUpper(c)) != fold || UnicodeFold(UnicodeToLower(c)) != fold))) {
      if (++mismatches <= 10) ADD_FAILURE() << std::hex << "U+" << c;
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(UnicodeFold(UnicodeToLower(0x0130)), 0x0069u);
  EXPECT_EQ(UnicodeFold(UnicodeToUpper(0x0131)), 0x0069u);
}

// The UTF-16 no-case members fold one unit at a time: no folding crosses
// between the BMP and the supplementary planes, none lands on a
// surrogate, and a supplementary folding keeps its high surrogate.
TEST(UnicodeCaseMaps, FoldingKeepsThePlaneAndTheHighSurrogate) {
  for (std::uint32_t c = 0; c <= 0x10FFFF; ++c) {
    const std::uint32_t fold = UnicodeFold(c);
    if (fold == c) continue;
    EXPECT_EQ(c > 0xFFFF, fold > 0xFFFF) << std::hex << "U+" << c;
    EXPECT_FALSE(fold >= 0xD800 && fold <= 0xDFFF) << std::hex << "U+" << c;
    if (c > 0xFFFF) {
      EXPECT_EQ(c >> 10, fold >> 10) << std::hex << "U+" << c;
    }
  }
}

// The UTF-16 mappers write a character's mapping in place of its units: no
// simple upper or lower case crosses between the BMP and the supplementary
// planes or lands on a surrogate, so none is left out and no text changes
// its length in units.
TEST(UnicodeCaseMaps, UpperAndLowerKeepTheUnitsOfUtf16) {
  int supplementaryCased = 0;
  for (std::uint32_t c = 0; c <= 0x10FFFF; ++c) {
    for (const std::uint32_t mapped : {UnicodeToUpper(c), UnicodeToLower(c)}) {
      if (mapped == c) continue;
      EXPECT_EQ(c > 0xFFFF, mapped > 0xFFFF) << std::hex << "U+" << c;
      EXPECT_FALSE(mapped >= 0xD800 && mapped <= 0xDFFF) << std::hex << "U+" << c;
    }
    if (c > 0xFFFF && (UnicodeToUpper(c) != c || UnicodeToLower(c) != c)) ++supplementaryCased;
  }
  // Deseret 80, Osage 72, Old Hungarian 102, Warang Citi 64, Adlam 68.
  EXPECT_EQ(supplementaryCased, 386);
}

// The UTF-8 bytes the mappers write for a two-byte character, against the
// one-code-point maps.
TEST(UnicodeCaseMaps, TwoByteTablesHoldTheMappedBytes) {
  int mismatches = 0;
  for (std::uint32_t c = 0; c < kUnicodeTwoByteEnd; ++c) {
    for (const bool upper : {false, true}) {
      const std::uint32_t mapped = upper ? UnicodeToUpper(c) : UnicodeToLower(c);
      const unsigned expected = c >= 0x80 && Utf8EncodedLength(mapped) == 2
                                    ? (0xC0 | mapped >> 6) | (0x80 | (mapped & 0x3F)) << 8
                                    : 0;
      const unsigned got = upper ? UnicodeTwoByteUpper[c] : UnicodeTwoByteLower[c];
      if (got != expected && ++mismatches <= 10) {
        ADD_FAILURE() << std::hex << "U+" << c << (upper ? " upper: " : " lower: ") << got;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// The UTF-8 mappers skip measuring a text without these lead bytes: every
// character whose mapping needs more bytes than it has must begin with one,
// and the range is no wider than those characters need.
TEST(UnicodeCaseMaps, OnlyCharactersWithTheGrowLeadsGrow) {
  unsigned lowest = 0xFF;
  unsigned highest = 0;
  for (std::uint32_t c = 0; c <= 0x10FFFF; ++c) {
    if (!Utf8CanEncode(c)) continue;
    for (const std::uint32_t mapped : {UnicodeToLower(c), UnicodeToUpper(c)}) {
      if (Utf8EncodedLength(mapped) <= Utf8EncodedLength(c)) continue;
      char bytes[4];
      char* end = bytes;
      ASSERT_TRUE(Utf8EncodeCodePoint(end, c));
      const auto lead = static_cast<unsigned char>(bytes[0]);
      EXPECT_TRUE(lead >= kUnicodeCaseGrowLeadFirst && lead <= kUnicodeCaseGrowLeadLast)
          << std::hex << "U+" << c;
      lowest = std::min<unsigned>(lowest, lead);
      highest = std::max<unsigned>(highest, lead);
    }
  }
  EXPECT_EQ(lowest, kUnicodeCaseGrowLeadFirst);
  EXPECT_EQ(highest, kUnicodeCaseGrowLeadLast);
}

TEST(UnicodeCaseMaps, AreFunctionsFromCodePointToCodePoint) {
  std::uint32_t (*mapping)(std::uint32_t) = UnicodeToLower;
  EXPECT_EQ(mapping(0x00C4), 0x00E4u);
  mapping = UnicodeToUpper;
  EXPECT_EQ(mapping(0x00E4), 0x00C4u);
  mapping = UnicodeFold;
  EXPECT_EQ(mapping(0x00C4), 0x00E4u);
}

}  // namespace
