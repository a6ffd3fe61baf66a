// VKStringFormatting-inl.h - the hexadecimal members of the formatting
// support: each measures first and writes once into storage of the final
// size. The other formatting members are bodied in textformat/.
#ifndef VK_STRING_VKSTRINGFORMATTING_INL_H
#define VK_STRING_VKSTRINGFORMATTING_INL_H
#include "chardata/VKIntegerFormat.h"
#include "string/VKStringNumbers-inl.h"

VK_STRING_MEMBER
int VK_STRING::FormatHex32(Unit* buffer, int capacity, std::uint32_t value) noexcept {
  if constexpr (kIsWide) {
    return FormatHexW(buffer, capacity, value, 4, DefaultHexFormatW);
  } else {
    return FormatHex(buffer, capacity, value, 4, DefaultHexFormat);
  }
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::AssignHex(std::uint32_t value) {
  return AssignHex(value, vk_string_numbers::DefaultHex<Unit>());
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::AssignHex(std::uint64_t value, int byteWidth,
                                const VKBasicHexFormat<Unit>& format) {
  int size;
  if constexpr (kIsWide) {
    size = FormatHexW(nullptr, 0, value, byteWidth, format);
  } else {
    size = FormatHex(nullptr, 0, value, byteWidth, format);
  }
  // A prefix too long for any string: the printer answers INT_MAX.
  if (size == kToEnd) VKThrowBadArrayLength();
  ReserveForOverwrite(size - 1);
  if constexpr (kIsWide) {
    FormatHexW(this->m_text, size, value, byteWidth, format);
  } else {
    FormatHex(this->m_text, size, value, byteWidth, format);
  }
  _SetLength(size - 1);
  return *this;
}

#endif
