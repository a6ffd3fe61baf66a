// VKNumberText.cpp - numbers as text: the float buffer writer, and the
// letter, roman and fixed-decimal members of the string kinds.
#include "textformat/VKNumberText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "string/VKString.h"
#include "textformat/VKMemberBodies.h"

namespace {

template <class Unit>
int CopyFixed2(Unit* buffer, int capacity, float value) noexcept {
  char text[100];
  const int length = VKFormatFixed2(text, value);
  if (buffer == nullptr || capacity < length + 1) return length + 1;
  for (int i = 0; i <= length; ++i)
    buffer[i] = static_cast<Unit>(static_cast<unsigned char>(text[i]));
  return 0;
}

// The roman digits, read in overlapping triples (one, five, ten): units
// from 0, tens from 2, hundreds from 4; M alone serves the thousands.
constexpr char kRomanUpper[] = "IVXLCDM";
constexpr char kRomanLower[] = "ivxlcdm";

template <class Unit>
Unit* PutRomanDigit(Unit* out, int digit, const char* triple) noexcept {
  const auto one = static_cast<Unit>(triple[0]);
  const auto five = static_cast<Unit>(triple[1]);
  const auto ten = static_cast<Unit>(triple[2]);
  if (digit == 9) {
    *out++ = one;
    *out++ = ten;
    return out;
  }
  if (digit == 4) {
    *out++ = one;
    *out++ = five;
    return out;
  }
  if (digit >= 5) {
    *out++ = five;
    digit -= 5;
  }
  while (digit-- > 0) *out++ = one;
  return out;
}

// The appends of the fixed-decimal text: a short capacity grows to the new
// length + 16 keeping the text; every append writes the terminator and
// leaves the stored length stale. The length is tracked here.
template <class TString>
class TFixedText {
 public:
  using Unit = typename TString::Unit;

  explicit TFixedText(TString& target) : m_target(target) {}

  int Length() const noexcept { return m_length; }

  void Put(char c, std::int64_t count = 1) {
    _Room(count);
    Unit* const at = m_target._Text() + m_length;
    std::fill(at, at + count, static_cast<Unit>(c));
    m_length += static_cast<int>(count);
    _End();
  }

  // A digit of the fraction; 10 is written as 0 and carried into the digits
  // before it, through the point and on into a new leading 1 (after a
  // minus sign) where they are all 9.
  void PutDigit(int digit) {
    if (digit < 10) {
      Put(static_cast<char>('0' + digit));
      return;
    }
    Put('0');
    Unit* const text = m_target._Text();
    int at = m_length - 2;
    for (; at >= 0; --at) {
      const Unit c = text[at];
      if (c == Unit{'.'}) continue;
      if (c == Unit{'9'}) {
        text[at] = Unit{'0'};
        continue;
      }
      if (c >= Unit{'0'} && c <= Unit{'8'}) {
        text[at] = static_cast<Unit>(c + 1);
        return;
      }
      break;  // the minus sign
    }
    _Insert(at + 1, Unit{'1'});
  }

 private:
  void _Room(std::int64_t count) {
    const std::int64_t needed = std::int64_t{m_length} + count;
    if (needed <= m_target._Capacity()) return;
    if (needed > TString::kToEnd) VKThrowBadArrayLength();
    const std::int64_t grown = std::min<std::int64_t>(needed + 16, TString::kToEnd);
    m_target._MakeWritable(static_cast<int>(grown),
                           TString::kWritableKeep | TString::kWritableRoom);
  }

  void _Insert(int at, Unit c) {
    _Room(1);
    Unit* const text = m_target._Text();
    std::memmove(text + at + 1, text + at, static_cast<std::size_t>(m_length - at) * sizeof(Unit));
    text[at] = c;
    ++m_length;
    _End();
  }

  void _End() noexcept {
    m_target._Text()[m_length] = 0;
    VKStringHeader::MarkLengthStale(m_target._Text());
  }

  TString& m_target;
  int m_length = 0;
};

}  // namespace

int FormatDecimal(char* buffer, int capacity, float value) noexcept {
  return CopyFixed2(buffer, capacity, value);
}

int FormatDecimalW(VKWChar* buffer, int capacity, float value) noexcept {
  return CopyFixed2(buffer, capacity, value);
}

VK_TF_MEMBER
VK_TF_STRING& VK_TF_STRING::AssignLetters(int number, bool upperCase) {
  if (number <= 0) {
    Empty();
    return *this;
  }
  int count = 0;
  for (int rest = number; rest != 0; rest = (rest - 1) / 26) ++count;
  ReserveForOverwrite(count);
  _SetStringEnd(count);
  const Unit first = upperCase ? Unit{'A'} : Unit{'a'};
  for (int at = count, rest = number; rest != 0; rest = (rest - 1) / 26) {
    this->m_text[--at] = static_cast<Unit>(first + (rest - 1) % 26);
  }
  return *this;
}

VK_TF_MEMBER
VK_TF_STRING& VK_TF_STRING::AssignRoman(int number, bool upperCase) {
  if (static_cast<unsigned>(number) - 1u > 9998u) {
    Empty();
    return *this;
  }
  // The longest text, for 9888, has 21 characters.
  ReserveForOverwrite(22);
  const char* const digits = upperCase ? kRomanUpper : kRomanLower;
  Unit* out = this->m_text;
  for (int m = number / 1000; m > 0; --m) *out++ = static_cast<Unit>(digits[6]);
  out = PutRomanDigit(out, number / 100 % 10, digits + 4);
  out = PutRomanDigit(out, number / 10 % 10, digits + 2);
  out = PutRomanDigit(out, number % 10, digits);
  _SetStringEnd(out);
  return *this;
}

VK_TF_MEMBER
VK_TF_STRING& VK_TF_STRING::AssignDouble(double value, int decimals, bool halfUp, double epsilon,
                                         bool padZeros, bool keepNegativeZero,
                                         bool appendPointZero) requires(kIsOwned) {
  const bool signBit = std::signbit(value);
  if (std::isinf(value)) {
    static constexpr Unit kMinusInf[] = {'-', 'I', 'N', 'F', 0};
    Assign(signBit ? kMinusInf : kMinusInf + 1, signBit ? 4 : 3);
    return *this;
  }
  ReserveForOverwrite(16);
  _ClearText();
  double whole = 0;
  double frac = std::modf(std::fabs(value), &whole);

  if (decimals > 0 && halfUp) {
    // Rounds at the last place first, so that the digit walk below meets
    // the rounded fraction.
    const double scale = std::pow(10.0, decimals);
    if (std::isfinite(scale)) {
      double scaledWhole = 0;
      const double scaledFrac = std::modf(scale * frac, &scaledWhole);
      if (scaledFrac >= 0.5) {
        frac = (scaledWhole + 1) / scale;
        if (std::fabs(frac - 1) < epsilon) {
          whole += 1;
          frac = 0;
        }
      }
    }
  }
  if (std::fabs(frac - 1) < epsilon) {
    whole += 1;
    frac = 0;
  } else if (decimals == 0 && halfUp && frac >= 0.5) {
    whole += 1;
    frac = 0;
  } else if (std::fabs(frac) < epsilon) {
    frac = 0;
  }
  bool negative = signBit;
  if (!keepNegativeZero) negative = negative && (whole > 0 || (frac > 0 && decimals > 0));

  TFixedText<VKString> text(*this);
  while (whole > 0) {
    text.Put(static_cast<char>('0' + static_cast<int>(std::fmod(whole, 10.0))));
    whole = std::floor(whole / 10);
  }
  if (text.Length() == 0) text.Put('0');
  if (negative) text.Put('-');
  Reverse(0, true, text.Length(), true);

  if ((frac > 0 || padZeros) && decimals > 0) {
    text.Put('.');
    int remaining = decimals;
    while (remaining > 1 && frac > 0) {
      double digit = 0;
      frac = std::modf(frac * 10, &digit);
      if (std::fabs(frac - 1) < epsilon) {
        frac = 0;
        digit += 1;
      } else if (std::fabs(frac) < epsilon) {
        frac = 0;
      }
      text.PutDigit(static_cast<int>(digit));
      --remaining;
    }
    // The last place rounds instead of settling.
    if (remaining == 1 && frac > 0) {
      double digit = 0;
      frac = std::modf(frac * 10, &digit);
      if (halfUp && frac >= 0.5) digit += 1;
      text.PutDigit(static_cast<int>(digit));
      --remaining;
    }
    if (padZeros && remaining > 0) text.Put('0', remaining);
  } else if (appendPointZero) {
    text.Put('.');
    text.Put('0');
  }
  return *this;
}

#define VK_TF_NUMBERS(KIND)                                       \
  template KIND& KIND::AssignLetters(int number, bool upperCase); \
  template KIND& KIND::AssignRoman(int number, bool upperCase);
VK_TF_FOR_EACH_KIND(VK_TF_NUMBERS)
#undef VK_TF_NUMBERS

template VKUtf8String& VKUtf8String::AssignDouble(double, int, bool, double, bool, bool, bool);
template VKWideString& VKWideString::AssignDouble(double, int, bool, double, bool, bool, bool);
