// VKCharSetTest.cpp - building, folding, comparing and probing character sets.
//
// Behaviour common to both widths runs as typed tests; texts are written as
// UTF-8 and turned into UTF-16 for the wide set. UTF-8 decoding, the UTF-16
// character step and the wide fold have tests of their own.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>
#include <vector>

#include "chardata/VKUtf8.h"
#include "tests/chardata/VKExactText.h"
#include "textops/VKCharSet.h"

namespace {

using Entries = std::vector<std::uint32_t>;

// UTF-8 test text in the set's width: unchanged for char, UTF-16 (with
// surrogate pairs) for VKWChar.
template <class TUnit>
std::basic_string<TUnit> Lit(const std::string& utf8) {
  if constexpr (std::is_same_v<TUnit, char>) {
    return utf8;
  } else {
    std::u16string out;
    for (const char* p = utf8.c_str(); *p != 0;) {
      const std::uint32_t c = Utf8DecodeNext(p);
      if (c < 0x10000) {
        out += static_cast<char16_t>(c);
      } else {
        out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
      }
    }
    return out;
  }
}

template <class TUnit>
Entries EntriesOf(const VKCharSet<TUnit>& set) {
  Entries out;
  for (const auto* e = set.Entries(); *e != 0; ++e) out.push_back(*e);
  return out;
}

template <class TUnit>
class CharSetTest : public ::testing::Test {};
using Widths = ::testing::Types<char, VKWChar>;
TYPED_TEST_SUITE(CharSetTest, Widths);

TYPED_TEST(CharSetTest, BuildsEntriesInTextOrder) {
  struct TCase {
    const char* text;
    bool caseFold;
    Entries entries;
    bool single;
  };
  const TCase kCases[] = {
      {"", false, {}, true},
      {"x", false, {'x'}, true},
      {"X", true, {'x'}, true},
      {"ab", false, {'a', 'b'}, false},
      {"abab", false, {'a', 'b', 'a', 'b'}, false},  // duplicates kept
      {"aZ1-z", true, {'a', 'z', '1', '-', 'z'}, false},
      {"\xE2\x82\xAC", false, {0x20AC}, true},
      {"a\xE2\x82\xAC", false, {'a', 0x20AC}, false},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" fold " << c.caseFold);
    const auto text = Lit<TypeParam>(c.text);
    const VKCharSet<TypeParam> set(text.c_str(), c.caseFold);
    EXPECT_EQ(EntriesOf(set), c.entries);
    EXPECT_EQ(set.IsSingle(), c.single);
    EXPECT_EQ(set.IsCaseFolded(), c.caseFold);
    EXPECT_FALSE(set.IsOnHeap());
  }
}

// The entries are the set's own, in the object and on the heap: a text
// changed after the set is built changes no entry.
TYPED_TEST(CharSetTest, ReadsItsTextIntoEntriesOfItsOwn) {
  auto text = Lit<TypeParam>("abc");
  VKCharSet<TypeParam> set(text.c_str(), false);
  text[1] = 'x';
  EXPECT_EQ(EntriesOf(set), (Entries{'a', 'b', 'c'}));
  EXPECT_NE(static_cast<const void*>(set.Entries()), static_cast<const void*>(text.c_str()));
  EXPECT_EQ(set.MutableEntries(), set.Entries());
  auto longText = Lit<TypeParam>(std::string(300, 'k'));
  const VKCharSet<TypeParam> longSet(longText.c_str(), false);
  longText[7] = 'x';
  EXPECT_TRUE(longSet.IsOnHeap());
  EXPECT_EQ(EntriesOf(longSet), Entries(300, 'k'));
}

TYPED_TEST(CharSetTest, NullTextIsEmpty) {
  for (const bool caseFold : {false, true}) {
    const VKCharSet<TypeParam> set(nullptr, caseFold);
    EXPECT_EQ(set.Entries()[0], 0u);
    EXPECT_TRUE(set.IsSingle());
    EXPECT_FALSE(set.IsOnHeap());
  }
}

TYPED_TEST(CharSetTest, OneCharacter) {
  using Entry = typename VKCharSet<TypeParam>::Entry;
  const VKCharSet<TypeParam> q(Entry{'q'});
  EXPECT_EQ(EntriesOf(q), Entries{'q'});
  EXPECT_TRUE(q.IsSingle());
  EXPECT_FALSE(q.IsCaseFolded());
  EXPECT_FALSE(q.IsOnHeap());
  const VKCharSet<TypeParam> euro(Entry{0x20AC});
  EXPECT_EQ(EntriesOf(euro), Entries{0x20AC});
  const VKCharSet<TypeParam> zero(Entry{0});
  EXPECT_EQ(EntriesOf(zero), Entries{});
  EXPECT_TRUE(zero.IsSingle());
}

// Up to 254 entries stay in the object; from 255 on one heap array holds
// them (the leak checker of the sanitizer build sees that it is freed).
TYPED_TEST(CharSetTest, SpillsToTheHeapFrom255Entries) {
  struct TCase {
    int count;
    bool onHeap;
  };
  constexpr TCase kCases[] = {{1, false},  {253, false}, {254, false},
                              {255, true}, {256, true},  {1000, true}};
  struct TRepeated {
    const char* utf8;
    std::uint32_t entry;
    std::uint32_t folded;
  };
  // Two-byte characters on the UTF-8 side, so entries and bytes differ; on
  // the UTF-16 side a unit, and a pair (DESERET CAPITAL LONG I), which is
  // one entry of two units.
  const std::vector<TRepeated> repeated =
      std::is_same_v<TypeParam, char>
          ? std::vector<TRepeated>{{"\xC3\x89", 0xC9, 0xE9}}
          : std::vector<TRepeated>{{"E", 'E', 'e'}, {"\xF0\x90\x90\x80", 0x10400, 0x10428}};
  for (const TCase& c : kCases) {
    for (const auto& [unit, entry, folded] : repeated) {
      for (const bool caseFold : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << c.count << " entries of " << entry << ", fold " << caseFold);
        // A distinct last entry shows that the copy reached the end.
        std::string utf8;
        for (int i = 1; i < c.count; ++i) utf8 += unit;
        utf8 += "Z";
        const auto text = Lit<TypeParam>(utf8);
        const VKCharSet<TypeParam> set(text.c_str(), caseFold);
        Entries expected(c.count - 1, caseFold ? folded : entry);
        expected.push_back(caseFold ? 'z' : 'Z');
        EXPECT_EQ(set.IsOnHeap(), c.onHeap);
        EXPECT_EQ(EntriesOf(set), expected);
        EXPECT_EQ(set.IsSingle(), c.count == 1);
      }
    }
  }
}

TYPED_TEST(CharSetTest, EqualityComparesEntriesInOrder) {
  struct TCase {
    const char* a;
    bool foldA;
    const char* b;
    bool foldB;
    bool equal;
  };
  constexpr TCase kCases[] = {
      {"ab", false, "ab", false, true},
      {"ab", false, "abc", false, false},
      {"abc", false, "ab", false, false},
      {"ab", false, "ba", false, false},
      {"", false, "", false, true},
      {"", false, "a", false, false},
      {"AB", true, "ab", true, true},
      {"AB", false, "ab", false, false},
      {"AB", true, "ab", false, true},  // flags are not compared
      {"a\xE2\x82\xAC", false, "a\xE2\x82\xAC", false, true},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << '"' << c.a << "\" vs \"" << c.b << '"');
    const auto a = Lit<TypeParam>(c.a);
    const auto b = Lit<TypeParam>(c.b);
    const VKCharSet<TypeParam> setA(a.c_str(), c.foldA);
    const VKCharSet<TypeParam> setB(b.c_str(), c.foldB);
    EXPECT_EQ(setA == setB, c.equal);
    EXPECT_EQ(setB == setA, c.equal);
  }
}

TYPED_TEST(CharSetTest, EqualityAcrossStorage) {
  using Entry = typename VKCharSet<TypeParam>::Entry;
  const auto a = Lit<TypeParam>("a");
  EXPECT_TRUE(VKCharSet<TypeParam>(Entry{'a'}) == VKCharSet<TypeParam>(a.c_str(), false));
  EXPECT_TRUE(VKCharSet<TypeParam>(Entry{0}) == VKCharSet<TypeParam>(nullptr, false));

  const auto longText = Lit<TypeParam>(std::string(300, 'k'));
  const VKCharSet<TypeParam> heap(longText.c_str(), false);
  const VKCharSet<TypeParam> other(longText.c_str(), false);
  ASSERT_TRUE(heap.IsOnHeap());
  EXPECT_TRUE(heap == other);
  const auto shorter = Lit<TypeParam>(std::string(299, 'k'));
  EXPECT_FALSE(heap == VKCharSet<TypeParam>(shorter.c_str(), false));
}

TYPED_TEST(CharSetTest, Contains) {
  struct TCase {
    const char* set;
    bool caseFold;
    std::uint32_t probe;
    bool found;
  };
  constexpr TCase kCases[] = {
      {"xyz", true, 'Y', true},
      {"xyz", false, 'Y', false},
      {"xyz", false, 'y', true},
      {"XYZ", true, 'y', true},
      {"xyz", false, 'w', false},
      {"x", false, 'x', true},
      {"x", false, 'y', false},
      {"x", true, 'x', true},
      {"", false, 'x', false},
      {"a\xE2\x82\xAC", false, 0x20AC, true},
      // 0 ends the array and is never a member, not even of an empty set.
      {"", false, 0, false},
      {"x", false, 0, false},
      {"xyz", false, 0, false},
  };
  using Entry = typename VKCharSet<TypeParam>::Entry;
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << '"' << c.set << "\" fold " << c.caseFold << " probe " << c.probe);
    const auto text = Lit<TypeParam>(c.set);
    const VKCharSet<TypeParam> set(text.c_str(), c.caseFold);
    EXPECT_EQ(set.Contains(static_cast<Entry>(c.probe)), c.found);
  }
  const VKCharSet<TypeParam> zero(Entry{0});
  EXPECT_FALSE(zero.Contains(0));
}

TYPED_TEST(CharSetTest, MatchFirstTestsOnlyTheFirstEntry) {
  const auto text = Lit<TypeParam>("ab");
  const VKCharSet<TypeParam> plain(text.c_str(), false);
  const VKCharSet<TypeParam> folded(text.c_str(), true);
  EXPECT_TRUE(plain.MatchFirst('a'));
  EXPECT_FALSE(plain.MatchFirst('b'));
  EXPECT_FALSE(plain.MatchFirst('A'));
  EXPECT_TRUE(folded.MatchFirst('a'));
  EXPECT_TRUE(folded.MatchFirst('A'));
  const VKCharSet<TypeParam> empty(nullptr, false);
  EXPECT_FALSE(empty.MatchFirst(0));
  EXPECT_FALSE(empty.MatchFirst('a'));
}

TYPED_TEST(CharSetTest, MatchRestMovesOnlyOnAMatch) {
  struct TCase {
    const char* sequence;
    bool caseFold;
    const char* text;  // what follows the first character
    int moved;         // units the cursor moves, -1 for no match
  };
  constexpr TCase kCases[] = {
      {"*/", false, "/x", 1},
      {"*/", false, "x", -1},
      {"*/", false, "", -1},  // the text ends first
      {"<!--", false, "!--x", 3},
      {"<!--", false, "!-", -1},
      {"<!--", false, "!-x", -1},
      {"ab", true, "B", 1},
      {"ab", true, "b", 1},
      {"ab", false, "B", -1},
      {"a\xE2\x82\xAC", false, "\xE2\x82\xAC!", std::is_same_v<TypeParam, char> ? 3 : 1},
      {"*", false, "xyz", 0},  // a one-entry set matches at once
      {"*", false, "", 0},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << '"' << c.sequence << "\" at \"" << c.text << '"');
    const auto sequence = Lit<TypeParam>(c.sequence);
    const auto text = Lit<TypeParam>(c.text);
    const VKCharSet<TypeParam> set(sequence.c_str(), c.caseFold);
    const TypeParam* cursor = text.c_str();
    EXPECT_EQ(set.MatchRest(cursor), c.moved >= 0);
    EXPECT_EQ(cursor - text.c_str(), c.moved >= 0 ? c.moved : 0);
  }
}

// Users may compact a set they own in place; the flags stay as built, and
// the probes read only up to the new terminator.
TYPED_TEST(CharSetTest, RewritingOwnedEntries) {
  const auto text = Lit<TypeParam>("abc");
  VKCharSet<TypeParam> set(text.c_str(), false);
  auto* entries = set.MutableEntries();
  entries[0] = 'c';
  entries[1] = 0;
  EXPECT_FALSE(set.IsSingle());
  EXPECT_TRUE(set.Contains('c'));
  EXPECT_FALSE(set.Contains('a'));
  entries[0] = 0;
  EXPECT_FALSE(set.Contains('c'));
  const TypeParam* cursor = text.c_str();
  EXPECT_TRUE(set.MatchRest(cursor));
  EXPECT_EQ(cursor, text.c_str());
}

// ---------------------------------------------------------------------------
// UTF-8 sets

TEST(Utf8CharSet, FoldsThroughTheCaseTable) {
  const VKCharSet<char> set("A\xC3\x89\xE2\x82\xAC", true);  // A, E acute, euro
  EXPECT_EQ(EntriesOf(set), (Entries{'a', 0xE9, 0x20AC}));   // the euro has no case
  EXPECT_FALSE(set.IsSingle());
  EXPECT_TRUE(set.Contains(0xE9));
  EXPECT_TRUE(set.Contains(0xC9));
  EXPECT_EQ(VKCharSet<char>::Fold('{'), static_cast<std::uint32_t>('{'));
  EXPECT_EQ(VKCharSet<char>::Fold(0x391), 0x3B1u);        // alpha
  EXPECT_EQ(VKCharSet<char>::Fold(0x1E9E), 0xDFu);        // capital sharp s
  EXPECT_EQ(VKCharSet<char>::Fold(0x212A), 0x6Bu);        // Kelvin sign
  EXPECT_EQ(VKCharSet<char>::Fold(0x110000), 0x110000u);  // beyond Unicode: no record
}

TEST(Utf8CharSet, DecodesByTheBoundedStep) {
  struct TCase {
    const char* text;
    Entries entries;
  };
  constexpr std::uint32_t kBad = kUtf8MalformedValue;
  const TCase kCases[] = {
      {"\xF0\x9F\x98\x80", {0x1F600}},   // four bytes, one entry
      {"x\xC0\x80y", {'x', kBad, 'y'}},  // an overlong zero is U+FFFD, no end
      {"\xE0\x80\x80"
       "a",
       {kBad, 'a'}},                 // in any length
      {"a\xE2\x82", {'a', kBad}},    // cut short by the terminator
      {"\x80", {kBad}},              // a stray continuation byte
      {"\xC1\x81", {kBad}},          // overlong forms are malformed
      {"\xC4\xF0", {kBad, kBad}},    // two cut leads, never U+0130
      {"\xE2;b", {kBad, ';', 'b'}},  // a lead takes no ASCII byte
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(Hex(c.text));
    const VKExactText text(c.text);  // the sanitizer sees any read past the end
    const VKCharSet<char> set(text.get(), false);
    EXPECT_EQ(EntriesOf(set), c.entries);
    EXPECT_EQ(set.IsSingle(), c.entries.size() <= 1);
  }
}

// The count that sizes the heap array and the decoding that fills it agree
// on a text whose last sequence the terminator cuts short.
TEST(Utf8CharSet, CutShortTailOfAHeapSet) {
  const VKExactText text(std::string(254, 'a') + "\xF0\x9F");
  const VKCharSet<char> set(text.get(), false);
  EXPECT_TRUE(set.IsOnHeap());
  const Entries entries = EntriesOf(set);
  ASSERT_EQ(entries.size(), 255u);
  EXPECT_EQ(entries.back(), kUtf8MalformedValue);
}

TEST(Utf8CharSet, NeedsMoreUnits) {
  struct TCase {
    const char* from;
    const char* to;
    bool more;
  };
  constexpr TCase kCases[] = {
      {"abc", "xyz", false},
      {"a", "\xC3\xA9", true},  // 1 -> 2 bytes
      {"\xC3\xA9", "a", false},
      {"\xC3\xA9", "\xE2\x82\xAC", true},          // 2 -> 3
      {"\xE2\x82\xAC", "\xF0\x9F\x98\x80", true},  // 3 -> 4
      {"\xF0\x9F\x98\x80", "\xE2\x82\xAC", false},
      {"", "\xC3\xA9", false},  // empty from-set
      {"ab", "", false},
      {"ab", "a\xC3\xA9", true},  // at the second position
      {"a", "x\xC3\xA9", false},  // past the shorter set
      {"ab\xC3\xA9", "xy", false},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(Hex(c.from) + " -> " + Hex(c.to));
    const VKCharSet<char> from(c.from, false);
    const VKCharSet<char> to(c.to, false);
    EXPECT_EQ(from.NeedsMoreUnits(to), c.more);
  }
}

// ---------------------------------------------------------------------------
// UTF-16 sets

// A pair is one entry, its code point; a lone surrogate (a high one at the
// end or before a non-low unit, a low one alone or before its high) is an
// entry of its own, its unit.
TEST(WideCharSet, ReadsTheUtf16CharacterStep) {
  struct TCase {
    std::u16string text;
    Entries entries;
  };
  const TCase kCases[] = {
      {u"\U0001F600", {0x1F600}},
      {u"a\U0001F600b", {'a', 0x1F600, 'b'}},
      {std::u16string{0xD83D}, {0xD83D}},
      {std::u16string{0xDE00}, {0xDE00}},
      {std::u16string{0xDE00, 0xD83D}, {0xDE00, 0xD83D}},  // turned round
      {std::u16string{0xD83D, 'x'}, {0xD83D, 'x'}},
      {std::u16string{0xD83D, 0xD83D, 0xDE00}, {0xD83D, 0x1F600}},
      {std::u16string{0xDBFF, 0xDFFF}, {0x10FFFF}},
  };
  for (const TCase& c : kCases) {
    const VKCharSet<VKWChar> set(c.text.c_str(), false);
    EXPECT_EQ(EntriesOf(set), c.entries);
    EXPECT_EQ(set.IsSingle(), c.entries.size() == 1);
  }
  const VKCharSet<VKWChar> pair(u"\U0001F600", false);
  EXPECT_TRUE(pair.Contains(0x1F600));
  EXPECT_FALSE(pair.Contains(0xD83D));
  EXPECT_FALSE(pair.Contains(0xDE00));

  // The steps the users read the text with.
  const std::u16string text{'a', 0xD83D, 0xDE00, 0xDE00, 0xD83D};
  const VKWChar* p = text.c_str();
  Entries read;
  while (*p != 0) read.push_back(VKCharSet<VKWChar>::DecodeNext(p));
  EXPECT_EQ(read, (Entries{'a', 0x1F600, 0xDE00, 0xD83D}));
  EXPECT_EQ(VKCharSet<VKWChar>::DecodeNext(p), 0u);
  EXPECT_EQ(p, text.c_str() + text.size());
  read.clear();
  while (p > text.c_str()) read.push_back(VKCharSet<VKWChar>::DecodePrevious(p, text.c_str()));
  EXPECT_EQ(read, (Entries{0xD83D, 0xDE00, 0x1F600, 'a'}));
  const std::u16string stored{0xD83D, 0, 0xDE00};
  p = stored.c_str();
  read.clear();
  while (p < stored.c_str() + stored.size()) read.push_back(VKCharSet<VKWChar>::DecodeStored(p));
  EXPECT_EQ(read, (Entries{0xD83D, 0, 0xDE00}));
}

// A supplementary character folds as its code point, and a pair sequence
// matches only whole characters.
TEST(WideCharSet, FoldsAndMatchesPairsAsCodePoints) {
  const VKCharSet<VKWChar> folded(u"\U00010400x", true);  // DESERET CAPITAL LONG I
  EXPECT_EQ(EntriesOf(folded), (Entries{0x10428, 'x'}));
  EXPECT_TRUE(folded.Contains(0x10400));
  EXPECT_TRUE(folded.MatchFirst(0x10428));
  const std::u16string rest = u"X!";
  const VKWChar* cursor = rest.c_str();
  EXPECT_TRUE(folded.MatchRest(cursor));
  EXPECT_EQ(cursor, rest.c_str() + 1);

  const VKCharSet<VKWChar> sequence(u"a\U0001F600", false);
  const std::u16string whole = u"\U0001F600";
  const std::u16string half{0xD83D, 0xDE01};
  cursor = whole.c_str();
  EXPECT_TRUE(sequence.MatchRest(cursor));
  cursor = half.c_str();
  EXPECT_FALSE(sequence.MatchRest(cursor));
  const VKCharSet<VKWChar> lone(std::u16string{'a', 0xD83D}.c_str(), false);
  cursor = whole.c_str();
  EXPECT_FALSE(lone.MatchRest(cursor));
}

TEST(WideCharSet, NeedsMoreUnits) {
  struct TCase {
    std::u16string from;
    std::u16string to;
    bool more;
  };
  const TCase kCases[] = {
      {u"abc", u"xyz", false},
      {u"a", u"\U0001F600", true},
      {std::u16string{0xD83D}, u"\U0001F600", true},  // a lone surrogate is one unit
      {u"\U0001F600", u"a", false},
      {u"\U0001F600", u"\U0001F601", false},
      {u"ab", u"a\U0001F600", true},
      {u"a", u"x\U0001F600", false},  // past the shorter set
  };
  for (const TCase& c : kCases) {
    const VKCharSet<VKWChar> from(c.from.c_str(), false);
    const VKCharSet<VKWChar> to(c.to.c_str(), false);
    EXPECT_EQ(from.NeedsMoreUnits(to), c.more);
  }
}

// The wide fold is the library's own: the same in every locale.
TEST(WideCharSet, FoldIgnoresTheProcessLocale) {
  const std::string saved = std::setlocale(LC_CTYPE, nullptr);
  for (const char* name : {"C", "C.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, name) == nullptr) continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(VKCharSet<VKWChar>::Fold(u'Q'), u'q');
    EXPECT_EQ(VKCharSet<VKWChar>::Fold(u'\u00C9'), u'\u00E9');
    EXPECT_EQ(VKCharSet<VKWChar>::Fold(u'\u0178'), u'\u00FF');
    EXPECT_EQ(VKCharSet<VKWChar>::Fold(u'\u1E9E'), u'\u00DF');
    EXPECT_EQ(VKCharSet<VKWChar>::Fold(u'\xD83D'), u'\xD83D');
    EXPECT_EQ(VKCharSet<VKWChar>::Fold(0x10400), 0x10428u);
    const VKCharSet<VKWChar> set(u"\u00C9", true);
    EXPECT_EQ(EntriesOf(set), Entries{0xE9});
  }
  std::setlocale(LC_CTYPE, saved.c_str());
}

}  // namespace
