// VKUtf8Char.cpp - one code point held as UTF-8 bytes.
#include "chardata/VKUtf8Char.h"

#include "chardata/VKUtf8.h"

VKUtf8Char::VKUtf8Char(std::uint32_t codePoint) noexcept {
  char* end = bytes;
  if (Utf8EncodeCodePoint(end, codePoint)) length = static_cast<std::uint8_t>(end - bytes);
}
