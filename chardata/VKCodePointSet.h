// VKCodePointSet.h - ordered sets of inclusive code-point ranges.
//
// Backs every Unicode class and every predefined character class. A set built
// with AddRange keeps its ranges sorted, disjoint and non-touching, so every
// range is maximal and a set never stores single code points one by one.
// Complement, Subtract and the two common-code-point queries read their
// operands as such ordered, non-overlapping lists.
//
// Sets filled with Append keep the ranges exactly as given; the script and
// script-extension tables rely on that to keep their data's own line split.
#ifndef VK_CHARDATA_VKCODEPOINTSET_H
#define VK_CHARDATA_VKCODEPOINTSET_H
#include <cstddef>
#include <cstdint>
#include <vector>

class VKCodePointSet {
 public:
  // Both ends inclusive; a range whose last is below its first is empty.
  struct TRange {
    std::uint32_t first;
    std::uint32_t last;
    friend constexpr bool operator==(const TRange&, const TRange&) = default;
  };

  static constexpr std::uint32_t kMaxCodePoint = 0x10FFFF;
  // What the common-code-point queries return when the sets share nothing.
  static constexpr std::uint32_t kNoCodePoint = 0xFFFFFFFF;
  // The most ranges a set may reserve; more raises std::length_error.
  static constexpr std::size_t kMaxRangeCount = 0x1FFFFFFF;

  VKCodePointSet() noexcept = default;

  // Merges range into the set, joining every range it overlaps or touches.
  // With includeCaseVariants, every code point of the range also brings its
  // simple upper and lower case and its case-equivalent alternates from the
  // case table; the loop ends at U+10FFFF whatever the range says.
  void AddRange(const TRange& range, bool includeCaseVariants);
  void AddRange(const TRange& range) { AddRange(range, false); }

  // Replaces the set by the code points of 0..U+10FFFF it does not hold.
  void Complement();
  // Removes every code point that other holds. Subtracting a set from
  // itself leaves it empty.
  void Subtract(const VKCodePointSet& other);
  // The lowest code point both sets hold, or kNoCodePoint.
  [[nodiscard]] std::uint32_t FirstCommonCodePoint(const VKCodePointSet& other) const noexcept;
  // A code point from the first stretch both sets share, chosen by n; n = 0
  // gives the first common code point. kNoCodePoint when they share nothing.
  [[nodiscard]] std::uint32_t PickCommonCodePoint(const VKCodePointSet& other,
                                                  std::uint32_t n) const noexcept;

  // Plain array operations; none of them sorts or merges.
  void Clear() noexcept { m_ranges.clear(); }
  void Reserve(std::size_t count);
  void Append(const TRange* ranges, std::size_t count);
  void Assign(const VKCodePointSet& other) { m_ranges = other.m_ranges; }

  [[nodiscard]] std::size_t GetCount() const noexcept { return m_ranges.size(); }
  [[nodiscard]] bool IsEmpty() const noexcept { return m_ranges.empty(); }
  [[nodiscard]] const TRange& operator[](std::size_t index) const noexcept {
    return m_ranges[index];
  }
  [[nodiscard]] const TRange* begin() const noexcept { return m_ranges.data(); }
  [[nodiscard]] const TRange* end() const noexcept { return m_ranges.data() + m_ranges.size(); }

 private:
  // Internal steps
  void _MergeRange(std::uint32_t first, std::uint32_t last);

  std::vector<TRange> m_ranges;
};

#endif  // VK_CHARDATA_VKCODEPOINTSET_H
