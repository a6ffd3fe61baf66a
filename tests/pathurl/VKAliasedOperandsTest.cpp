// VKAliasedOperandsTest.cpp - bases, default folders and escape sets that lie
// in the path's own text: the result is the one an independent copy of the
// operand gives.
#include <gtest/gtest.h>

#include "pathurl/VKStringAbsolutePath.h"
#include "pathurl/VKStringRelativePath.h"
#include "pathurl/VKStringXml.h"
#include "tests/textops/VKAliasedOperands.h"

namespace {

// Runs path and XML calls whose operand lies in the very text they rewrite, for each string kind
// in AllKinds. A row pairs a starting text with a lambda making one call, and the inherited Check
// runs it.
template <class TString>
class PathUrlAliasing : public AliasedOperands<TString> {};
TYPED_TEST_SUITE(PathUrlAliasing, AllKinds);

TYPED_TEST(PathUrlAliasing, ResultAsWithACopy) {
  using S = TypeParam;
  using U = typename S::Unit;
  using TCase = typename AliasedOperands<S>::TCase;
  // The operand arrives as a bare pointer without a length, so a call that overwrote its text
  // before it had finished reading the operand would work from changed units. The base and the
  // default folder are tried one at a time, the other null.
  const TCase kCases[] = {
      {"MakeAbsolute(base)", "dir/x", 0,
       [](S& s, const U* a) { s.MakeAbsolute(a, nullptr, false, false); }},
      {"MakeAbsolute(base) normalised", "d/../e/./x", 0,
       [](S& s, const U* a) { s.MakeAbsolute(a, nullptr, true, true); }},
      {"MakeAbsolute(defaultDir)", "a/b", 2,
       [](S& s, const U* a) { s.MakeAbsolute(nullptr, a, false, false); }},
      {"MakeRelative(base)", "C:\\a\\b", 0,
       [](S& s, const U* a) { s.MakeRelative(a, nullptr, true, false); }},
      {"MakeRelative(base) going up", "C:\\a\\b\\c", 0,
       [](S& s, const U* a) { s.MakeRelative(a + 4, nullptr, true, true); }},
      {"MakeRelative(defaultDir)", "C:\\a\\b", 0,
       [](S& s, const U* a) { s.MakeRelative(nullptr, a, true, false); }},
      {"XmlEscape(extraSet)", "\xC3\xA9<a\xC3\xBC", 0,
       [](S& s, const U* a) { s.XmlEscape(true, a); }},
  };
  // Check needs this-> because the base class depends on the type parameter.
  for (const TCase& c : kCases) this->Check(c);
}

}  // namespace
