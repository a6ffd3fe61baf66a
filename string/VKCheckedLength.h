// VKCheckedLength.h - lengths from outside a string, checked before use.
//
// A length counted up to a text's terminator, or taken from a pointer
// difference, has 64 bits; every string length is an int. Narrowed, a text
// of 2^31 units or more reads as a negative or wrapped length, and the next
// write lands before or far behind its block. Every such length passes
// through VKCheckedLength instead, before the caller touches anything.
//
// A caller's zero-terminated text is counted by VKCheckedTextLength, the one
// count that every member taking such a text uses, whatever it does with it.
// A string's own text is never counted so: its stored length says how long
// it is, zero units inside it included.
#ifndef VK_STRING_VKCHECKEDLENGTH_H
#define VK_STRING_VKCHECKEDLENGTH_H
#include <cstdint>
#include <cstring>

#include "chardata/VKChar.h"
#include "chardata/VKUtf16.h"
#include "string/VKStringErrors.h"

// The largest length, and capacity, of any string.
inline constexpr std::int64_t kVKMaxLength = 0x7FFFFFFF;

// units as a string length; beyond kVKMaxLength throws std::bad_array_new_length.
inline int VKCheckedLength(std::int64_t units) {
  if (units > kVKMaxLength) VKThrowBadArrayLength();
  return static_cast<int>(units);
}

// The units of text up to its first zero, 0 for null; beyond kVKMaxLength
// throws std::bad_array_new_length, which ends the program inside a member
// declared noexcept. The count stops one unit past kVKMaxLength: a text
// that long is refused whatever follows.
inline int VKCheckedTextLength(const char* text) {
  if (text == nullptr) return 0;
  return VKCheckedLength(
      static_cast<std::int64_t>(strnlen(text, static_cast<std::size_t>(kVKMaxLength) + 1)));
}
inline int VKCheckedTextLength(const VKWChar* text) {
  return text == nullptr ? 0 : VKCheckedLength(Utf16LengthUpTo(text, kVKMaxLength + 1));
}

#endif
