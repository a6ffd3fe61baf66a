// VKUtf8Buffer.h - a UTF-8 copy of a UTF-16 text, owned by the record.
//
// For handing UTF-16 text to interfaces that take UTF-8 C strings. The copy
// is made by the code-page conversion, so a surrogate without its partner
// arrives as U+FFFD and the bytes are always well-formed.
#ifndef VK_STRING_VKUTF8BUFFER_H
#define VK_STRING_VKUTF8BUFFER_H
#include <cstdint>

#include "chardata/VKChar.h"

struct VKUtf8Buffer {
  // Converts the zero-terminated `source`. Reports nothing: a text that
  // cannot be converted (or null) leaves `text` null and `size` 0.
  explicit VKUtf8Buffer(const VKWChar* source);
  ~VKUtf8Buffer() { delete[] text; }
  // The record owns its array: a copy would free it twice.
  VKUtf8Buffer(const VKUtf8Buffer&) = delete;
  VKUtf8Buffer& operator=(const VKUtf8Buffer&) = delete;

  // A new array holding the UTF-8 text and its terminator, or null.
  char* text = nullptr;
  // The bytes of the array, terminator included; 0 when text is null.
  std::int32_t size = 0;
};

#endif
