// VKUtf8View.h - a view on UTF-8 text of a known or unknown length.
//
// How UTF-8 text of any origin reaches the string members that take UTF-8
// (conversion, append, the writer) without a copy or an overload per kind.
// The view owns nothing: the text must outlive every use of the view.
#ifndef VK_STRING_VKUTF8VIEW_H
#define VK_STRING_VKUTF8VIEW_H
#include <cstdint>

struct VKUtf8View {
  // The first byte; null reads as the empty text.
  const char* text;
  // The number of bytes; negative: up to the text's terminating zero.
  std::int32_t length;
};

#endif
