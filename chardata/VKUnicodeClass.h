// VKUnicodeClass.h - a named code-point set.
//
// The element of the Unicode tables built at load. The name is constant
// ASCII text that the class never owns or frees; its length comes with it,
// so nothing counts it at run time.
#ifndef VK_CHARDATA_VKUNICODECLASS_H
#define VK_CHARDATA_VKUNICODECLASS_H
#include <cstddef>
#include <cstdint>

#include "chardata/VKCodePointSet.h"

struct VKUnicodeClass {
  // A constant, NUL-terminated name and its length in bytes.
  struct TName {
    const char* text;
    std::int32_t length;
  };
  using TRange = VKCodePointSet::TRange;

  // The set of one range, or of three, each added with AddRange.
  VKUnicodeClass(TName name, const TRange& range);
  VKUnicodeClass(TName name, const TRange& range1, const TRange& range2, const TRange& range3);
  // Exactly count ranges, reserved once and copied in array order, neither
  // sorted nor merged. A count above VKCodePointSet::kMaxRangeCount raises
  // std::length_error before anything is allocated.
  VKUnicodeClass(TName name, const TRange* ranges, std::size_t count);

  const char* name;
  std::int32_t nameLength;
  VKCodePointSet ranges;
};

#endif  // VK_CHARDATA_VKUNICODECLASS_H
