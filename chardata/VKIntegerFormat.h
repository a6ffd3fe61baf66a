// VKIntegerFormat.h - decimal and hexadecimal text of integers in a caller's buffer.
//
// The printers never allocate. Each answers in one int: 0 when the text and
// its terminator were written from the start of the buffer, otherwise, when
// the buffer is null or its capacity (in units, terminator included, compared
// as a signed number) is too small, the size needed with the terminator, and
// nothing is written. So a caller may ask for the size with a null buffer,
// make room and call again. Each W twin writes UTF-16 units.
//
// The printers sit on the string classes' hot paths, so their bodies are
// inline below: a caller's constant format (the defaults above all) then
// folds away, and only the rare padding steps are calls.
#ifndef VK_CHARDATA_VKINTEGERFORMAT_H
#define VK_CHARDATA_VKINTEGERFORMAT_H
#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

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
inline int FormatUInt8(char* buffer, int capacity, std::uint8_t value, const VKNumberFormat& format,
                       bool negative) noexcept;
inline int FormatUInt8W(VKWChar* buffer, int capacity, std::uint8_t value,
                        const VKNumberFormatW& format, bool negative) noexcept;
inline int FormatUInt16(char* buffer, int capacity, std::uint16_t value,
                        const VKNumberFormat& format, bool negative) noexcept;
inline int FormatUInt16W(VKWChar* buffer, int capacity, std::uint16_t value,
                         const VKNumberFormatW& format, bool negative) noexcept;
inline int FormatUInt32(char* buffer, int capacity, std::uint32_t value,
                        const VKNumberFormat& format, bool negative) noexcept;
inline int FormatUInt32W(VKWChar* buffer, int capacity, std::uint32_t value,
                         const VKNumberFormatW& format, bool negative) noexcept;
inline int FormatULong(char* buffer, int capacity, VKULong value, const VKNumberFormat& format,
                       bool negative) noexcept;
inline int FormatULongW(VKWChar* buffer, int capacity, VKULong value, const VKNumberFormatW& format,
                        bool negative) noexcept;
inline int FormatUInt64(char* buffer, int capacity, std::uint64_t value,
                        const VKNumberFormat& format, bool negative) noexcept;
inline int FormatUInt64W(VKWChar* buffer, int capacity, std::uint64_t value,
                         const VKNumberFormatW& format, bool negative) noexcept;

// Decimal text of a signed value: its magnitude, taken as the unsigned
// negation in its width, with the sign flag set when negative, so each
// type's minimum prints right (an Int8 of -128 as "-128").
inline int FormatInt8(char* buffer, int capacity, std::int8_t value,
                      const VKNumberFormat& format) noexcept;
inline int FormatInt8W(VKWChar* buffer, int capacity, std::int8_t value,
                       const VKNumberFormatW& format) noexcept;
inline int FormatInt16(char* buffer, int capacity, std::int16_t value,
                       const VKNumberFormat& format) noexcept;
inline int FormatInt16W(VKWChar* buffer, int capacity, std::int16_t value,
                        const VKNumberFormatW& format) noexcept;
inline int FormatInt32(char* buffer, int capacity, std::int32_t value,
                       const VKNumberFormat& format) noexcept;
inline int FormatInt32W(VKWChar* buffer, int capacity, std::int32_t value,
                        const VKNumberFormatW& format) noexcept;
inline int FormatLong(char* buffer, int capacity, VKLong value,
                      const VKNumberFormat& format) noexcept;
inline int FormatLongW(VKWChar* buffer, int capacity, VKLong value,
                       const VKNumberFormatW& format) noexcept;
inline int FormatInt64(char* buffer, int capacity, std::int64_t value,
                       const VKNumberFormat& format) noexcept;
inline int FormatInt64W(VKWChar* buffer, int capacity, std::int64_t value,
                        const VKNumberFormatW& format) noexcept;
// Hexadecimal text of the low byteWidth bytes of value: 1, 2 or 4; any other
// width prints all 64 bits. No sign; a zero value gives the one digit 0.
inline int FormatHex(char* buffer, int capacity, std::uint64_t value, int byteWidth,
                     const VKHexFormat& format) noexcept;
inline int FormatHexW(VKWChar* buffer, int capacity, std::uint64_t value, int byteWidth,
                      const VKHexFormatW& format) noexcept;
// Internal steps.
namespace vk_integer_format {

constexpr std::array<char, 200> MakeDigitPairs() {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}
inline constexpr std::array<char, 200> kDigitPairs = MakeDigitPairs();

constexpr std::array<char, 512> MakeHexPairs(const char* digits) {
  std::array<char, 512> pairs{};
  for (int i = 0; i < 256; ++i) {
    pairs[2 * i] = digits[i >> 4];
    pairs[2 * i + 1] = digits[i & 0xF];
  }
  return pairs;
}
inline constexpr std::array<char, 512> kHexPairsUpper = MakeHexPairs("0123456789ABCDEF");
inline constexpr std::array<char, 512> kHexPairsLower = MakeHexPairs("0123456789abcdef");

// For each bit length - 1 of a 32-bit value: (x + entry) >> 32 is the number
// of decimal digits of every x of that bit length. An entry carries the digit
// count d of the range's smallest value, plus one and less 10^d when 10^d
// could lie inside the range, so that adding x carries into the count
// exactly from 10^d on.
constexpr std::array<std::uint64_t, 32> MakeDigitCountTable() {
  std::array<std::uint64_t, 32> table{};
  for (int bits = 0; bits < 32; ++bits) {
    const std::uint64_t smallest = std::uint64_t{1} << bits;
    std::uint64_t digits = 1;
    std::uint64_t power = 10;  // 10^digits
    while (power <= smallest) {
      power *= 10;
      ++digits;
    }
    table[bits] = power <= 0xFFFFFFFFu ? ((digits + 1) << 32) - power : digits << 32;
  }
  return table;
}
inline constexpr std::array<std::uint64_t, 32> kDigitCountTable = MakeDigitCountTable();

constexpr std::array<std::uint64_t, 20> MakePowersOfTen() {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (auto& entry : powers) {
    entry = power;
    power *= 10;  // wraps once, after the last entry is stored
  }
  return powers;
}
inline constexpr std::array<std::uint64_t, 20> kPowersOfTen = MakePowersOfTen();

// Short types count by compares, which need no table load.
inline int CountDecimalDigits(std::uint8_t value) noexcept {
  return 1 + (value >= 10) + (value >= 100);
}

inline int CountDecimalDigits(std::uint16_t value) noexcept {
  return 1 + (value >= 10) + (value >= 100) + (value >= 1000) + (value >= 10000);
}

inline int CountDecimalDigits(std::uint32_t value) noexcept {
  const int bitIndex = 31 - __builtin_clz(value | 1);
  return static_cast<int>((value + kDigitCountTable[bitIndex]) >> 32);
}

inline int CountDecimalDigits(std::uint64_t value) noexcept {
  // 1233 / 4096 is just above log10(2), so this is the digit count or one more.
  const int estimate = (64 - __builtin_clzll(value | 1)) * 1233 >> 12;
  return estimate + (value >= kPowersOfTen[estimate] ? 1 : 0);
}

// Two digits from a table of pairs; a narrow pair is one 16-bit copy.
template <class TUnit>
inline void StorePair(TUnit* at, const char* pairs, unsigned pair) noexcept {
  if constexpr (sizeof(TUnit) == 1) {
    std::memcpy(at, pairs + pair, 2);
  } else {
    at[0] = static_cast<TUnit>(pairs[pair]);
    at[1] = static_cast<TUnit>(pairs[pair + 1]);
  }
}

// Writes the digits of value so that the last one stands at end[-1].
template <class TUnit, class TValue>
inline void WriteDecimalBackwards(TUnit* end, TValue value) noexcept {
  while (value >= 100) {
    const auto pair = static_cast<unsigned>(value % 100) * 2;
    value /= 100;
    end -= 2;
    StorePair(end, kDigitPairs.data(), pair);
  }
  if (value >= 10) {
    StorePair(end - 2, kDigitPairs.data(), static_cast<unsigned>(value) * 2);
  } else {
    end[-1] = static_cast<TUnit>('0' + static_cast<unsigned>(value));
  }
}

// Lays out the cells before the first digit when minWidth leaves some: the
// rare case, kept out of line in VKIntegerFormat.cpp.
void PadDecimal(char* buffer, char* first, char pad, bool negative) noexcept;
void PadDecimal(VKWChar* buffer, VKWChar* first, VKWChar pad, bool negative) noexcept;

// TValue is one of the unsigned fixed-width types.
template <class TUnit, class TValue>
inline int FormatDecimal(TUnit* buffer, int capacity, TValue value,
                         const VKBasicNumberFormat<TUnit>& format, bool negative) noexcept {
  const int digits = CountDecimalDigits(value);
  const int count = digits + (negative ? 1 : 0);
  const int size = std::max<int>(count, format.minWidth);
  if (buffer == nullptr || capacity <= size) return size + 1;
  buffer[size] = TUnit{0};
  // Without pads the sign, when there is one, stands first; written before
  // the digits, it is overwritten by the first digit when there is none,
  // which spares a branch on the sign in the common case.
  buffer[0] = TUnit{'-'};
  WriteDecimalBackwards(buffer + size, value);
  if (size != count) [[unlikely]] {
    PadDecimal(buffer, buffer + (size - digits), format.pad, negative);
  }
  return 0;
}

// A 64-bit value whose high half is zero goes through the 32-bit routine,
// whose divisions are cheaper.
template <class TUnit, class TValue>
inline int FormatMagnitude(TUnit* buffer, int capacity, TValue value,
                           const VKBasicNumberFormat<TUnit>& format, bool negative) noexcept {
  if constexpr (sizeof(TValue) == 8) {
    if ((value >> 32) == 0) {
      return FormatDecimal(buffer, capacity, static_cast<std::uint32_t>(value), format, negative);
    }
  }
  return FormatDecimal(buffer, capacity, value, format, negative);
}

template <class TSigned>
constexpr std::make_unsigned_t<TSigned> Magnitude(TSigned value) noexcept {
  using TBits = std::make_unsigned_t<TSigned>;
  const auto bits = static_cast<TBits>(value);
  return value < 0 ? static_cast<TBits>(TBits{0} - bits) : bits;
}

// The usual prefixes are a few units long ("0x", "%", "&#x"); looking at
// them directly keeps a library length call off the common path.
template <class TUnit>
inline std::size_t PrefixLength(const TUnit* prefix) noexcept {
  if (prefix == nullptr || prefix[0] == TUnit{0}) return 0;
  if (prefix[1] == TUnit{0}) return 1;
  if (prefix[2] == TUnit{0}) return 2;
  return 2 + std::char_traits<TUnit>::length(prefix + 2);
}

// Places the prefix, and the fill when minWidth leaves cells before the
// digits; out of line in VKIntegerFormat.cpp.
void PlaceHexPrefix(char* buffer, char* first, const VKHexFormat& format,
                    std::size_t prefixLength) noexcept;
void PlaceHexPrefix(VKWChar* buffer, VKWChar* first, const VKHexFormatW& format,
                    std::size_t prefixLength) noexcept;

template <class TUnit>
inline int FormatHexAt(TUnit* buffer, int capacity, std::uint64_t value, int byteWidth,
                       const VKBasicHexFormat<TUnit>& format) noexcept {
  const std::size_t prefixLength = PrefixLength(format.prefix);
  switch (byteWidth) {
    case 1:
      value &= 0xFFu;
      break;
    case 2:
      value &= 0xFFFFu;
      break;
    case 4:
      value &= 0xFFFFFFFFu;
      break;
    default:
      break;
  }
  const int digits = (67 - __builtin_clzll(value | 1)) / 4;
  std::size_t size = prefixLength + static_cast<unsigned>(digits);
  if (format.minWidth > 0 && size < static_cast<std::size_t>(format.minWidth)) {
    size = static_cast<std::size_t>(format.minWidth);
  }
  // A prefix near INT_MAX units long would overflow the int answer.
  if (size >= INT_MAX) return INT_MAX;
  if (buffer == nullptr || capacity <= static_cast<int>(size)) return static_cast<int>(size) + 1;

  const char* const pairs = format.upperCase ? kHexPairsUpper.data() : kHexPairsLower.data();
  buffer[size] = TUnit{0};
  TUnit* const first = buffer + (size - static_cast<unsigned>(digits));
  TUnit* end = buffer + size;
  while (end - first >= 2) {
    end -= 2;
    StorePair(end, pairs, static_cast<unsigned>(value & 0xFF) * 2);
    value >>= 8;
  }
  if (end != first) first[0] = static_cast<TUnit>(pairs[2 * value + 1]);
  const auto before = static_cast<std::size_t>(first - buffer);
  if (before == prefixLength) {
    // No fill: the prefix alone stands before the digits, as with the defaults.
    for (std::size_t i = 0; i < prefixLength; ++i) buffer[i] = format.prefix[i];
  } else {
    PlaceHexPrefix(buffer, first, format, prefixLength);
  }
  return 0;
}

}  // namespace vk_integer_format

#define VK_FORMAT_PAIR(SUFFIX, SIGNED, UNSIGNED)                                          \
  inline int FormatU##SUFFIX(char* buffer, int capacity, UNSIGNED value,                  \
                             const VKNumberFormat& format, bool negative) noexcept {      \
    return vk_integer_format::FormatMagnitude(buffer, capacity, value, format, negative); \
  }                                                                                       \
  inline int FormatU##SUFFIX##W(VKWChar* buffer, int capacity, UNSIGNED value,            \
                                const VKNumberFormatW& format, bool negative) noexcept {  \
    return vk_integer_format::FormatMagnitude(buffer, capacity, value, format, negative); \
  }                                                                                       \
  inline int Format##SUFFIX(char* buffer, int capacity, SIGNED value,                     \
                            const VKNumberFormat& format) noexcept {                      \
    return vk_integer_format::FormatMagnitude(                                            \
        buffer, capacity, vk_integer_format::Magnitude(value), format, value < 0);        \
  }                                                                                       \
  inline int Format##SUFFIX##W(VKWChar* buffer, int capacity, SIGNED value,               \
                               const VKNumberFormatW& format) noexcept {                  \
    return vk_integer_format::FormatMagnitude(                                            \
        buffer, capacity, vk_integer_format::Magnitude(value), format, value < 0);        \
  }

VK_FORMAT_PAIR(Int8, std::int8_t, std::uint8_t)
VK_FORMAT_PAIR(Int16, std::int16_t, std::uint16_t)
VK_FORMAT_PAIR(Int32, std::int32_t, std::uint32_t)
VK_FORMAT_PAIR(Long, VKLong, VKULong)
VK_FORMAT_PAIR(Int64, std::int64_t, std::uint64_t)
#undef VK_FORMAT_PAIR

inline int FormatHex(char* buffer, int capacity, std::uint64_t value, int byteWidth,
                     const VKHexFormat& format) noexcept {
  return vk_integer_format::FormatHexAt(buffer, capacity, value, byteWidth, format);
}

inline int FormatHexW(VKWChar* buffer, int capacity, std::uint64_t value, int byteWidth,
                      const VKHexFormatW& format) noexcept {
  return vk_integer_format::FormatHexAt(buffer, capacity, value, byteWidth, format);
}
#endif
