// VKNumberText.h - numbers as text in a caller's buffer.
//
// FormatDecimal writes narrow text, FormatDecimalW UTF-16 units, with the
// convention of every printer of chardata/VKIntegerFormat.h: 0 when the text
// and its terminator were written, otherwise (null buffer, or a capacity in
// characters with the terminator that is too small) the size needed, and
// nothing is written. The library's long is 32 bits, so the int overload
// serves long too.
//
// The string kinds' number members (AssignLetters, AssignRoman,
// AssignDouble) are the group of textformat/VKStringNumberText.h, bodied in
// VKNumberText.cpp.
#ifndef VK_TEXTFORMAT_VKNUMBERTEXT_H
#define VK_TEXTFORMAT_VKNUMBERTEXT_H
#include <cstdint>

#include "chardata/VKChar.h"
#include "chardata/VKIntegerFormat.h"

#define VK_TF_DECIMAL(SIGNED, UNSIGNED, PRINTER)                           \
  inline int FormatDecimal(char* buffer, int capacity, SIGNED value,       \
                           const VKNumberFormat& format) noexcept {        \
    return Format##PRINTER(buffer, capacity, value, format);               \
  }                                                                        \
  inline int FormatDecimalW(VKWChar* buffer, int capacity, SIGNED value,   \
                            const VKNumberFormatW& format) noexcept {      \
    return Format##PRINTER##W(buffer, capacity, value, format);            \
  }                                                                        \
  inline int FormatDecimal(char* buffer, int capacity, UNSIGNED value,     \
                           const VKNumberFormat& format) noexcept {        \
    return FormatU##PRINTER(buffer, capacity, value, format, false);       \
  }                                                                        \
  inline int FormatDecimalW(VKWChar* buffer, int capacity, UNSIGNED value, \
                            const VKNumberFormatW& format) noexcept {      \
    return FormatU##PRINTER##W(buffer, capacity, value, format, false);    \
  }

VK_TF_DECIMAL(std::int8_t, std::uint8_t, Int8)
VK_TF_DECIMAL(std::int16_t, std::uint16_t, Int16)
VK_TF_DECIMAL(std::int32_t, std::uint32_t, Int32)
VK_TF_DECIMAL(std::int64_t, std::uint64_t, Int64)
#undef VK_TF_DECIMAL

// A float as "%10.2f" (widened to double; at least ten characters, two
// decimals), or the text length + 1 when the buffer is null or short.
int FormatDecimal(char* buffer, int capacity, float value) noexcept;
int FormatDecimalW(VKWChar* buffer, int capacity, float value) noexcept;

#endif
