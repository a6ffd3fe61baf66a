// VKUtf8ShortestForm.h - the one form in which the UTF-8 rewriters keep a
// character.
//
// The rewriters decode by the lead-byte rule (chardata/VKUtf8.h), which
// reads overlongs, stray lead bytes and the bytes they swallow, and cut
// sequences as values. Written back, such values would make characters the
// input did not hold: an overlong '/' or '<', a zero byte that ends the
// text early, a lead byte's neighbour turned into a continuation byte. A
// rewriter therefore keeps a decoded character only when its bytes are the
// shortest form of its value, and drops it otherwise; valid text always is.
#ifndef VK_TEXTOPS_VKUTF8SHORTESTFORM_H
#define VK_TEXTOPS_VKUTF8SHORTESTFORM_H
#include <cstdint>
#include <cstring>

#include "chardata/VKUtf8.h"

// Whether the bytes [start, end), which decoded to value, are its shortest
// UTF-8 form. 0, surrogates and values beyond U+10FFFF never are.
[[nodiscard]] inline bool Utf8IsShortestForm(const char* start, const char* end,
                                             std::uint32_t value) noexcept {
  if (value == 0 || !Utf8CanEncode(value) || Utf8EncodedLength(value) != end - start) return false;
  char encoded[4];
  char* cursor = encoded;
  Utf8EncodeCodePoint(cursor, value);
  return std::memcmp(encoded, start, static_cast<std::size_t>(cursor - encoded)) == 0;
}

#endif  // VK_TEXTOPS_VKUTF8SHORTESTFORM_H
