// VKStringPos.h - a position record that every string kind hands out.
//
// A string's address, its length in bytes or units at the time the record
// was made (twice), a caller's value and two flags. Nothing in the library
// reads it back; callers keep it beside the string it names.
#ifndef VK_TEXTOPS_VKSTRINGPOS_H
#define VK_TEXTOPS_VKSTRINGPOS_H
#include <cstdint>

#include "string/VKString.h"

struct VKStringPos {
  const void* string;
  std::int32_t length;
  std::int32_t lengthAgain;
  std::int32_t value;
  bool first;   // true when made
  bool second;  // false when made

  template <class TWidth, class TStorage>
  VKStringPos(const VKString<TWidth, TStorage>& text, std::int32_t value) noexcept
      : string(&text),
        length(text.GetLength()),
        lengthAgain(length),
        value(value),
        first(true),
        second(false) {}
};

#endif  // VK_TEXTOPS_VKSTRINGPOS_H
