// VKStringPositionsTest.cpp - positions and counts in the caller's unit.
#include <gtest/gtest.h>

#include <climits>

#include "string/VKSequenceMask.h"
#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKStringPos.h"
#include "textops/VKStringPositions.h"
#include "textops/VKStringRegex.h"

namespace {

template <class TString>
class Positions : public TextOps<TString> {};
TYPED_TEST_SUITE(Positions, AllKinds);

// 'aé' is three bytes and two code points; on the UTF-16 kinds two units,
// where inBytes changes nothing.
TYPED_TEST(Positions, NormalizeIndexTable) {
  struct TCase {
    int index;
    bool inBytes;
    bool resultIfNegative;
    bool clamp;
    bool result;
    int utf8Index;  // the index after the call, UTF-8 kinds
    bool wideResult;
    int wideIndex;  // UTF-16 kinds
  };
  constexpr TCase kCases[] = {
      {-5, false, true, false, true, 0, true, 0},
      {-5, false, false, true, false, 0, false, 0},
      {0, false, false, false, true, 0, true, 0},
      {1, false, false, false, true, 1, true, 1},
      {2, false, false, false, true, 3, true, 2},   // code points to bytes
      {3, false, false, false, true, 3, false, 3},  // the walk stops at the terminator
      {2, true, false, false, true, 2, true, 2},    // bytes stay bytes
      {4, true, false, false, false, 4, false, 4},  // past the end
      {4, true, false, true, true, 3, true, 2},     // clamped to the length
      {INT_MAX, false, false, false, false, INT_MAX, false, INT_MAX},  // never converted
      {INT_MAX, false, false, true, true, 3, true, 2},
  };
  TypeParam s = this->Make("a\xC3\xA9");
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << c.index << (c.inBytes ? " bytes" : "") << " clamp " << c.clamp);
    VKCharIndex pos{c.index, c.inBytes};
    const bool result = s._NormalizeIndex(pos, c.resultIfNegative, c.clamp, -1);
    EXPECT_EQ(result, TypeParam::kIsWide ? c.wideResult : c.result);
    EXPECT_EQ(pos.index, TypeParam::kIsWide ? c.wideIndex : c.utf8Index);
  }
  // A length given by the caller is used instead of the string's.
  VKCharIndex pos{2, true};
  EXPECT_FALSE(s._NormalizeIndex(pos, false, false, 1));
  EXPECT_EQ(pos.index, 2);
}

template <class TString>
class PositionsUtf8 : public TextOps<TString> {};
TYPED_TEST_SUITE(PositionsUtf8, Utf8Kinds);

// Over the stored text a zero inside it is one code point, also right after
// a sequence that it cuts short. The conversion of the edits walks the
// same way and stops at the end; the searches' one goes past it.
TYPED_TEST(PositionsUtf8, StoredIndexWalksPastZeros) {
  struct TCase {
    const char* what;
    int index;
    int stored;  // the byte offset over the stored text
    int plain;   // the same, stopping at the end
  };
  // 61 | 00 | F0 (cut short by the next zero) | 00 | C3 A9 | 62: six code
  // points, starting at bytes 0, 1, 2, 3, 4 and 6.
  constexpr TCase kCases[] = {
      {"the first zero", 1, 1, 1},
      {"the cut sequence", 2, 2, 2},
      {"the second zero", 3, 3, 3},
      {"after it", 4, 4, 4},
      {"the last", 5, 6, 6},
      {"the end", 6, 7, 7},
      {"past the end", 9, kVKToEnd, 7},
  };
  const char units[] = {'a', 0, '\xF0', 0, '\xC3', '\xA9', 'b'};
  const TypeParam s(units, 7);
  ASSERT_EQ(s.GetLength(), 7);
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(s._ToStoredByteIndex(c.index), c.stored);
    EXPECT_EQ(s._ToByteIndex(c.index), c.plain);
    VKCharIndex pos{c.index, false};
    EXPECT_EQ(s._NormalizeStoredIndex(pos, false, false, -1), c.stored != kVKToEnd);
    EXPECT_EQ(pos.index, c.stored);
  }
}

TYPED_TEST(Positions, LengthsInEachUnit) {
  TypeParam s = this->Make("a\xC3\xA9");
  EXPECT_EQ(s.GetLength(false), 2);
  EXPECT_EQ(s.GetLength(true), TypeParam::kIsWide ? 2 : 3);
  EXPECT_EQ(s.GetCharCount(false), 2);
  EXPECT_EQ(s.Size(false), 2);
  EXPECT_EQ(s.Size(true), s.GetLength());
  EXPECT_EQ(s.GetLength(), TypeParam::kIsWide ? 2 : 3);  // the byte (unit) length
  // A cut sequence counts once, and the walk stops at the terminator.
  TypeParam cut = this->Make("ab\xF0");
  EXPECT_EQ(cut.GetLength(false), 3);
}

TYPED_TEST(Positions, IndexFitsCapacity) {
  if constexpr (!TypeParam::kIsReference) {
    TypeParam s = this->Make("a\xC3\xA9");
    const int capacity = static_cast<int>(s._Capacity());
    VKCharIndex inside{capacity, true};
    EXPECT_TRUE(s._IndexFitsCapacity(inside));
    VKCharIndex beyond{capacity + 1, true};
    EXPECT_FALSE(s._IndexFitsCapacity(beyond));
    VKCharIndex negative{-1, true};
    EXPECT_FALSE(s._IndexFitsCapacity(negative));
    VKCharIndex codePoints{2, false};
    EXPECT_TRUE(s._IndexFitsCapacity(codePoints));
    EXPECT_EQ(codePoints.index, TypeParam::kIsWide ? 2 : 3);
  }
}

TYPED_TEST(Positions, StringPosRecord) {
  TypeParam s = this->Make("abcd");
  const VKStringPos pos = s.GetStringPos(7);
  EXPECT_EQ(pos.string, &s);
  EXPECT_EQ(pos.length, 4);
  EXPECT_EQ(pos.lengthAgain, 4);
  EXPECT_EQ(pos.value, 7);
  EXPECT_TRUE(pos.first);
  EXPECT_FALSE(pos.second);
}

TYPED_TEST(Positions, GroupsAddNoSize) { EXPECT_EQ(sizeof(VKUtf8String), sizeof(void*)); }

TEST(CharIndex, IntIsCodePointsPairSaysBytes) {
  constexpr VKCharIndex fromInt = 5;
  static_assert(fromInt.index == 5 && !fromInt.InBytes());
  constexpr VKCharIndex bytes{5, true};
  static_assert(bytes.InBytes());
}

// The fixture observes sharing and borrowing as the text operations' tests need.
TYPED_TEST(Positions, FixtureShowsSharingAndBorrowing) {
  TypeParam s = this->Make("abc");
  EXPECT_EQ(this->TextOf(s), this->T("abc"));
  EXPECT_EQ(this->Borrows(s), TypeParam::kIsReference);
  TypeParam t = s;
  EXPECT_EQ(this->Holders(s), TypeParam::kIsShared ? 2 : 1);
  t += this->T("d").c_str();
  EXPECT_EQ(this->Holders(s), 1);
  EXPECT_FALSE(this->Borrows(t));
}

// A code-point start one past the last code point is past the end, as a
// byte start there is, for every member that takes a start: the searches
// and comparisons find nothing, a substring from there is empty, and an
// insertion there appends (as the inserting members document).
TYPED_TEST(Positions, StartPastTheEnd) {
  using Unit = typename TypeParam::Unit;
  struct TCase {
    const char* what;
    int (*run)(const TypeParam& s, VKCharIndex start);
    int atEnd;    // start 3, the end of "a\u00e9c"
    int pastEnd;  // start 4
    int units;    // start one byte or unit past the end
  };
  static const auto t = [](const char* utf8) { return TestFixture::T(utf8); };
  static const auto regex = [](const TypeParam& s, const char* pattern, VKCharIndex start) {
    VKSequenceMask<Unit> mask;
    return s.FindRegex(t(pattern).c_str(), start, mask);
  };
  const TCase kCases[] = {
      {"Find(0)", [](const TypeParam& s, VKCharIndex at) { return s.Find(Unit{0}, at); }, 3, -1,
       -1},
      {"Find(text)", [](const TypeParam& s, VKCharIndex at) { return s.Find(t("c").c_str(), at); },
       -1, -1, -1},
      {"FindFirstNotOf",
       [](const TypeParam& s, VKCharIndex at) { return s.FindFirstNotOf(t("a").c_str(), at); }, -1,
       -1, -1},
      {"FindNoCase",
       [](const TypeParam& s, VKCharIndex at) { return s.FindNoCase(t("C").c_str(), at); }, -1, -1,
       -1},
      {"FindWholeWord",
       [](const TypeParam& s, VKCharIndex at) {
         return s.FindWholeWord(t("c").c_str(), at, false);
       },
       -1, -1, -1},
      {"FindRegex(x*)", [](const TypeParam& s, VKCharIndex at) { return regex(s, "x*", at); }, 3,
       -1, -1},
      {"FindRegex($)", [](const TypeParam& s, VKCharIndex at) { return regex(s, "$", at); }, 3, -1,
       -1},
      {"FindRegexPtr",
       [](const TypeParam& s, VKCharIndex at) {
         VKSequenceMask<Unit> mask;
         return s.FindRegexPtr(t("x*").c_str(), at, mask) == nullptr ? -1 : 0;
       },
       0, -1, -1},
      {"StartsWith",
       [](const TypeParam& s, VKCharIndex at) { return int{s.StartsWith(t("c").c_str(), at)}; }, 0,
       0, 0},
      {"Count", [](const TypeParam& s, VKCharIndex at) { return s.Count(Unit{'c'}, at); }, 0, 0, 0},
      {"Mid", [](const TypeParam& s, VKCharIndex at) { return s.Mid(at).GetLength(); }, 0, 0, 0},
      {"GetPointerAt",
       [](const TypeParam& s, VKCharIndex at) { return s.GetPointerAt(at) == nullptr ? -1 : 0; }, 0,
       -1, -1},
      {"Insert",
       [](const TypeParam& s, VKCharIndex at) {
         TypeParam copy(s);
         copy.Insert(t("x").c_str(), at);
         return copy.Find(t("x").c_str());
       },
       3, TypeParam::kIsWide ? -1 : 3, -1},
  };
  TypeParam s = this->Make(
      "a\xC3\xA9"
      "c");
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.run(s, 3), c.atEnd);
    EXPECT_EQ(c.run(s, 4), c.pastEnd);
    EXPECT_EQ(c.run(s, VKCharIndex(s.GetLength() + 1, true)), c.units);
  }
}

}  // namespace
