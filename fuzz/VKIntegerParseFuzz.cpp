// VKIntegerParseFuzz.cpp - every integer parser of every width on arbitrary
// text and options, narrow and wide, and the printers' text of what it read.
//
// Each result is checked against a model built on std::from_chars: in-range
// values must agree with it, out-of-range ones saturate at the type's bound,
// texts without digits give the default clamped to the type. A wide text
// must read as the narrow text in which every unit above 0x7F is a byte that
// is no digit, blank, sign, '0' or 'x': a unit counts only by its whole value.
//
// The double scanner runs on the same texts, with strtod as its oracle.
// AssignDouble writes a double from the input's last bytes, of any size and
// mostly integer-valued, on both widths: its integral digits must be
// printf's exact %.0f digits.
#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "chardata/VKIntegerFormat.h"
#include "chardata/VKIntegerParse.h"
#include "fuzz/VKFuzzSupport.h"
#include "string/VKString.h"
#include "textformat/VKNumberScan.h"

namespace {

template <class T>
struct TParsers {
  void (*parse)(const char*, T&, const VKParseOptions&);
  void (*parseW)(const VKWChar*, T&, const VKParseOptions&);
  void (*hex)(const char*, T&, const VKParseOptions&);
  void (*hexW)(const VKWChar*, T&, const VKParseOptions&);
  bool (*digits)(const char*, T&, const VKParseOptions&);
  bool (*digitsW)(const VKWChar*, T&, const VKParseOptions&);
  bool (*prefix)(const char*&, T&, const VKParseOptions&);
  bool (*prefixW)(const VKWChar*&, T&, const VKParseOptions&);
  bool (*hexDigit)(char, T&);
  bool (*hexDigitW)(VKWChar, T&);
};

#define VK_PARSERS(SUFFIX, TYPE)                                                \
  TParsers<TYPE> {                                                              \
    &Parse##SUFFIX, &Parse##SUFFIX##W, &ParseHex##SUFFIX, &ParseHex##SUFFIX##W, \
        &ParseDigits##SUFFIX, &ParseDigits##SUFFIX##W, &ParsePrefix##SUFFIX,    \
        &ParsePrefix##SUFFIX##W, &HexDigitTo##SUFFIX, &HexDigitTo##SUFFIX##W    \
  }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

template <class T>
T FromBits(std::uint64_t bits) {
  return static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
}

template <class T>
T ExpectedDefault(const VKParseOptions& options) {
  using TLimits = std::numeric_limits<T>;
  const auto max = static_cast<std::uint64_t>(TLimits::max());
  if (options.defaultKind > 0) {
    const auto value = static_cast<std::uint64_t>(options.defaultValue);
    return value > max ? TLimits::max() : static_cast<T>(value);
  }
  if (options.defaultKind < 0) {
    const std::int64_t value = options.defaultValue;
    if (value < static_cast<std::int64_t>(TLimits::min())) return TLimits::min();
    if (value > 0 && static_cast<std::uint64_t>(value) > max) return TLimits::max();
    return static_cast<T>(value);
  }
  return 0;
}

// Hexadecimal digits after one optional "0x"; more significant digits than
// the type holds saturate, by the sign of the top bit for signed types.
template <class T>
T ExpectedHex(const char* p) {
  if (p[0] == '0' && p[1] == 'x') p += 2;
  while (*p == '0') ++p;
  std::size_t k = 0;
  while (HexValue(p[k]) >= 0) ++k;
  if (k > 2 * sizeof(T)) {
    if constexpr (std::is_signed_v<T>) {
      return HexValue(p[0]) >= 8 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    } else {
      return std::numeric_limits<T>::max();
    }
  }
  std::uint64_t value = 0;
  if (k > 0) VK_FUZZ_CHECK(std::from_chars(p, p + k, value, 16).ec == std::errc{});
  return FromBits<T>(value);
}

// Decimal digits through std::from_chars; out of range saturates toward the sign.
template <class T>
bool FromDecimal(const char* digits, std::size_t k, bool negative, T& out) {
  const std::string text = (negative ? "-" : "") + std::string(digits, k);
  const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  if (result.ec == std::errc::result_out_of_range) {
    out = negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return true;
  }
  VK_FUZZ_CHECK(result.ec == std::errc{} && result.ptr == text.data() + text.size());
  return false;
}

const char* SkipBlanks(const char* p, const VKParseOptions& options) {
  if (options.skipBlanks) {
    while (*p == ' ' || *p == '\t') ++p;
  }
  return p;
}

template <class T>
T ExpectedParse(const char* text, const VKParseOptions& options) {
  const char* p = SkipBlanks(text, options);
  if (options.acceptHex && p[0] == '0' && p[1] == 'x') return ExpectedHex<T>(p + 2);
  const bool negative = std::is_signed_v<T> && *p == '-';
  if (negative || *p == '+') ++p;
  std::size_t k = 0;
  while (IsDigit(p[k])) ++k;
  if (k == 0) {
    // A sign with no digits still applies to the default.
    const T fallback = ExpectedDefault<T>(options);
    return negative ? FromBits<T>(0 - static_cast<std::uint64_t>(fallback)) : fallback;
  }
  T value;
  FromDecimal(p, k, negative, value);
  return value;
}

// The default decimal text of a value, through the printer of its width.
template <class T>
int Format(char* buffer, int capacity, T value) {
  constexpr bool kSigned = std::is_signed_v<T>;
  if constexpr (sizeof(T) == 1) {
    return kSigned ? FormatInt8(buffer, capacity, value, DefaultNumberFormat)
                   : FormatUInt8(buffer, capacity, value, DefaultNumberFormat, false);
  } else if constexpr (sizeof(T) == 2) {
    return kSigned ? FormatInt16(buffer, capacity, value, DefaultNumberFormat)
                   : FormatUInt16(buffer, capacity, value, DefaultNumberFormat, false);
  } else if constexpr (sizeof(T) == 4) {
    return kSigned ? FormatInt32(buffer, capacity, value, DefaultNumberFormat)
                   : FormatUInt32(buffer, capacity, value, DefaultNumberFormat, false);
  } else {
    return kSigned ? FormatInt64(buffer, capacity, value, DefaultNumberFormat)
                   : FormatUInt64(buffer, capacity, value, DefaultNumberFormat, false);
  }
}

// A parsed value printed into a buffer of exactly the size the printer asks
// for reads back as itself; one unit less is refused with that size, and
// nothing is written.
template <class T>
void CheckRoundTrip(const TParsers<T>& parsers, T value) {
  const int needed = Format<T>(nullptr, 0, value);
  VK_FUZZ_CHECK(needed >= 2 && needed <= 21);
  const std::unique_ptr<char[]> exact(new char[static_cast<std::size_t>(needed)]);
  VK_FUZZ_CHECK(Format<T>(exact.get(), needed, value) == 0);
  VK_FUZZ_CHECK(exact[static_cast<std::size_t>(needed) - 1] == 0);
  T back = 0;
  parsers.parse(exact.get(), back, VKParseOptions{});
  VK_FUZZ_CHECK(back == value);
  const std::unique_ptr<char[]> short_(new char[static_cast<std::size_t>(needed) - 1]);
  std::memset(short_.get(), 0x5A, static_cast<std::size_t>(needed) - 1);
  VK_FUZZ_CHECK(Format<T>(short_.get(), needed - 1, value) == needed);
  for (int i = 0; i < needed - 1; ++i) VK_FUZZ_CHECK(short_[static_cast<std::size_t>(i)] == 0x5A);
}

template <class T>
void CheckType(const TParsers<T>& parsers, const VKHeapText<char>& text,
               const VKHeapText<char>& narrowed, const VKHeapText<VKWChar>& wide,
               const VKParseOptions& options) {
  const T sentinel = FromBits<T>(0x5A5A5A5A5A5A5A5Au);
  T out = sentinel, outW = sentinel;

  parsers.parse(text.Get(), out, options);
  VK_FUZZ_CHECK(out == ExpectedParse<T>(text.Get(), options));
  CheckRoundTrip(parsers, out);
  parsers.parse(narrowed.Get(), out, options);
  parsers.parseW(wide.Get(), outW, options);
  VK_FUZZ_CHECK(out == ExpectedParse<T>(narrowed.Get(), options) && outW == out);

  parsers.hex(text.Get(), out, options);
  VK_FUZZ_CHECK(out == ExpectedHex<T>(text.Get()));
  parsers.hex(narrowed.Get(), out, options);
  parsers.hexW(wide.Get(), outW, options);
  VK_FUZZ_CHECK(outW == out);

  for (const VKHeapText<char>* t : {&text, &narrowed}) {
    std::size_t k = 0;
    while (IsDigit(t->Get()[k])) ++k;
    T expected = ExpectedDefault<T>(options);
    const bool saturates = k > 0 && FromDecimal(t->Get(), k, false, expected);
    VK_FUZZ_CHECK(parsers.digits(t->Get(), out, options) == saturates && out == expected);
  }
  VK_FUZZ_CHECK(parsers.digitsW(wide.Get(), outW, options) ==
                parsers.digits(narrowed.Get(), out, options));
  VK_FUZZ_CHECK(outW == out);

  // The prefix step: past the blanks to the decimal part, or a hexadecimal
  // value read with the cursor unmoved.
  const char* p = SkipBlanks(text.Get(), options);
  const bool hex = options.acceptHex && p[0] == '0' && p[1] == 'x';
  const char* cursor = text.Get();
  out = sentinel;
  VK_FUZZ_CHECK(parsers.prefix(cursor, out, options) == !hex);
  VK_FUZZ_CHECK(hex ? (cursor == text.Get() && out == ExpectedHex<T>(p + 2))
                    : (cursor == p && out == sentinel));
  const char* narrowCursor = narrowed.Get();
  const VKWChar* wideCursor = wide.Get();
  out = outW = sentinel;
  VK_FUZZ_CHECK(parsers.prefix(narrowCursor, out, options) ==
                parsers.prefixW(wideCursor, outW, options));
  VK_FUZZ_CHECK(narrowCursor - narrowed.Get() == wideCursor - wide.Get() && out == outW);

  // A null text reads as the empty one.
  T empty = sentinel;
  parsers.parse(nullptr, out, options);
  parsers.parse("", empty, options);
  VK_FUZZ_CHECK(out == empty);

  // Single digits, the first units of each form.
  for (std::size_t i = 0; i < 8 && i < wide.Size(); ++i) {
    const VKWChar unit = wide.Get()[i];
    const int value = unit < 0x80 ? HexValue(static_cast<char>(unit)) : -1;
    outW = sentinel;
    VK_FUZZ_CHECK(parsers.hexDigitW(unit, outW) == (value >= 0));
    VK_FUZZ_CHECK(outW == (value >= 0 ? static_cast<T>(value) : sentinel));
  }
  for (std::size_t i = 0; i < 8 && i < text.Size(); ++i) {
    const int value = HexValue(text.Get()[i]);
    out = sentinel;
    VK_FUZZ_CHECK(parsers.hexDigit(text.Get()[i], out) == (value >= 0));
    VK_FUZZ_CHECK(out == (value >= 0 ? static_cast<T>(value) : sentinel));
  }
}

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The units a double scan took, with the group characters dropped and the
// decimal character written as a point, are a number that strtod reads to
// the same bits; without a digit before the exponent the scan is a zero
// with the sign. The scan never stops on a digit, takes nothing but the
// number's characters, and the wide form agrees unit for unit.
void CheckScanDouble(const VKHeapText<char>& text, const VKHeapText<char>& narrowed,
                     const VKHeapText<VKWChar>& wide, char decimalChar, char groupChar) {
  for (const VKHeapText<char>* t : {&text, &narrowed}) {
    const char* cursor = t->Get();
    const double value = ScanDoubleAt(&cursor, decimalChar, groupChar);
    VK_FUZZ_CHECK(!std::isnan(value) && !IsDigit(*cursor));
    std::string number;
    bool digits = false;
    bool exponent = false;
    for (const char* p = t->Get(); p < cursor; ++p) {
      if (groupChar != 0 && *p == groupChar) {
        VK_FUZZ_CHECK(!exponent);
        continue;
      }
      if (decimalChar != 0 && *p == decimalChar) {
        number += '.';
        continue;
      }
      VK_FUZZ_CHECK(IsDigit(*p) || *p == '-' || *p == '+' || *p == 'e' || *p == 'E');
      exponent = exponent || *p == 'e' || *p == 'E';
      digits = digits || (IsDigit(*p) && !exponent);
      number += *p;
    }
    const double zero = !number.empty() && number[0] == '-' ? -0.0 : 0.0;
    VK_FUZZ_CHECK(SameDouble(value, digits ? std::strtod(number.c_str(), nullptr) : zero));
    if (t != &narrowed) continue;
    const VKWChar* wideCursor = wide.Get();
    const double wideValue = ScanDoubleAtW(&wideCursor, static_cast<unsigned char>(decimalChar),
                                           static_cast<unsigned char>(groupChar));
    VK_FUZZ_CHECK(SameDouble(wideValue, value) && wideCursor - wide.Get() == cursor - t->Get());
  }
}

// The text AssignDouble must write for a finite value whose fraction it
// neither rounds nor writes: a sign, the exact digits of the integral part,
// then the zeros of padZeros or the ".0" of appendPointZero.
std::string ExpectedFixed(double value, int decimals, bool padZeros, bool keepNegativeZero,
                          bool appendPointZero) {
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.0f", std::trunc(std::fabs(value)));
  std::string text;
  if (std::signbit(value) && (std::fabs(value) >= 1 || keepNegativeZero)) text += '-';
  text += digits;
  if (padZeros && decimals > 0) {
    text += '.';
    text.append(static_cast<std::size_t>(decimals), '0');
  } else if (appendPointZero) {
    text += ".0";
  }
  return text;
}

template <class TString>
void CheckFixed(double value, int decimals, bool halfUp, bool padZeros, bool keepNegativeZero,
                bool appendPointZero) {
  TString s;
  // A value with a fraction gets no places, so that its integral part
  // stands alone: neither rounded nor followed by digits.
  const int places = std::trunc(value) == value ? decimals : -1;
  s.AssignDouble(value, places, halfUp, 0.0, padZeros, keepNegativeZero, appendPointZero);
  const std::string expected =
      ExpectedFixed(value, places, padZeros, keepNegativeZero, appendPointZero);
  VK_FUZZ_CHECK(s.GetLength() == static_cast<int>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    VK_FUZZ_CHECK(s.GetText()[i] == static_cast<typename TString::Unit>(expected[i]));
  }
  // Too many places to pad: refused with the text as it was.
  try {
    s.AssignDouble(value, INT_MAX, halfUp, 0.0, true, keepNegativeZero, appendPointZero);
    VK_FUZZ_CHECK(false);
  } catch (const std::bad_array_new_length&) {
  }
  VK_FUZZ_CHECK(s.GetLength() == static_cast<int>(expected.size()));
}

void CheckAssignDouble(std::uint64_t bits, std::uint8_t options) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  if (!std::isfinite(value)) return;
  // Mostly integer-valued: truncated, unless the input asks for the fraction.
  if ((options & 1) == 0) value = std::trunc(value);
  const int decimals = (options >> 1 & 7) - 2;
  const bool halfUp = (options & 16) != 0;
  const bool padZeros = (options & 32) != 0;
  const bool keepNegativeZero = (options & 64) != 0;
  const bool appendPointZero = (options & 128) != 0;
  CheckFixed<VKUtf8String>(value, decimals, halfUp, padZeros, keepNegativeZero, appendPointZero);
  CheckFixed<VKWideString>(value, decimals, halfUp, padZeros, keepNegativeZero, appendPointZero);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  VKParseOptions options;
  options.skipBlanks = input.ConsumeBool();
  options.acceptHex = input.ConsumeBool();
  options.defaultKind = input.ConsumeIntegral<std::int8_t>();
  options.defaultValue = input.ConsumeIntegral<std::int64_t>();
  const auto doubleBits = input.ConsumeIntegral<std::uint64_t>();
  const auto doubleOptions = input.ConsumeIntegral<std::uint8_t>();
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  const VKHeapText<char> text(VKUpToZero(bytes));
  const std::u16string units = VKUpToZero(VKBytesToUnits(bytes));
  std::string narrow;
  for (const VKWChar unit : units) narrow.push_back(unit < 0x80 ? static_cast<char>(unit) : '\x80');
  const VKHeapText<char> narrowed(narrow);
  const VKHeapText<VKWChar> wide(units);

  CheckType(VK_PARSERS(Int8, std::int8_t), text, narrowed, wide, options);
  CheckType(VK_PARSERS(UInt8, std::uint8_t), text, narrowed, wide, options);
  CheckType(VK_PARSERS(Int16, std::int16_t), text, narrowed, wide, options);
  CheckType(VK_PARSERS(UInt16, std::uint16_t), text, narrowed, wide, options);
  CheckType(VK_PARSERS(Int32, std::int32_t), text, narrowed, wide, options);
  CheckType(VK_PARSERS(UInt32, std::uint32_t), text, narrowed, wide, options);
  CheckType(VK_PARSERS(Long, VKLong), text, narrowed, wide, options);
  CheckType(VK_PARSERS(ULong, VKULong), text, narrowed, wide, options);
  CheckType(VK_PARSERS(Int64, std::int64_t), text, narrowed, wide, options);
  CheckType(VK_PARSERS(UInt64, std::uint64_t), text, narrowed, wide, options);

  // The separators from bits of the default, which the scan does not read.
  const char separators[] = {0, '.', ',', '\''};
  const auto bits = static_cast<std::uint64_t>(options.defaultValue);
  CheckScanDouble(text, narrowed, wide, separators[bits & 3], separators[(bits >> 2) & 3]);
  CheckAssignDouble(doubleBits, doubleOptions);
  return 0;
}
