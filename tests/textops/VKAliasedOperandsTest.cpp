// VKAliasedOperandsTest.cpp - text, set and delimiter operands that lie in
// the string's own text, for every edit of the text operations that takes
// one: the result is the one an independent copy of the operand gives.
//
// A zero unit inside the stored length ends the operand but not the text,
// so the rewrite goes on past it and reads the operand again after writing
// over it: those cases show a set or a pattern read in place.
#include <gtest/gtest.h>

#include <string_view>

#include "tests/textops/VKAliasedOperands.h"

namespace {

using namespace std::string_view_literals;

template <class TString>
class TextOpsAliasing : public AliasedOperands<TString> {};
TYPED_TEST_SUITE(TextOpsAliasing, AllKinds);

TYPED_TEST(TextOpsAliasing, ResultAsWithACopy) {
  using S = TypeParam;
  using U = typename S::Unit;
  using TCase = typename AliasedOperands<S>::TCase;
  static const auto C = AliasedOperands<S>::C;
  static const auto kX = this->T("x");
  static const auto kY = this->T("y");
  static const auto kXY = this->T("xy");
  static const auto kAB = this->T("ab");
  static const auto kXYZ = this->T("xyz");
  static const auto kSpace = this->T(" ");
  static const auto kOpen = this->T("<");
  static const auto kClose = this->T(">");
  const TCase kCases[] = {
      // Two steps: the second reads the operand after the first has moved
      // the text.
      {"Trim(set)", "bab", 2, [](S& s, const U* a) { s.Trim(a); }},
      {"Trim(set) both ends", "ab  ba", 4, [](S& s, const U* a) { s.Trim(a); }},
      {"Trim(set) right end only", "abcb", 3, [](S& s, const U* a) { s.Trim(a); }},
      {"Trim(set) of all", "abab", 2, [](S& s, const U* a) { s.Trim(a); }},
      {"Trim(set) multi-byte", "\xC3\xA9x\xC3\xA9", 3, [](S& s, const U* a) { s.Trim(a); }},
      {"TrimLeft(set)", "aab", 1, [](S& s, const U* a) { s.TrimLeft(a); }},
      {"TrimRight(set)", "abb", 2, [](S& s, const U* a) { s.TrimRight(a); }},
      {"Squeeze(runs)", "--a--b-", 6, [](S& s, const U* a) { s.Squeeze(a, '+', nullptr); }},
      {"SqueezeAndTrim(runs)", "--a--b-", 6,
       [](S& s, const U* a) { s.SqueezeAndTrim(a, '+', nullptr); }},
      {"SqueezeAndTrim(quotes)", "  x  'a  b'  '", 13,
       [](S& s, const U* a) { s.SqueezeAndTrim(kSpace.c_str(), '+', a); }},
      // One pass that writes over the operand while it still reads it.
      {"Translate(from, to)", "cbab", 1, [](S& s, const U* a) { s.Translate(a, kXYZ.c_str()); }},
      {"Translate(from, to) to inside", "zbxa", 1,
       [](S& s, const U* a) { s.Translate(kAB.c_str(), a); }},
      {"Translate(from, to) both inside", "cabc", 1,
       [](S& s, const U* a) { s.Translate(a, a + 1); }},
      {"Translate(from, char)", "ab\0b"sv, 1, [](S& s, const U* a) { s.Translate(a, C('z')); }},
      {"Translate(char, to) that grows",
       "a\xC3\xA9"
       "ba",
       1, [](S& s, const U* a) { s.Translate(C('a'), a); }},
      {"RemoveChars(set)", "xb\0b"sv, 1, [](S& s, const U* a) { s.RemoveChars(a); }},
      {"KeepOnly(set)", "a1b2", 1, [](S& s, const U* a) { s.KeepOnly(a); }},
      {"KeepOnly(range)", "Xa..zA", 1, [](S& s, const U* a) { s.KeepOnly(a); }},
      {"RemoveSections(open)", "ab<\0>cd<x>"sv, 2,
       [](S& s, const U* a) { s.RemoveSections(a, kClose.c_str(), false); }},
      {"RemoveSections(close)", "ab<c>\0dd<e>f"sv, 4,
       [](S& s, const U* a) { s.RemoveSections(kOpen.c_str(), a, false); }},
      {"ReplaceAnyOf(set)", "xb\0b"sv, 1, [](S& s, const U* a) { s.ReplaceAnyOf(a, '_'); }},
      {"Replace(find) same size", "ab\0ab"sv, 0,
       [](S& s, const U* a) { s.Replace(a, kXY.c_str(), 0); }},
      {"Replace(find) shrinking", "ab\0ab"sv, 0,
       [](S& s, const U* a) { s.Replace(a, kX.c_str(), 0); }},
      {"Replace(find) growing", "ab\0ab"sv, 0,
       [](S& s, const U* a) { s.Replace(a, kXYZ.c_str(), 0); }},
      {"Replace(find, replacement) shrinking", "xabab", 3,
       [](S& s, const U* a) { s.Replace(a, a + 1, 0); }},
      {"Replace(replacement) growing", "ybyc", 1,
       [](S& s, const U* a) { s.Replace(kY.c_str(), a, 0); }},
      {"Replace(replacement) growing, first hit", "xax", 0,
       [](S& s, const U* a) { s.Replace(kX.c_str(), a, 1); }},
      {"CollapseDoubleSpaces(replacement)", "x  y  -", 6,
       [](S& s, const U* a) { s.CollapseDoubleSpaces(a); }},
      // Edits that make room before they copy the operand in.
      {"Splice shrinking", "abcdef", 4, [](S& s, const U* a) { s.Splice(1, 3, a); }},
      {"Splice same size", "abcdef", 1, [](S& s, const U* a) { s.Splice(0, 5, a); }},
      {"Splice growing", "abcdef", 0, [](S& s, const U* a) { s.Splice(1, 1, a); }},
      {"Insert at the start", "abcd", 1, [](S& s, const U* a) { s.Insert(a, 0); }},
      {"Insert at the end", "abcd", 0, [](S& s, const U* a) { s.Insert(a, 4); }},
      {"Fill after the text", "abc", 0, [](S& s, const U* a) { s.Fill(a, 2, 3); }},
      {"Fill over the text", "abc", 1, [](S& s, const U* a) { s.Fill(a, 2, 0); }},
      {"Cut(pos, text)", "abcde", 1, [](S& s, const U* a) { s.Cut(4, a); }},
  };
  for (const TCase& c : kCases) this->Check(c);
}

}  // namespace
