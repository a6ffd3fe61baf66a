// VKUtf8Char.h - one code point held as UTF-8 bytes.
//
// A value record for code that appends one code point as bytes (writers,
// builders, the string kinds' single-character members). Readers take
// length, not the zero byte: a zero code point is one zero byte of length 1.
#ifndef VK_CHARDATA_VKUTF8CHAR_H
#define VK_CHARDATA_VKUTF8CHAR_H
#include <cstdint>

struct VKUtf8Char {
  // The encoding of codePoint followed by a zero byte. A surrogate or a value
  // beyond U+10FFFF has length 0 (and bytes all zero).
  explicit VKUtf8Char(std::uint32_t codePoint) noexcept;

  char bytes[5] = {};       // up to four encoded bytes, then a zero byte
  std::uint8_t length = 0;  // number of encoded bytes, 0 to 4
};

#endif  // VK_CHARDATA_VKUTF8CHAR_H
