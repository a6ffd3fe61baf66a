// VKCaseFoldingPairs.h - pairs of texts that are or are not equal
// regardless of case, and the oracle that says which, for the tests that
// run one table of pairs through the members that ignore case.
//
// The oracle is the data's: two texts are equal regardless of case when
// they fold, code point by code point, to the same values
// (chardata/VKCaseMapping.h, checked there against the Unicode data for
// every code point).
#ifndef VK_TESTS_TEXTOPS_VKCASEFOLDINGPAIRS_H
#define VK_TESTS_TEXTOPS_VKCASEFOLDINGPAIRS_H
#include <gtest/gtest.h>

#include <string>

#include "chardata/VKCaseMapping.h"
#include "chardata/VKUtf8.h"

struct TCaseFoldingPair {
  const char* a;  // UTF-8
  const char* b;
  bool equal;
};

// The folded code points of a UTF-8 text: the oracle.
inline std::u32string CaseFolded(const char* text) {
  std::u32string out;
  for (const char* p = text; *p != 0;) out += static_cast<char32_t>(UnicodeFold(Utf8DecodeNext(p)));
  return out;
}

// Every pair of the table says what the oracle says.
template <std::size_t N>
void ExpectPairsAgreeWithTheData(const TCaseFoldingPair (&pairs)[N]) {
  for (const TCaseFoldingPair& pair : pairs) {
    EXPECT_EQ(CaseFolded(pair.a) == CaseFolded(pair.b), pair.equal) << pair.a << " / " << pair.b;
  }
}

#endif  // VK_TESTS_TEXTOPS_VKCASEFOLDINGPAIRS_H
