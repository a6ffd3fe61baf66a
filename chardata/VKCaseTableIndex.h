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

inline constexpr int kUnicodeCasePageBits = 7;

extern const std::uint16_t UnicodeCaseTablePages[];
extern const std::uint16_t UnicodeCaseTableSlots[];

#endif  // VK_CHARDATA_VKCASETABLEINDEX_H
