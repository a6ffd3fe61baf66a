// VKUnitSearch.cpp - forward searches over zero-terminated text of known length.
#include "textops/VKUnitSearch.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#define VK_UNIT_SEARCH_SSE2 1
#endif

namespace {

// Units compare as unsigned values, as the C library's functions compare.
template <class TUnit>
auto Value(TUnit unit) noexcept {
  if constexpr (std::is_same_v<TUnit, char>) {
    return static_cast<unsigned char>(unit);
  } else {
    return unit;
  }
}

// Most patterns are words: up to 16 bytes compare as two overlapping
// 8-byte (or 4-byte) words, with no call.
template <class TUnit>
bool SameUnits(const TUnit* a, const TUnit* b, std::size_t count) noexcept {
  const std::size_t bytes = count * sizeof(TUnit);
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  const auto same = [&](std::size_t at, auto word) {
    decltype(word) u;
    decltype(word) v;
    std::memcpy(&u, x + at, sizeof u);
    std::memcpy(&v, y + at, sizeof v);
    return u == v;
  };
  if (bytes >= 8 && bytes <= 16) {
    return same(0, std::uint64_t{}) && same(bytes - 8, std::uint64_t{});
  }
  if (bytes >= 4 && bytes < 8) {
    return same(0, std::uint32_t{}) && same(bytes - 4, std::uint32_t{});
  }
  return std::memcmp(a, b, bytes) == 0;
}

// The two-way algorithm (Crochemore and Perrin): linear time, constant
// space. The critical factorisation splits the pattern where a right scan
// and a left scan together never revisit a text unit more than a fixed
// number of times. Sizes wrap as unsigned on purpose: SIZE_MAX stands for
// the position before the pattern.
template <class TUnit>
std::size_t MaximalSuffix(const TUnit* pattern, std::size_t length, bool reversed,
                          std::size_t& period) noexcept {
  std::size_t suffix = SIZE_MAX;
  std::size_t j = 0;
  std::size_t k = 1;
  period = 1;
  while (j + k < length) {
    const auto a = Value(pattern[j + k]);
    const auto b = Value(pattern[suffix + k]);
    if (reversed ? b < a : a < b) {
      j += k;
      k = 1;
      period = j - suffix;
    } else if (a == b) {
      if (k != period) {
        ++k;
      } else {
        j += period;
        k = 1;
      }
    } else {
      suffix = j++;
      k = period = 1;
    }
  }
  return suffix;
}

template <class TUnit>
const TUnit* TwoWaySearch(const TUnit* text, std::size_t length, const TUnit* pattern,
                          std::size_t m) noexcept {
  if (length < m) return nullptr;
  std::size_t period = 0;
  std::size_t reversedPeriod = 0;
  const std::size_t forward = MaximalSuffix(pattern, m, false, period);
  const std::size_t backward = MaximalSuffix(pattern, m, true, reversedPeriod);
  std::size_t split = forward + 1;
  if (backward + 1 > forward + 1) {
    split = backward + 1;
    period = reversedPeriod;
  }
  if (SameUnits(pattern, pattern + period, split)) {
    // Periodic pattern: remember how much of the left part matched already.
    std::size_t memory = 0;
    for (std::size_t j = 0; j <= length - m;) {
      std::size_t i = split > memory ? split : memory;
      while (i < m && pattern[i] == text[i + j]) ++i;
      if (i >= m) {
        i = split - 1;
        while (memory < i + 1 && pattern[i] == text[i + j]) --i;
        if (i + 1 < memory + 1) return text + j;
        j += period;
        memory = m - period;
      } else {
        j += i - split + 1;
        memory = 0;
      }
    }
    return nullptr;
  }
  period = (split > m - split ? split : m - split) + 1;
  for (std::size_t j = 0; j <= length - m;) {
    std::size_t i = split;
    while (i < m && pattern[i] == text[i + j]) ++i;
    if (i >= m) {
      i = split - 1;
      while (i != SIZE_MAX && pattern[i] == text[i + j]) --i;
      if (i == SIZE_MAX) return text + j;
      j += period;
    } else {
      j += i - split + 1;
    }
  }
  return nullptr;
}

#if VK_UNIT_SEARCH_SSE2
// One 16-byte block as 16 bytes or 8 units; a movemask gives one bit per
// byte, so a unit owns kBitsPerUnit adjacent bits.
template <class TUnit>
struct TBlock {
  static constexpr std::size_t kUnits = 16 / sizeof(TUnit);
  static constexpr int kBitsPerUnit = static_cast<int>(sizeof(TUnit));

  static __m128i Load(const TUnit* p) noexcept {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  }
  static __m128i Splat(TUnit unit) noexcept {
    if constexpr (sizeof(TUnit) == 1) {
      return _mm_set1_epi8(static_cast<char>(unit));
    } else {
      return _mm_set1_epi16(static_cast<short>(unit));
    }
  }
  static __m128i Equal(__m128i a, __m128i b) noexcept {
    if constexpr (sizeof(TUnit) == 1) {
      return _mm_cmpeq_epi8(a, b);
    } else {
      return _mm_cmpeq_epi16(a, b);
    }
  }
  static unsigned Mask(__m128i v) noexcept { return static_cast<unsigned>(_mm_movemask_epi8(v)); }
  // Drops the lowest unit's bits.
  static unsigned DropLowest(unsigned mask) noexcept {
    mask &= mask - 1;
    if constexpr (kBitsPerUnit == 2) mask &= mask - 1;
    return mask;
  }
};
#endif

}  // namespace

const VKWChar* VKSearchUnit(const VKWChar* text, std::size_t length, VKWChar unit) noexcept {
  const VKWChar* p = text;
  const VKWChar* const end = text + length;
#if VK_UNIT_SEARCH_SSE2
  using B = TBlock<VKWChar>;
  const __m128i target = B::Splat(unit);
  // Four blocks a round while they fit: one branch per 64 bytes.
  while (static_cast<std::size_t>(end - p) >= 4 * B::kUnits) {
    const __m128i h0 = B::Equal(B::Load(p), target);
    const __m128i h1 = B::Equal(B::Load(p + B::kUnits), target);
    const __m128i h2 = B::Equal(B::Load(p + 2 * B::kUnits), target);
    const __m128i h3 = B::Equal(B::Load(p + 3 * B::kUnits), target);
    if (B::Mask(_mm_or_si128(_mm_or_si128(h0, h1), _mm_or_si128(h2, h3))) != 0) break;
    p += 4 * B::kUnits;
  }
  while (static_cast<std::size_t>(end - p) >= B::kUnits) {
    const unsigned mask = B::Mask(B::Equal(B::Load(p), target));
    if (mask != 0) return p + __builtin_ctz(mask) / B::kBitsPerUnit;
    p += B::kUnits;
  }
#endif
  for (; p < end; ++p) {
    if (*p == unit) return p;
  }
  return nullptr;
}

namespace {

// Candidates by both ends of the pattern, a block at a time; only those are
// compared in full. Text that keeps matching the ends (runs of one unit,
// say) would cost m per unit: past a budget the rest goes to two-way.
template <class TUnit>
const TUnit* SearchByEnds(const TUnit* text, const TUnit* end, const TUnit* pattern,
                          std::size_t m) noexcept {
  const TUnit* p = text;
  const TUnit first = pattern[0];
  const TUnit last = pattern[m - 1];
#if VK_UNIT_SEARCH_SSE2
  using B = TBlock<TUnit>;
  const __m128i firsts = B::Splat(first);
  const __m128i lasts = B::Splat(last);
  std::size_t compared = 0;
  while (static_cast<std::size_t>(end - p) >= m - 1 + B::kUnits) {
    // Two blocks a round past text without candidates.
    while (static_cast<std::size_t>(end - p) >= m - 1 + 2 * B::kUnits) {
      const __m128i c0 =
          _mm_and_si128(B::Equal(B::Load(p), firsts), B::Equal(B::Load(p + m - 1), lasts));
      const __m128i c1 = _mm_and_si128(B::Equal(B::Load(p + B::kUnits), firsts),
                                       B::Equal(B::Load(p + B::kUnits + m - 1), lasts));
      if (B::Mask(_mm_or_si128(c0, c1)) != 0) break;
      p += 2 * B::kUnits;
    }
    if (static_cast<std::size_t>(end - p) < m - 1 + B::kUnits) break;
    unsigned candidates =
        B::Mask(_mm_and_si128(B::Equal(B::Load(p), firsts), B::Equal(B::Load(p + m - 1), lasts)));
    for (; candidates != 0; candidates = B::DropLowest(candidates)) {
      const TUnit* at = p + __builtin_ctz(candidates) / B::kBitsPerUnit;
      if (SameUnits(at + 1, pattern + 1, m - 2)) return at;
      ++compared;
    }
    p += B::kUnits;
    if (m > 32 && compared > 64 + static_cast<std::size_t>(p - text) / 16) {
      return TwoWaySearch(p, static_cast<std::size_t>(end - p), pattern, m);
    }
  }
#endif
  for (; static_cast<std::size_t>(end - p) >= m; ++p) {
    if (*p == first && p[m - 1] == last && SameUnits(p + 1, pattern + 1, m - 2)) return p;
  }
  return nullptr;
}

}  // namespace

template <class TUnit>
const TUnit* VKSearchUnits(const TUnit* text, std::size_t length, const TUnit* pattern,
                           std::size_t patternLength) noexcept {
  const std::size_t m = patternLength;
  if (m == 1) return VKSearchUnit(text, length, pattern[0]);
  if (length < m) return nullptr;
  const TUnit* const end = text + length;
  if constexpr (std::is_same_v<TUnit, char>) {
    // The C library's memchr is the fastest way past text that lacks the
    // first byte; while its stops are rare, hop from one to the next. When
    // they come thick (a common first letter), both ends a block at a time
    // costs less than a call per stop.
    const char* p = text;
    std::size_t stops = 0;
    for (;;) {
      p = static_cast<const char*>(std::memchr(p, pattern[0], (end - p) - (m - 1)));
      if (p == nullptr) return nullptr;
      if (p[m - 1] == pattern[m - 1] && SameUnits(p + 1, pattern + 1, m - 2)) return p;
      ++p;
      if (static_cast<std::size_t>(end - p) < m) return nullptr;
      if (++stops > 8 && stops * 64 > static_cast<std::size_t>(p - text)) break;
    }
    return SearchByEnds(p, end, pattern, m);
  } else {
    return SearchByEnds(text, end, pattern, m);
  }
}

template const char* VKSearchUnits<char>(const char*, std::size_t, const char*,
                                         std::size_t) noexcept;
template const VKWChar* VKSearchUnits<VKWChar>(const VKWChar*, std::size_t, const VKWChar*,
                                               std::size_t) noexcept;
