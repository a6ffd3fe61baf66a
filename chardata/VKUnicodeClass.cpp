// VKUnicodeClass.cpp - the three ways to fill a named set.
#include "chardata/VKUnicodeClass.h"

VKUnicodeClass::VKUnicodeClass(TName name, const TRange& range)
    : name(name.text), nameLength(name.length) {
  ranges.AddRange(range);
}

VKUnicodeClass::VKUnicodeClass(TName name, const TRange& range1, const TRange& range2,
                               const TRange& range3)
    : name(name.text), nameLength(name.length) {
  // Room for all three at once instead of growing twice on the way.
  ranges.Reserve(3);
  ranges.AddRange(range1);
  ranges.AddRange(range2);
  ranges.AddRange(range3);
}

VKUnicodeClass::VKUnicodeClass(TName name, const TRange* source, std::size_t count)
    : name(name.text), nameLength(name.length) {
  if (count == 0) return;
  ranges.Reserve(count);
  ranges.Append(source, count);
}
