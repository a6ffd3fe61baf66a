// VKCaseMapping.cpp - lookup in the case table and the one-code-point maps.
#include "chardata/VKCaseMapping.h"

#include <algorithm>
#include <iterator>

const VKCaseMapping* UnicodeCaseLookup(std::uint32_t codePoint) noexcept {
  // The table holds each code point at most once, so the lower bound alone
  // finds the record; no second search for the end of a run is needed.
  const VKCaseMapping* end = std::end(UnicodeCaseTable);
  const VKCaseMapping* found =
      std::lower_bound(std::begin(UnicodeCaseTable), end, codePoint,
                       [](const VKCaseMapping& record, std::uint32_t key) { return record.codePoint < key; });
  return found != end && found->codePoint == codePoint ? found : nullptr;
}

std::uint32_t UnicodeToLower(std::uint32_t codePoint) noexcept {
  if (codePoint < 0x80) {
    return codePoint - 0x41 <= 0x5A - 0x41 ? codePoint + 0x20 : codePoint;
  }
  const VKCaseMapping* record = UnicodeCaseLookup(codePoint);
  return record ? record->lower : codePoint;
}

std::uint32_t UnicodeToUpper(std::uint32_t codePoint) noexcept {
  if (codePoint < 0x80) {
    return codePoint - 0x61 <= 0x7A - 0x61 ? codePoint - 0x20 : codePoint;
  }
  const VKCaseMapping* record = UnicodeCaseLookup(codePoint);
  return record ? record->upper : codePoint;
}
