// VKUtf16ToUtf8.h - UTF-16 text as UTF-8, for output and diagnostics.
//
// Built on the code-page conversion (platform/VKCodePage.h), so output reads
// as the string classes convert: a pair of surrogates becomes one four-byte
// sequence, any other surrogate U+FFFD, and the output is always well-formed.
#ifndef VK_PLATFORM_VKUTF16TOUTF8_H
#define VK_PLATFORM_VKUTF16TOUTF8_H
#include <string>

#include "chardata/VKChar.h"
#include "platform/VKCodePage.h"

// The UTF-8 form of `text` up to its terminator; null gives "".
inline std::string VKUtf16ToUtf8(const VKWChar* text) {
  std::string out;
  if (text == nullptr || *text == 0) return out;
  // Measured with the terminator, which the conversion then writes into the
  // string's own terminator slot.
  const std::int32_t size = VKUtf16ToUtf8(text, -1, nullptr, 0);
  if (size <= 1) return out;
  out.resize(static_cast<std::size_t>(size) - 1);
  const std::int32_t written = VKUtf16ToUtf8(text, -1, out.data(), size);
  out.resize(written > 0 ? static_cast<std::size_t>(written) - 1 : 0);
  return out;
}

#endif
