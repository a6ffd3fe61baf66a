// VKRangeSetTestHelpers.h - reading code-point sets in tests.
//
// Membership and counts are computed here from the ranges alone, so the
// tests do not lean on the code they check.
#ifndef VK_TESTS_CHARDATA_VKRANGESETTESTHELPERS_H
#define VK_TESTS_CHARDATA_VKRANGESETTESTHELPERS_H
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "chardata/VKCodePointSet.h"

using TRange = VKCodePointSet::TRange;
using TRanges = std::vector<TRange>;

// Lets gtest print ranges as hexadecimal pairs.
inline void PrintTo(const TRange& r, std::ostream* out) {
  *out << std::hex << std::uppercase << "[" << r.first << ", " << r.last << "]" << std::dec;
}

inline TRanges RangesOf(const VKCodePointSet& set) { return TRanges(set.begin(), set.end()); }

inline VKCodePointSet SetOf(std::initializer_list<TRange> ranges) {
  VKCodePointSet set;
  for (const TRange& r : ranges) set.AddRange(r);
  return set;
}

inline std::uint64_t CodePointCount(const VKCodePointSet& set) {
  std::uint64_t n = 0;
  for (const TRange& r : set) n += r.last - r.first + 1;
  return n;
}

inline bool Holds(const VKCodePointSet& set, std::uint32_t c) {
  for (const TRange& r : set) {
    if (r.first <= c && c <= r.last) return true;
  }
  return false;
}

// Sorted, every range non-empty, none overlapping; with maximal, none touching.
inline bool IsOrdered(const VKCodePointSet& set, bool maximal) {
  const TRange* previous = nullptr;
  for (const TRange& r : set) {
    if (r.last < r.first || r.last > VKCodePointSet::kMaxCodePoint) return false;
    if (previous != nullptr) {
      if (r.first <= previous->last) return false;
      if (maximal && r.first == previous->last + 1) return false;
    }
    previous = &r;
  }
  return true;
}

#endif  // VK_TESTS_CHARDATA_VKRANGESETTESTHELPERS_H
