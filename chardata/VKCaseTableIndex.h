// VKCaseTableIndex.h - the generated index that finds a case record directly.
//
// Internal to UnicodeCaseLookup. A two-stage map over the code points up to
// the last record's: the page (code point >> 7) selects a block of 128 slots,
// and the slot gives the record's index plus one, or 0 when there is none.
// Pages without records share one empty block, so the index stays small
// while a lookup costs two loads instead of a dozen comparisons.
#ifndef VK_CHARDATA_VKCASETABLEINDEX_H
#define VK_CHARDATA_VKCASETABLEINDEX_H
#include <cstdint>

#include "chardata/VKCaseMapping.h"

inline constexpr int kUnicodeCasePageBits = 7;

extern const std::uint16_t UnicodeCaseTablePages[];
extern const std::uint16_t UnicodeCaseTableSlots[];

// The UTF-8 bytes of the simple lowercase and uppercase of each code point
// below U+0800, at index code point, as one number with the lead byte in the
// low 8 bits, where the character and its mapping both take two bytes (a
// code point without a mapping gives its own bytes); 0 for ASCII and for a
// mapping to one or three bytes. The scripts whose text is mostly two-byte
// characters (Latin-1 and Latin extensions, Greek, Cyrillic) then map with
// one load and one two-byte store each.
inline constexpr std::uint32_t kUnicodeTwoByteEnd = 0x800;
extern const std::uint16_t UnicodeTwoByteLower[kUnicodeTwoByteEnd];
extern const std::uint16_t UnicodeTwoByteUpper[kUnicodeTwoByteEnd];

// The lead bytes of every character whose simple lowercase or uppercase
// takes more UTF-8 bytes than the character: all are two-byte characters of
// U+0200..U+02BF that map to three bytes. A text without these bytes maps to
// no more bytes than its own, so a mapper needs no measuring pass to know
// that the result fits where the text does.
inline constexpr unsigned kUnicodeCaseGrowLeadFirst = 0xC8;
inline constexpr unsigned kUnicodeCaseGrowLeadLast = 0xCA;

// UnicodeCaseLookup itself, inline for the loops that map a text a code
// point at a time.
inline const VKCaseMapping* UnicodeCaseRecord(std::uint32_t codePoint) noexcept {
  // The index covers every page up to the last record's; beyond it, and for
  // any value past the code space, there is no record.
  if (codePoint > UnicodeCaseTable[kUnicodeCaseTableSize - 1].codePoint) return nullptr;
  constexpr std::uint32_t kPageMask = (1u << kUnicodeCasePageBits) - 1;
  const std::uint32_t block = UnicodeCaseTablePages[codePoint >> kUnicodeCasePageBits];
  const std::uint16_t slot =
      UnicodeCaseTableSlots[(block << kUnicodeCasePageBits) + (codePoint & kPageMask)];
  return slot != 0 ? &UnicodeCaseTable[slot - 1] : nullptr;
}

#endif  // VK_CHARDATA_VKCASETABLEINDEX_H
