// VKCharIndex.h - a position or count together with its unit.
//
// The text operations take positions and counts in code points on the
// UTF-8 kinds unless the caller says bytes; the UTF-16 kinds count units
// and ignore the flag. A plain int converts implicitly (code points), and
// {index, true} says bytes, so calls stay short. kVKToEnd is never
// converted: as a code-point value it stays the same byte value, and since
// it exceeds every length it reads as "to the end" wherever a position is
// clamped.
#ifndef VK_TEXTOPS_VKCHARINDEX_H
#define VK_TEXTOPS_VKCHARINDEX_H
#include <cstdint>

inline constexpr std::int32_t kVKToEnd = 0x7FFFFFFF;

struct VKCharIndex {
  std::int32_t index;
  std::int32_t inBytes;  // 0: code points; else bytes (UTF-8 kinds only)

  constexpr VKCharIndex(int index) noexcept : index(index), inBytes(0) {}
  constexpr VKCharIndex(int index, bool inBytes) noexcept : index(index), inBytes(inBytes) {}
  [[nodiscard]] constexpr bool InBytes() const noexcept { return inBytes != 0; }
};
static_assert(sizeof(VKCharIndex) == 8, "two 32-bit fields, index first");

#endif  // VK_TEXTOPS_VKCHARINDEX_H
