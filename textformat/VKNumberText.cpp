// VKNumberText.cpp - numbers as text: the float buffer writer, and the
// letter, roman and fixed-decimal members of the string kinds.
#include "textformat/VKNumberText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "string/VKString.h"
#include "textformat/VKStringNumberText.h"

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

// The exact decimal digits of an integer-valued double of at least 1, most
// significant first, into out; returns their count (0 below 1, and for
// NaN). Beyond 2^53 a division by ten in double precision is inexact, so
// the value is taken apart into its 53-bit significand and a power of two,
// and the product is multiplied out in base 10^9.
int ExactIntegerDigits(double whole, char* out) noexcept {
  if (!(whole >= 1)) return 0;
  char reversed[20];
  int count = 0;
  const auto putReversed = [&](std::uint64_t v, int minDigits) {
    for (int i = 0; v != 0 || i < minDigits; ++i, v /= 10) {
      reversed[count++] = static_cast<char>('0' + v % 10);
    }
  };
  int length = 0;
  const auto flush = [&] {
    while (count > 0) out[length++] = reversed[--count];
  };
  if (whole < 18446744073709551616.0) {
    putReversed(static_cast<std::uint64_t>(whole), 1);
    flush();
    return length;
  }
  constexpr std::uint32_t kBase = 1000000000;
  // 2^1024 has 309 digits: 35 limbs of nine.
  std::uint32_t limbs[36];
  int limbCount = 0;
  int exponent = 0;
  auto significand = static_cast<std::uint64_t>(std::ldexp(std::frexp(whole, &exponent), 53));
  for (; significand != 0; significand /= kBase) limbs[limbCount++] = significand % kBase;
  // A limb below 2^30 shifted by 29 bits, plus the carry, fits 64 bits.
  for (int shift = exponent - 53; shift > 0;) {
    const int step = std::min(shift, 29);
    std::uint64_t carry = 0;
    for (int i = 0; i < limbCount; ++i) {
      const std::uint64_t x = (std::uint64_t{limbs[i]} << step) + carry;
      limbs[i] = static_cast<std::uint32_t>(x % kBase);
      carry = x / kBase;
    }
    for (; carry != 0; carry /= kBase)
      limbs[limbCount++] = static_cast<std::uint32_t>(carry % kBase);
    shift -= step;
  }
  putReversed(limbs[limbCount - 1], 1);
  flush();
  for (int i = limbCount - 2; i >= 0; --i) {
    putReversed(limbs[i], 9);
    flush();
  }
  return length;
}

// The exact value of a double fraction in (0, 1], m / 2^k, walked one
// decimal digit at a time. Ten times m / 2^k is five times m over 2^(k-1):
// each digit is the integral part of that and leaves the rest, below
// 2^(k-1), so k falls by one a digit and the walk ends, at m = 0, within k
// digits. m is odd (or 2 over 2^1, for 1), and every double is a multiple of
// 2^-1074, so k is at most 1,074. A product in double arithmetic would
// round: 0.38 is 0.38000000000000000444..., but its 10 times 0.38 - 3 comes
// out as 0.7999999999999998, whose next digit is a 7.
class TExactFraction {
 public:
  explicit TExactFraction(double fraction) noexcept {
    int exponent = 0;
    auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(fraction, &exponent), 53));
    m_bits = 53 - exponent;
    for (; (m & 1) == 0 && m_bits > 1; m >>= 1) --m_bits;
    for (; m != 0; m >>= 32) m_limbs[m_used++] = static_cast<std::uint32_t>(m);
  }

  bool IsZero() const noexcept { return m_used == 0; }
  void Clear() noexcept {
    std::fill_n(m_limbs, m_used, 0u);
    m_used = 0;
  }

  // The next digit, 10 for a fraction of 1; the rest stays.
  int NextDigit() noexcept {
    std::uint64_t carry = 0;
    for (int i = 0; i < m_used; ++i) {
      const std::uint64_t x = std::uint64_t{m_limbs[i]} * 5 + carry;
      m_limbs[i] = static_cast<std::uint32_t>(x);
      carry = x >> 32;
    }
    if (carry != 0) m_limbs[m_used++] = static_cast<std::uint32_t>(carry);
    --m_bits;
    // The digit, below 16, is the bits from m_bits up, in this limb and the
    // next.
    const int at = m_bits / 32;
    const int shift = m_bits % 32;
    const std::uint64_t pair = std::uint64_t{m_limbs[at]} | std::uint64_t{m_limbs[at + 1]} << 32;
    const auto digit = static_cast<int>(pair >> shift);
    m_limbs[at] &= static_cast<std::uint32_t>((std::uint64_t{1} << shift) - 1);
    std::fill(m_limbs + at + 1, m_limbs + std::max(m_used, at + 1), 0u);
    for (m_used = std::min(m_used, at + 1); m_used > 0 && m_limbs[m_used - 1] == 0;) --m_used;
    return digit;
  }

  // The rest, m / 2^k, to double precision: what a tolerance is compared
  // with.
  double Rest() const noexcept {
    const int low = std::max(0, m_used - 3);
    double top = 0;
    for (int i = m_used - 1; i >= low; --i) top = top * 4294967296.0 + m_limbs[i];
    return std::ldexp(top, 32 * low - m_bits);
  }

  // Whether the rest is at least a half: its bit k - 1, exactly.
  bool RestIsAtLeastHalf() const noexcept {
    if (m_used == 0) return false;
    const int bit = m_bits - 1;
    return (m_limbs[bit / 32] >> (bit % 32) & 1) != 0;
  }

 private:
  // 1,074 bits and the 3 that five times them adds, with a limb to spare
  // above the digit's.
  static constexpr int kLimbs = 35;
  std::uint32_t m_limbs[kLimbs] = {};
  int m_used = 0;
  int m_bits = 0;
};

// The fixed-decimal text up to the zeros that padZeros adds, built aside so
// that its length is known before the string is touched. Its room: a sign,
// a carried 1, the 309 integral digits of the largest double, the point and
// at most 1,074 fraction digits (see TExactFraction).
class TFixedText {
 public:
  int Length() const noexcept { return m_length; }
  const char* Text() const noexcept { return m_text; }

  void Put(char c) noexcept { m_text[m_length++] = c; }

  void PutWhole(double whole, bool negative) noexcept {
    if (negative) Put('-');
    const int digits = ExactIntegerDigits(whole, m_text + m_length);
    m_length += digits;
    if (digits == 0) Put('0');
  }

  // A digit of the fraction; 10 is written as 0 and carried into the digits
  // before it, through the point and on into a new leading 1 (after a
  // minus sign) where they are all 9.
  void PutDigit(int digit) noexcept {
    if (digit < 10) {
      Put(static_cast<char>('0' + digit));
      return;
    }
    Put('0');
    int at = m_length - 2;
    for (; at >= 0; --at) {
      const char c = m_text[at];
      if (c == '.') continue;
      if (c == '9') {
        m_text[at] = '0';
        continue;
      }
      if (c >= '0' && c <= '8') {
        m_text[at] = static_cast<char>(c + 1);
        return;
      }
      break;  // the minus sign
    }
    std::memmove(m_text + at + 2, m_text + at + 1, static_cast<std::size_t>(m_length - at - 1));
    m_text[at + 1] = '1';
    ++m_length;
  }

 private:
  static constexpr int kRoom = 1 + 1 + 309 + 1 + 1074;
  char m_text[kRoom];
  int m_length = 0;
};

}  // namespace

int FormatDecimal(char* buffer, int capacity, float value) noexcept {
  return CopyFixed2(buffer, capacity, value);
}

int FormatDecimalW(VKWChar* buffer, int capacity, float value) noexcept {
  return CopyFixed2(buffer, capacity, value);
}

template <class TWidth, class TStorage>
typename VKStringNumberText<TWidth, TStorage>::TString&
VKStringNumberText<TWidth, TStorage>::AssignLetters(int number, bool upperCase) {
  using Unit = typename TString::Unit;
  TString& s = Self();
  if (number <= 0) {
    s.Empty();
    return s;
  }
  int count = 0;
  for (int rest = number; rest != 0; rest = (rest - 1) / 26) ++count;
  s.ReserveForOverwrite(count);
  s._SetStringEnd(count);
  const Unit first = upperCase ? Unit{'A'} : Unit{'a'};
  for (int at = count, rest = number; rest != 0; rest = (rest - 1) / 26) {
    s._Text()[--at] = static_cast<Unit>(first + (rest - 1) % 26);
  }
  return s;
}

template <class TWidth, class TStorage>
typename VKStringNumberText<TWidth, TStorage>::TString&
VKStringNumberText<TWidth, TStorage>::AssignRoman(int number, bool upperCase) {
  using Unit = typename TString::Unit;
  TString& s = Self();
  if (static_cast<unsigned>(number) - 1u > 9998u) {
    s.Empty();
    return s;
  }
  // The longest text, for 9888, has 21 characters.
  s.ReserveForOverwrite(22);
  const char* const digits = upperCase ? kRomanUpper : kRomanLower;
  Unit* out = s._Text();
  for (int m = number / 1000; m > 0; --m) *out++ = static_cast<Unit>(digits[6]);
  out = PutRomanDigit(out, number / 100 % 10, digits + 4);
  out = PutRomanDigit(out, number / 10 % 10, digits + 2);
  out = PutRomanDigit(out, number % 10, digits);
  s._SetStringEnd(out);
  return s;
}

template <class TWidth, class TStorage>
typename VKStringNumberText<TWidth, TStorage>::TString&
VKStringNumberText<TWidth, TStorage>::AssignDouble(double value, int decimals, bool halfUp,
                                                   double epsilon, bool padZeros,
                                                   bool keepNegativeZero,
                                                   bool appendPointZero) requires(Kind::kIsOwned) {
  using Unit = typename TString::Unit;
  TString& s = Self();
  const bool signBit = std::signbit(value);
  if (std::isinf(value)) {
    static constexpr Unit kMinusInf[] = {'-', 'I', 'N', 'F', 0};
    s.Assign(signBit ? kMinusInf : kMinusInf + 1, signBit ? 4 : 3);
    return s;
  }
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

  TFixedText text;
  text.PutWhole(whole, negative);
  std::int64_t zeros = 0;
  if ((frac > 0 || padZeros) && decimals > 0) {
    text.Put('.');
    int remaining = decimals;
    // The digits of the fraction's exact value; after each, the tolerance
    // settles a rest that nears 1 or 0.
    TExactFraction rest(frac > 0 ? frac : 0.0);
    while (remaining > 1 && !rest.IsZero()) {
      int digit = rest.NextDigit();
      const double left = rest.Rest();
      if (std::fabs(left - 1) < epsilon) {
        rest.Clear();
        digit += 1;
      } else if (std::fabs(left) < epsilon) {
        rest.Clear();
      }
      text.PutDigit(digit);
      --remaining;
    }
    // The last place rounds instead of settling.
    if (remaining == 1 && !rest.IsZero()) {
      int digit = rest.NextDigit();
      if (halfUp && rest.RestIsAtLeastHalf()) digit += 1;
      text.PutDigit(digit);
      --remaining;
    }
    if (padZeros) zeros = remaining;
  } else if (appendPointZero) {
    text.Put('.');
    text.Put('0');
  }

  // The whole length is known: a text too long throws with the string as
  // it was. The room is at least 16 characters.
  const int length = VKCheckedLength(text.Length() + zeros);
  s.ReserveForOverwrite(std::max(length, 16));
  Unit* const out = s._Text();
  std::copy_n(text.Text(), text.Length(), out);
  std::fill(out + text.Length(), out + length, Unit{'0'});
  s._SetStringEnd(length);
  return s;
}

VK_INSTANTIATE_STRING_GROUP(VKStringNumberText)
