// VKCheckedLength.h - lengths from outside a string, checked before use.
//
// A length counted up to a text's terminator, or taken from a pointer
// difference, has 64 bits; every string length is an int. Narrowed, a text
// of 2^31 units or more reads as a negative or wrapped length, and the next
// write lands before or far behind its block. Every such length passes
// through VKCheckedLength instead, before the caller touches anything.
#ifndef VK_STRING_VKCHECKEDLENGTH_H
#define VK_STRING_VKCHECKEDLENGTH_H
#include <cstdint>

#include "string/VKStringErrors.h"

// The largest length, and capacity, of any string.
inline constexpr std::int64_t kVKMaxLength = 0x7FFFFFFF;

// units as a string length; beyond kVKMaxLength throws std::bad_array_new_length.
inline int VKCheckedLength(std::int64_t units) {
  if (units > kVKMaxLength) VKThrowBadArrayLength();
  return static_cast<int>(units);
}

#endif
