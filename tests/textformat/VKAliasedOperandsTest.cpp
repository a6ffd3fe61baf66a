// VKAliasedOperandsTest.cpp - separators and line breaks that lie in the
// string's own text: the result is the one an independent copy of the
// operand gives.
#include <gtest/gtest.h>

#include <vector>

#include "tests/textops/VKAliasedOperands.h"
#include "textformat/VKJoin.h"

namespace {

// Takes Check and TCase from the shared fixture, so this suite adds just the table of operations.
template <class TString>
class TextFormatAliasing : public AliasedOperands<TString> {};
TYPED_TEST_SUITE(TextFormatAliasing, AllKinds);

TYPED_TEST(TextFormatAliasing, ResultAsWithACopy) {
  using S = TypeParam;
  using U = typename S::Unit;
  using TCase = typename AliasedOperands<S>::TCase;
  using TOwnedString = VKString<std::conditional_t<S::kIsWide, TUtf16, TUtf8>, TOwned>;
  // Static, because the lambdas in the table capture nothing and can name only objects of static
  // storage.
  static const auto kLF = this->T("\n");
  static const auto kItem = this->T("ab");
  static const std::vector<TOwnedString> kItems(
      3, TOwnedString(kItem.c_str(), static_cast<int>(kItem.size())));
  // Each row gives a text, an offset into it and an operation, whose operand points at that
  // offset. In the row with two operands, offset 3 makes a - 3 the start of the text and a + 1 the
  // final CR LF, so text and break both lie in the storage being replaced.
  const TCase kCases[] = {
      {"InsertSeparators", "abcd-", 4, [](S& s, const U* a) { s.InsertSeparators(2, a, true); }},
      {"NormalizeLineBreaks", "a\nb\r\n", 3, [](S& s, const U* a) { s.NormalizeLineBreaks(a); }},
      {"AssignNormalizedLineBreaks(text)", "x\ry\r\nz", 1,
       [](S& s, const U* a) { s.AssignNormalizedLineBreaks(a, kLF.c_str()); }},
      {"AssignNormalizedLineBreaks(text, break)", "a\rb\n\r\n", 3,
       [](S& s, const U* a) { s.AssignNormalizedLineBreaks(a - 3, a + 1); }},
      {"AssignCRLFLineBreaks", "x\ny\rz", 0, [](S& s, const U* a) { s.AssignCRLFLineBreaks(a); }},
      {"AssignCRLFLineBreaks(tail)", "x\ny\rz", 1,
       [](S& s, const U* a) { s.AssignCRLFLineBreaks(a); }},
      {"Join(separator)", "xy", 0, [](S& s, const U* a) { Join(s, kItems, a); }},
  };
  for (const TCase& c : kCases) this->Check(c);
}

}  // namespace
