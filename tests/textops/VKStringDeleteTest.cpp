// VKStringDeleteTest.cpp - cutting short, removing a range, replacing the tail.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "tests/textops/VKInPlaceEdits.h"
#include "textops/VKStringDelete.h"

namespace {

// Checks the edits that remove a range, cut the text short or replace its tail, on each string
// kind in AllKinds. Single edits are rows of one table that the shared Check runs; tail
// replacement has its own table, and a further test reads the replacement from the string being
// edited. The last tests use concrete UTF-8 and UTF-16 types, because the two encodings treat a
// surrogate differently.
template <class TString>
class Deleting : public InPlaceEdits<TString> {};
TYPED_TEST_SUITE(Deleting, AllKinds);

TYPED_TEST(Deleting, InPlaceTable) {
  using S = TypeParam;
  using TEdit = typename InPlaceEdits<S>::TEdit;
  using Unit = typename S::Unit;
  // The lambdas in the table capture nothing, so C and kXY can be named inside them only because
  // they are static.
  static const auto C = InPlaceEdits<S>::C;
  static const auto kXY = this->T("XY");
  // Positions before the text use up part of the count: Delete(-1, 2) covers -1 and 0 and removes
  // only 'a', while Delete(-3, 2) ends before the text and changes nothing. The last field is
  // false for edits that must leave the string as it was; it can be true although the text stays
  // equal, as for Delete(1, 0).
  const TEdit kEdits[] = {
      {"Delete(1, 2)", "abcde", [](S& s) { s.Delete(1, 2); }, "ade", true},
      {"Delete(3, 9)", "abcde", [](S& s) { s.Delete(3, 9); }, "abc", true},
      {"Delete(0, INT_MAX)", "abcde", [](S& s) { s.Delete(0, INT_MAX); }, "", true},
      {"Delete(-1, 2)", "abcde", [](S& s) { s.Delete(-1, 2); }, "bcde", true},
      {"Delete(-3, 2)", "abcde", [](S& s) { s.Delete(-3, 2); }, "abcde", false},
      {"Delete(5, 1)", "abcde", [](S& s) { s.Delete(5, 1); }, "abcde", false},
      {"Delete(INT_MAX, 1)", "abcde", [](S& s) { s.Delete(INT_MAX, 1); }, "abcde", false},
      {"Delete(1, -1)", "abcde", [](S& s) { s.Delete(1, -1); }, "abcde", false},
      // count + pos would overflow a 32-bit sum to a positive count
      {"Delete(-1, INT_MIN)", "abcde", [](S& s) { s.Delete(-1, INT_MIN); }, "abcde", false},
      {"Delete(INT_MIN, INT_MIN)", "abcde", [](S& s) { s.Delete(INT_MIN, INT_MIN); }, "abcde",
       false},
      {"Delete(1, 0)", "abcde", [](S& s) { s.Delete(1, 0); }, "abcde", true},  // still unshares
      {"Delete(1, 1) code points",
       "a\xC3\xA9"
       "b",
       [](S& s) { s.Delete(1, 1); }, "ab", true},
      {"Delete(1, 2 bytes)",
       "a\xC3\xA9"
       "b",
       [](S& s) {
         // The byte flag on the position governs the count too. In UTF-8 the two bytes are the
         // whole 'é', leaving "ab"; in UTF-16 they are two units, 'é' and 'b', leaving "a".
         s.Delete({1, true}, 2);
       },
       S::kIsWide ? "a" : "ab", true},
      {"Remove(1, 2)", "abcde", [](S& s) { s.Remove(1, 2); }, "ade", true},
      {"Cut(1, 2)", "abcde", [](S& s) { s.Cut(1, 2); }, "ade", true},
      {"Cut(2, 'x') is a count", "abcde", [](S& s) { s.Cut(2, 'x'); }, "ab", true},
      {"Cut(3)", "abcde", [](S& s) { s.Cut(3); }, "abc", true},
      {"Cut(0)", "abcde", [](S& s) { s.Cut(0); }, "", true},
      {"DropTail(2 bytes)", "abcde",
       [](S& s) {
         // The argument is where the tail begins, not how much to drop: 2 keeps "ab".
         s.DropTail({2, true});
       },
       "ab", true},
      {"DropTail(9)", "abcde", [](S& s) { s.DropTail(9); }, "abcde", false},
      {"Cut(text + 2)", "abcde", [](S& s) { s.Cut(s.GetText() + 2); }, "ab", true},
      {"DropTail(text)", "abcde", [](S& s) { s.DropTail(s.GetText()); }, "", true},
      {"DropTail(end)", "abcde", [](S& s) { s.DropTail(s.GetEnd()); }, "abcde", false},
      {"Cut(2, 'XY')", "abcde", [](S& s) { s.Cut(2, kXY.c_str()); }, "abXY", true},
      {"Cut(0, null)", "abcde", [](S& s) { s.Cut(0, static_cast<const Unit*>(nullptr)); }, "",
       true},
      {"Cut(5, null)", "abcde", [](S& s) { s.Cut(5, static_cast<const Unit*>(nullptr)); }, "abcde",
       false},
      {"Cut(-2, null)", "abcde", [](S& s) { s.Cut(-2, static_cast<const Unit*>(nullptr)); }, "",
       true},
      {"Cut(2, 0xE9)", "abcde", [](S& s) { s.Cut(2, C(0xE9)); }, "ab\xC3\xA9", true},
      {"Cut(2, 0)", "abcde", [](S& s) { s.Cut(2, C(0)); }, "ab", true},
      {"Cut(5, 0xE9)", "abcde", [](S& s) { s.Cut(5, C(0xE9)); }, "abcde", false},
  };
  for (const TEdit& c : kEdits) this->Check(c);
}

TYPED_TEST(Deleting, CutReplacesTheTail) {
  struct TCase {
    int pos;
    bool inBytes;
    const char* text;  // UTF-8
    const char* expected;
  };
  // A pos inside the text may make it longer: keeping 4 units and adding "XYZ" gives 7 from 5.
  // From the length on, nothing is cut and the replacement is ignored.
  constexpr TCase kCases[] = {
      {2, false, "XY", "abXY"},
      {0, false, "XY", "XY"},
      {4, false, "XYZ", "abcdXYZ"},
      {4, false, "", "abcd"},
      {5, false, "XY", "abcde"},  // a pos at the end appends nothing
      {1, false, "\xC3\xA9\xC3\xA9", "a\xC3\xA9\xC3\xA9"},
      {INT_MAX, false, "XY", "abcde"},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.pos << " " << c.text);
    TypeParam s = this->Make("abcde");
    const auto text = this->T(c.text);
    s.Cut(VKCharIndex{c.pos, c.inBytes}, text.c_str());
    EXPECT_EQ(this->TextOf(s), this->T(c.expected));
  }
  TypeParam s = this->Make("h\xC3\xA9llo");
  const auto xy = this->T("XY");
  // Position 2 counts code points, so the UTF-8 kinds keep three bytes, 'h' and the two-byte 'é'.
  s.Cut(2, xy.c_str());
  EXPECT_EQ(this->TextOf(s), this->T("h\xC3\xA9XY"));
}

// The replacement read from the string's own text, in storage of exactly
// its length: growing frees the block the text is read from.
TYPED_TEST(Deleting, CutWithATextFromItsOwnStorage) {
  const auto abcde = this->T("abcde");
  TypeParam s(abcde.data(), 5);
  // The source is "bcde" and four units are kept, so the result needs 8 units where the text had
  // 5.
  s.Cut(4, s.GetPointerAt(1));
  EXPECT_EQ(this->TextOf(s), this->T("abcdbcde"));
  TypeParam t(abcde.data(), 5);
  // The source starts before the place it is written to, so a plain forward copy would overwrite
  // units it has yet to read.
  t.Cut(1, t.GetText());
  EXPECT_EQ(this->TextOf(t), this->T("aabcde"));
  TypeParam u(abcde.data(), 5);
  u.Cut(1, u.GetPointerAt(3));  // shrinks, the source ahead of the target
  EXPECT_EQ(this->TextOf(u), this->T("ade"));
  TypeParam v(abcde.data(), 5);
  // A second string on the same text: the edit of v must leave it reading "abcde".
  const TypeParam holder(v);
  v.Cut(4, v.GetPointerAt(1));
  EXPECT_EQ(this->TextOf(v), this->T("abcdbcde"));
  EXPECT_EQ(this->TextOf(holder), abcde);
}

// UTF-8 cannot carry a surrogate or a value above U+10FFFF: nothing is cut.
TEST(DeletingUtf8, CutWithAnUnencodableCodePointChangesNothing) {
  // Both ends of the surrogate range, the first value above U+10FFFF and the largest 32-bit value.
  for (const std::uint32_t codePoint : {0xD800u, 0xDFFFu, 0x110000u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(codePoint);
    VKUtf8String s("abcde", 5);
    s.Cut(2, codePoint);
    EXPECT_STREQ(s.GetText(), "abcde");
    EXPECT_EQ(s.GetLength(), 5);
    VKSharedUtf8String shared("abcde", 5);
    const VKSharedUtf8String holder(shared);
    shared.Cut(2, codePoint);
    // Compares pointers, not contents: a refused edit must not even give the shared string a text
    // of its own.
    EXPECT_EQ(shared.GetText(), holder.GetText());
  }
  VKUtf8String s("abcde", 5);
  // The highest code point UTF-8 can encode is still accepted and takes four bytes.
  s.Cut(2, 0x10FFFFu);
  EXPECT_STREQ(s.GetText(), "ab\xF4\x8F\xBF\xBF");
}

// Unlike the UTF-8 kinds, a UTF-16 string stores a lone surrogate as an ordinary unit, so the cut
// takes place.
TEST(DeletingWide, CutWithASurrogateUnitKeepsIt) {
  VKWideString s(u"abcde", 5);
  s.Cut(2, u'\xD800');
  EXPECT_EQ(std::u16string(s.GetText()), u"ab\xD800");
}

}  // namespace
