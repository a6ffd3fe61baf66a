// VKPathCaseFoldingTest.cpp - the path members that ignore case give every
// pair of texts the answer of the one case folding, on all six kinds.
//
// One table of pairs, each used as a directory name: PathsEqual with and
// without normalising, GetRelativePath inside the base, with "..\" steps and
// for a directory, and MakeRelative in place. The expected answer is the
// data's: whether the two texts fold, code point by code point, to the same
// values (chardata/VKCaseMapping.h).
#include <gtest/gtest.h>

#include <string>

#include "pathurl/VKStringPathChecks.h"
#include "pathurl/VKStringRelativePath.h"
#include "tests/textops/VKCaseFoldingPairs.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

// Pairs that lowering and folding tell apart or that fold to another UTF-8
// length than they have, then ASCII, umlauts and pairs that differ.
constexpr TCaseFoldingPair kPairs[] = {
    {"STRA\xE1\xBA\x9E"
     "E",
     "stra\xC3\x9F"
     "e",
     true},  // capital sharp s U+1E9E (3 bytes), U+00DF (2)
    {"\xE2\x84\xAA"
     "elvin",
     "KELVIN", true},                                // Kelvin sign (3 bytes), 'k' (1)
    {"\xC5\xBF", "S", true},                         // long s, its own lower case
    {"\xE2\x84\xA6", "\xCF\x89", true},              // Ohm sign, small omega
    {"\xCF\x82", "\xCE\xA3", true},                  // final sigma, capital sigma
    {"\xCF\x90", "\xCE\x92", true},                  // curled beta, capital beta
    {"\xE1\x8E\xA0", "\xEA\xAD\xB0", true},          // Cherokee A U+13A0, U+AB70
    {"\xC8\xBA", "\xE2\xB1\xA5", true},              // U+023A (2 bytes), U+2C65 (3)
    {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8", true},  // Deseret U+10400, U+10428: a pair on UTF-16
    {"Daten", "dATEN", true},
    {"\xC3\x84pfel \xC3\x96l", "\xC3\xA4PFEL \xC3\xB6L", true},
    {"Stra\xC3\x9F"
     "e",
     "STRASSE", false},        // one character is not two
    {"\xC3\x84", "A", false},  // an umlaut is not its base letter
    {"\xC4\xB0", "i", false},  // U+0130 folds to itself, though it lowers to 'i'
    {"\xC4\xB1", "I", false},  // U+0131 too
    {"a", "b", false},
    {"\xC3"
     "A",
     "\xC3"
     "a",
     true},  // a lead never takes the letter after it
};

TEST(PathCaseFolding, TableAgreesWithTheData) { ExpectPairsAgreeWithTheData(kPairs); }

template <class TString>
class PathCaseFolding : public TextOps<TString> {};
TYPED_TEST_SUITE(PathCaseFolding, AllKinds);

TYPED_TEST(PathCaseFolding, EveryPathMemberAnswersAlike) {
  using Text = typename TestFixture::Text;
  const auto T = [](const char* utf8) { return TestFixture::T(utf8); };
  for (const TCaseFoldingPair& pair : kPairs) {
    for (const bool swapped : {false, true}) {
      const Text a = T(swapped ? pair.b : pair.a);
      const Text b = T(swapped ? pair.a : pair.b);
      SCOPED_TRACE(testing::Message()
                   << (swapped ? pair.b : pair.a) << " / " << (swapped ? pair.a : pair.b));
      const bool equal = pair.equal;

      for (const bool normalize : {false, true}) {
        EXPECT_EQ(PathsEqual(a.c_str(), b.c_str(), normalize), equal);
        const Text left = T("C:\\") + a + T("\\f.txt");
        const Text right = T("c:/") + b + T("/F.TXT");
        EXPECT_EQ(PathsEqual(left.c_str(), right.c_str(), normalize), equal);
      }

      // The tail and the steps come from the path's own text, whatever the
      // folded lengths of the directory in the base and in the path.
      const Text pathText = T("C:\\") + a + T("\\f.txt");
      const TypeParam path = this->MakeUnits(pathText);
      const Text inside = T("c:\\") + b + T("\\base.txt");
      EXPECT_EQ(this->TextOf(path.GetRelativePath(inside.c_str(), nullptr, false, false)),
                equal ? T("f.txt") : pathText);
      const Text below = T("c:\\") + b + T("\\sub\\base.txt");
      const Text up = equal ? T("..\\f.txt") : T("..\\..\\") + a + T("\\f.txt");
      EXPECT_EQ(this->TextOf(path.GetRelativePath(below.c_str(), nullptr, true, false)), up);
      TypeParam edited = this->MakeUnits(pathText);
      edited.MakeRelative(below.c_str(), nullptr, true, false);
      EXPECT_EQ(this->TextOf(edited), up);

      const Text directoryText = T("C:\\") + a;
      const TypeParam directory = this->MakeUnits(directoryText);
      EXPECT_EQ(this->TextOf(directory.GetRelativePath(inside.c_str(), nullptr, false, true)),
                equal ? T(".") : directoryText);
    }
  }
}

}  // namespace
