// VKSetIndex.h - the index behind every member that tests characters
// against a set.
//
// A set (a caller's set text, the entries of a textops VKCharSet, a
// keep-only set's ranges) is read once into a VKSetIndex: one bit for each
// value below 0x100, and all values sorted and without duplicates, each
// with the position where it first stands, beside the ranges sorted and
// merged. Building it costs O(k log k) for a set of k values and ranges,
// and each lookup then a bit test or a binary search, O(log k), instead of
// the O(k) walk of the set: a member that tests n characters costs
// O((n + k) log k) per call, not O(n k).
//
// VKSetLookup decides when the index pays. A set of at most kShortSet units
// is always walked as the member walks it (its own fast path, a byte search
// or one compare); a longer one is walked for its first kWalkedLookups
// lookups, and the next builds the index, so a member that asks only a few
// characters never builds one. When memory for the index cannot be had the
// set is walked to the end: the answers are the same, only slower. The
// value 0 is never a member of any set.
#ifndef VK_CHARDATA_VKSETINDEX_H
#define VK_CHARDATA_VKSETINDEX_H
#include <cstddef>
#include <cstdint>
#include <memory>

#include "chardata/VKChar.h"
#include "chardata/VKUtf16.h"

class VKSetIndex {
 public:
  // A set of more units than this is worth an index (see VKSetLookup).
  static constexpr std::size_t kShortSet = 16;
  // How many lookups a long set is walked for before the index is built.
  static constexpr int kWalkedLookups = 16;

  VKSetIndex() noexcept = default;
  VKSetIndex(const VKSetIndex&) = delete;
  VKSetIndex& operator=(const VKSetIndex&) = delete;

  // Starts an empty index with room for `values` values and `ranges`
  // ranges; false when the memory could not be had.
  [[nodiscard]] bool Reserve(std::size_t values, std::size_t ranges = 0) noexcept;
  // A member; its position is the number of values added before it. 0 is
  // never added. At most the reserved count.
  void Add(std::uint32_t value) noexcept;
  // The members first..last, both inclusive; none when last is below first.
  void AddRange(std::uint32_t first, std::uint32_t last) noexcept;
  // Sorts what was added; lookups are valid from here on.
  void Finish() noexcept;

  [[nodiscard]] bool Contains(std::uint32_t c) const noexcept {
    if (c < 0x100) return ((m_low[c >> 6] >> (c & 63)) & 1) != 0;
    return FindValue(c) != nullptr || InRanges(c);
  }
  // Where the value first stands among the added values, or -1; ranges do
  // not count.
  [[nodiscard]] std::int64_t PositionOf(std::uint32_t c) const noexcept;

  // The set texts, read as the finds read them. UTF-8: each value that
  // Utf8DecodeNext gives, walking the set from its start (so an ASCII
  // value is a member where its byte stands anywhere in the set, as strchr
  // finds it). UTF-16: each character that Utf16ReadChar gives (a pair its
  // code point, any other unit its value). False without memory.
  [[nodiscard]] bool BuildFromSetText(const char* set) noexcept;
  [[nodiscard]] bool BuildFromSetText(const VKWChar* set) noexcept;
  // The zero-terminated entries, each at its position.
  [[nodiscard]] bool BuildFromEntries(const std::uint32_t* entries) noexcept;

 private:
  struct TValue {
    std::uint32_t value;
    std::uint32_t position;
  };
  struct TRange {
    std::uint32_t first;
    std::uint32_t last;
  };

  [[nodiscard]] const TValue* FindValue(std::uint32_t c) const noexcept;
  [[nodiscard]] bool InRanges(std::uint32_t c) const noexcept;
  void SetLowBit(std::uint32_t c) noexcept { m_low[c >> 6] |= std::uint64_t{1} << (c & 63); }

  std::uint64_t m_low[4] = {};
  std::unique_ptr<TValue[]> m_values;
  std::size_t m_valueCount = 0;
  std::unique_ptr<TRange[]> m_ranges;
  std::size_t m_rangeCount = 0;
};

// Whether a zero-terminated text (a set text or entries) has more than
// VKSetIndex::kShortSet units; reads no further than that.
template <class T>
[[nodiscard]] inline bool VKIsLongSet(const T* set) noexcept {
  if (set == nullptr) return false;
  for (std::size_t i = 0; i <= VKSetIndex::kShortSet; ++i) {
    if (set[i] == 0) return false;
  }
  return true;
}

// Lookups in one set, for one call. walk(c) is the member's own lookup: the
// position of c in the set (any value >= 0 when positions mean nothing), or
// -1. build(index) fills the index from the same set and says whether it
// could. A set that is not long is only ever walked. The index is built on
// the lookup that needs it, so a lookup is const for the member that asks.
template <class TWalk, class TBuild>
class VKSetLookup {
 public:
  VKSetLookup(bool longSet, TWalk walk, TBuild build) noexcept
      : m_walk(walk), m_build(build), m_walksLeft(longSet ? VKSetIndex::kWalkedLookups : -1) {}
  VKSetLookup(const VKSetLookup&) = delete;
  VKSetLookup& operator=(const VKSetLookup&) = delete;

  [[nodiscard]] bool Contains(std::uint32_t c) const noexcept {
    if (m_indexed || Indexed()) return m_index.Contains(c);
    return m_walk(c) >= 0;
  }
  [[nodiscard]] std::int64_t PositionOf(std::uint32_t c) const noexcept {
    if (m_indexed || Indexed()) return m_index.PositionOf(c);
    return m_walk(c);
  }

 private:
  // Counts a walked lookup; builds the index when the walks are used up.
  bool Indexed() const noexcept {
    if (m_walksLeft < 0) return false;
    if (m_walksLeft > 0) {
      --m_walksLeft;
      return false;
    }
    m_walksLeft = -1;
    m_indexed = m_build(m_index);
    return m_indexed;
  }

  TWalk m_walk;
  TBuild m_build;
  mutable int m_walksLeft;
  mutable bool m_indexed = false;
  mutable VKSetIndex m_index;
};

// Whether the UTF-8 set text holds c as Utf8FindChar finds it; 0 never.
[[nodiscard]] bool VKSetTextHolds(const char* set, std::uint32_t c) noexcept;

// The lookup of a zero-terminated set text as the finds read it (see
// BuildFromSetText); a null set reads as empty.
template <class TUnit>
[[nodiscard]] inline auto VKSetTextLookup(const TUnit* set) noexcept {
  static constexpr TUnit kEmpty[1] = {0};
  if (set == nullptr) set = kEmpty;
  auto walk = [set](std::uint32_t c) noexcept -> std::int64_t {
    if (c == 0) return -1;
    if constexpr (sizeof(TUnit) == 1) {
      return VKSetTextHolds(set, c) ? 0 : -1;
    } else {
      for (const TUnit* p = set; *p != 0;) {
        const TUnit* const at = p;
        if (Utf16ReadChar(p) == c) return at - set;
      }
      return -1;
    }
  };
  auto build = [set](VKSetIndex& index) noexcept { return index.BuildFromSetText(set); };
  return VKSetLookup<decltype(walk), decltype(build)>(VKIsLongSet(set), walk, build);
}

#endif  // VK_CHARDATA_VKSETINDEX_H
