// VKUnicodeTablesTest.cpp - the four Unicode tables: names and their order,
// telling counts, the line structure of the script data, and the load step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chardata/VKUnicodeCategoryIndex.h"
#include "chardata/VKUnicodeTables.h"
#include "tests/chardata/VKRangeSetTestHelpers.h"
#include "tests/chardata/VKUnicodeTablesTestNames.h"

namespace {

// One row per table, so a single loop can check all four. count is taken from the table and
// nameCount from the separately written name list, so a missing or extra entry shows up as a
// difference between the two.
struct TTableView {
  const char* what;
  const VKUnicodeClass* entries;
  std::size_t count;
  const char* const* names;
  std::size_t nameCount;
  // Sum of GetCount() over all entries. For the blocks it is 278 entries of one range plus the
  // three of PrivateUse, 281.
  std::size_t rangeTotal;
};

// Read while this program starts, by an initialiser of its own: the tables
// come before every initialiser without a priority.
const std::size_t g_digitRangesAtStartup = UnicodeCategories[kUnicodeCategoryNd].ranges.GetCount();

// Holds no state of its own between tests. The lookups return references into the global tables,
// so a test that changed a table would change it for the ones after it.
class UnicodeTables : public ::testing::Test {
 protected:
  static std::vector<TTableView> Tables() {
    return {{"blocks", UnicodeBlocks, std::size(UnicodeBlocks), kBlockNames, std::size(kBlockNames),
             281},
            {"categories", UnicodeCategories, std::size(UnicodeCategories), kCategoryNames,
             std::size(kCategoryNames), 5752},
            {"scripts", UnicodeScripts, std::size(UnicodeScripts), kScriptNames,
             std::size(kScriptNames), 1922},
            {"script extensions", UnicodeScriptExtensions, std::size(UnicodeScriptExtensions),
             kScriptExtensionNames, std::size(kScriptExtensionNames), 455}};
  }

  // The tests' own lookup by name; the library has none.
  template <std::size_t N>
  static const VKCodePointSet& Find(const VKUnicodeClass (&table)[N], std::string_view name) {
    // Taking the table as an array reference keeps its length in the type, so the scan ends at the
    // last entry. It compares whole names, so "Greek" does not match "GreekandCoptic".
    for (const VKUnicodeClass& entry : table) {
      if (name == entry.name) return entry.ranges;
    }
    // A miss marks the test as failed but does not stop it. The caller still needs a set to refer
    // to, hence the static empty one, which outlives the call.
    ADD_FAILURE() << "no entry " << name;
    static const VKCodePointSet none;
    return none;
  }
  static const VKCodePointSet& Category(std::string_view name) {
    return Find(UnicodeCategories, name);
  }
  static const VKCodePointSet& Block(std::string_view name) { return Find(UnicodeBlocks, name); }
  static const VKCodePointSet& Script(std::string_view name) { return Find(UnicodeScripts, name); }
  static const VKCodePointSet& Extension(std::string_view name) {
    return Find(UnicodeScriptExtensions, name);
  }

  // AddRange merges touching ranges, so the union comes out in maximal ranges whatever the order
  // of the names. That makes it directly comparable with a group entry of the category table.
  static VKCodePointSet UnionOf(std::initializer_list<const char*> categories) {
    VKCodePointSet set;
    for (const char* name : categories) {
      for (const TRange& r : Category(name)) set.AddRange(r);
    }
    return set;
  }

  // The line category of every code point, from the 30 two-letter entries:
  // Lu, Ll and Lt count as one, as in the script data's lines.
  static const std::vector<std::string>& LineCategories() {
    // Built on the first call and kept, because it holds one string for each code point and is
    // costly to fill.
    static const std::vector<std::string> categories = [] {
      // One slot for each code point from 0 to kMaxCodePoint, so a code point is its own index.
      std::vector<std::string> result(VKCodePointSet::kMaxCodePoint + 1);
      for (const VKUnicodeClass& entry : UnicodeCategories) {
        // Drops the one-letter groups. LC also has two letters and passes, but byte order puts
        // "LC" before "Ll", "Lt" and "Lu", and these together cover the same code points, so each
        // "LC" written here is overwritten with "L&". The result depends on that table order.
        if (entry.nameLength != 2) continue;
        std::string name = entry.name;
        // Without this, a script line that mixes upper and lower case letters would look like
        // several categories, and the one-category check on script ranges would fail.
        if (name == "Lu" || name == "Ll" || name == "Lt") name = "L&";
        for (const TRange& r : entry.ranges) {
          for (std::uint32_t c = r.first; c <= r.last; ++c) result[c] = name;
        }
      }
      return result;
    }();
    return categories;
  }
};

TEST_F(UnicodeTables, NamesInByteOrderWithTheirLengths) {
  for (const TTableView& table : Tables()) {
    SCOPED_TRACE(table.what);
    // Must stop the test on a mismatch: the loop below indexes both arrays with the same i and
    // would run past the shorter one.
    ASSERT_EQ(table.count, table.nameCount);
    std::size_t ranges = 0;
    for (std::size_t i = 0; i < table.count; ++i) {
      const VKUnicodeClass& entry = table.entries[i];
      EXPECT_STREQ(entry.name, table.names[i]);
      // Measured on the expected name, not on entry.name, so the stored length is checked against
      // an independent value.
      EXPECT_EQ(entry.nameLength, static_cast<std::int32_t>(std::strlen(table.names[i])));
      // Strictly less, so a repeated name fails as well as a misplaced one. The first entry has no
      // predecessor.
      if (i > 0) {
        // strcmp compares as unsigned bytes: upper case sorts first.
        EXPECT_LT(std::strcmp(table.entries[i - 1].name, entry.name), 0) << entry.name;
      }
      EXPECT_FALSE(entry.ranges.IsEmpty()) << entry.name;
      ranges += entry.ranges.GetCount();
    }
    EXPECT_EQ(ranges, table.rangeTotal);
  }
  EXPECT_EQ(std::size(UnicodeBlocks), 279u);
  EXPECT_EQ(std::size(UnicodeCategories), 38u);
  EXPECT_EQ(std::size(UnicodeScripts), 137u);
  EXPECT_EQ(std::size(UnicodeScriptExtensions), 59u);
}

// These constants are plain positions in the table. Adding or removing a category shifts every
// later entry, and this test then shows which constants no longer point at their name.
TEST_F(UnicodeTables, CategoryIndexMatchesTheNames) {
  const std::pair<std::size_t, const char*> used[] = {
      {kUnicodeCategoryC, "C"},   {kUnicodeCategoryL, "L"},   {kUnicodeCategoryN, "N"},
      {kUnicodeCategoryNd, "Nd"}, {kUnicodeCategoryP, "P"},   {kUnicodeCategoryS, "S"},
      {kUnicodeCategoryZ, "Z"},   {kUnicodeCategoryZs, "Zs"}, {kUnicodeCategoryLC, "LC"}};
  for (const auto& [index, name] : used) EXPECT_STREQ(UnicodeCategories[index].name, name);
}

// Range counts and code point counts are checked together, since either can be right while the
// other is wrong: splitting a range changes only the first, moving one edge only the second.
TEST_F(UnicodeTables, CategoryCounts) {
  struct TCase {
    const char* name;
    std::size_t ranges;
    std::uint64_t codePoints;
  };
  const TCase cases[] = {{"C", 642, 986091}, {"Cn", 638, 846359}, {"L", 571, 116766},
                         {"LC", 126, 3796},  {"Lt", 10, 31},      {"Nd", 54, 580},
                         {"P", 168, 748},    {"S", 218, 6899}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Category(c.name).GetCount(), c.ranges);
    EXPECT_EQ(CodePointCount(Category(c.name)), c.codePoints);
  }
}

TEST_F(UnicodeTables, CategoryRangesWrittenOut) {
  struct TCase {
    const char* name;
    TRanges ranges;
  };
  const TCase cases[] = {
      {"Cc", {{0x0000, 0x001F}, {0x007F, 0x009F}}},
      {"Co", {{0xE000, 0xF8FF}, {0xF0000, 0xFFFFD}, {0x100000, 0x10FFFD}}},
      {"Cs", {{0xD800, 0xDFFF}}},
      {"Zs",
       {{0x0020, 0x0020},
        {0x00A0, 0x00A0},
        {0x1680, 0x1680},
        {0x2000, 0x200A},
        {0x202F, 0x202F},
        {0x205F, 0x205F},
        {0x3000, 0x3000}}},
      {"Zl", {{0x2028, 0x2028}}},
      {"Zp", {{0x2029, 0x2029}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RangesOf(Category(c.name)), c.ranges);
  }
}

// First shows that the two-letter categories cover each code point exactly once, then that every
// group entry is the union of its members.
TEST_F(UnicodeTables, CategoriesPartitionTheCodeSpaceAndFormTheirGroups) {
  std::vector<TRange> all;
  for (const VKUnicodeClass& entry : UnicodeCategories) {
    EXPECT_TRUE(IsOrdered(entry.ranges, true)) << entry.name;
    // LC is left out because it repeats Ll, Lt and Lu and would show up as an overlap in the
    // sweep.
    if (entry.nameLength == 2 && std::string_view(entry.name) != "LC") {
      all.insert(all.end(), entry.ranges.begin(), entry.ranges.end());
    }
  }
  std::sort(all.begin(), all.end(),
            [](const TRange& a, const TRange& b) { return a.first < b.first; });
  // The first code point not yet covered. After {0x0000, 0x001F} it is 0x20, so the next range has
  // to start there; a larger start is a gap, a smaller one an overlap.
  std::uint64_t next = 0;
  for (const TRange& r : all) {
    ASSERT_EQ(r.first, next) << "gap or overlap";
    next = std::uint64_t{r.last} + 1;
  }
  // Reached only if the last range ends at 0x10FFFF, so nothing is missing at the top of the code
  // space either.
  EXPECT_EQ(next, 0x110000u);

  struct TGroup {
    const char* name;
    std::initializer_list<const char*> members;
  };
  const TGroup groups[] = {{"C", {"Cc", "Cf", "Cn", "Co", "Cs"}},
                           {"L", {"Ll", "Lm", "Lo", "Lt", "Lu"}},
                           {"LC", {"Ll", "Lt", "Lu"}},
                           {"M", {"Mc", "Me", "Mn"}},
                           {"N", {"Nd", "Nl", "No"}},
                           {"P", {"Pc", "Pd", "Pe", "Pf", "Pi", "Po", "Ps"}},
                           {"S", {"Sc", "Sk", "Sm", "So"}},
                           {"Z", {"Zl", "Zp", "Zs"}}};
  for (const TGroup& g : groups) {
    SCOPED_TRACE(g.name);
    // Both sides consist of maximal sorted ranges, so equal sets have equal range lists and
    // comparing the lists is enough.
    EXPECT_EQ(RangesOf(Category(g.name)), RangesOf(UnionOf(g.members)));
  }
  EXPECT_EQ(CodePointCount(UnionOf({"L", "M", "N", "P", "S", "Z"})), 128021u);
  // Adding Cf brings in 151 code points. With the 65 of Cc, 137468 of Co, 2048 of Cs and 846359 of
  // Cn, the total is 1114112, which is 0x110000.
  EXPECT_EQ(CodePointCount(UnionOf({"L", "M", "N", "P", "S", "Z", "Cf"})), 128172u);
}

TEST_F(UnicodeTables, CategoryMembershipOfTellingCodePoints) {
  struct TCase {
    const char* name;
    std::uint32_t first;
    std::uint32_t last;
    bool held;
  };
  // Most rows probe one code point, some a whole stretch. 0xFFFFE lies just past the end of the
  // private-use range 0xF0000 to 0xFFFFD, so it must not be in Co.
  const TCase cases[] = {
      {"Cn", 0x0378, 0x0378, true},
      {"C", 0x0378, 0x0378, true},
      {"Cn", 0xFFFE, 0xFFFF, true},
      {"C", 0xFFFE, 0xFFFF, true},
      {"Cn", 0x10FFFF, 0x10FFFF, true},
      {"C", 0x10FFFF, 0x10FFFF, true},
      {"Co", 0xFFFFE, 0xFFFFE, false},
      {"L", 0x10D0, 0x10FA, true},
      {"Lo", 0x10D0, 0x10FA, true},
      {"Ll", 0x10D0, 0x10FA, false},
      // Unicode 9.0.0 values that later versions changed.
      {"Po", 0x166D, 0x166D, true},
      {"Mc", 0x1CF2, 0x1CF3, true},
      {"Mc", 0xA9BD, 0xA9BD, true},
      {"Po", 0x111C9, 0x111C9, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << std::hex << " U+" << c.first);
    for (std::uint32_t cp = c.first; cp <= c.last; ++cp)
      EXPECT_EQ(Holds(Category(c.name), cp), c.held);
  }
}

TEST_F(UnicodeTables, BlocksHoldOneRangeButPrivateUse) {
  std::vector<TRange> blocks;
  for (const VKUnicodeClass& entry : UnicodeBlocks) {
    const std::string_view name = entry.name;
    EXPECT_TRUE(IsOrdered(entry.ranges, true)) << name;
    // PrivateUse gathers three separate areas under one name, which is why it is the exception.
    EXPECT_EQ(entry.ranges.GetCount(), name == "PrivateUse" ? 3u : 1u) << name;
    EXPECT_FALSE(Holds(entry.ranges, 0x0860)) << name;  // blocks of later versions
    EXPECT_FALSE(Holds(entry.ranges, 0x1C90)) << name;
  }
  EXPECT_EQ(RangesOf(Block("PrivateUse")),
            (TRanges{{0xE000, 0xF8FF}, {0xF0000, 0xFFFFD}, {0x100000, 0x10FFFD}}));

  struct TCase {
    const char* name;
    TRange range;
  };
  // Several ranges appear under two names, such as Greek and GreekandCoptic. Blocks may therefore
  // overlap, and no partition check like the one for categories is possible here.
  const TCase cases[] = {
      {"Adlam", {0x1E900, 0x1E95F}},
      {"BasicLatin", {0x0000, 0x007F}},
      {"HighSurrogates", {0xD800, 0xDB7F}},
      {"SupplementaryPrivateUseArea-B", {0x100000, 0x10FFFF}},
      {"Greek", {0x0370, 0x03FF}},
      {"GreekandCoptic", {0x0370, 0x03FF}},
      {"CombiningMarksforSymbols", {0x20D0, 0x20FF}},
      {"CombiningDiacriticalMarksforSymbols", {0x20D0, 0x20FF}},
      {"CyrillicSupplementary", {0x0500, 0x052F}},
      {"CyrillicSupplement", {0x0500, 0x052F}},
      {"MiscellaneousSymbolsAndPictographs", {0x1F300, 0x1F5FF}},
      {"MiscellaneousSymbolsandPictographs", {0x1F300, 0x1F5FF}},
      {"TransportAndMapSymbols", {0x1F680, 0x1F6FF}},
      {"TransportandMapSymbols", {0x1F680, 0x1F6FF}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RangesOf(Block(c.name)), TRanges{c.range});
  }
}

TEST_F(UnicodeTables, ScriptsKeepTheLinesOfTheScriptData) {
  const std::vector<std::string>& line = LineCategories();
  VKCodePointSet all;
  std::uint64_t total = 0;
  for (const VKUnicodeClass& entry : UnicodeScripts) {
    SCOPED_TRACE(entry.name);
    // Passes false because touching ranges are allowed here: Zyyy starts with {0x0000, 0x001F} and
    // {0x0020, 0x0020}. It must stop the test, since it also proves that r.last is a valid index
    // into line below.
    ASSERT_TRUE(IsOrdered(entry.ranges, false));
    const TRange* previous = nullptr;
    for (const TRange& r : entry.ranges) {
      // One line: one category throughout; touching lines differ in it.
      for (std::uint32_t c = r.first; c <= r.last; ++c) ASSERT_EQ(line[c], line[r.first]);
      // A touching pair with the same category would mean that one line had been split. At 0x001F
      // and 0x0020 the categories are Cc and Zs, so that split is right.
      if (previous != nullptr && previous->last + 1 == r.first) {
        EXPECT_NE(line[previous->last], line[r.first]) << std::hex << r.first;
      }
      previous = &r;
      // Merges across scripts, so a code point held by two scripts counts once in all but twice in
      // total.
      all.AddRange(r);
    }
    total += CodePointCount(entry.ranges);
  }
  // No two scripts share a code point, and none holds an unassigned,
  // private-use or surrogate code point.
  EXPECT_EQ(CodePointCount(all), total);
  // Gives 128237, the 128172 of the category test plus the 65 of Cc. Together with the two checks
  // around it, this means that every code point outside Cn, Co and Cs belongs to exactly one
  // script.
  EXPECT_EQ(total, 0x110000u - 846359 - 137468 - 2048);
  EXPECT_EQ(all.FirstCommonCodePoint(UnionOf({"Cn", "Co", "Cs"})), VKCodePointSet::kNoCodePoint);

  EXPECT_EQ(Script("Zyyy").GetCount(), 579u);
  EXPECT_EQ(CodePointCount(Script("Zyyy")), 7279u);
  EXPECT_EQ(TRanges(Script("Zyyy").begin(), Script("Zyyy").begin() + 4),
            (TRanges{{0x0000, 0x001F}, {0x0020, 0x0020}, {0x0021, 0x0023}, {0x0024, 0x0024}}));
  // The first two ranges touch and stay apart, while the others are separated by real gaps.
  EXPECT_EQ(
      RangesOf(Script("Adlm")),
      (TRanges{{0x1E900, 0x1E943}, {0x1E944, 0x1E94A}, {0x1E950, 0x1E959}, {0x1E95E, 0x1E95F}}));
  EXPECT_EQ(Script("Hani").GetCount(), 17u);
  EXPECT_EQ(CodePointCount(Script("Hani")), 81734u);
  EXPECT_EQ(RangesOf(Script("Brai")), (TRanges{{0x2800, 0x28FF}}));
  EXPECT_TRUE(Holds(Script("Zyyy"), 0x0589));
  EXPECT_TRUE(Holds(Script("Zyyy"), 0x061C));
  EXPECT_TRUE(Holds(Script("Deva"), 0x0953));
  EXPECT_TRUE(Holds(Script("Deva"), 0x0954));
}

// The ranges are compared in stored order, which is not ascending: Arab starts at 0x102E0 and goes
// back to 0x064B. Sorting or merging them on the way into the table would break this test, and
// IsOrdered does not hold for these entries.
TEST_F(UnicodeTables, ScriptExtensionsInFileLineOrder) {
  struct TCase {
    const char* name;
    TRanges ranges;
  };
  const TCase cases[] = {
      {"Adlm", {{0x0640, 0x0640}}},
      {"Arab",
       {{0x102E0, 0x102E0},
        {0x102E1, 0x102FB},
        {0x064B, 0x0655},
        {0x0670, 0x0670},
        {0x0660, 0x0669},
        {0xFDF2, 0xFDF2},
        {0xFDFD, 0xFDFD},
        {0x060C, 0x060C},
        {0x061B, 0x061B},
        {0x061F, 0x061F},
        {0x0640, 0x0640}}},
      {"Syrc",
       {{0x064B, 0x0655},
        {0x0670, 0x0670},
        {0x060C, 0x060C},
        {0x061B, 0x061B},
        {0x061F, 0x061F},
        {0x0640, 0x0640}}},
      {"Geor", {{0x0589, 0x0589}, {0x10FB, 0x10FB}}},
      {"Armn", {{0x0589, 0x0589}}},
      {"Limb", {{0x0965, 0x0965}}},
      {"Latn",
       {{0x0363, 0x036F},
        {0x0485, 0x0486},
        {0x10FB, 0x10FB},
        {0x20F0, 0x20F0},
        {0xA92E, 0xA92E},
        {0x0952, 0x0952},
        {0x0951, 0x0951}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RangesOf(Extension(c.name)), c.ranges);
  }
}

// Built before main in any program that links them, with no call: in a
// fresh process that reads them first thing, and for this program's own
// initialisers.
TEST_F(UnicodeTables, BuiltBeforeMainWithoutACall) {
  // 54 is the range count of Nd. A smaller value would mean that the initialiser ran before the
  // category table was filled.
  EXPECT_EQ(g_digitRangesAtStartup, 54u);
  // The threadsafe style runs the test program again for the child, so the child goes through its
  // own startup. A plain fork would inherit tables this process had already built.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The name is tested for null before it is made into a string_view, which must not be built from
  // a null pointer. The counts 642 and 579 are those the other tests expect of C and Zyyy.
  EXPECT_EXIT(
      {
        const bool built = UnicodeBlocks[0].name != nullptr &&
                           std::string_view(UnicodeBlocks[0].name) == "Adlam" &&
                           UnicodeCategories[kUnicodeCategoryC].ranges.GetCount() == 642 &&
                           UnicodeScripts[kUnicodeScriptCount - 1].ranges.GetCount() == 579 &&
                           UnicodeScriptExtensions[0].ranges.GetCount() == 1;
        std::exit(built ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Compares the addresses of the stored ranges, taken before the repeated calls, because a rebuild
// could leave equal contents in new storage. Index 58 is the last of the 59 script extension
// entries, so both the first and the last table entry looked at must stay in place.
TEST_F(UnicodeTables, SecondLoadStepBuildsNothing) {
  const TRange* blocks = UnicodeBlocks[0].ranges.begin();
  const TRange* extensions = UnicodeScriptExtensions[58].ranges.begin();
  VKInitUnicodeTables();
  InitUnicodeCategories();
  EXPECT_EQ(UnicodeBlocks[0].ranges.begin(), blocks);
  EXPECT_EQ(UnicodeScriptExtensions[58].ranges.begin(), extensions);
  EXPECT_EQ(Category("Nd").GetCount(), 54u);
}

}  // namespace
