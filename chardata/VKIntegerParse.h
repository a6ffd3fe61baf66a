// VKIntegerParse.h - reading integers from zero-terminated text.
//
// The parsers never fail: a value too large for its type saturates at the
// type's bound (at the minimum after a minus sign), and a text without digits
// yields the caller's default, clamped to the type. The signed parsers apply
// a minus sign that has no digits after it to that default: ParseInt32 of
// "-" with a default of 7 gives -7 (the negation wraps in the type, so a
// default at the type's minimum stays the minimum). Each family has one
// member per value type, named by its suffix, and a W twin that reads UTF-16
// units. A wide unit counts as a digit, blank, sign, '0' or 'x' only when its
// whole 16-bit value is that character, so U+0130 is not a '0'.
//
// Every member is safe on any input: the arithmetic stays inside unsigned
// 64-bit values, so extreme texts saturate instead of overflowing. A null
// text reads as the empty text, also in the digits-only and prefix steps.
//
// The bodies are inline below, as the printers' are: numbers are read on hot
// paths, and a caller's constant options fold away there.
#ifndef VK_CHARDATA_VKINTEGERPARSE_H
#define VK_CHARDATA_VKINTEGERPARSE_H
#include <cstdint>
#include <limits>
#include <type_traits>

#include "chardata/VKChar.h"
#include "chardata/VKLong.h"

// What the caller allows and what a text without digits yields.
struct VKParseOptions {
  // Skip spaces and tabs (no other characters) at the start.
  bool skipBlanks = false;
  // How defaultValue is read: above 0 as unsigned 64-bit, below 0 as signed
  // 64-bit; 0 means no default, and a text without digits yields 0.
  std::int8_t defaultKind = 0;
  // The default's 64 bits; signed, so that negative defaults need no cast.
  std::int64_t defaultValue = 0;
  // Read a text that starts with '0' and a lower-case 'x' as hexadecimal.
  // "0X" is not a prefix.
  bool acceptHex = false;
};

// Full parse: blanks, "0x", sign, decimal digits, default.
inline void ParseInt8(const char* text, std::int8_t& out, const VKParseOptions& options) noexcept;
inline void ParseInt8W(const VKWChar* text, std::int8_t& out,
                       const VKParseOptions& options) noexcept;
inline void ParseUInt8(const char* text, std::uint8_t& out, const VKParseOptions& options) noexcept;
inline void ParseUInt8W(const VKWChar* text, std::uint8_t& out,
                        const VKParseOptions& options) noexcept;
inline void ParseInt16(const char* text, std::int16_t& out, const VKParseOptions& options) noexcept;
inline void ParseInt16W(const VKWChar* text, std::int16_t& out,
                        const VKParseOptions& options) noexcept;
inline void ParseUInt16(const char* text, std::uint16_t& out,
                        const VKParseOptions& options) noexcept;
inline void ParseUInt16W(const VKWChar* text, std::uint16_t& out,
                         const VKParseOptions& options) noexcept;
inline void ParseInt32(const char* text, std::int32_t& out, const VKParseOptions& options) noexcept;
inline void ParseInt32W(const VKWChar* text, std::int32_t& out,
                        const VKParseOptions& options) noexcept;
inline void ParseUInt32(const char* text, std::uint32_t& out,
                        const VKParseOptions& options) noexcept;
inline void ParseUInt32W(const VKWChar* text, std::uint32_t& out,
                         const VKParseOptions& options) noexcept;
inline void ParseLong(const char* text, VKLong& out, const VKParseOptions& options) noexcept;
inline void ParseLongW(const VKWChar* text, VKLong& out, const VKParseOptions& options) noexcept;
inline void ParseULong(const char* text, VKULong& out, const VKParseOptions& options) noexcept;
inline void ParseULongW(const VKWChar* text, VKULong& out, const VKParseOptions& options) noexcept;
inline void ParseInt64(const char* text, std::int64_t& out, const VKParseOptions& options) noexcept;
inline void ParseInt64W(const VKWChar* text, std::int64_t& out,
                        const VKParseOptions& options) noexcept;
inline void ParseUInt64(const char* text, std::uint64_t& out,
                        const VKParseOptions& options) noexcept;
inline void ParseUInt64W(const VKWChar* text, std::uint64_t& out,
                         const VKParseOptions& options) noexcept;

// Hexadecimal digits after an optional "0x"; the options are not read, and
// a text without digits gives 0. The digits are the value's bits: "FF" is
// -1 to ParseHexInt8. More significant digits than the type holds saturate
// by the top bit of the leading one (leading zeros skipped): at the minimum
// when it is set, so ParseHexInt8 of "FFF" gives -128 and of "7FF" 127;
// the unsigned parsers saturate at their maximum.
inline void ParseHexInt8(const char* text, std::int8_t& out,
                         const VKParseOptions& options) noexcept;
inline void ParseHexInt8W(const VKWChar* text, std::int8_t& out,
                          const VKParseOptions& options) noexcept;
inline void ParseHexUInt8(const char* text, std::uint8_t& out,
                          const VKParseOptions& options) noexcept;
inline void ParseHexUInt8W(const VKWChar* text, std::uint8_t& out,
                           const VKParseOptions& options) noexcept;
inline void ParseHexInt16(const char* text, std::int16_t& out,
                          const VKParseOptions& options) noexcept;
inline void ParseHexInt16W(const VKWChar* text, std::int16_t& out,
                           const VKParseOptions& options) noexcept;
inline void ParseHexUInt16(const char* text, std::uint16_t& out,
                           const VKParseOptions& options) noexcept;
inline void ParseHexUInt16W(const VKWChar* text, std::uint16_t& out,
                            const VKParseOptions& options) noexcept;
inline void ParseHexInt32(const char* text, std::int32_t& out,
                          const VKParseOptions& options) noexcept;
inline void ParseHexInt32W(const VKWChar* text, std::int32_t& out,
                           const VKParseOptions& options) noexcept;
inline void ParseHexUInt32(const char* text, std::uint32_t& out,
                           const VKParseOptions& options) noexcept;
inline void ParseHexUInt32W(const VKWChar* text, std::uint32_t& out,
                            const VKParseOptions& options) noexcept;
inline void ParseHexLong(const char* text, VKLong& out, const VKParseOptions& options) noexcept;
inline void ParseHexLongW(const VKWChar* text, VKLong& out, const VKParseOptions& options) noexcept;
inline void ParseHexULong(const char* text, VKULong& out, const VKParseOptions& options) noexcept;
inline void ParseHexULongW(const VKWChar* text, VKULong& out,
                           const VKParseOptions& options) noexcept;
inline void ParseHexInt64(const char* text, std::int64_t& out,
                          const VKParseOptions& options) noexcept;
inline void ParseHexInt64W(const VKWChar* text, std::int64_t& out,
                           const VKParseOptions& options) noexcept;
inline void ParseHexUInt64(const char* text, std::uint64_t& out,
                           const VKParseOptions& options) noexcept;
inline void ParseHexUInt64W(const VKWChar* text, std::uint64_t& out,
                            const VKParseOptions& options) noexcept;

// Decimal digits only; true when the value saturated at the maximum.
inline bool ParseDigitsInt8(const char* text, std::int8_t& out,
                            const VKParseOptions& options) noexcept;
inline bool ParseDigitsInt8W(const VKWChar* text, std::int8_t& out,
                             const VKParseOptions& options) noexcept;
inline bool ParseDigitsUInt8(const char* text, std::uint8_t& out,
                             const VKParseOptions& options) noexcept;
inline bool ParseDigitsUInt8W(const VKWChar* text, std::uint8_t& out,
                              const VKParseOptions& options) noexcept;
inline bool ParseDigitsInt16(const char* text, std::int16_t& out,
                             const VKParseOptions& options) noexcept;
inline bool ParseDigitsInt16W(const VKWChar* text, std::int16_t& out,
                              const VKParseOptions& options) noexcept;
inline bool ParseDigitsUInt16(const char* text, std::uint16_t& out,
                              const VKParseOptions& options) noexcept;
inline bool ParseDigitsUInt16W(const VKWChar* text, std::uint16_t& out,
                               const VKParseOptions& options) noexcept;
inline bool ParseDigitsInt32(const char* text, std::int32_t& out,
                             const VKParseOptions& options) noexcept;
inline bool ParseDigitsInt32W(const VKWChar* text, std::int32_t& out,
                              const VKParseOptions& options) noexcept;
inline bool ParseDigitsUInt32(const char* text, std::uint32_t& out,
                              const VKParseOptions& options) noexcept;
inline bool ParseDigitsUInt32W(const VKWChar* text, std::uint32_t& out,
                               const VKParseOptions& options) noexcept;
inline bool ParseDigitsLong(const char* text, VKLong& out, const VKParseOptions& options) noexcept;
inline bool ParseDigitsLongW(const VKWChar* text, VKLong& out,
                             const VKParseOptions& options) noexcept;
inline bool ParseDigitsULong(const char* text, VKULong& out,
                             const VKParseOptions& options) noexcept;
inline bool ParseDigitsULongW(const VKWChar* text, VKULong& out,
                              const VKParseOptions& options) noexcept;
inline bool ParseDigitsInt64(const char* text, std::int64_t& out,
                             const VKParseOptions& options) noexcept;
inline bool ParseDigitsInt64W(const VKWChar* text, std::int64_t& out,
                              const VKParseOptions& options) noexcept;
inline bool ParseDigitsUInt64(const char* text, std::uint64_t& out,
                              const VKParseOptions& options) noexcept;
inline bool ParseDigitsUInt64W(const VKWChar* text, std::uint64_t& out,
                               const VKParseOptions& options) noexcept;

// Blanks and "0x": true when the decimal part starts at the cursor, false
// when a hexadecimal number was read into out (the cursor is then unmoved).
inline bool ParsePrefixInt8(const char*& cursor, std::int8_t& out,
                            const VKParseOptions& options) noexcept;
inline bool ParsePrefixInt8W(const VKWChar*& cursor, std::int8_t& out,
                             const VKParseOptions& options) noexcept;
inline bool ParsePrefixUInt8(const char*& cursor, std::uint8_t& out,
                             const VKParseOptions& options) noexcept;
inline bool ParsePrefixUInt8W(const VKWChar*& cursor, std::uint8_t& out,
                              const VKParseOptions& options) noexcept;
inline bool ParsePrefixInt16(const char*& cursor, std::int16_t& out,
                             const VKParseOptions& options) noexcept;
inline bool ParsePrefixInt16W(const VKWChar*& cursor, std::int16_t& out,
                              const VKParseOptions& options) noexcept;
inline bool ParsePrefixUInt16(const char*& cursor, std::uint16_t& out,
                              const VKParseOptions& options) noexcept;
inline bool ParsePrefixUInt16W(const VKWChar*& cursor, std::uint16_t& out,
                               const VKParseOptions& options) noexcept;
inline bool ParsePrefixInt32(const char*& cursor, std::int32_t& out,
                             const VKParseOptions& options) noexcept;
inline bool ParsePrefixInt32W(const VKWChar*& cursor, std::int32_t& out,
                              const VKParseOptions& options) noexcept;
inline bool ParsePrefixUInt32(const char*& cursor, std::uint32_t& out,
                              const VKParseOptions& options) noexcept;
inline bool ParsePrefixUInt32W(const VKWChar*& cursor, std::uint32_t& out,
                               const VKParseOptions& options) noexcept;
inline bool ParsePrefixLong(const char*& cursor, VKLong& out,
                            const VKParseOptions& options) noexcept;
inline bool ParsePrefixLongW(const VKWChar*& cursor, VKLong& out,
                             const VKParseOptions& options) noexcept;
inline bool ParsePrefixULong(const char*& cursor, VKULong& out,
                             const VKParseOptions& options) noexcept;
inline bool ParsePrefixULongW(const VKWChar*& cursor, VKULong& out,
                              const VKParseOptions& options) noexcept;
inline bool ParsePrefixInt64(const char*& cursor, std::int64_t& out,
                             const VKParseOptions& options) noexcept;
inline bool ParsePrefixInt64W(const VKWChar*& cursor, std::int64_t& out,
                              const VKParseOptions& options) noexcept;
inline bool ParsePrefixUInt64(const char*& cursor, std::uint64_t& out,
                              const VKParseOptions& options) noexcept;
inline bool ParsePrefixUInt64W(const VKWChar*& cursor, std::uint64_t& out,
                               const VKParseOptions& options) noexcept;

// One hexadecimal digit: true with its value in out, false with out untouched.
inline bool HexDigitToInt8(char digit, std::int8_t& out) noexcept;
inline bool HexDigitToInt8W(VKWChar digit, std::int8_t& out) noexcept;
inline bool HexDigitToUInt8(char digit, std::uint8_t& out) noexcept;
inline bool HexDigitToUInt8W(VKWChar digit, std::uint8_t& out) noexcept;
inline bool HexDigitToInt16(char digit, std::int16_t& out) noexcept;
inline bool HexDigitToInt16W(VKWChar digit, std::int16_t& out) noexcept;
inline bool HexDigitToUInt16(char digit, std::uint16_t& out) noexcept;
inline bool HexDigitToUInt16W(VKWChar digit, std::uint16_t& out) noexcept;
inline bool HexDigitToInt32(char digit, std::int32_t& out) noexcept;
inline bool HexDigitToInt32W(VKWChar digit, std::int32_t& out) noexcept;
inline bool HexDigitToUInt32(char digit, std::uint32_t& out) noexcept;
inline bool HexDigitToUInt32W(VKWChar digit, std::uint32_t& out) noexcept;
inline bool HexDigitToLong(char digit, VKLong& out) noexcept;
inline bool HexDigitToLongW(VKWChar digit, VKLong& out) noexcept;
inline bool HexDigitToULong(char digit, VKULong& out) noexcept;
inline bool HexDigitToULongW(VKWChar digit, VKULong& out) noexcept;
inline bool HexDigitToInt64(char digit, std::int64_t& out) noexcept;
inline bool HexDigitToInt64W(VKWChar digit, std::int64_t& out) noexcept;
inline bool HexDigitToUInt64(char digit, std::uint64_t& out) noexcept;
inline bool HexDigitToUInt64W(VKWChar digit, std::uint64_t& out) noexcept;

// Internal steps.
namespace vk_integer_parse {

template <class TValue>
using TUnsigned = std::make_unsigned_t<TValue>;

template <class TValue>
inline constexpr std::uint64_t kMaxMagnitude =
    static_cast<std::uint64_t>(std::numeric_limits<TValue>::max());

// A compare on the unsigned value tests the whole unit: a signed byte above
// 0x7F and a wide unit above 0xFF both fall outside every range here.
template <class TChar>
constexpr unsigned UnitValue(TChar c) noexcept {
  if constexpr (std::is_same_v<TChar, char>) {
    return static_cast<unsigned char>(c);
  } else {
    return static_cast<unsigned>(c);
  }
}

template <class TChar>
constexpr unsigned DecimalValue(TChar c) noexcept {
  return UnitValue(c) - unsigned{'0'};  // above 9 when c is no digit
}

// 0-15 for a hexadecimal digit, 16 or more for anything else.
template <class TChar>
constexpr unsigned HexValue(TChar c) noexcept {
  const unsigned u = UnitValue(c);
  if (u - unsigned{'0'} < 10u) return u - unsigned{'0'};
  const unsigned lower = u | 0x20u;  // 'A'-'F' to 'a'-'f'; keeps u > 0xFF large
  if (lower - unsigned{'a'} < 6u) return lower - unsigned{'a'} + 10u;
  return 16u;
}

template <class TChar>
constexpr bool IsBlank(TChar c) noexcept {
  return c == TChar{' '} || c == TChar{'\t'};
}

template <class TChar>
constexpr bool StartsWithHexPrefix(const TChar* p) noexcept {
  return p[0] == TChar{'0'} && p[1] == TChar{'x'};
}

template <class TChar>
inline const TChar* OrEmpty(const TChar* text) noexcept {
  static constexpr TChar kEmpty[1] = {};
  return text != nullptr ? text : kEmpty;
}

// The default clamped to minimum..maximum, as the bits of a 64-bit value.
// Read only for texts without digits, so it stays out of line.
std::uint64_t ClampedDefault(const VKParseOptions& options, std::int64_t minimum,
                             std::uint64_t maximum) noexcept;

template <class TValue>
inline TValue DefaultFor(const VKParseOptions& options) noexcept {
  const std::uint64_t bits =
      ClampedDefault(options, static_cast<std::int64_t>(std::numeric_limits<TValue>::min()),
                     kMaxMagnitude<TValue>);
  // Truncation keeps the value: it lies inside the type.
  return static_cast<TValue>(static_cast<TUnsigned<TValue>>(bits));
}

enum class TScan {
  kValue,      // the digits' value is in the magnitude
  kSaturated,  // the digits exceed the type's maximum
  kNone,       // the text does not start with a digit
};

// The checked read behind ScanDecimal, for more than 19 digits: each digit
// is tested before it is added, and the first that takes the value past
// kMax ends the read.
template <std::uint64_t kMax, class TChar>
TScan ScanLongDecimal(const TChar* p, std::uint64_t& magnitude) noexcept {
  std::uint64_t value = 0;
  for (unsigned digit; (digit = DecimalValue(*p)) <= 9; ++p) {
    if (value > (kMax - digit) / 10) return TScan::kSaturated;
    value = value * 10 + digit;
  }
  magnitude = value;
  return TScan::kValue;
}

// Reads decimal digits up to the first other unit.
template <std::uint64_t kMax, class TChar>
inline TScan ScanDecimal(const TChar* p, std::uint64_t& magnitude) noexcept {
  unsigned digit = DecimalValue(*p);
  if (digit > 9) return TScan::kNone;
  std::uint64_t value = digit;
  if constexpr (kMax <= std::numeric_limits<std::uint32_t>::max()) {
    // Any 19 digits stay below 10^19 and so inside 64 bits, so the loop
    // only reads and adds, and the bound is tested once at the end; a
    // longer run of digits (which may have wrapped) is read again by the
    // checked step.
    const TChar* const first = p;
    while ((digit = DecimalValue(*++p)) <= 9) value = value * 10 + digit;
    if (p - first > 19) [[unlikely]]
      return ScanLongDecimal<kMax>(first, magnitude);
  } else {
    // The same bound for the wide types, counted as the digits come: from
    // the 20th digit on each step may leave 64 bits and is tested first.
    int taken = 1;
    while ((digit = DecimalValue(*++p)) <= 9) {
      if (taken == 19) {
        if (value > kMax / 10) return TScan::kSaturated;
        value *= 10;
        if (value > kMax - digit) return TScan::kSaturated;
        value += digit;
        continue;
      }
      value = value * 10 + digit;
      ++taken;
    }
  }
  if (value > kMax) return TScan::kSaturated;
  magnitude = value;
  return TScan::kValue;
}

template <class TValue, class TChar>
inline void ParseHexAt(const TChar* p, TValue& out) noexcept {
  using TBits = TUnsigned<TValue>;
  constexpr int kSignificant = 2 * static_cast<int>(sizeof(TValue));
  p = OrEmpty(p);
  if (StartsWithHexPrefix(p)) p += 2;
  while (*p == TChar{'0'}) ++p;
  TBits bits = 0;
  int taken = 0;
  for (unsigned digit; (digit = HexValue(*p)) < 16u; ++p) {
    if (taken == kSignificant) {
      if constexpr (std::is_signed_v<TValue>) {
        // The first digit taken was non-zero, so the top bit tells the sign.
        constexpr TBits kTopBit = TBits{1} << (8 * sizeof(TValue) - 1);
        out = (bits & kTopBit) != 0 ? std::numeric_limits<TValue>::min()
                                    : std::numeric_limits<TValue>::max();
      } else {
        out = std::numeric_limits<TValue>::max();
      }
      return;
    }
    bits = static_cast<TBits>((bits << 4) | digit);
    ++taken;
  }
  out = static_cast<TValue>(bits);
}

template <class TValue, class TChar>
inline bool ParseDigitsAt(const TChar* p, TValue& out, const VKParseOptions& options) noexcept {
  std::uint64_t magnitude = 0;
  switch (ScanDecimal<kMaxMagnitude<TValue>>(OrEmpty(p), magnitude)) {
    case TScan::kValue:
      out = static_cast<TValue>(magnitude);
      return false;
    case TScan::kSaturated:
      out = std::numeric_limits<TValue>::max();
      return true;
    case TScan::kNone:
      break;
  }
  out = DefaultFor<TValue>(options);
  return false;
}

template <class TChar>
inline const TChar* SkipBlanks(const TChar* p, const VKParseOptions& options) noexcept {
  if (options.skipBlanks) {
    while (IsBlank(*p)) ++p;
  }
  return p;
}

template <class TValue, class TChar>
inline bool ParsePrefixAt(const TChar*& cursor, TValue& out,
                          const VKParseOptions& options) noexcept {
  if (cursor == nullptr) return true;  // the empty text: no blanks, no prefix
  const TChar* p = SkipBlanks(cursor, options);
  if (options.acceptHex && StartsWithHexPrefix(p)) {
    ParseHexAt(p + 2, out);
    return false;
  }
  cursor = p;
  return true;
}

template <class TValue, class TChar>
inline void ParseAt(const TChar* text, TValue& out, const VKParseOptions& options) noexcept {
  const TChar* p = SkipBlanks(OrEmpty(text), options);
  if (options.acceptHex && StartsWithHexPrefix(p)) {
    ParseHexAt(p + 2, out);
    return;
  }
  // At most one sign. An unsigned type passes over no '-', so "-5" has no
  // digits there. Sign and negation are computed without branches: signs
  // of parsed text are as good as random to a predictor.
  bool negative = false;
  if constexpr (std::is_signed_v<TValue>) negative = *p == TChar{'-'};
  p += (negative || *p == TChar{'+'}) ? 1 : 0;
  using TBits = TUnsigned<TValue>;
  std::uint64_t magnitude = 0;
  TBits bits;
  switch (ScanDecimal<kMaxMagnitude<TValue>>(p, magnitude)) {
    case TScan::kValue:
      bits = static_cast<TBits>(magnitude);
      break;
    case TScan::kSaturated:
      // Negated below, max + 1 becomes the minimum.
      bits = static_cast<TBits>(kMaxMagnitude<TValue> + (negative ? 1 : 0));
      break;
    default:
      bits = static_cast<TBits>(DefaultFor<TValue>(options));
      break;
  }
  // Negation in the unsigned width wraps, so a default equal to the minimum
  // stays the minimum.
  const TBits flip = negative ? static_cast<TBits>(~TBits{0}) : TBits{0};
  out = static_cast<TValue>(static_cast<TBits>((bits ^ flip) - flip));
}

template <class TValue, class TChar>
inline bool HexDigitAt(TChar digit, TValue& out) noexcept {
  const unsigned value = HexValue(digit);
  if (value >= 16u) return false;
  out = static_cast<TValue>(value);
  return true;
}

}  // namespace vk_integer_parse

#define VK_PARSE_MEMBERS(SUFFIX, TYPE, W, CHAR)                                                  \
  inline void Parse##SUFFIX##W(const CHAR* text, TYPE& out,                                      \
                               const VKParseOptions& options) noexcept {                         \
    vk_integer_parse::ParseAt(text, out, options);                                               \
  }                                                                                              \
  inline void ParseHex##SUFFIX##W(const CHAR* text, TYPE& out, const VKParseOptions&) noexcept { \
    vk_integer_parse::ParseHexAt(text, out);                                                     \
  }                                                                                              \
  inline bool ParseDigits##SUFFIX##W(const CHAR* text, TYPE& out,                                \
                                     const VKParseOptions& options) noexcept {                   \
    return vk_integer_parse::ParseDigitsAt(text, out, options);                                  \
  }                                                                                              \
  inline bool ParsePrefix##SUFFIX##W(const CHAR*& cursor, TYPE& out,                             \
                                     const VKParseOptions& options) noexcept {                   \
    return vk_integer_parse::ParsePrefixAt(cursor, out, options);                                \
  }                                                                                              \
  inline bool HexDigitTo##SUFFIX##W(CHAR digit, TYPE& out) noexcept {                            \
    return vk_integer_parse::HexDigitAt(digit, out);                                             \
  }

#define VK_PARSE_TYPE(SUFFIX, TYPE)      \
  VK_PARSE_MEMBERS(SUFFIX, TYPE, , char) \
  VK_PARSE_MEMBERS(SUFFIX, TYPE, W, VKWChar)

VK_PARSE_TYPE(Int8, std::int8_t)
VK_PARSE_TYPE(UInt8, std::uint8_t)
VK_PARSE_TYPE(Int16, std::int16_t)
VK_PARSE_TYPE(UInt16, std::uint16_t)
VK_PARSE_TYPE(Int32, std::int32_t)
VK_PARSE_TYPE(UInt32, std::uint32_t)
VK_PARSE_TYPE(Long, VKLong)
VK_PARSE_TYPE(ULong, VKULong)
VK_PARSE_TYPE(Int64, std::int64_t)
VK_PARSE_TYPE(UInt64, std::uint64_t)

#undef VK_PARSE_TYPE
#undef VK_PARSE_MEMBERS
#endif
