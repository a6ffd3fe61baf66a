// VKNumberScan.cpp - the cursor scanners and the string kinds' ScanDouble
// and ScanInt.
#include "textformat/VKNumberScan.h"

#include <cmath>
#include <cstdint>

#include "textformat/VKMemberBodies.h"

namespace {

// Beyond this divisor further fraction digits no longer change a double;
// they are taken but not accumulated, so that a long run of digits cannot
// turn the divisor infinite and the value into NaN.
constexpr double kLastDivisor = 1e300;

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

// Digits accumulated as total / divisor.
template <class Unit>
double ScanDigitsAsFraction(const Unit*& p) noexcept {
  double total = 0;
  double divisor = 1;
  for (; IsDigit(*p); ++p) {
    if (divisor >= kLastDivisor) continue;
    total = total * 10 + static_cast<double>(*p - Unit{'0'});
    divisor *= 10;
  }
  return total / divisor;
}

template <class Unit>
double ScanDouble(const Unit*& p, Unit decimalChar, Unit groupChar) noexcept {
  double sign = 1;
  if (*p == Unit{'-'}) {
    sign = -1;
    ++p;
  } else if (*p == Unit{'+'}) {
    ++p;
  }
  double sum = 0;
  for (;; ++p) {
    if (IsDigit(*p)) {
      sum = sum * 10 + static_cast<double>(*p - Unit{'0'});
    } else if (groupChar == 0 || *p != groupChar) {
      break;
    }
  }
  if (decimalChar != 0 && *p == decimalChar) {
    ++p;
    sum += ScanDigitsAsFraction(p);
  }
  double multiplier = sign;
  if (*p == Unit{'E'} || *p == Unit{'e'}) {
    ++p;
    multiplier = sign * std::pow(10.0, ScanInt(p, Unit{0}));
  }
  return sum * multiplier;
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

double ScanFractionAt(const char** cursor) noexcept { return ScanDigitsAsFraction(*cursor); }

double ScanFractionAtW(const VKWChar** cursor) noexcept { return ScanDigitsAsFraction(*cursor); }

VK_TF_MEMBER
double VK_TF_STRING::ScanDouble(int* position, Unit decimalChar, Unit groupChar) const {
  const int start = position != nullptr ? *position : 0;
  // Outside the text there is nothing to read, and reading would leave it.
  if (start < 0 || start > GetLength()) return 0;
  const Unit* cursor = this->m_text + start;
  const double value = ::ScanDouble(cursor, decimalChar, groupChar);
  if (position != nullptr) *position = static_cast<int>(cursor - this->m_text);
  return value;
}

VK_TF_MEMBER
double VK_TF_STRING::ScanDouble(Unit decimalChar, Unit groupChar) const {
  const Unit* cursor = this->m_text;
  return ::ScanDouble(cursor, decimalChar, groupChar);
}

VK_TF_MEMBER
int VK_TF_STRING::ScanInt(int* position, Unit groupChar) const {
  const int start = position != nullptr ? *position : 0;
  if (start < 0 || start > GetLength()) return 0;
  const Unit* cursor = this->m_text + start;
  const int value = ::ScanInt(cursor, groupChar);
  if (position != nullptr) *position = static_cast<int>(cursor - this->m_text);
  return value;
}

VK_TF_MEMBER
int VK_TF_STRING::ScanInt(Unit groupChar) const {
  const Unit* cursor = this->m_text;
  return ::ScanInt(cursor, groupChar);
}

#define VK_TF_SCANS(KIND)                                               \
  template double KIND::ScanDouble(int*, KIND::Unit, KIND::Unit) const; \
  template double KIND::ScanDouble(KIND::Unit, KIND::Unit) const;       \
  template int KIND::ScanInt(int*, KIND::Unit) const;                   \
  template int KIND::ScanInt(KIND::Unit) const;
VK_TF_FOR_EACH_KIND(VK_TF_SCANS)
#undef VK_TF_SCANS
