// VKIntegerFormat.h - decimal and hexadecimal text of integers in a caller's buffer.
//
// The printers never allocate. Each answers in one int: 0 when the text and
// its terminator were written from the start of the buffer, otherwise, when
// the buffer is null or its capacity (in units, terminator included, compared
// as a signed number) is too small, the size needed with the terminator, and
// nothing is written. So a caller may ask for the size with a null buffer,
// make room and call again. Each W twin writes UTF-16 units.
#ifndef VK_CHARDATA_VKINTEGERFORMAT_H
#define VK_CHARDATA_VKINTEGERFORMAT_H
#include <cstdint>
#include "chardata/VKChar.h"
#include "chardata/VKLong.h"

// Decimal layout, one record per unit type.
template <class TUnit>
struct VKBasicNumberFormat {
  // The text, sign included, is at least this long; 0 or less: no minimum.
  std::int8_t minWidth;
  // Fills up to minWidth, written as it is (a zero unit too). A space puts
  // the '-' right before the digits; any other pad puts the '-' first and
  // the pads between it and the digits ("  -5" against "-005").
  TUnit pad;
};
using VKNumberFormat = VKBasicNumberFormat<char>;
using VKNumberFormatW = VKBasicNumberFormat<VKWChar>;

// Hexadecimal layout, one record per unit type.
template <class TUnit>
struct VKBasicHexFormat {
  bool upperCase;       // A-F when set, a-f when clear
  const TUnit* prefix;  // zero-terminated, written before the digits; null: none
  // The text, prefix included, is at least this long; 0 or less: no minimum.
  std::int8_t minWidth;
  // Fills up to minWidth: a space goes before the prefix, any other fill
  // between the prefix and the digits ("  0x1F" against "0x001F").
  TUnit fill;
};
using VKHexFormat = VKBasicHexFormat<char>;
using VKHexFormatW = VKBasicHexFormat<VKWChar>;

// The records of callers that give no format. Constant data, so they are in
// place before any caller runs; with minWidth 0 they never fill.
inline constexpr VKNumberFormat DefaultNumberFormat{0, 0};
inline constexpr VKNumberFormatW DefaultNumberFormatW{0, 0};
inline constexpr VKHexFormat DefaultHexFormat{true, "0x", 0, 0};
inline constexpr VKHexFormatW DefaultHexFormatW{true, u"0x", 0, 0};

// Decimal text of a magnitude, with a '-' before it when negative is set.
int FormatUInt8(char* buffer, int capacity, std::uint8_t value,
                const VKNumberFormat& format, bool negative) noexcept;
int FormatUInt8W(VKWChar* buffer, int capacity, std::uint8_t value,
                 const VKNumberFormatW& format, bool negative) noexcept;
int FormatUInt16(char* buffer, int capacity, std::uint16_t value,
                 const VKNumberFormat& format, bool negative) noexcept;
int FormatUInt16W(VKWChar* buffer, int capacity, std::uint16_t value,
                  const VKNumberFormatW& format, bool negative) noexcept;
int FormatUInt32(char* buffer, int capacity, std::uint32_t value,
                 const VKNumberFormat& format, bool negative) noexcept;
int FormatUInt32W(VKWChar* buffer, int capacity, std::uint32_t value,
                  const VKNumberFormatW& format, bool negative) noexcept;
int FormatULong(char* buffer, int capacity, VKULong value,
                const VKNumberFormat& format, bool negative) noexcept;
int FormatULongW(VKWChar* buffer, int capacity, VKULong value,
                 const VKNumberFormatW& format, bool negative) noexcept;
int FormatUInt64(char* buffer, int capacity, std::uint64_t value,
                 const VKNumberFormat& format, bool negative) noexcept;
int FormatUInt64W(VKWChar* buffer, int capacity, std::uint64_t value,
                  const VKNumberFormatW& format, bool negative) noexcept;

// Decimal text of a signed value: its magnitude, taken as the unsigned
// negation in its width, with the sign flag set when negative, so each
// type's minimum prints right (an Int8 of -128 as "-128").
int FormatInt8(char* buffer, int capacity, std::int8_t value,
               const VKNumberFormat& format) noexcept;
int FormatInt8W(VKWChar* buffer, int capacity, std::int8_t value,
                const VKNumberFormatW& format) noexcept;
int FormatInt16(char* buffer, int capacity, std::int16_t value,
                const VKNumberFormat& format) noexcept;
int FormatInt16W(VKWChar* buffer, int capacity, std::int16_t value,
                 const VKNumberFormatW& format) noexcept;
int FormatInt32(char* buffer, int capacity, std::int32_t value,
                const VKNumberFormat& format) noexcept;
int FormatInt32W(VKWChar* buffer, int capacity, std::int32_t value,
                 const VKNumberFormatW& format) noexcept;
int FormatLong(char* buffer, int capacity, VKLong value,
               const VKNumberFormat& format) noexcept;
int FormatLongW(VKWChar* buffer, int capacity, VKLong value,
                const VKNumberFormatW& format) noexcept;
int FormatInt64(char* buffer, int capacity, std::int64_t value,
                const VKNumberFormat& format) noexcept;
int FormatInt64W(VKWChar* buffer, int capacity, std::int64_t value,
                 const VKNumberFormatW& format) noexcept;
// Hexadecimal text of the low byteWidth bytes of value: 1, 2 or 4; any other
// width prints all 64 bits. No sign; a zero value gives the one digit 0.
int FormatHex(char* buffer, int capacity, std::uint64_t value, int byteWidth,
              const VKHexFormat& format) noexcept;
int FormatHexW(VKWChar* buffer, int capacity, std::uint64_t value, int byteWidth,
               const VKHexFormatW& format) noexcept;
#endif
