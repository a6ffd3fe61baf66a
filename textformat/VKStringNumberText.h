// VKStringNumberText.h - a number as letters, roman numerals or fixed
// decimals.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textformat/VKNumberText.cpp.
#ifndef VK_TEXTFORMAT_VKSTRINGNUMBERTEXT_H
#define VK_TEXTFORMAT_VKSTRINGNUMBERTEXT_H
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringNumberText {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;

 public:
  // Letters in bijective base 26 (1 A, 26 Z, 27 AA); 0 or below empties the
  // string.
  TString& AssignLetters(int number, bool upperCase);
  // Roman numerals for 1 to 9999 (thousands as repeated M); any other number
  // empties the string.
  TString& AssignRoman(int number, bool upperCase);
  // Owned kinds: at most `decimals` fraction digits (none when negative);
  // epsilon settles fractions that near 0 or 1, padZeros writes all places,
  // keepNegativeZero keeps the sign of -0, appendPointZero writes ".0" when
  // no fraction was written. The fraction digits are those of the double's
  // exact value (a binary fraction, whose decimal digits end within 1,074
  // places), cut after the last place: 0.38, which is
  // 0.38000000000000000444..., gives "0.38" with two places, and 0.3,
  // which is 0.29999999999999998889..., gives "0.29". After each digit but
  // the last, a rest of the fraction within epsilon of 1 raises the digit
  // and ends the fraction, one within epsilon of 0 ends it (0.3 gives "0.3"
  // with an epsilon of 1e-9); without padZeros the fraction also ends where
  // its exact value does. halfUp rounds the magnitude up (away from
  // zero) when the fraction of the double itself, multiplied by
  // 10^decimals in double arithmetic, has a fractional part of at least
  // 0.5: what is compared is the binary value, not its decimal spelling
  // (no decimal half is looked for). 0.95 with one place gives "1.0" with
  // an epsilon of 0 and "1" with an epsilon that settles a fraction of 1 (10
  // times its fraction comes to 9.5), while 2.675 with two places gives
  // "2.67": the double nearest 2.675 is 2.67499999999999982..., and 100
  // times its fraction, 67.4999..., stays below the half.
  // Infinities give "INF" and "-INF"; NaN prints as zero. The integral
  // digits are the exact value of the integral part, as printf's %.0f
  // writes it. The length is known before the string is touched: a text of
  // more than 0x7FFFFFFF characters throws std::bad_array_new_length with
  // the string unchanged; otherwise the room is sized once, to at least 16
  // characters.
  TString& AssignDouble(double value, int decimals, bool halfUp, double epsilon, bool padZeros,
                        bool keepNegativeZero, bool appendPointZero) requires(Kind::kIsOwned);

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_TEXTFORMAT_VKSTRINGNUMBERTEXT_H
