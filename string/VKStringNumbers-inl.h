// VKStringNumbers-inl.h - the text of a number, written straight into the
// string: the exact width first, then storage for exactly that, then the
// printer writes in place. No temporary string.
#ifndef VK_STRING_VKSTRINGNUMBERS_INL_H
#define VK_STRING_VKSTRINGNUMBERS_INL_H
#include <algorithm>
#include "chardata/VKIntegerFormat.h"
#include "string/VKStringAssign-inl.h"

VK_STRING_MEMBER
void VK_STRING::_AssignDecimal(std::uint64_t magnitude, bool negative,
                               const VKBasicNumberFormat<Unit>* format) {
  if (format == nullptr) {
    if constexpr (kIsWide) {
      format = &DefaultNumberFormatW;
    } else {
      format = &DefaultNumberFormat;
    }
  }
  int digits = 1;
  for (std::uint64_t rest = magnitude; rest >= 10; rest /= 10) ++digits;
  const int width = std::max<int>(digits + (negative ? 1 : 0), format->minWidth);
  ReserveForOverwrite(width);
  if constexpr (kIsWide) {
    FormatUInt64W(this->m_text, width + 1, magnitude, *format, negative);
  } else {
    FormatUInt64(this->m_text, width + 1, magnitude, *format, negative);
  }
  _SetLength(width);
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::operator=(float value) {
  char text[100];
  const int length = VKFormatFixed2(text, value);
  ReserveForOverwrite(length);
  for (int i = 0; i <= length; ++i) this->m_text[i] = static_cast<Unit>(static_cast<unsigned char>(text[i]));
  _SetLength(length);
  return *this;
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::operator=(VKHexValue value) {
  if constexpr (kIsWide) {
    return AssignHex(value.value, DefaultHexFormatW);
  } else {
    return AssignHex(value.value, DefaultHexFormat);
  }
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::AssignHex(std::uint32_t value, const VKBasicHexFormat<Unit>& format) {
  int digits = 1;
  for (std::uint32_t rest = value; rest >= 16; rest >>= 4) ++digits;
  int prefix = 0;
  if (format.prefix != nullptr) {
    while (format.prefix[prefix] != 0) ++prefix;
  }
  const int width = std::max<int>(prefix + digits, format.minWidth);
  ReserveForOverwrite(width);
  if constexpr (kIsWide) {
    FormatHexW(this->m_text, width + 1, value, 4, format);
  } else {
    FormatHex(this->m_text, width + 1, value, 4, format);
  }
  _SetLength(width);
  return *this;
}

#endif
