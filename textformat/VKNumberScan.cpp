// VKNumberScan.cpp - the cursor scanners and the string kinds' ScanDouble
// and ScanInt.
#include "textformat/VKNumberScan.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

#include "string/VKString.h"
#include "textformat/VKDecimalExponent.h"
#include "textformat/VKStringNumberScan.h"

namespace {

template <class Unit>
bool IsDigit(Unit c) noexcept {
  return c >= Unit{'0'} && c <= Unit{'9'};
}

template <class Unit>
int ScanInt(const Unit*& p, Unit groupChar) noexcept {
  bool negative = false;
  if (*p == Unit{'-'} || *p == Unit{'+'}) {
    negative = *p == Unit{'-'};
    ++p;
  }
  std::uint32_t value = 0;
  for (;; ++p) {
    if (IsDigit(*p)) {
      value = value * 10u + static_cast<std::uint32_t>(*p - Unit{'0'});
    } else if (groupChar == 0 || *p != groupChar) {
      break;
    }
  }
  return static_cast<int>(negative ? 0u - value : value);
}

// A decimal number as its significant digits times a power of ten, read
// digit by digit and converted once, correctly rounded, by std::from_chars.
//
// Only the first kKeptDigits significant digits are kept: a double is told
// apart from its neighbours by at most 767 of them, so what lies beyond can
// only decide whether the value sits exactly on a rounding boundary or just
// above it, and one more non-zero digit says the latter. The power of ten
// is kept as the count from the digits and the written exponent apart, in
// 64 bits, and bounded only once both are in (VKDecimalExponent.h), so no
// text, however long, wraps or misplaces it.
class TDecimal {
 public:
  // A digit before the decimal character.
  void AddIntegral(int digit) noexcept {
    if (m_count == 0 && digit == 0) return;
    if (m_count < kKeptDigits) {
      m_digits[m_count++] = static_cast<char>('0' + digit);
    } else {
      ++m_exponent;
      m_inexact |= digit != 0;
    }
  }

  // A digit after the decimal character.
  void AddFraction(int digit) noexcept {
    if (m_count == 0 && digit == 0) {
      --m_exponent;
    } else if (m_count < kKeptDigits) {
      m_digits[m_count++] = static_cast<char>('0' + digit);
      --m_exponent;
    } else {
      m_inexact |= digit != 0;
    }
  }

  // The exponent written after E, already saturated by its reader.
  void SetWrittenExponent(std::int64_t exponent) noexcept { m_written = exponent; }

  double Value() noexcept {
    if (m_count == 0) return 0;
    if (m_inexact) {
      m_digits[m_count++] = '1';
      --m_exponent;
    }
    // The bounded exponent fits the buffer.
    const std::int64_t exponent = vk_decimal_exponent::Bounded(m_exponent, m_written);
    char* end = m_digits + m_count;
    *end++ = 'e';
    end = std::to_chars(end, m_digits + sizeof m_digits, exponent).ptr;
    double value = 0;
    const std::from_chars_result result = std::from_chars(m_digits, end, value);
    if (result.ec == std::errc::result_out_of_range) {
      // The magnitude's power of ten says which end of the range was passed.
      return exponent + m_count > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
  }

 private:
  static constexpr int kKeptDigits = 800;
  // The kept digits, a final non-zero one for the rest, "e" and the exponent.
  char m_digits[kKeptDigits + 1 + 8];
  int m_count = 0;
  bool m_inexact = false;
  // The count from the digits: dropped integral ones less fraction ones.
  std::int64_t m_exponent = 0;
  std::int64_t m_written = 0;
};

// The exponent after E: a sign and digits, as ScanInt reads them without a
// group character, but saturated far beyond any double's range and any
// text's length instead of wrapped.
template <class Unit>
std::int64_t ScanExponent(const Unit*& p) noexcept {
  bool negative = false;
  if (*p == Unit{'-'} || *p == Unit{'+'}) {
    negative = *p == Unit{'-'};
    ++p;
  }
  std::int64_t value = 0;
  for (; IsDigit(*p); ++p) value = vk_decimal_exponent::WithDigit(value, *p - Unit{'0'});
  return negative ? -value : value;
}

template <class Unit>
double ScanFraction(const Unit*& p) noexcept {
  TDecimal decimal;
  for (; IsDigit(*p); ++p) decimal.AddFraction(*p - Unit{'0'});
  return decimal.Value();
}

template <class Unit>
double ScanDouble(const Unit*& p, Unit decimalChar, Unit groupChar) noexcept {
  bool negative = false;
  if (*p == Unit{'-'} || *p == Unit{'+'}) {
    negative = *p == Unit{'-'};
    ++p;
  }
  TDecimal decimal;
  for (;; ++p) {
    if (IsDigit(*p)) {
      decimal.AddIntegral(*p - Unit{'0'});
    } else if (groupChar == 0 || *p != groupChar) {
      break;
    }
  }
  if (decimalChar != 0 && *p == decimalChar) {
    for (++p; IsDigit(*p); ++p) decimal.AddFraction(*p - Unit{'0'});
  }
  if (*p == Unit{'E'} || *p == Unit{'e'}) {
    ++p;
    decimal.SetWrittenExponent(ScanExponent(p));
  }
  const double value = decimal.Value();
  return negative ? -value : value;
}

}  // namespace

double ScanDoubleAt(const char** cursor, char decimalChar, char groupChar) noexcept {
  return ScanDouble(*cursor, decimalChar, groupChar);
}

double ScanDoubleAtW(const VKWChar** cursor, VKWChar decimalChar, VKWChar groupChar) noexcept {
  return ScanDouble(*cursor, decimalChar, groupChar);
}

int ScanIntAt(const char** cursor, char groupChar) noexcept { return ScanInt(*cursor, groupChar); }

int ScanIntAtW(const VKWChar** cursor, VKWChar groupChar) noexcept {
  return ScanInt(*cursor, groupChar);
}

double ScanFractionAt(const char** cursor) noexcept { return ScanFraction(*cursor); }

double ScanFractionAtW(const VKWChar** cursor) noexcept { return ScanFraction(*cursor); }

template <class TWidth, class TStorage>
double VKStringNumberScan<TWidth, TStorage>::ScanDouble(int* position, Unit decimalChar,
                                                        Unit groupChar) const {
  const TString& s = Self();
  const int start = position != nullptr ? *position : 0;
  // Outside the text there is nothing to read, and reading would leave it.
  if (start < 0 || start > s.GetLength()) return 0;
  const Unit* cursor = s.GetText() + start;
  const double value = ::ScanDouble(cursor, decimalChar, groupChar);
  if (position != nullptr) *position = static_cast<int>(cursor - s.GetText());
  return value;
}

template <class TWidth, class TStorage>
double VKStringNumberScan<TWidth, TStorage>::ScanDouble(Unit decimalChar, Unit groupChar) const {
  const Unit* cursor = Self().GetText();
  return ::ScanDouble(cursor, decimalChar, groupChar);
}

template <class TWidth, class TStorage>
int VKStringNumberScan<TWidth, TStorage>::ScanInt(int* position, Unit groupChar) const {
  const TString& s = Self();
  const int start = position != nullptr ? *position : 0;
  if (start < 0 || start > s.GetLength()) return 0;
  const Unit* cursor = s.GetText() + start;
  const int value = ::ScanInt(cursor, groupChar);
  if (position != nullptr) *position = static_cast<int>(cursor - s.GetText());
  return value;
}

template <class TWidth, class TStorage>
int VKStringNumberScan<TWidth, TStorage>::ScanInt(Unit groupChar) const {
  const Unit* cursor = Self().GetText();
  return ::ScanInt(cursor, groupChar);
}

VK_INSTANTIATE_STRING_GROUP(VKStringNumberScan)
