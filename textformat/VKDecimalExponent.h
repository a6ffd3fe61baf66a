// VKDecimalExponent.h - the power of ten of a scanned decimal number.
//
// The scanner keeps a number as its significant digits times a power of
// ten. That power is the exponent written after E, plus one for each
// integral digit dropped beyond the kept ones, less one for each fraction
// digit read. The count alone grows with the text (a string holds up to
// 0x7FFFFFFF characters, a caller's buffer more), so the written exponent
// saturates only far beyond any such count, and the sum is bounded once
// both are in: a long run of zeros and an exponent that undoes it give the
// value they name.
#ifndef VK_TEXTFORMAT_VKDECIMALEXPONENT_H
#define VK_TEXTFORMAT_VKDECIMALEXPONENT_H
#include <algorithm>
#include <cstdint>

namespace vk_decimal_exponent {

// Where the written exponent saturates: beyond the characters of any text
// in memory, and ten times it plus a digit still fits in 64 bits.
inline constexpr std::int64_t kWrittenCap = 100000000000000000;  // 10^17

// The written exponent read so far, with one more digit.
inline std::int64_t WithDigit(std::int64_t written, int digit) noexcept {
  const std::int64_t next = written * 10 + digit;
  return next > kWrittenCap ? kWrittenCap : next;
}

// Beyond this power of ten any count of kept digits gives infinity or zero.
inline constexpr std::int64_t kBound = 100000;

// The power of ten of the kept digits: the count from the digits (one per
// character read at most) plus the written exponent (at most kWrittenCap
// either way), which cannot overflow 64 bits, then bounded to +-kBound.
inline std::int64_t Bounded(std::int64_t fromDigits, std::int64_t written) noexcept {
  return std::clamp(fromDigits + written, -kBound, kBound);
}

}  // namespace vk_decimal_exponent

#endif
