// VKCaseMapping.cpp - lookup in the case table and the one-code-point maps.
#include "chardata/VKCaseMapping.h"

#include "chardata/VKCaseTableIndex.h"

const VKCaseMapping* UnicodeCaseLookup(std::uint32_t codePoint) noexcept {
  // The index covers every page up to the last record's; beyond it, and for
  // any value past the code space, there is no record.
  if (codePoint > UnicodeCaseTable[kUnicodeCaseTableSize - 1].codePoint) return nullptr;
  constexpr std::uint32_t kPageMask = (1u << kUnicodeCasePageBits) - 1;
  const std::uint32_t block = UnicodeCaseTablePages[codePoint >> kUnicodeCasePageBits];
  const std::uint16_t slot =
      UnicodeCaseTableSlots[(block << kUnicodeCasePageBits) + (codePoint & kPageMask)];
  return slot != 0 ? &UnicodeCaseTable[slot - 1] : nullptr;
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
