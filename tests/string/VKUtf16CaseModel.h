// VKUtf16CaseModel.h - the case mapping of UTF-16 text as the rule states
// it, from the raw case maps: each character of the UTF-16 step, a pair as
// its code point, replaced by its simple mapping where that keeps the
// character's units; a lone surrogate stays as it is.
#ifndef VK_TESTS_STRING_VKUTF16CASEMODEL_H
#define VK_TESTS_STRING_VKUTF16CASEMODEL_H
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/chardata/VKCaseMappingTestData.h"
#include "tests/chardata/VKRawCaseMaps.h"
#include "tests/string/VKSurrogateText.h"

// One character of CharactersOf, mapped.
inline std::u16string MappedCharacter(const std::u16string& character, bool upper) {
  const char32_t value = ValueOf(character);
  if (value >= 0xD800 && value <= 0xDFFF) return character;
  const char32_t mapped = upper ? RawCaseMaps().Upper(value) : RawCaseMaps().Lower(value);
  const std::u16string units = UnitsOf(mapped);
  return units.size() == character.size() ? units : character;
}

inline std::u16string MappedByCharacters(const std::u16string& text, bool upper) {
  std::u16string out;
  for (const std::u16string& character : CharactersOf(text)) {
    out += MappedCharacter(character, upper);
  }
  return out;
}

// Every code point beyond the BMP with a simple upper or lower case, in
// ascending order: the 386 letters of Deseret, Osage, Old Hungarian, Warang
// Citi and Adlam in Unicode 9.0.0.
inline std::vector<char32_t> SupplementaryCasedCharacters() {
  std::vector<char32_t> out;
  for (const TRawCasePair& p : kRawSimpleUpper) {
    if (p.from > 0xFFFF) out.push_back(p.from);
  }
  for (const TRawCasePair& p : kRawSimpleLower) {
    if (p.from > 0xFFFF) out.push_back(p.from);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

#endif  // VK_TESTS_STRING_VKUTF16CASEMODEL_H
