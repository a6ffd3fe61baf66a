// VKIntegerParse.cpp - the integer parsers, one template per step.
//
// Each public member is a one-line instance of a template over the value
// type and the character type. Magnitudes are gathered in unsigned 64-bit
// arithmetic and only then given the target's type and sign, so no step
// can overflow a signed value.
#include "chardata/VKIntegerParse.h"

#include <limits>
#include <type_traits>

namespace {

template <class TValue>
using TUnsigned = std::make_unsigned_t<TValue>;

template <class TValue>
constexpr std::uint64_t kMaxMagnitude =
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
const TChar* OrEmpty(const TChar* text) noexcept {
  static constexpr TChar kEmpty[1] = {};
  return text != nullptr ? text : kEmpty;
}

template <class TValue>
TValue DefaultFor(const VKParseOptions& options) noexcept {
  constexpr TValue kMin = std::numeric_limits<TValue>::min();
  constexpr TValue kMax = std::numeric_limits<TValue>::max();
  if (options.defaultKind > 0) {
    const auto value = static_cast<std::uint64_t>(options.defaultValue);
    return value > kMaxMagnitude<TValue> ? kMax : static_cast<TValue>(value);
  }
  if (options.defaultKind < 0) {
    const std::int64_t value = options.defaultValue;
    if (value < static_cast<std::int64_t>(kMin)) return kMin;
    if (value > 0 && static_cast<std::uint64_t>(value) > kMaxMagnitude<TValue>) return kMax;
    return static_cast<TValue>(value);
  }
  return 0;
}

enum class TScan {
  kValue,      // the digits' value is in the magnitude
  kSaturated,  // the digits exceed the type's maximum
  kNone,       // the text does not start with a digit
};

// Reads decimal digits up to the first other unit, or up to the first digit
// that takes the value past kMax, which ends the read.
template <std::uint64_t kMax, class TChar>
TScan ScanDecimal(const TChar* p, std::uint64_t& magnitude) noexcept {
  unsigned digit = DecimalValue(*p);
  if (digit > 9) return TScan::kNone;
  std::uint64_t value = digit;
  if constexpr (kMax <= (std::numeric_limits<std::uint64_t>::max() - 9) / 10) {
    // value <= kMax, so value * 10 + 9 still fits: one test a digit suffices.
    while ((digit = DecimalValue(*++p)) <= 9) {
      value = value * 10 + digit;
      if (value > kMax) return TScan::kSaturated;
    }
    magnitude = value;
    return TScan::kValue;
  } else {
    // Any 19 digits stay below 10^19 and so inside 64 bits: only the bound
    // needs testing until then, once at the end.
    int taken = 1;
    while ((digit = DecimalValue(*++p)) <= 9) {
      if (taken == 19) {
        // From the 20th digit on each step may leave 64 bits: test first.
        if (value > kMax / 10) return TScan::kSaturated;
        value *= 10;
        if (value > kMax - digit) return TScan::kSaturated;
        value += digit;
        continue;
      }
      value = value * 10 + digit;
      ++taken;
    }
    if (value > kMax) return TScan::kSaturated;
    magnitude = value;
    return TScan::kValue;
  }
}

template <class TValue, class TChar>
void ParseHexAt(const TChar* p, TValue& out) noexcept {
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
bool ParseDigitsAt(const TChar* p, TValue& out, const VKParseOptions& options) noexcept {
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
const TChar* SkipBlanks(const TChar* p, const VKParseOptions& options) noexcept {
  if (options.skipBlanks) {
    while (IsBlank(*p)) ++p;
  }
  return p;
}

template <class TValue, class TChar>
bool ParsePrefixAt(const TChar*& cursor, TValue& out, const VKParseOptions& options) noexcept {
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
void ParseAt(const TChar* text, TValue& out, const VKParseOptions& options) noexcept {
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
bool HexDigitAt(TChar digit, TValue& out) noexcept {
  const unsigned value = HexValue(digit);
  if (value >= 16u) return false;
  out = static_cast<TValue>(value);
  return true;
}

}  // namespace

#define VK_PARSE_MEMBERS(SUFFIX, TYPE, W, CHAR)                                           \
  void Parse##SUFFIX##W(const CHAR* text, TYPE& out, const VKParseOptions& options) noexcept { \
    ParseAt(text, out, options);                                                          \
  }                                                                                       \
  void ParseHex##SUFFIX##W(const CHAR* text, TYPE& out, const VKParseOptions&) noexcept { \
    ParseHexAt(text, out);                                                                \
  }                                                                                       \
  bool ParseDigits##SUFFIX##W(const CHAR* text, TYPE& out,                                \
                              const VKParseOptions& options) noexcept {                   \
    return ParseDigitsAt(text, out, options);                                             \
  }                                                                                       \
  bool ParsePrefix##SUFFIX##W(const CHAR*& cursor, TYPE& out,                             \
                              const VKParseOptions& options) noexcept {                   \
    return ParsePrefixAt(cursor, out, options);                                           \
  }                                                                                       \
  bool HexDigitTo##SUFFIX##W(CHAR digit, TYPE& out) noexcept { return HexDigitAt(digit, out); }

#define VK_PARSE_TYPE(SUFFIX, TYPE)           \
  VK_PARSE_MEMBERS(SUFFIX, TYPE, , char)      \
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
