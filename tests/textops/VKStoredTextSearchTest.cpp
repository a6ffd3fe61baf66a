// VKStoredTextSearchTest.cpp - every search and comparison member on a
// string that holds a zero unit inside its stored text.
//
// The zero ends nothing: each member reads the whole stored text, a
// code-point position or index counts the zero as one code point, and the
// zero itself is a character that no pattern, set or text holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "string/VKSequenceMask.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

// Runs the string kinds' search, comparison and edit members on text with a zero unit inside, and
// compares positions, counts, pointers or whole results with tables written out by hand. The
// fixture supplies what such a test needs beyond its base: operand types of the tested width that
// own or share their text, and a constructor that takes a length. Tables list one call per row,
// and a loop under them runs each row, on the UTF-8 kinds by code point and by byte.
template <class TString>
class StoredText : public TextOps<TString> {
 protected:
  using TOwned = std::conditional_t<TString::kIsWide, VKWideString, VKUtf8String>;
  using TShared = std::conditional_t<TString::kIsWide, VKSharedWideString, VKSharedUtf8String>;
  // A string of exactly these units, zeros included.
  template <class TKind>
  static TKind Counted(const typename TextOps<TString>::Text& units) {
    // The length comes from the units, not from a terminator, so a zero at the front, in the
    // middle or at the end stays part of the text.
    return TKind(units.data(), static_cast<int>(units.size()));
  }
};
TYPED_TEST_SUITE(StoredText, AllKinds);

// 'äb', a zero, 'cé cd': eight code points or units, ten bytes on the UTF-8
// kinds, so that a code-point position past the zero differs from its byte.
//
//   code point (unit)  0  1  2  3  4  5  6  7
//   character          ä  b  0  c  é     c  d
//   byte               0  2  3  4  5  7  8  9
TYPED_TEST(StoredText, EverySearchAndComparisonReadsPastTheZero) {
  using Text = typename TestFixture::Text;
  using Unit = typename TypeParam::Unit;
  using TChar = std::conditional_t<TypeParam::kIsWide, VKWChar, int>;
  using Char = std::conditional_t<TypeParam::kIsWide, VKWChar, std::uint32_t>;
  using TOwned = typename TestFixture::TOwned;
  using TShared = typename TestFixture::TShared;
  const auto t = [](const char* utf8) { return TestFixture::T(utf8); };
  // The literal is split after \xA4 because 'b' is a hex digit and would be read as part of the
  // escape. The zero is added as a Text of one unit, since t() takes a plain char pointer, which
  // shows no length.
  const Text units = t("\xC3\xA4"
                       "b") +
                     Text(1, Unit{0}) + t("c\xC3\xA9 cd");
  // A counted construction: the reference kind takes a copy of its own.
  const TypeParam s(units.data(), static_cast<int>(units.size()));
  // An assertion that ends the test: if the construction had cut the text at the zero, each row
  // below would fail for that reason and not for its own.
  ASSERT_EQ(this->TextOf(s), units);

  // The operands from here to 'pair' go to the members through c_str(), so they end at their
  // terminator and hold no zero. Only the searched string has one.
  const Text cE = t("c\xC3\xA9");
  const Text c = t("c");
  const Text upperCE = t("C\xC3\x89");
  const Text upperC = t("C");
  const Text e = t("\xC3\xA9");
  const Text aB =
      t("\xC3\xA4"
        "b");
  const Text upperAB =
      t("\xC3\x84"
        "B");
  const Text b = t("b");
  const Text d = t("d");
  const Text cd = t("cd");
  const Text upperCD = t("CD");
  const Text space = t(" ");
  const Text cAny = t("c.");
  // The '.' stands where the zero is. The pattern covers the subject from end to end only if the
  // zero is matched as a unit like others and the text after it is read too.
  const Text whole =
      t("\xC3\xA4"
        "b.c\xC3\xA9 cd");
  const Text pair = t("xx");
  // String operands are read to their stored length, zeros included.
  const Text zero(1, Unit{0});
  // The word 'template' is needed: TestFixture depends on the type parameter, and without it the
  // '<' would be parsed as less-than.
  const auto counted = [](const Text& units) {
    return TestFixture::template Counted<TOwned>(units);
  };
  // Lies at code point 1, byte 2: the 'b', the zero and the 'c' after it.
  const TOwned bZeroC = counted(b + zero + c);
  const TShared sharedBZeroC = TestFixture::template Counted<TShared>(b + zero + c);
  // Differs from bZeroC in the unit after the zero alone and lies nowhere in the subject. A search
  // that read the operand up to its zero would look for "b" and answer 1 where -1 is expected.
  const TOwned bZeroD = counted(b + zero + d);
  const TOwned bZero = counted(b + zero);
  const TOwned zeroC = counted(zero + c);
  // The subject's last six code points, zero first. Read as a zero-terminated text it would be
  // empty, and so would say nothing about the subject's end.
  const TOwned zeroTail = counted(zero + t("c\xC3\xA9 cd"));
  const TOwned upperZeroTail = counted(zero + t("C\xC3\x89 CD"));

  // One call with its start or end and its results, each given in two ways for the UTF-8 kinds.
  // Counts and yes-or-no answers are the same number in each result column.
  struct TRow {
    const char* what;
    // The position is a parameter so that one lambda serves both the code-point run and the byte
    // run. Members that take no position leave it unnamed.
    std::function<int(const TypeParam&, VKCharIndex)> run;
    // Both fields name the same place: 4 here goes with 5 below, the first byte of the é, because
    // the ä before it takes two bytes.
    int from;      // start or end in code points (units) ...
    int fromByte;  // ... and in bytes on the UTF-8 kinds
    int utf8;      // result in code points (a byte offset for the whole word)
    int utf8Bytes;
    int wide;
  };
  // Some rows traced: ReverseFind of "c" with end 6 passes over the c that begins at 6 and gives
  // the one at 3, byte 4. FindLastNotOf with end 5 steps back over é and c and stops at the zero,
  // 2. The whole word "cd" follows the space and is found at byte 8, unit 6, while "cé" at 3 has
  // the zero before it and is refused.
  const TRow rows[] = {
      {"Find text", [&](const TypeParam& x, VKCharIndex at) { return x.Find(cE.c_str(), at); }, 0,
       0, 3, 4, 3},
      {"Find text from past the zero",
       [&](const TypeParam& x, VKCharIndex at) { return x.Find(c.c_str(), at); }, 4, 5, 6, 8, 6},
      {"Find ASCII character",
       [&](const TypeParam& x, VKCharIndex at) { return x.Find(TChar{'c'}, at); }, 0, 0, 3, 4, 3},
      {"Find other character",
       [&](const TypeParam& x, VKCharIndex at) { return x.Find(TChar{0xE9}, at); }, 0, 0, 4, 5, 4},
      {"Find 0 is the first zero",
       [&](const TypeParam& x, VKCharIndex at) { return x.Find(TChar{0}, at); }, 0, 0, 2, 3, 2},
      {"ReverseFind text",
       [&](const TypeParam& x, VKCharIndex at) { return x.ReverseFind(c.c_str(), at); }, kVKToEnd,
       kVKToEnd, 6, 8, 6},
      {"ReverseFind text to an end past the zero",
       [&](const TypeParam& x, VKCharIndex at) { return x.ReverseFind(c.c_str(), at); }, 6, 8, 3, 4,
       3},
      {"ReverseFind character",
       [&](const TypeParam& x, VKCharIndex at) { return x.ReverseFind(TChar{0xE9}, at); }, kVKToEnd,
       kVKToEnd, 4, 5, 4},
      {"ReverseFind 0 finds nothing",
       [&](const TypeParam& x, VKCharIndex at) { return x.ReverseFind(TChar{0}, at); }, kVKToEnd,
       kVKToEnd, -1, -1, -1},
      {"FindNoCase",
       [&](const TypeParam& x, VKCharIndex at) { return x.FindNoCase(upperCE.c_str(), at); }, 0, 0,
       3, 4, 3},
      {"FindNoCase from past the zero",
       [&](const TypeParam& x, VKCharIndex at) { return x.FindNoCase(upperC.c_str(), at); }, 4, 5,
       6, 8, 6},
      {"FindFirstOf",
       [&](const TypeParam& x, VKCharIndex at) { return x.FindFirstOf(e.c_str(), at); }, 0, 0, 4, 5,
       4},
      {"FindFirstOf from past the zero",
       [&](const TypeParam& x, VKCharIndex at) { return x.FindFirstOf(d.c_str(), at); }, 3, 4, 7, 9,
       7},
      {"FindFirstNotOf finds the zero",
       [&](const TypeParam& x, VKCharIndex at) { return x.FindFirstNotOf(aB.c_str(), at); }, 0, 0,
       2, 3, 2},
      {"FindLastOf",
       [&](const TypeParam& x, VKCharIndex at) { return x.FindLastOf(b.c_str(), at); }, kVKToEnd,
       kVKToEnd, 1, 2, 1},
      {"FindLastNotOf finds the zero",
       [&](const TypeParam& x, VKCharIndex at) { return x.FindLastNotOf(cE.c_str(), at); }, 5, 7, 2,
       3, 2},
      {"Count", [&](const TypeParam& x, VKCharIndex at) { return x.Count(Char{'c'}, at); }, 0, 0, 2,
       2, 2},
      {"Count from past the zero",
       [&](const TypeParam& x, VKCharIndex at) { return x.Count(Char{'c'}, at); }, 4, 5, 1, 1, 1},
      {"Count 0 counts nothing",
       [&](const TypeParam& x, VKCharIndex at) { return x.Count(Char{0}, at); }, 0, 0, 0, 0, 0},
      {"FindWholeWord",
       [&](const TypeParam& x, VKCharIndex at) { return x.FindWholeWord(cd.c_str(), at, false); },
       0, 0, 8, 8, 6},
      {"FindWholeWord backwards",
       [&](const TypeParam& x, VKCharIndex at) { return x.FindWholeWord(cd.c_str(), at, true); },
       kVKToEnd, kVKToEnd, 8, 8, 6},
      {"FindWholeWord: the zero is no delimiter",
       [&](const TypeParam& x, VKCharIndex at) { return x.FindWholeWord(cE.c_str(), at, false); },
       0, 0, -1, -1, -1},
      {"FindRegex",
       [&](const TypeParam& x, VKCharIndex at) {
         // Each run makes a mask of its own and sets nothing in it, so no state passes from the
         // code-point run to the byte run or to another row.
         VKSequenceMask<Unit> mask;
         return x.FindRegex(cAny.c_str(), at, mask);
       },
       0, 0, 3, 4, 3},
      {"FindRegex from past the zero",
       [&](const TypeParam& x, VKCharIndex at) {
         VKSequenceMask<Unit> mask;
         return x.FindRegex(c.c_str(), at, mask);
       },
       4, 5, 6, 8, 6},
      {"FindRegex through a mask that hides every c",
       [&](const TypeParam& x, VKCharIndex at) {
         VKSequenceMask<Unit> mask;
         // Without this entry the same search from 0 would give 3. With it, both the c at 3 and
         // the c at 6 are out of the pattern's reach.
         mask.Set(Unit{'c'}, pair.c_str());
         return x.FindRegex(c.c_str(), at, mask);
       },
       0, 0, -1, -1, -1},
      {"MatchesRegex: the zero is one more unit",
       [&](const TypeParam& x, VKCharIndex) {
         VKSequenceMask<Unit> mask;
         // The bool is turned into an int to fit the result columns: 1 for yes, 0 for no.
         return static_cast<int>(x.MatchesRegex(whole.c_str(), mask));
       },
       0, 0, 1, 1, 1},
      {"StartsWith past the zero",
       [&](const TypeParam& x, VKCharIndex at) {
         return static_cast<int>(x.StartsWith(cE.c_str(), at));
       },
       3, 4, 1, 1, 1},
      {"StartsWith further on",
       [&](const TypeParam& x, VKCharIndex at) {
         return static_cast<int>(x.StartsWith(c.c_str(), at));
       },
       6, 8, 1, 1, 1},
      {"StartsWithNoCase past the zero",
       [&](const TypeParam& x, VKCharIndex at) {
         return static_cast<int>(x.StartsWithNoCase(upperCE.c_str(), at));
       },
       3, 4, 1, 1, 1},
      {"StartsWith before the zero",
       [&](const TypeParam& x, VKCharIndex at) {
         return static_cast<int>(x.StartsWith(aB.c_str(), at));
       },
       0, 0, 1, 1, 1},
      {"EndsWith",
       [&](const TypeParam& x, VKCharIndex) { return static_cast<int>(x.EndsWith(cd.c_str())); }, 0,
       0, 1, 1, 1},
      {"EndsWithNoCase",
       [&](const TypeParam& x, VKCharIndex) {
         return static_cast<int>(x.EndsWithNoCase(upperCD.c_str()));
       },
       0, 0, 1, 1, 1},
      {"Find a string holding the zero",
       [&](const TypeParam& x, VKCharIndex at) { return x.Find(bZeroC, at); }, 0, 0, 1, 2, 1},
      {"Find a string beginning with the zero",
       [&](const TypeParam& x, VKCharIndex at) { return x.Find(zeroC, at); }, 0, 0, 2, 3, 2},
      {"FindFirst a shared string holding the zero",
       [&](const TypeParam& x, VKCharIndex at) { return x.FindFirst(sharedBZeroC, at); }, 0, 0, 1,
       2, 1},
      {"FindPtr a string holding the zero",
       [&](const TypeParam& x, VKCharIndex at) {
         // A pointer difference counts units, so on the UTF-8 kinds it is 2, the byte of the 'b',
         // in both result columns, where Find of the same operand gives code point 1.
         return static_cast<int>(x.FindPtr(bZeroC, at) - x.GetText());
       },
       0, 0, 2, 2, 1},
      {"Find a string from past where it lies",
       [&](const TypeParam& x, VKCharIndex at) { return x.Find(bZeroC, at); }, 2, 3, -1, -1, -1},
      {"Find a string holding the zero: all of it",
       [&](const TypeParam& x, VKCharIndex at) { return x.Find(bZeroD, at); }, 0, 0, -1, -1, -1},
      {"Find a concatenation holding the zero",
       [&](const TypeParam& x, VKCharIndex at) { return x.Find(bZero + cE.c_str(), at); }, 0, 0, 1,
       2, 1},
      {"EndsWith a string holding the zero",
       [&](const TypeParam& x, VKCharIndex) { return static_cast<int>(x.EndsWith(zeroTail)); }, 0,
       0, 1, 1, 1},
      {"EndsWithNoCase a string holding the zero",
       [&](const TypeParam& x, VKCharIndex) {
         return static_cast<int>(x.EndsWithNoCase(upperZeroTail));
       },
       0, 0, 1, 1, 1},
      {"EndsWith character",
       [&](const TypeParam& x, VKCharIndex) { return static_cast<int>(x.EndsWith(Char{'d'})); }, 0,
       0, 1, 1, 1},
      {"Equals the text before the zero: no",
       [&](const TypeParam& x, VKCharIndex) {
         // The operand equals the subject up to the zero, so a comparison that stopped there would
         // answer yes.
         return static_cast<int>(x.Equals(aB.c_str(), true));
       },
       0, 0, 0, 0, 0},
      {"Equals ignoring case: no",
       [&](const TypeParam& x, VKCharIndex) {
         return static_cast<int>(x.Equals(upperAB.c_str(), false));
       },
       0, 0, 0, 0, 0},
      {"EqualsIgnoring: the zero is never ignored",
       [&](const TypeParam& x, VKCharIndex) {
         // With the space left out, the subject still has the zero, "cé" and "cd" after "äb", so
         // the two differ.
         return static_cast<int>(x.EqualsIgnoring(aB.c_str(), space.c_str()));
       },
       0, 0, 0, 0, 0},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.what);
    if constexpr (TypeParam::kIsWide) {
      EXPECT_EQ(row.run(s, row.from), row.wide);
      // The code-point column is used again here, since a wide position counts units with or
      // without the flag.
      EXPECT_EQ(row.run(s, {row.from, true}), row.wide);  // inBytes changes nothing
    } else {
      EXPECT_EQ(row.run(s, row.from), row.utf8);
      // The flag governs the result as well as the start: from byte 5, the c at code point 6 is
      // reported as byte 8.
      EXPECT_EQ(row.run(s, {row.fromByte, true}), row.utf8Bytes);
    }
  }
}

// The pointer forms name the same units as the index forms.
TYPED_TEST(StoredText, PointerFormsLieAfterTheZero) {
  using Text = typename TestFixture::Text;
  using Unit = typename TypeParam::Unit;
  using TChar = std::conditional_t<TypeParam::kIsWide, VKWChar, int>;
  const Text units = TestFixture::T("a") + Text(1, Unit{0}) + TestFixture::T("b\xC3\xA9");
  const TypeParam s(units.data(), static_cast<int>(units.size()));
  // Both the 'a' and the zero take one unit in either width, so the offset 2 holds for each kind.
  const Unit* const at = s.GetText() + 2;  // the 'b'
  const Text b = TestFixture::T("b");
  VKSequenceMask<Unit> mask;
  EXPECT_EQ(s.FindPtr(b.c_str()), at);
  // The é begins one unit after the 'b' in both widths, although it takes two bytes in UTF-8.
  EXPECT_EQ(s.FindPtr(TChar{0xE9}), at + 1);
  EXPECT_EQ(s.ReverseFindPtr(b.c_str()), at);
  EXPECT_EQ(s.FindNoCasePtr(TestFixture::T("B").c_str()), at);
  EXPECT_EQ(s.FindFirstOfPtr(b.c_str()), at);
  // The set holds the 'a' alone, so the first unit outside it is the zero, just before the 'b'.
  EXPECT_EQ(s.FindFirstNotOfPtr(TestFixture::T("a").c_str()), at - 1);
  EXPECT_EQ(s.FindLastOfPtr(b.c_str()), at);
  EXPECT_EQ(s.FindRegexPtr(b.c_str(), 0, mask), at);
}

// Every edit that takes a string reads the operand's whole stored text too,
// a leading zero included, and the owned kinds' == compares whole texts.
TYPED_TEST(StoredText, EditsReadAStringOperandToItsStoredLength) {
  using Text = typename TestFixture::Text;
  using Unit = typename TypeParam::Unit;
  using TOwned = typename TestFixture::TOwned;
  using TShared = typename TestFixture::TShared;
  const auto t = [](const char* utf8) { return TestFixture::T(utf8); };
  const Text zero(1, Unit{0});
  const Text units = t("ab") + zero + t("cd");
  const auto counted = [](const Text& text) { return TestFixture::template Counted<TOwned>(text); };
  const TOwned zeroC = counted(zero + t("c"));
  const TShared sharedBZero = TestFixture::template Counted<TShared>(t("b") + zero);
  const TOwned zeroE = counted(zero + t("e"));
  const TOwned dash = counted(t("-"));
  const TOwned d = counted(t("d"));
  // Read up to a terminator this would be an empty text, and the replacement below would delete
  // the 'd' instead of putting two zeros in its place.
  const TOwned twoZeros = counted(zero + zero);

  // The result is the complete text after the edit, so a lost tail shows as well as a wrong
  // insertion.
  struct TRow {
    const char* what;
    std::function<void(TypeParam&)> edit;
    Text result;
  };
  // The subject is a, b, zero, c, d. Replacing zero-c by "-" leaves "ab-d", and replacing b-zero
  // by a null text deletes it and leaves "acd". The last row drops the old text altogether.
  const TRow rows[] = {
      {"Insert a leading zero", [&](TypeParam& x) { x.Insert(zeroC, 0); },
       zero + t("cab") + units.substr(2)},
      {"Insert a shared string",
       [&](TypeParam& x) {
         // Position 5 is the subject's length, so the insertion lands at the end. Its units are
         // one byte each, which makes the byte position equal to the unit position.
         x.Insert(sharedBZero, {5, true});
       },
       units + t("b") + zero},
      {"Replace a text beginning with the zero", [&](TypeParam& x) { x.Replace(zeroC, dash, 0); },
       t("ab-d")},
      {"Replace a shared text ending with the zero",
       [&](TypeParam& x) { x.Replace(sharedBZero, static_cast<const Unit*>(nullptr), 0); },
       t("acd")},
      {"Replace by zeros", [&](TypeParam& x) { x.Replace(d, twoZeros, 0); },
       t("ab") + zero + t("c") + zero + zero},
      {"Append", [&](TypeParam& x) { x += zeroE; }, units + zero + t("e")},
      {"Assign a concatenation", [&](TypeParam& x) { x.AssignConcat(zeroE + zeroE); },
       zero + t("e") + zero + t("e")},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.what);
    // Built anew for each row, because the edits change the string and each result assumes the
    // same starting text.
    TypeParam s(units.data(), static_cast<int>(units.size()));
    row.edit(s);
    EXPECT_EQ(this->TextOf(s), row.result);
  }

  EXPECT_TRUE(counted(units) == counted(units));
  // Both texts have five units and agree up to and including the zero, so neither a comparison of
  // lengths nor one that stops at the zero can tell them apart.
  EXPECT_FALSE(counted(units) == counted(t("ab") + zero + t("xy")));
}

// The single-character searches for the zero unit itself, on "a", 0, "b",
// 0, "c", on 0, "a", "b" and on a text with none: Find(0) finds a zero at
// or after start, and with none left inside the stored length the
// terminator, so it gives the length (a loop over every zero stops there,
// not at -1); past the length it finds nothing. ReverseFind(0) and
// Count(0) find none.
TYPED_TEST(StoredText, SearchesForTheZeroUnit) {
  using Text = typename TestFixture::Text;
  using Unit = typename TypeParam::Unit;
  using TChar = std::conditional_t<TypeParam::kIsWide, VKWChar, int>;
  using Char = std::conditional_t<TypeParam::kIsWide, VKWChar, std::uint32_t>;
  // The underscores hold the places of the zeros, which the next line writes at 1 and 3, giving a
  // length of 5.
  Text units = TestFixture::T("a_b_c");
  units[1] = units[3] = Unit{0};
  const TypeParam zeros(units.data(), static_cast<int>(units.size()));
  // The Text is a temporary that is gone after this statement, so the string has to hold a copy,
  // as the counted construction makes.
  const TypeParam none(TestFixture::T("abc").data(), 3);
  Text leadingUnits = TestFixture::T("_ab");
  leadingUnits[0] = Unit{0};
  const TypeParam leading(leadingUnits.data(), 3);
  struct TRow {
    const char* where;
    const TypeParam* s;
    int at;    // start of Find and Count, end of ReverseFind
    int find;  // Find(0, at): code points, bytes and units alike here
  };
  // On the first subject, with zeros at 1 and 3: a start at 2 gives 3, a start at 4 finds no
  // stored zero and gives the length 5, a start at 5 gives 5 again, and 6 lies past the length and
  // gives -1.
  const TRow rows[] = {
      {"before the first zero", &zeros, 0, 1},
      {"at the first zero", &zeros, 1, 1},
      {"before the last zero", &zeros, 2, 3},
      {"at the last zero", &zeros, 3, 3},
      {"after the last zero", &zeros, 4, 5},
      {"at the length", &zeros, 5, 5},
      {"past the length", &zeros, 6, -1},
      {"no zero at all", &none, 0, 3},
      {"no zero, from the middle", &none, 2, 3},
      {"a zero as the first unit", &leading, 0, 0},
      {"after a zero as the first unit", &leading, 1, 3},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.where);
    const TypeParam& s = *row.s;
    // Each character in these subjects is one byte, so both readings of the position must give the
    // same answers.
    for (const bool inBytes : {false, true}) {
      const VKCharIndex at(row.at, inBytes);
      EXPECT_EQ(s.Find(TChar{0}, at), row.find);
      EXPECT_EQ(s.FindFirst(TChar{0}, at), row.find);
      // Where the answer is the length, the pointer names the terminator itself, one past the last
      // stored unit. Only a start past the length gives null.
      EXPECT_EQ(s.FindPtr(TChar{0}, at), row.find < 0 ? nullptr : s.GetText() + row.find);
      EXPECT_EQ(s.ReverseFind(TChar{0}, at), -1);
      EXPECT_EQ(s.ReverseFindCharPtr(TChar{0}, at), nullptr);
      // Zero even for the subject that stores two zeros, so the count cannot be used to size a
      // loop over Find(0).
      EXPECT_EQ(s.Count(Char{0}, at), 0);
    }
    // The same with no end given, where the search covers the text to its end.
    EXPECT_EQ(s.ReverseFind(TChar{0}), -1);
  }
}

}  // namespace
