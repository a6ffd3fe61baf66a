// VKIntegerFormat.cpp - the integer printers, one template per unit type.
//
// The digits are counted before anything is written, so each unit is written
// once, right where it ends up: digits backwards from the end, two at a time
// from a table, then the pads, the sign or the prefix in front.
#include "chardata/VKIntegerFormat.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <type_traits>

namespace {

constexpr std::array<char, 200> MakeDigitPairs() {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}
constexpr std::array<char, 200> kDigitPairs = MakeDigitPairs();

constexpr std::array<char, 512> MakeHexPairs(const char* digits) {
  std::array<char, 512> pairs{};
  for (int i = 0; i < 256; ++i) {
    pairs[2 * i] = digits[i >> 4];
    pairs[2 * i + 1] = digits[i & 0xF];
  }
  return pairs;
}
constexpr std::array<char, 512> kHexPairsUpper = MakeHexPairs("0123456789ABCDEF");
constexpr std::array<char, 512> kHexPairsLower = MakeHexPairs("0123456789abcdef");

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
constexpr std::array<std::uint64_t, 32> kDigitCountTable = MakeDigitCountTable();

constexpr std::array<std::uint64_t, 20> MakePowersOfTen() {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (auto& entry : powers) {
    entry = power;
    power *= 10;  // wraps once, after the last entry is stored
  }
  return powers;
}
constexpr std::array<std::uint64_t, 20> kPowersOfTen = MakePowersOfTen();

inline int CountDecimalDigits(std::uint32_t value) noexcept {
  const int bitIndex = 31 - __builtin_clz(value | 1);
  return static_cast<int>((value + kDigitCountTable[bitIndex]) >> 32);
}

inline int CountDecimalDigits(std::uint64_t value) noexcept {
  // 1233 / 4096 is just above log10(2), so this is the digit count or one more.
  const int estimate = (64 - __builtin_clzll(value | 1)) * 1233 >> 12;
  return estimate + (value >= kPowersOfTen[estimate] ? 1 : 0);
}

// Pads are rare and short; a plain loop spares the call that a library fill
// would cost on the common empty range.
template <class TUnit>
inline void Fill(TUnit* from, TUnit* to, TUnit unit) noexcept {
  while (from < to) *from++ = unit;
}

// Writes the digits of value so that the last one stands at end[-1].
template <class TUnit, class TValue>
inline void WriteDecimalBackwards(TUnit* end, TValue value) noexcept {
  while (value >= 100) {
    const auto pair = static_cast<unsigned>(value % 100) * 2;
    value /= 100;
    end -= 2;
    end[0] = static_cast<TUnit>(kDigitPairs[pair]);
    end[1] = static_cast<TUnit>(kDigitPairs[pair + 1]);
  }
  if (value >= 10) {
    const auto pair = static_cast<unsigned>(value) * 2;
    end[-2] = static_cast<TUnit>(kDigitPairs[pair]);
    end[-1] = static_cast<TUnit>(kDigitPairs[pair + 1]);
  } else {
    end[-1] = static_cast<TUnit>('0' + static_cast<unsigned>(value));
  }
}

// TValue is std::uint32_t or std::uint64_t; the narrower magnitudes use the
// 32-bit instance.
template <class TUnit, class TValue>
int FormatDecimal(TUnit* buffer, int capacity, TValue value,
                  const VKBasicNumberFormat<TUnit>& format, bool negative) noexcept {
  const int digits = CountDecimalDigits(value);
  const int count = digits + (negative ? 1 : 0);
  const int size = std::max<int>(count, format.minWidth);
  if (buffer == nullptr || capacity <= size) return size + 1;
  buffer[size] = TUnit{0};
  TUnit* const first = buffer + (size - digits);
  WriteDecimalBackwards(buffer + size, value);
  if (first == buffer) return 0;  // no sign, no pads: the common case
  if (!negative) {
    Fill(buffer, first, format.pad);
  } else if (format.pad == TUnit{' '}) {
    first[-1] = TUnit{'-'};
    Fill(buffer, first - 1, TUnit{' '});
  } else {
    buffer[0] = TUnit{'-'};
    Fill(buffer + 1, first, format.pad);
  }
  return 0;
}

// The narrower magnitudes go through the 32-bit routine, and so does a
// 64-bit value whose high half is zero.
template <class TUnit, class TValue>
int FormatMagnitude(TUnit* buffer, int capacity, TValue value,
                    const VKBasicNumberFormat<TUnit>& format, bool negative) noexcept {
  if constexpr (sizeof(TValue) == 8) {
    if ((value >> 32) != 0) return FormatDecimal(buffer, capacity, value, format, negative);
  }
  return FormatDecimal(buffer, capacity, static_cast<std::uint32_t>(value), format, negative);
}

template <class TSigned>
constexpr std::make_unsigned_t<TSigned> Magnitude(TSigned value) noexcept {
  using TBits = std::make_unsigned_t<TSigned>;
  const auto bits = static_cast<TBits>(value);
  return value < 0 ? static_cast<TBits>(TBits{0} - bits) : bits;
}

template <class TUnit>
int FormatHexAt(TUnit* buffer, int capacity, std::uint64_t value, int byteWidth,
                const VKBasicHexFormat<TUnit>& format) noexcept {
  std::size_t prefixLength = 0;
  if (format.prefix != nullptr) {
    while (format.prefix[prefixLength] != TUnit{0}) ++prefixLength;
  }
  switch (byteWidth) {
    case 1: value &= 0xFFu; break;
    case 2: value &= 0xFFFFu; break;
    case 4: value &= 0xFFFFFFFFu; break;
    default: break;
  }
  const int digits = (67 - __builtin_clzll(value | 1)) / 4;
  // A prefix near INT_MAX units long would overflow an int size.
  const auto size64 = std::max<std::uint64_t>(prefixLength + static_cast<unsigned>(digits),
                                              format.minWidth > 0 ? format.minWidth : 0);
  if (size64 >= INT_MAX) return INT_MAX;
  const int size = static_cast<int>(size64);
  if (buffer == nullptr || capacity <= size) return size + 1;

  const std::array<char, 512>& pairs = format.upperCase ? kHexPairsUpper : kHexPairsLower;
  buffer[size] = TUnit{0};
  TUnit* const first = buffer + (size - digits);
  TUnit* end = buffer + size;
  while (end - first >= 2) {
    const unsigned pair = static_cast<unsigned>(value & 0xFF) * 2;
    value >>= 8;
    end -= 2;
    end[0] = static_cast<TUnit>(pairs[pair]);
    end[1] = static_cast<TUnit>(pairs[pair + 1]);
  }
  if (end != first) end[-1] = static_cast<TUnit>(pairs[2 * (value & 0xF) + 1]);

  TUnit* prefixAt = buffer;
  if (static_cast<std::size_t>(first - buffer) > prefixLength) {
    if (format.fill == TUnit{' '}) {
      prefixAt = first - prefixLength;
      Fill(buffer, prefixAt, TUnit{' '});
    } else {
      Fill(buffer + prefixLength, first, format.fill);
    }
  }
  // Copied up to its terminator rather than by count, which keeps a short
  // prefix from turning into a library copy call.
  if (format.prefix != nullptr) {
    for (const TUnit* from = format.prefix; *from != TUnit{0}; ++from) *prefixAt++ = *from;
  }
  return 0;
}

}  // namespace

#define VK_FORMAT_PAIR(SUFFIX, SIGNED, UNSIGNED)                                             \
  int FormatU##SUFFIX(char* buffer, int capacity, UNSIGNED value,                              \
                      const VKNumberFormat& format, bool negative) noexcept {                  \
    return FormatMagnitude(buffer, capacity, value, format, negative);                         \
  }                                                                                            \
  int FormatU##SUFFIX##W(VKWChar* buffer, int capacity, UNSIGNED value,                        \
                         const VKNumberFormatW& format, bool negative) noexcept {              \
    return FormatMagnitude(buffer, capacity, value, format, negative);                         \
  }                                                                                            \
  int Format##SUFFIX(char* buffer, int capacity, SIGNED value,                                 \
                     const VKNumberFormat& format) noexcept {                                  \
    return FormatMagnitude(buffer, capacity, Magnitude(value), format, value < 0);             \
  }                                                                                            \
  int Format##SUFFIX##W(VKWChar* buffer, int capacity, SIGNED value,                           \
                        const VKNumberFormatW& format) noexcept {                              \
    return FormatMagnitude(buffer, capacity, Magnitude(value), format, value < 0);             \
  }

VK_FORMAT_PAIR(Int8, std::int8_t, std::uint8_t)
VK_FORMAT_PAIR(Int16, std::int16_t, std::uint16_t)
VK_FORMAT_PAIR(Int32, std::int32_t, std::uint32_t)
VK_FORMAT_PAIR(Long, VKLong, VKULong)
VK_FORMAT_PAIR(Int64, std::int64_t, std::uint64_t)

#undef VK_FORMAT_PAIR

int FormatHex(char* buffer, int capacity, std::uint64_t value, int byteWidth,
              const VKHexFormat& format) noexcept {
  return FormatHexAt(buffer, capacity, value, byteWidth, format);
}

int FormatHexW(VKWChar* buffer, int capacity, std::uint64_t value, int byteWidth,
               const VKHexFormatW& format) noexcept {
  return FormatHexAt(buffer, capacity, value, byteWidth, format);
}
