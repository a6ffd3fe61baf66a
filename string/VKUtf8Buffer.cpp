// VKUtf8Buffer.cpp - the UTF-8 copy of a UTF-16 text.
#include "string/VKUtf8Buffer.h"

#include <cstddef>

#include "platform/VKCodePage.h"

VKUtf8Buffer::VKUtf8Buffer(const VKWChar* source) {
  // -1: the terminator is converted along and counted in the size.
  const std::int32_t measured = VKUtf16ToUtf8(source, -1, nullptr, 0);
  if (measured == 0) return;
  text = new char[static_cast<std::size_t>(measured)];
  size = VKUtf16ToUtf8(source, -1, text, measured);
  if (size == 0) {
    delete[] text;
    text = nullptr;
  }
}
