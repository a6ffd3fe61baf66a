// VKCaseMapping.cpp - lookup in the case table and the one-code-point maps.
#include "chardata/VKCaseMapping.h"

#include "chardata/VKCaseTableIndex.h"

// Maps single code points by arithmetic for ASCII and through the indexed case record for the
// rest; without a record the value comes back unchanged.
const VKCaseMapping* UnicodeCaseLookup(std::uint32_t codePoint) noexcept {
  return UnicodeCaseRecord(codePoint);
}

std::uint32_t UnicodeToLower(std::uint32_t codePoint) noexcept {
  if (codePoint < 0x80) {
    // Below 0x41 the unsigned difference wraps, so one compare checks both ends: '0' (0x30) gives
    // 0xFFFFFFEF and stays, 'A' gives 0 and becomes 0x61.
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

std::uint32_t UnicodeFold(std::uint32_t codePoint) noexcept {
  if (codePoint < 0x80) {
    return codePoint - 0x41 <= 0x5A - 0x41 ? codePoint + 0x20 : codePoint;
  }
  const VKCaseMapping* record = UnicodeCaseLookup(codePoint);
  return record ? record->fold : codePoint;
}
