// VKStringReverseFindTest.cpp - backward searches for texts, characters and
// set members before an end position.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <type_traits>

#include "tests/textops/VKLongSearchInputs.h"
#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKStringReverseFind.h"

namespace {

// Tables of searches run on all string kinds and compare the index results with the pointer
// results, so the forms cannot drift apart. The end position is exclusive and limits where a hit
// may end, not where it may start. TChar is int on the UTF-8 kinds, wide enough for a whole code
// point, and a single unit on the wide kinds.
template <class TString>
class ReverseFind : public TextOps<TString> {
 protected:
  using TChar = std::conditional_t<TString::kIsWide, VKWChar, int>;
};
TYPED_TEST_SUITE(ReverseFind, AllKinds);

// One row serves both widths. With inBytes set, the UTF-8 kinds read the end and report the result
// in bytes, otherwise in code points; the wide column holds units in both cases. In "äbcb" the
// last b is therefore at 3 in code points, at 4 in bytes and at 3 in units.
struct TCase {
  const char* text;
  const char* pattern;  // null: a null pattern
  // Exclusive: a hit must end at or before it. Past the length it means the whole text; 0 or a
  // negative value finds nothing.
  int end;
  bool inBytes;
  int utf8;  // result on the UTF-8 kinds
  int wide;  // on the UTF-16 kinds
};

TYPED_TEST(ReverseFind, Texts) {
  // In "abcabc" the second "bc" covers 4 and 5 and ends at 6, so an end of 6 gives 4 while an end
  // of 5 falls back to 1. In "éé" an end of 3 bytes cuts the second character, which leaves the
  // hit at byte 0; on the wide kinds 3 lies past the two units, so the answer is 1.
  constexpr TCase kCases[] = {
      {"abcabc", "bc", INT_MAX, false, 4, 4},
      {"abcabc", "bc", 6, false, 4, 4},
      {"abcabc", "bc", 7, false, 4, 4},  // past the length: the whole text
      {"abcabc", "bc", 5, false, 1, 1},
      {"abcabc", "bc", 3, false, 1, 1},
      {"abcabc", "bc", 2, false, -1, -1},
      {"abcabc", "bc", 0, false, -1, -1},
      {"abcabc", "bc", -1, false, -1, -1},
      {"abcabc", "abcabcx", INT_MAX, false, -1, -1},  // longer than the text
      {"abcabc", "", INT_MAX, false, -1, -1},
      {"abcabc", nullptr, INT_MAX, false, -1, -1},
      {"abcabc", "abcabc", 6, false, 0, 0},
      // 日本語: three code points in nine bytes.
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE6\x9C\xAC\xE8\xAA\x9E", 3, false, 1, 1},
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE6\x9C\xAC\xE8\xAA\x9E", INT_MAX, false, 1, 1},
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE6\x9C\xAC\xE8\xAA\x9E", 9, true, 3, 1},
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE6\x9C\xAC\xE8\xAA\x9E", 2, false, -1, -1},
      // An end inside a character: candidates still start on characters.
      {"\xC3\xA9\xC3\xA9", "\xC3\xA9", 3, true, 0, 1},
      {"\xC3\xA9\xC3\xA9", "\xC3\xA9", 4, true, 2, 1},
      // 'äbcb' in each unit.
      {"\xC3\xA4"
       "bcb",
       "b", INT_MAX, false, 3, 3},
      {"\xC3\xA4"
       "bcb",
       "b", INT_MAX, true, 4, 3},
      {"\xC3\xA4"
       "bcb",
       "b", 3, false, 1, 1},
      {"\xC3\xA4"
       "bcb",
       "b", 3, true, 2, 1},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.text << " / " << (c.pattern ? c.pattern : "(null)")
                                    << " before " << c.end << (c.inBytes ? " bytes" : ""));
    const TypeParam s = this->Make(c.text);
    const auto pattern = this->T(c.pattern == nullptr ? "" : c.pattern);
    // A null has to be chosen apart from the pattern object, as c_str() cannot return one. The
    // object must stay in scope while this pointer is used.
    const auto* text = c.pattern == nullptr ? nullptr : pattern.c_str();
    const VKCharIndex end{c.end, c.inBytes};
    const int expected = TypeParam::kIsWide ? c.wide : c.utf8;
    EXPECT_EQ(s.ReverseFind(text, end), expected);
    EXPECT_EQ(s.FindLast(text, end), expected);
    const auto* hit = s.ReverseFindPtr(text, end);
    EXPECT_EQ(s.FindLastPtr(text, end), hit);
    // Turning the pointer back into an index needs the same inBytes as the search, or rows with
    // multi-byte text would compare different units. A search without a hit has to come out as -1
    // here too.
    EXPECT_EQ(s._IndexOfHit(hit, c.inBytes), expected);
    if (hit != nullptr) {
      EXPECT_GE(hit, s.GetText());
      // The whole match has to lie inside the stored text, not just its first unit.
      EXPECT_LE(hit + pattern.size(), s.GetText() + s.GetLength());
    }
  }
}

// Long patterns in long texts of near hits, from several ends: the same
// answer as the standard string's backward search.
TYPED_TEST(ReverseFind, LongTextsAgainstPlainSearch) {
  // The model counts bytes of a std::string, so its index fits all kinds just as long as these
  // inputs keep one byte per character.
  for (const TLongSearch& search : LongSearches("ab")) {
    const TypeParam s = this->Make(search.text);
    for (const std::string& pattern : search.patterns) {
      for (const int end : {INT_MAX, static_cast<int>(search.text.size()) / 2, 500}) {
        // Cuts INT_MAX down to the text's size, as the model needs a real position to subtract
        // from.
        const std::size_t last = std::min<std::size_t>(end, search.text.size());
        // rfind limits where a match starts, while the end limits where it stops, hence the
        // subtraction: with an end of 500 and a pattern of 20, the last start is 480. The sizes
        // are unsigned, so without the check a pattern longer than the range would wrap to a huge
        // start and search the whole text.
        const std::size_t model = last < pattern.size()
                                      ? std::string::npos
                                      : search.text.rfind(pattern, last - pattern.size());
        SCOPED_TRACE(testing::Message() << pattern << " before " << end);
        EXPECT_EQ(s.ReverseFind(this->T(pattern).c_str(), end),
                  model == std::string::npos ? -1 : static_cast<int>(model));
      }
    }
  }
}

TYPED_TEST(ReverseFind, Characters) {
  struct TCharCase {
    const char* text;
    char32_t character;
    int end;
    bool inBytes;
    int utf8;
    int wide;
  };
  // The dots of "a.b.c" are at 1 and 3. The second one ends at 4, so an end of 4 finds it and an
  // end of 3 gives 1.
  constexpr TCharCase kCases[] = {
      {"a.b.c", '.', INT_MAX, false, 3, 3},
      {"a.b.c", '.', 3, false, 1, 1},
      {"a.b.c", '.', 4, false, 3, 3},
      {"a.b.c", '.', 0, false, -1, -1},
      {"a.b.c", '.', -1, false, -1, -1},
      {"a.b.c", '.', 1, false, -1, -1},
      {"a.b.c", 'x', INT_MAX, false, -1, -1},
      {"a.b.c", 0, INT_MAX, false, -1, -1},  // 0 is never found backwards
      {"\xC3\xA4"
       "b\xC3\xA4",
       0xE4, INT_MAX, false, 2, 2},
      {"\xC3\xA4"
       "b\xC3\xA4",
       0xE4, INT_MAX, true, 3, 2},
      {"\xC3\xA4"
       "b\xC3\xA4",
       0xE4, 2, false, 0, 0},
      {"\xC3\xA4"
       "b\xC3\xA4",
       0xE4, 4, true, 0, 2},  // the second ä does not end before byte 4
  };
  for (const TCharCase& c : kCases) {
    // The hex setting sticks to the stream, so std::dec must come back before the end position is
    // printed.
    SCOPED_TRACE(testing::Message()
                 << c.text << " / U+" << std::hex << static_cast<unsigned>(c.character) << std::dec
                 << " before " << c.end << (c.inBytes ? " bytes" : ""));
    const TypeParam s = this->Make(c.text);
    // On the wide kinds this narrows to one unit, so the rows must stay at or below U+FFFF for
    // both columns to mean the same character.
    const auto character = static_cast<typename TestFixture::TChar>(c.character);
    const VKCharIndex end{c.end, c.inBytes};
    const int expected = TypeParam::kIsWide ? c.wide : c.utf8;
    EXPECT_EQ(s.ReverseFind(character, end), expected);
    EXPECT_EQ(s.FindLast(character, end), expected);
    const auto* hit = s.ReverseFindCharPtr(character, end);
    EXPECT_EQ(s.FindLastCharPtr(character, end), hit);
    EXPECT_EQ(s._IndexOfHit(hit, c.inBytes), expected);
  }
}

TYPED_TEST(ReverseFind, SetMembers) {
  struct TSetCase {
    const char* text;
    const char* set;  // null: a null set
    int end;
    bool inBytes;
    int lastOf;  // UTF-8 kinds; the UTF-16 kinds count units
    int lastNotOf;
    int wideLastOf;
    int wideLastNotOf;
  };
  // Before 3, "a/b\c" has its last member at 1, the slash, and its last non-member at 2, the b. An
  // empty or null set gives -1 for both searches, although with an empty set every character could
  // count as a non-member.
  constexpr TSetCase kCases[] = {
      {"ab  ", " ", INT_MAX, false, 3, 1, 3, 1},
      {"a/b\\c", "/\\", INT_MAX, false, 3, 4, 3, 4},
      {"a/b\\c", "/\\", 3, false, 1, 2, 1, 2},
      {"a/b\\c", "/\\", 0, false, -1, -1, -1, -1},
      {"a/b\\c", "/\\", -1, false, -1, -1, -1, -1},
      {"a/b\\c", "", INT_MAX, false, -1, -1, -1, -1},
      {"a/b\\c", nullptr, INT_MAX, false, -1, -1, -1, -1},
      {"", " ", INT_MAX, false, -1, -1, -1, -1},
      {"ab \xC3\xA9", " ", INT_MAX, false, 2, 3, 2, 3},
      {"ab \xC3\xA9", " ", INT_MAX, true, 2, 3, 2, 3},
      {"ab \xC3\xA9", "\xC3\xA9", INT_MAX, false, 3, 2, 3, 2},
      // Byte 4 cuts the é: its lead byte alone is a character of its own.
      {"ab \xC3\xA9", "\xC3\xA9", 4, true, -1, 3, 3, 2},
  };
  for (const TSetCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.text << " / " << (c.set ? c.set : "(null)") << " before "
                                    << c.end << (c.inBytes ? " bytes" : ""));
    const TypeParam s = this->Make(c.text);
    const auto set = this->T(c.set == nullptr ? "" : c.set);
    const auto* setText = c.set == nullptr ? nullptr : set.c_str();
    const VKCharIndex end{c.end, c.inBytes};
    const int lastOf = TypeParam::kIsWide ? c.wideLastOf : c.lastOf;
    const int lastNotOf = TypeParam::kIsWide ? c.wideLastNotOf : c.lastNotOf;
    EXPECT_EQ(s.FindLastOf(setText, end), lastOf);
    EXPECT_EQ(s.FindLastNotOf(setText, end), lastNotOf);
    EXPECT_EQ(s._IndexOfHit(s.FindLastOfPtr(setText, end), c.inBytes), lastOf);
    EXPECT_EQ(s._IndexOfHit(s.FindLastNotOfPtr(setText, end), c.inBytes), lastNotOf);
  }
}

// The character 0: forwards the terminator (the length), backwards nothing.
TYPED_TEST(ReverseFind, ZeroAgainstFind) {
  using TChar = typename TestFixture::TChar;
  // The zeros below are written as TChar{0} because a bare 0 is also a null pointer constant and
  // could be taken for a text argument.
  const TypeParam s = this->Make("abc");
  EXPECT_EQ(s.Find(TChar{0}), 3);
  EXPECT_EQ(s.ReverseFind(TChar{0}), -1);
  EXPECT_EQ(s.ReverseFindCharPtr(TChar{0}), nullptr);
}

TYPED_TEST(ReverseFind, LeavesTheStorageAlone) {
  const TypeParam s = this->Make("abcabc");
  const TypeParam other = s;
  // Counted after the copy is made, so that the shared kinds start with two holders and a search
  // that unshared the text would show.
  const int holders = this->Holders(s);
  const bool borrows = this->Borrows(s);
  EXPECT_EQ(s.ReverseFind(this->T("ab").c_str()), 3);
  // Index 5 is the c in the set, so the b at 4 is the last character outside it.
  EXPECT_EQ(s.FindLastNotOf(this->T("c").c_str()), 4);
  EXPECT_EQ(this->Holders(s), holders);
  EXPECT_EQ(this->Borrows(s), borrows);
  EXPECT_EQ(this->TextOf(other), this->T("abcabc"));
}

}  // namespace
