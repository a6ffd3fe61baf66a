// VKUtf16ToUtf8.h - UTF-16 text as UTF-8, for output and diagnostics.
//
// A pair of surrogates becomes one four-byte sequence; any other surrogate
// becomes U+FFFD, so the output is always well-formed UTF-8.
#ifndef VK_PLATFORM_VKUTF16TOUTF8_H
#define VK_PLATFORM_VKUTF16TOUTF8_H
#include <cstdint>
#include <string>
#include "chardata/VKChar.h"

// Calls put(char) for each byte of the UTF-8 form of `text` (zero-terminated).
template <class TPut>
void VKForEachUtf8Byte(const VKWChar* text, TPut put) {
  for (const VKWChar* p = text; p != nullptr && *p != 0; ++p) {
    std::uint32_t c = *p;
    if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00u);
      ++p;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      put(static_cast<char>(c));
    } else if (c < 0x800) {
      put(static_cast<char>(0xC0 | (c >> 6)));
      put(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      put(static_cast<char>(0xE0 | (c >> 12)));
      put(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      put(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      put(static_cast<char>(0xF0 | (c >> 18)));
      put(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      put(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      put(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
}

inline std::string VKUtf16ToUtf8(const VKWChar* text) {
  std::string out;
  VKForEachUtf8Byte(text, [&out](char byte) { out += byte; });
  return out;
}

#endif
