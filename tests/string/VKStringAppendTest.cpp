// VKStringAppendTest.cpp - appending to the six kinds, and the capacity members.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "string/VKString.h"
#include "tests/string/VKStringTestKinds.h"

namespace {

// Copies GetLength() units instead of stopping at the terminator, so a comparison also catches a
// wrong stored length or a stray zero inside the text.
template <class TString>
std::basic_string<typename TString::Unit> TextOf(const TString& s) {
  return std::basic_string<typename TString::Unit>(s.GetText(), s.GetLength());
}

template <class T>
class Append : public ::testing::Test {};
TYPED_TEST_SUITE(Append, AllKinds);

TYPED_TEST(Append, EveryOperand) {
  TypeParam s;
  const auto ab = Lit<TypeParam>("ab");
  s += ab.c_str();
  s += 'c';
  s += '\0';  // nothing
  s += -5;
  s += std::int16_t{INT16_MIN};
  s += std::int64_t{0};
  // A float goes in with two decimals, padded on the left to ten characters: 2.5f adds six spaces
  // and "2.50". That accounts for the gap in the expected text below.
  s += 2.5f;
  s.AppendHex(0);
  s.AppendHex(255);
  s.Append(ab.c_str(), 1);
  s.Append(ab.c_str(), 0);
  s.Append(static_cast<const typename TypeParam::Unit*>(nullptr));
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("abc-5-327680      2.500x00xFFa"));
  EXPECT_EQ(s._Capacity(), s.GetLength());  // exact growth
}

TYPED_TEST(Append, SelfAndExpressionsThatContainTheTarget) {
  TypeParam s;
  s += Lit<TypeParam>("abc").c_str();
  // Source and target are the same text, and exact growth leaves no spare room, so the three units
  // must still be readable while the storage grows to six.
  s += s;  // doubles, with growth
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("abcabc"));
  // The source points into the target's own storage: units 4 and 5 of "abcabc" are "bc".
  s.Append(s.GetText() + 4, 2);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("abcabcbc"));
  // The right side holds the target as it was before the append: 8 units plus the 9 of "abcabcbc!"
  // give 17.
  s += s + Lit<TypeParam>("!").c_str();
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("abcabcbcabcabcbc!"));
  using Pieces = VKConcatPieces<typename TypeParam::Unit>;
  s.Append(Pieces::Text(s.GetText(), 3), Pieces::CodePoint('#'));
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("abcabcbcabcabcbc!abc#"));
  const auto before = TextOf(s);
  s.Append(Pieces::Text(s.GetText(), 0), Pieces::CodePoint(0));  // all empty: nothing
  EXPECT_EQ(TextOf(s), before);
}

TYPED_TEST(Append, HighBytesAreCharacters) {
  TypeParam s;
  // A char of 0xC4 is negative where char is signed. It must count as U+00C4: one unit in UTF-16,
  // the two bytes C3 84 in UTF-8.
  s += '\xC4';
  if constexpr (TypeParam::kIsWide) {
    EXPECT_EQ(TextOf(s), std::u16string(u"\u00C4"));
    s += static_cast<VKWChar>(0xD800);  // a lone surrogate unit goes in as it is
    EXPECT_EQ(s.GetLength(), 2);
  } else {
    EXPECT_EQ(TextOf(s), "\xC3\x84");
    s += std::uint32_t{0xD800};  // not encodable: nothing
    s += std::uint32_t{0x20AC};
    EXPECT_EQ(TextOf(s), "\xC3\x84\xE2\x82\xAC");
  }
}

TYPED_TEST(Append, EmptyKeepsStorage) {
  TypeParam s;
  s += Lit<TypeParam>("abcd").c_str();
  s.Empty();
  EXPECT_EQ(s.GetLength(), 0);
  EXPECT_EQ(s._Capacity(), 4);
}

template <class T>
class AppendShared : public ::testing::Test {};
using SharedKinds = ::testing::Types<VKSharedUtf8String, VKSharedWideString>;
TYPED_TEST_SUITE(AppendShared, SharedKinds);

TYPED_TEST(AppendShared, AppendingUnsharesExactly) {
  TypeParam a;
  a += Lit<TypeParam>("abc").c_str();
  TypeParam b(a);
  b += 'd';
  // The unshared copy gets room for exactly 3 + 1 units, while a keeps the old block to itself.
  EXPECT_EQ(b._Capacity(), 4);
  EXPECT_EQ(TextOf(b), Lit<TypeParam>("abcd"));
  EXPECT_EQ(TextOf(a), Lit<TypeParam>("abc"));
  EXPECT_EQ(a._Flags(), 0);
  TypeParam c(a);
  c += '\0';  // appends nothing: stays shared
  EXPECT_EQ(c.GetText(), a.GetText());
  // Unlike a block with one holder, which Empty keeps for reuse, a shared one cannot be cleared in
  // place without emptying the text of a as well.
  c.Empty();  // lets go of the shared block
  EXPECT_TRUE(c._IsNullText());
  EXPECT_EQ(TextOf(a), Lit<TypeParam>("abc"));
  EXPECT_EQ(a._Flags(), 0);
}

// A length of -1 reads to the terminator, and a positive one takes that many bytes: "abc" and
// "de". A null text adds nothing, even with a length of 5.
TEST(AppendView, LengthOrTerminator) {
  VKSharedUtf8String s;
  s += VKUtf8View{"abc", -1};
  s += VKUtf8View{"defgh", 2};
  s += VKUtf8View{"xyz", 0};
  s += VKUtf8View{nullptr, 5};
  EXPECT_EQ(TextOf(s), "abcde");
}

TEST(AppendOwned, BufferSizeAndShrink) {
  VKUtf8String s;
  s += "hello";
  s.SetBufferSize(10, false);
  EXPECT_EQ(s._Capacity(), 40);
  EXPECT_EQ(TextOf(s), "hello");
  // A capacity below the length cuts the text, so "hello" becomes "hel" and the stored length
  // follows.
  char* text = s.SetBufferSize(3, true);
  EXPECT_EQ(text, s.GetText());
  EXPECT_EQ(TextOf(s), "hel");
  EXPECT_EQ(s.SetBufferSize(3, true), text);  // unchanged capacity: the same text
  s.SetBufferSize(-1, true);                  // nothing
  EXPECT_EQ(s._Capacity(), 3);
  EXPECT_THROW(s.SetBufferSize(0x40000001, false), std::bad_array_new_length);
  EXPECT_EQ(TextOf(s), "hel");  // refused before anything changed
  s.SetBufferSize(0, false);
  EXPECT_TRUE(s._IsNullText());
  VKWideString w;
  w += u"abc";
  w.Reserve(20);
  w.ShrinkToLength();
  EXPECT_EQ(w._Capacity(), 3);
  // Empty alone would keep the capacity of 3. The shrink after it, at length 0, is what returns
  // the string to the null text.
  w.Empty();
  w.ShrinkToLength();
  EXPECT_TRUE(w._IsNullText());
}

}  // namespace
