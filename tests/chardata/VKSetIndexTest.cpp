// VKSetIndexTest.cpp - the set index and its lookup against plain models:
// std::set and first positions for added values and ranges, and the set
// text walks (Utf8FindChar, Utf8DecodeNext) for each reading, malformed
// set texts included.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chardata/VKSetIndex.h"
#include "chardata/VKUtf8.h"

namespace {

// Values worth asking about: every member, its neighbours, the byte range
// and the edges of the code space.
std::vector<std::uint32_t> Probes(const std::vector<std::uint32_t>& members) {
  std::vector<std::uint32_t> probes;
  for (std::uint32_t c = 0; c < 0x300; ++c) probes.push_back(c);
  for (const std::uint32_t m : members) {
    probes.push_back(m);
    probes.push_back(m + 1);
    if (m > 0) probes.push_back(m - 1);
  }
  for (const std::uint32_t c :
       {0xD7FFu, 0xD800u, 0xFFFFu, 0x10000u, 0x10FFFFu, 0x110000u, 0xFFFFFFFFu})
    probes.push_back(c);
  return probes;
}

TEST(SetIndex, ValuesAndRangesMatchTheModel) {
  // Values from every range in no order, repeated; ranges overlapping,
  // touching, empty and crossing 0x100.
  std::vector<std::uint32_t> values;
  for (std::uint32_t i = 0; i < 3000; ++i)
    values.push_back((i * 7919u) % 0x11000u + (i % 3) * 0xFE00u);
  for (std::uint32_t i = 0; i < 300; ++i) values.push_back(values[i * 5]);
  values.push_back(0);  // never a member
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges = {
      {0x20, 0x7E},     {0xF0, 0x120},    {0x4E00, 0x4E10}, {0x4E05, 0x4E30},
      {0x4E31, 0x4E40}, {0x9000, 0x8FFF}, {0, 5},           {0x10FFF0, 0x10FFFF}};
  VKSetIndex index;
  ASSERT_TRUE(index.Reserve(values.size(), ranges.size()));
  std::map<std::uint32_t, std::int64_t> first;
  std::int64_t position = 0;
  for (const std::uint32_t v : values) {
    index.Add(v);
    if (v != 0) first.emplace(v, position++);
  }
  for (const auto& r : ranges) index.AddRange(r.first, r.second);
  index.Finish();

  std::vector<std::uint32_t> members(values);
  for (const auto& r : ranges) {
    members.push_back(r.first);
    members.push_back(r.second);
  }
  for (const std::uint32_t c : Probes(members)) {
    SCOPED_TRACE(c);
    bool in = c != 0 && first.count(c) != 0;
    for (const auto& r : ranges) in = in || (c != 0 && r.first <= c && c <= r.second);
    EXPECT_EQ(index.Contains(c), in);
    EXPECT_EQ(index.PositionOf(c), first.count(c) != 0 ? first[c] : -1);
  }
}

TEST(SetIndex, EmptyIndexHoldsNothing) {
  VKSetIndex index;
  ASSERT_TRUE(index.Reserve(0));
  index.Finish();
  for (const std::uint32_t c : {0u, 1u, 0x80u, 0x4E00u, 0x10FFFFu}) {
    EXPECT_FALSE(index.Contains(c));
    EXPECT_EQ(index.PositionOf(c), -1);
  }
}

// Long UTF-8 set texts, well formed and not: a lead byte that swallows
// ASCII, stray continuation bytes, an overlong zero and an overlong 'a', a
// sequence cut short by the end.
const std::string kUtf8Sets[] = {
    std::string("abc\xC3\xA9\xE4\xB8\x80\xF0\x9F\x98\x80xyz0123456789ABCDEFGH"),
    std::string("\xE4"
                "ab\x80\x80\xBF"
                "cd\xC0\x80"
                "ef\xC1\xA1"
                "ghijklmnopqrstu\xF0\x9F"),
    std::string("\xED\xA0\x80\xF4\x90\x80\x80\xC3"
                "0123456789abcdefghij\xE9\xBE"),
};

// The index holds each value the bounded walk reads from the set, and
// answers as the find walk (Utf8FindChar) does.
TEST(SetIndex, SetTextReadingMatchesTheFindWalk) {
  for (const std::string& set : kUtf8Sets) {
    SCOPED_TRACE(::testing::PrintToString(set));
    VKSetIndex index;
    ASSERT_TRUE(index.BuildFromSetText(set.c_str()));
    std::vector<std::uint32_t> decoded;
    for (const char* p = set.c_str(); *p != 0;) decoded.push_back(Utf8DecodeNext(p));
    const std::set<std::uint32_t> model(decoded.begin(), decoded.end());
    for (const std::uint32_t c : Probes(decoded)) {
      const bool walked = c != 0 && Utf8FindChar(set.c_str(), c) != nullptr;
      EXPECT_EQ(walked, c != 0 && model.count(c) != 0) << c;
      EXPECT_EQ(index.Contains(c), walked) << c;
      EXPECT_EQ(VKSetTextHolds(set.c_str(), c), walked) << c;
    }
  }
}

TEST(SetIndex, WideEntriesKeepTheirFirstPositions) {
  std::u16string set;
  for (char16_t c = 0x4E00; c < 0x4E00 + 500; ++c)
    set += static_cast<char16_t>(0x4E00 + (c * 31) % 400);
  set += u"\xD83D\xDE00zz";
  // One entry a unit, as the entries of a set of units.
  const std::vector<std::uint32_t> entries(set.c_str(), set.c_str() + set.size() + 1);
  VKSetIndex index;
  ASSERT_TRUE(index.BuildFromEntries(entries.data()));
  for (std::uint32_t c = 0; c < 0x10000; ++c) {
    const auto at = set.find(static_cast<char16_t>(c));
    const std::int64_t expected =
        c == 0 || at == std::u16string::npos ? -1 : static_cast<std::int64_t>(at);
    ASSERT_EQ(index.PositionOf(c), expected) << c;
    ASSERT_EQ(index.Contains(c), expected >= 0) << c;
  }
}

// A UTF-16 set text is read by the character step: a pair is its code
// point, a lone surrogate (a high before a non-low, a low alone, a pair
// turned round) its unit. Index and walk answer alike, before and after
// the index is built.
TEST(SetIndex, WideSetTextReadsPairsAsCodePoints) {
  std::u16string set;
  for (char16_t c = 0x4E00; c < 0x4E00 + 40; ++c) set += c;
  set += u"\U0001F600";
  set += std::u16string{0xD83D, 'q', 0xDE01, 0xDC00, 0xD801};
  const std::uint32_t kMembers[] = {0x4E00, 0x4E27, 0x1F600, 0xD83D, 'q', 0xDE01, 0xDC00, 0xD801};
  const std::uint32_t kOthers[] = {0x4E28, 0xDE00, 0x1F601, 0x10400, 0xD83E, 0};
  VKSetIndex index;
  ASSERT_TRUE(index.BuildFromSetText(set.c_str()));
  const auto lookup = VKSetTextLookup(set.c_str());
  for (int round = 0; round < 3; ++round) {
    for (const std::uint32_t c : kMembers) {
      EXPECT_TRUE(index.Contains(c)) << c;
      EXPECT_TRUE(lookup.Contains(c)) << c;
    }
    for (const std::uint32_t c : kOthers) {
      EXPECT_FALSE(index.Contains(c)) << c;
      EXPECT_FALSE(lookup.Contains(c)) << c;
    }
  }
}

TEST(SetIndex, LookupAnswersAlikeBeforeAndAfterTheIndexAndWithoutOne) {
  // A long set: its first lookups walk, later ones read the index; a build
  // that fails leaves the walk. Every answer is the walk's.
  const std::string set = kUtf8Sets[0];
  int walks = 0;
  int builds = 0;
  for (const bool buildFails : {false, true}) {
    const auto walk = [&](std::uint32_t c) noexcept -> std::int64_t {
      ++walks;
      return VKSetTextHolds(set.c_str(), c) ? 0 : -1;
    };
    const auto build = [&](VKSetIndex& index) noexcept {
      ++builds;
      return !buildFails && index.BuildFromSetText(set.c_str());
    };
    walks = 0;
    builds = 0;
    const VKSetLookup<decltype(walk), decltype(build)> lookup(VKIsLongSet(set.c_str()), walk,
                                                              build);
    for (std::uint32_t c = 0; c < 0x300; ++c) {
      ASSERT_EQ(lookup.Contains(c), VKSetTextHolds(set.c_str(), c)) << c;
    }
    EXPECT_EQ(builds, 1);
    // The walks before the build; with no index, every lookup.
    EXPECT_EQ(walks, buildFails ? 0x300 : VKSetIndex::kWalkedLookups);
  }
  // A short set is only walked.
  const std::string shortSet = "abc";
  const auto walk = [&](std::uint32_t c) noexcept -> std::int64_t {
    return VKSetTextHolds(shortSet.c_str(), c) ? 0 : -1;
  };
  const auto build = [&](VKSetIndex&) noexcept {
    ADD_FAILURE() << "a short set is never indexed";
    return false;
  };
  const VKSetLookup<decltype(walk), decltype(build)> lookup(VKIsLongSet(shortSet.c_str()), walk,
                                                            build);
  for (std::uint32_t c = 0; c < 0x100; ++c) EXPECT_EQ(lookup.Contains(c), c >= 'a' && c <= 'c');
}

TEST(SetIndex, Utf8SpansWithLongSetsMatchTheModel) {
  // A set of 300 CJK characters and ASCII digits; texts of its last member.
  std::string set = "0123456789";
  for (std::uint32_t c = 0x4E00; c < 0x4E00 + 300; ++c) {
    char bytes[4];
    char* end = bytes;
    Utf8EncodeCodePoint(end, c);
    set.append(bytes, end);
  }
  const std::string last = set.substr(set.size() - 3);
  std::string run;
  for (int i = 0; i < 5000; ++i) run += i % 100 == 50 ? "7" : last;
  EXPECT_EQ(Utf8Span(run.c_str(), set.c_str()), 5000);
  EXPECT_EQ(Utf8CSpan(run.c_str(), set.c_str()), 0);
  const std::string fenced = run + "x" + last;
  EXPECT_EQ(Utf8Span(fenced.c_str(), set.c_str()), 5000);
  std::string others;
  for (int i = 0; i < 5000; ++i) others += "\xE3\x81\x82";
  EXPECT_EQ(Utf8CSpan((others + last).c_str(), set.c_str()), 5000);
  EXPECT_EQ(Utf8Span((others + last).c_str(), set.c_str()), 0);
}

}  // namespace
