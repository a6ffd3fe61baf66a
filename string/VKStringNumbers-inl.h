// VKStringNumbers-inl.h - the text of a number, written straight into the
// string: the exact width first, then storage for exactly that, then the
// printer writes in place. No temporary string.
#ifndef VK_STRING_VKSTRINGNUMBERS_INL_H
#define VK_STRING_VKSTRINGNUMBERS_INL_H
#include <algorithm>
#include <type_traits>

#include "chardata/VKIntegerFormat.h"
#include "string/VKStringAssign-inl.h"

// Widths and printers shared by assignment and append.
namespace vk_string_numbers {

template <class Unit>
const VKBasicNumberFormat<Unit>& DefaultDecimal() noexcept {
  if constexpr (std::is_same_v<Unit, char>) {
    return DefaultNumberFormat;
  } else {
    return DefaultNumberFormatW;
  }
}

template <class Unit>
const VKBasicHexFormat<Unit>& DefaultHex() noexcept {
  if constexpr (std::is_same_v<Unit, char>) {
    return DefaultHexFormat;
  } else {
    return DefaultHexFormatW;
  }
}

// Digits counted arithmetically, so the target is sized before it is touched.
inline int DecimalWidth(std::uint64_t magnitude, bool negative, int minWidth) noexcept {
  // Starts at 1 because 0 still prints one digit. For 1234, negative, three divisions give 4
  // digits, the sign makes 5, and a minWidth of 8 raises that to 8.
  int digits = 1;
  for (std::uint64_t rest = magnitude; rest >= 10; rest /= 10) ++digits;
  return std::max(digits + (negative ? 1 : 0), minWidth);
}

template <class Unit>
int HexWidth(std::uint32_t value, const VKBasicHexFormat<Unit>& format) noexcept {
  // Each shift by 4 drops one hex digit: 500 goes to 31, then 1, so it counts 3. A two-unit prefix
  // makes 5; minWidth covers prefix and digits together.
  int digits = 1;
  for (std::uint32_t rest = value; rest >= 16; rest >>= 4) ++digits;
  int prefix = 0;
  if (format.prefix != nullptr) {
    while (format.prefix[prefix] != 0) ++prefix;
  }
  return std::max<int>(prefix + digits, format.minWidth);
}

// The widths above make these always fit: their results need no look.
template <class Unit>
void PrintDecimal(Unit* at, int width, std::uint64_t magnitude, bool negative,
                  const VKBasicNumberFormat<Unit>& format) noexcept {
  if constexpr (std::is_same_v<Unit, char>) {
    // One unit more than the width, for the terminator: a block of capacity n holds n + 1 units.
    FormatUInt64(at, width + 1, magnitude, format, negative);
  } else {
    FormatUInt64W(at, width + 1, magnitude, format, negative);
  }
}

template <class Unit>
void PrintHex(Unit* at, int width, std::uint32_t value,
              const VKBasicHexFormat<Unit>& format) noexcept {
  if constexpr (std::is_same_v<Unit, char>) {
    FormatHex(at, width + 1, value, 4, format);
  } else {
    FormatHexW(at, width + 1, value, 4, format);
  }
}

template <class Unit>
void CopyFixed2(Unit* at, const char* text, int length) noexcept {
  // Runs to length inclusive so that the terminator comes along. Going through unsigned char keeps
  // a byte above 0x7F from being sign-extended into a wide unit.
  for (int i = 0; i <= length; ++i) at[i] = static_cast<Unit>(static_cast<unsigned char>(text[i]));
}

}  // namespace vk_string_numbers

VK_STRING_MEMBER
void VK_STRING::_AssignDecimal(std::uint64_t magnitude, bool negative,
                               const VKBasicNumberFormat<Unit>* format) {
  const auto& layout = format != nullptr ? *format : vk_string_numbers::DefaultDecimal<Unit>();
  const int width = vk_string_numbers::DecimalWidth(magnitude, negative, layout.minWidth);
  // The width is at least 1, so the string ends up with a block to write in, not the shared empty
  // text, which must stay zero. The block may move here, so m_text is read only afterwards.
  ReserveForOverwrite(width);
  vk_string_numbers::PrintDecimal(this->m_text, width, magnitude, negative, layout);
  // A newly taken block was given length 0 and a kept one may still carry the old length, so the
  // new length is recorded last.
  _SetLength(width);
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::operator=(float value) {
  // A float's width is not counted ahead: it is printed as char into this local array, and the
  // length returned sizes the string.
  char text[100];
  const int length = VKFormatFixed2(text, value);
  ReserveForOverwrite(length);
  vk_string_numbers::CopyFixed2(this->m_text, text, length);
  _SetLength(length);
  return *this;
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::operator=(VKHexValue value) {
  return AssignHex(value.value, vk_string_numbers::DefaultHex<Unit>());
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::AssignHex(std::uint32_t value, const VKBasicHexFormat<Unit>& format) {
  // Counted with the same format the printer gets, so prefix and padding fit the reserved width.
  const int width = vk_string_numbers::HexWidth(value, format);
  ReserveForOverwrite(width);
  vk_string_numbers::PrintHex(this->m_text, width, value, format);
  _SetLength(width);
  return *this;
}

#endif
