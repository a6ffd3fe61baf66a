// VKStringEditTest.cpp - substring and set-end primitives, for all six kinds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "string/VKString.h"
#include "tests/string/VKStringTestKinds.h"

namespace {

// Runs the low-level editing steps of the string kinds directly: locating a part, opening a gap,
// inserting, dropping a prefix, taking the middle or right part and storing one character. SetTo
// loads a start text, and TextOf copies the result out by its length, so a wrong length fails the
// comparison as well as a wrong character. Steps within a test build on each other, because one
// string carries its text from edit to edit. Further suites cover UTF-8, where characters and
// bytes differ, and shared strings, where an edit must leave the other holders as they were.
template <class TString>
std::basic_string<typename TString::Unit> TextOf(const TString& s) {
  return std::basic_string<typename TString::Unit>(s.GetText(), s.GetLength());
}

template <class TString>
void SetTo(TString& s, const std::basic_string<typename TString::Unit>& text) {
  s.Assign(text.c_str(), static_cast<int>(text.size()));
}

template <class T>
class Edit : public ::testing::Test {};
TYPED_TEST_SUITE(Edit, AllKinds);

TYPED_TEST(Edit, LocateSubstring) {
  TypeParam s;
  SetTo(s, Lit<TypeParam>("abcdef"));
  struct TCase {
    int pos, count;
    int start;  // -1: nothing located
    int located;
  };
  // The range is clipped to the text, and a negative position uses up part of the count: -2 with 5
  // ends before index 3, so 3 characters remain from index 0. kToEnd is not reduced this way, so
  // -1 still gives all 6. Position 6 equals the length and locates nothing, while a negative count
  // at position 1 gives an empty range there.
  const TCase cases[] = {
      {-2, 5, 0, 3}, {2, TypeParam::kToEnd, 2, 4},
      {6, 1, -1, 0}, {-5, 3, 0, 0},
      {0, 0, 0, 0},  {5, 10, 5, 1},
      {1, -3, 1, 0}, {-1, TypeParam::kToEnd, 0, 6},
  };
  // The text is ASCII, one unit per character, so both ways of counting must give the same
  // results.
  for (bool inBytes : {false, true}) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.pos << "," << c.count << " bytes " << inBytes);
      int count = -99;
      const auto* start = s._LocateSubstring(count, c.pos, inBytes, c.count);
      if (c.start < 0) {
        EXPECT_EQ(start, nullptr);
        EXPECT_EQ(count, -99);  // not written
      } else {
        EXPECT_EQ(start, s.GetText() + c.start);
        EXPECT_EQ(count, c.located);
      }
    }
  }
}

TYPED_TEST(Edit, GapInsertAndDrop) {
  TypeParam s;
  SetTo(s, Lit<TypeParam>("ab"));
  // The size comes first, then the index: two units open at 1, so 'b' moves from index 1 to 3 and
  // the length is 4 before the gap is filled.
  auto* gap = s._MakeGap(2, 1);
  EXPECT_EQ(gap, s._Text() + 1);
  EXPECT_EQ(s.GetLength(), 4);
  EXPECT_EQ(s.GetText()[3], 'b');
  gap[0] = 'X';
  gap[1] = 'Y';
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("aXYb"));
  const auto tail = Lit<TypeParam>("12");
  s._InsertText(tail.c_str(), 2, 4, false);  // at the end
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("aXYb12"));
  s._InsertText(tail.c_str(), 2, 7, false);  // beyond the end: nothing
  s._InsertText(Lit<TypeParam>("").c_str(), 2, 0, false);
  s._InsertText(tail.c_str(), 0, 0, false);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("aXYb12"));
  // The source "XY" lies in the very text that moves right by two, so the insertion must still
  // deliver the old characters.
  s._InsertText(s.GetText() + 1, 2, 0, true);  // from its own text
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("XYaXYb12"));
  // The argument points at the first character to keep; index 5 of "XYaXYb12" is 'b'.
  s._DropPrefix(s.GetText() + 5);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("b12"));
  s._DropPrefix(s.GetText());  // not after the start: nothing
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("b12"));
}

TYPED_TEST(Edit, MidAndRight) {
  TypeParam s;
  SetTo(s, Lit<TypeParam>("hello"));
  // The pointer form gives a position inside s, so the result is usable only while s keeps this
  // text in place.
  const typename TypeParam::Unit* out = nullptr;
  s.Mid(out, 5, false);
  EXPECT_EQ(out, s.GetText() + 5);  // the terminator
  s.Mid(out, 6, false);
  EXPECT_EQ(out, s.GetText() + 5);  // beyond: unchanged
  s.Mid(out, -1, false);
  EXPECT_EQ(out, s.GetText());
  s.Right(out, 2, false);
  EXPECT_EQ(out, s.GetText() + 3);
  s.Right(out, 9, false);
  EXPECT_EQ(out, s.GetText());
  TypeParam part;
  s.Mid(part, 1, false);
  EXPECT_EQ(TextOf(part), Lit<TypeParam>("ello"));
  s.Right(part, 0, false);
  EXPECT_EQ(part.GetLength(), 0);
  s.Right(part, 5, false);
  EXPECT_EQ(TextOf(part), Lit<TypeParam>("hello"));
  s.Right(part, 3, true);
  EXPECT_EQ(TextOf(part), Lit<TypeParam>("llo"));
  // A reference kind points into s at 5 - 3 = 2, so part depends on s keeping its text.
  if constexpr (TypeParam::kIsReference) {
    EXPECT_EQ(part.GetText(), s.GetText() + 2);  // borrowed, not copied
  }
}

TYPED_TEST(Edit, SetToOneCharacter) {
  TypeParam s;
  // _SetToChar does not make room itself, as the throw on an empty string below shows, so storage
  // must be reserved first.
  s.ReserveForOverwrite(4);
  // The char is taken as code point U+00E9, not as a raw byte: one wide unit, or two bytes in
  // UTF-8, since 233 is 3 * 64 + 41, giving 0xC3 and 0xA9.
  s._SetToChar('\xE9');
  if constexpr (TypeParam::kIsWide) {
    EXPECT_EQ(TextOf(s), std::u16string(u"\u00E9"));
  } else {
    EXPECT_EQ(TextOf(s), "\xC3\xA9");
  }
  s._SetToChar('x');
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("x"));
  s._SetToChar(0);
  EXPECT_EQ(s.GetLength(), 0);
  EXPECT_FALSE(s._IsNullText());  // the storage stays
  TypeParam empty;
  EXPECT_THROW(empty._SetToChar('x'), std::logic_error);
  EXPECT_TRUE(empty._IsNullText());
  empty._SetToChar(0);  // nothing to write
  empty._ClearText();
}

TEST(EditUtf8, CodePointsAndBytes) {
  VKUtf8String s;
  // The literal is split because 'a' is a hex digit and would otherwise be read as part of the
  // \xA9 escape.
  s.Assign(
      "\xC3\xA9"
      "a",
      3);
  EXPECT_EQ(s.GetCharCount(false), 2);
  EXPECT_EQ(s.GetCharCount(true), 3);
  int count = 0;
  // Character 1 starts after the two bytes of the first character, hence offset 2.
  EXPECT_EQ(s._LocateSubstring(count, 1, false, 1), s.GetText() + 2);
  EXPECT_EQ(count, 1);
  const char* out = nullptr;
  s.Mid(out, 1, false);
  EXPECT_EQ(out, s.GetText() + 2);
  s.Right(out, 1, false);
  EXPECT_EQ(out, s.GetText() + 2);
  // U+1F600 below needs four bytes, the longest UTF-8 sequence.
  s.ReserveForOverwrite(4);
  s._SetToCodePoint(0xD800);  // not encodable: empty, terminated
  EXPECT_EQ(s.GetLength(), 0);
  EXPECT_EQ(s.GetText()[0], 0);
  s._SetToCodePoint(0x1F600);
  EXPECT_EQ(TextOf(s), "\xF0\x9F\x98\x80");
}

TEST(EditUtf8, RightNeverWalksBeforeTheText) {
  // Eight continuation bytes: counted forward as two sequences, but walking
  // back finds no lead byte. The walk must stop at the text.
  VKUtf8StringRef r;
  const char bytes[] = "\x80\x80\x80\x80\x80\x80\x80\x80";
  r = bytes;
  const char* out = nullptr;
  r.Right(out, 1, false);
  // For malformed text only the bounds are required, not an exact position.
  EXPECT_GE(out, bytes);
  EXPECT_LE(out, bytes + 8);
  VKUtf8String s;
  s.Assign(bytes, 8);
  s.Right(out, 1, false);
  EXPECT_GE(out, s.GetText());
}

template <class T>
class EditShared : public ::testing::Test {};
using SharedKinds = ::testing::Types<VKSharedUtf8String, VKSharedWideString>;
TYPED_TEST_SUITE(EditShared, SharedKinds);

TYPED_TEST(EditShared, WritesNeverShowInOtherHolders) {
  TypeParam a;
  SetTo(a, Lit<TypeParam>("abcdef"));
  TypeParam b(a);
  b.SetStringEnd(3);
  EXPECT_EQ(b._Capacity(), 3);
  EXPECT_EQ(TextOf(b), Lit<TypeParam>("abc"));
  EXPECT_EQ(TextOf(a), Lit<TypeParam>("abcdef"));
  TypeParam c(a);
  c._MakeGap(1, 0)[0] = 'Z';
  EXPECT_EQ(TextOf(c), Lit<TypeParam>("Zabcdef"));
  EXPECT_EQ(TextOf(a), Lit<TypeParam>("abcdef"));
  // Dropping the whole text of a shared block gives the shared empty text
  // and never writes it.
  TypeParam d(a);
  d._DropPrefix(d.GetText() + 6);
  EXPECT_TRUE(d._IsNullText());
  // Zero means no holder besides a: b and c have moved to blocks of their own and d has let go.
  EXPECT_EQ(a._Flags(), 0);
  EXPECT_EQ(TNullData::narrow.header[0] | TNullData::wide.header[0], 0);
  TypeParam e(a);
  e._DropPrefix(e.GetText() + 2);
  EXPECT_EQ(TextOf(e), Lit<TypeParam>("cdef"));
  EXPECT_EQ(TextOf(a), Lit<TypeParam>("abcdef"));
}

}  // namespace
