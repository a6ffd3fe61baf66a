// VKStringConcatTest.cpp - concatenation expressions, rendering and the alias guard.
#include <gtest/gtest.h>

#include <climits>
#include <new>
#include <string>
#include <type_traits>

#include "string/VKString.h"
#include "tests/string/VKStringTestKinds.h"

namespace {

template <class TString>
std::basic_string<typename TString::Unit> TextOf(const TString& s) {
  return std::basic_string<typename TString::Unit>(s.GetText(), s.GetLength());
}

template <class T>
class Concat : public ::testing::Test {};
TYPED_TEST_SUITE(Concat, AllKinds);

TYPED_TEST(Concat, RendersEveryPieceKind) {
  using Unit = typename TypeParam::Unit;
  const auto ab = Lit<TypeParam>("ab");
  const TypeParam s(ab.c_str(), 2);
  const auto tail = Lit<TypeParam>("-");
  TypeParam out(s + tail.c_str() + ':' + std::int64_t{-12} + 7u + VKHexValue{255} + 1.5f);
  EXPECT_EQ(TextOf(out), Lit<TypeParam>("ab-:-127") + Lit<TypeParam>("0xFF      1.50"));
  // The extremes of the number pieces, and a null text that renders nothing.
  TypeParam extremes;
  extremes.AssignConcat(s + INT64_MIN + static_cast<const Unit*>(nullptr) + VKHexValue{0} +
                        UINT64_MAX);
  EXPECT_EQ(TextOf(extremes),
            Lit<TypeParam>("ab-9223372036854775808") + Lit<TypeParam>("0x018446744073709551615"));
}

TYPED_TEST(Concat, WritingIntoAnOperandRendersFirst) {
  TypeParam s(Lit<TypeParam>("abc").c_str(), 3);
  const auto more = Lit<TypeParam>("defghijklmnop");
  s.AssignConcat(s + more.c_str());  // s must grow while s is read
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("abcdefghijklmnop"));
  s.AssignConcat(s + s);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("abcdefghijklmnopabcdefghijklmnop"));
  // A plain target is rendered into directly: the cache stays unrendered.
  TypeParam other;
  const auto expression = s + more.c_str();
  other.AssignConcat(expression);
  EXPECT_FALSE(expression._IsRendered());
  EXPECT_EQ(other.GetLength(), 32 + 13);
}

TYPED_TEST(Concat, PiecesIntoTheirOwnTarget) {
  TypeParam s(Lit<TypeParam>("abc").c_str(), 3);
  using Pieces = VKConcatPieces<typename TypeParam::Unit>;
  const auto blank = Lit<TypeParam>(" ");
  s.Assign(Pieces::Text(blank.c_str()), Pieces::Text(s.GetText(), s.GetLength()));
  EXPECT_EQ(TextOf(s), Lit<TypeParam>(" abc"));
  // Pieces that all render nothing empty the string, as an empty expression does.
  s.Assign(Pieces::Text(blank.c_str(), 0), Pieces::CodePoint(0));
  EXPECT_EQ(s.GetLength(), 0);
  EXPECT_EQ(s.GetText()[0], 0);
  s.AssignText(blank.c_str(), 1, true);
  const VKStringConcatPiece none = Pieces::Text(nullptr);
  s.AssignPieces(&none);
  EXPECT_EQ(s.GetLength(), 0);
  s.Assign(Pieces::Text(blank.c_str()), Pieces::Text(s.GetText(), s.GetLength()));
  s.AssignConcat(TypeParam() + static_cast<const typename TypeParam::Unit*>(nullptr));
  EXPECT_EQ(s.GetLength(), 0);  // an empty expression empties the string
}

// Two operands of 1.1e9 characters: the total passes the largest string.
// The lengths alone decide, before any block is asked for or any character
// read, so the pieces name a short text with the lengths such strings have.
TYPED_TEST(Concat, ATotalBeyondTheLargestStringThrowsFirst) {
  using Unit = typename TypeParam::Unit;
  const auto ab = Lit<TypeParam>("ab");
  constexpr std::int64_t kHuge = 1100000000;
  const VKStringConcatPiece huge = VKConcatPieces<Unit>::Text(ab.c_str(), kHuge);
  const VKStringConcat<Unit> sum(huge, huge);
  const VKStringConcat<Unit> longer(sum, VKConcatPieces<Unit>::CodePoint('x'));
  TypeParam target(ab.c_str(), 2);
  const Unit* const text = target.GetText();
  EXPECT_THROW(TypeParam{sum}, std::bad_array_new_length);
  EXPECT_THROW(TypeParam{longer}, std::bad_array_new_length);
  EXPECT_THROW(target.AssignConcat(sum), std::bad_array_new_length);
  EXPECT_THROW(target += sum, std::bad_array_new_length);
  EXPECT_THROW(target += longer, std::bad_array_new_length);
  if constexpr (TypeParam::kIsOwned) {
    EXPECT_THROW(target = sum, std::bad_array_new_length);
  }
  EXPECT_THROW(target.Assign(huge, huge), std::bad_array_new_length);
  EXPECT_THROW(target.Append(huge, huge), std::bad_array_new_length);
  EXPECT_EQ(target.GetText(), text);  // untouched
  EXPECT_EQ(TextOf(target), ab);
  // Below the limit the sum is what the pieces say.
  const VKStringConcatPiece half = VKConcatPieces<Unit>::Text(ab.c_str(), 0x40000000);
  const VKStringConcatPiece rest = VKConcatPieces<Unit>::Text(ab.c_str(), 0x3FFFFFFF);
  half.next = &rest;
  EXPECT_EQ(VKStringConcat<Unit>::_SumLengths(&half), 0x7FFFFFFF);
}

// `==` is defined for the owned kinds only; between two shared or two
// reference strings it would compare text addresses through a conversion to
// a pointer, which the kinds do not offer.
template <class A, class B>
concept Comparable = requires(const A& a, const B& b) {
  a == b;
};
static_assert(Comparable<VKUtf8String, VKUtf8String>);
static_assert(Comparable<VKWideString, VKWideString>);
static_assert(!Comparable<VKSharedUtf8String, VKSharedUtf8String>);
static_assert(!Comparable<VKUtf8StringRef, VKUtf8StringRef>);
static_assert(!Comparable<VKSharedWideString, VKSharedWideString>);
static_assert(!Comparable<VKWideStringRef, VKWideStringRef>);
static_assert(!std::is_convertible_v<VKSharedUtf8String, const char*>);
static_assert(!std::is_convertible_v<VKWideStringRef, const VKWChar*>);

TEST(ConcatPieces, LengthsAndOddPieces) {
  EXPECT_EQ(VKConcatPieces<char>::CodePoint(0x1F600).length, 4);
  EXPECT_EQ(VKConcatPieces<char>::CodePoint(0xD800).length, 0);  // refused: renders nothing
  EXPECT_EQ(VKConcatPieces<char>::CodePoint(0x110000).length, 0);
  EXPECT_EQ(VKConcatPieces<VKWChar>::CodePoint(0xD800).length, 1);  // one unit, as it is
  VKStringConcatPiece odd;
  odd.kind = 42;
  odd.length = 3;
  VKStringConcatPiece a = VKConcatPieces<char>::Text("x");
  a.next = &odd;
  char buffer[8] = "zzzzzzz";
  VKStringConcat<char>::_Render(buffer, &a);
  EXPECT_STREQ(buffer, "x");  // an unknown kind writes nothing and does not move
  EXPECT_EQ(VKStringConcat<char>::_SumLengths(&a), 4);
  EXPECT_EQ(VKStringConcat<char>::_SumLengths(nullptr), 0);
}

TEST(ConcatFlatten, EmptyExpressionsCountAsRendered) {
  const VKUtf8String empty;
  const auto expression = empty + "";
  expression.Flatten();
  EXPECT_TRUE(expression._IsRendered());
  EXPECT_EQ(expression.result.GetLength(), 0);
  EXPECT_EQ(expression.result._Capacity(), 4);
  const char* text = expression.result.GetText();
  expression.Flatten();
  EXPECT_EQ(expression.result.GetText(), text);
  // A chain lives as long as the full expression that made it.
  const VKWideString w(u"x", 1);
  EXPECT_EQ(TextOf((w + u"yz" + u'!').result), u"");
  const auto wide = w + u"yz";
  wide.Flatten();
  EXPECT_EQ(TextOf(wide.result), u"xyz");
}

TEST(ConcatGuard, ThePositionOfTheTerminatorCounts) {
  VKUtf8String s("abcd", 4);  // capacity 4: the terminator is the last position
  const VKUtf8String x("x", 1);
  const auto expression = x + (s.GetText() + s._Capacity());
  const VKConcatAliasGuard<char> guard(expression, &s);
  EXPECT_TRUE(expression._IsRendered());
  EXPECT_EQ(guard.GetLength(), 1);
  const auto apart = x + "abcd";
  const VKConcatAliasGuard<char> none(apart, &s);
  EXPECT_FALSE(apart._IsRendered());
  const auto both = x + s;
  const VKConcatAliasGuard<char> unchecked(both, static_cast<const VKUtf8String*>(nullptr));
  EXPECT_EQ(unchecked.GetLength(), 5);
}

TEST(OwnedEquality, LengthsThenWholeTexts) {
  const VKUtf8String a("abc", 3), b("abc", 3), c("abd", 3), d("ab", 2);
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
  EXPECT_FALSE(a == d);
  const char withZero[] = {'a', 0, 'x'};
  const char withOther[] = {'a', 0, 'y'};
  // The whole stored texts, as every member reads a string operand.
  EXPECT_FALSE(VKUtf8String(withZero, 3) == VKUtf8String(withOther, 3));
  EXPECT_TRUE(VKUtf8String(withZero, 3) == VKUtf8String(withZero, 3));
  EXPECT_TRUE(VKWideString(u"w", 1) == VKWideString(u"w", 1));
}

}  // namespace
