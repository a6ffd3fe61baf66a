// ResourceStringLibrary.h - the catalogue record as the library sees it: the
// record of catalogues/ResourceStringHost.h, and the order and search of the
// key maps it builds on demand.
#ifndef VK_CATALOGUES_RESOURCESTRINGLIBRARY_H
#define VK_CATALOGUES_RESOURCESTRINGLIBRARY_H
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <map>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "catalogues/ResourceStringHost.h"
#include "catalogues/VKMapHandle.h"
#include "chardata/VKChar.h"
#include "chardata/VKSanitizers.h"

// The units of two texts at the first position where they differ or where
// both end. Four units a round with one test each: a unit is read only once
// the unit before it matched and was no terminator, so neither text is read
// past its end.
struct TUnitPair {
  std::uint16_t a;
  std::uint16_t b;
};
inline TUnitPair VKFirstDifference(const VKWChar* a, const VKWChar* b) noexcept {
  for (;; a += 4, b += 4) {
    for (int i = 0; i < 4; ++i) {
      const auto x = static_cast<std::uint16_t>(a[i]);
      const auto y = static_cast<std::uint16_t>(b[i]);
      if ((x != y) | (x == 0)) return {x, y};
    }
  }
}

// Where two texts first differ or both end, and whether the first text
// orders below the second there.
struct TDifference {
  std::size_t at;
  bool below;
};

// Sixteen units a round where the vector unit allows, so that nearly every
// comparison of two keys decides in its first round, and the order comes
// from the vectors without reading the units again. A round reads up to
// fifteen units past a terminator, never beyond the page of its first
// unit, which lies in both texts (a round that would reach into the next
// page is compared unit by unit instead): it reads nothing that could fault,
// and what it reads past a terminator decides nothing. No sanitizer watches
// it (chardata/VKSanitizers.h).
VK_READS_PAST_END inline TDifference VKFirstDifferenceAt(const VKWChar* a,
                                                         const VKWChar* b) noexcept {
  std::size_t i = 0;
#if defined(__SSE2__)
  constexpr std::uintptr_t kPage = 4096;  // the smallest page of the targets with SSE2
  constexpr std::uintptr_t kLastStart = kPage - 2 * sizeof(__m128i);
  // The compiler would otherwise hold a round's reads against the bounds of
  // the texts' arrays, which the rounds knowingly pass.
  __asm__("" : "+r"(a), "+r"(b));
  for (;; i += 16) {
    const auto aAt = reinterpret_cast<std::uintptr_t>(a + i) & (kPage - 1);
    const auto bAt = reinterpret_cast<std::uintptr_t>(b + i) & (kPage - 1);
    if ((aAt > kLastStart) | (bAt > kLastStart)) break;
    // Two mask bits a unit: `stops` where the units differ or the first text
    // ends, `below` where the first text's unit is the smaller (compared
    // unsigned, as signed after flipping the top bit).
    std::uint32_t stops = 0;
    std::uint32_t below = 0;
    for (int half = 0; half < 2; ++half) {
      const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i + 8 * half));
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i + 8 * half));
      const __m128i flip = _mm_set1_epi16(static_cast<short>(0x8000));
      const auto same = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi16(u, v)));
      const auto ends =
          static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi16(u, _mm_setzero_si128())));
      const auto less = static_cast<std::uint32_t>(
          _mm_movemask_epi8(_mm_cmplt_epi16(_mm_xor_si128(u, flip), _mm_xor_si128(v, flip))));
      stops |= ((same ^ 0xFFFFu) | ends) << (16 * half);
      below |= less << (16 * half);
    }
    if (stops != 0) {
      return {i + static_cast<std::size_t>(std::countr_zero(stops)) / 2,
              (below & stops & (0u - stops)) != 0};
    }
  }
#endif
  for (;; ++i) {
    const auto x = static_cast<std::uint16_t>(a[i]);
    const auto y = static_cast<std::uint16_t>(b[i]);
    if ((x != y) | (x == 0)) return {i, x < y};
  }
}

class TKeySearch;

// Orders texts unit by unit as unsigned 16-bit values; a prefix orders first.
// A key map also compares its keys with a key search (VKFindKey below).
struct TWideTextLess {
  using is_transparent = void;
  bool operator()(const VKWChar* a, const VKWChar* b) const noexcept {
    const TUnitPair units = VKFirstDifference(a, b);
    return units.a < units.b;
  }
  bool operator()(const VKWChar* stored, const TKeySearch& key) const noexcept;
  bool operator()(const TKeySearch& key, const VKWChar* stored) const noexcept;
};

// The entry of `map` whose key equals `key`, or map.end(): the entry the
// map's own find gives, found with less work. A null key finds nothing.
TKeyIndexMap::const_iterator VKFindKey(const TKeyIndexMap& map, const VKWChar* key) noexcept;

// The key of one VKFindKey. Each comparison starts at the first unit: one
// that started past the prefix learnt from the keys compared before it would
// wait for their outcome, so the processor could not begin it while it is
// still guessing the way down the map.
class TKeySearch {
 public:
  TKeySearch(const TKeySearch&) = delete;
  TKeySearch& operator=(const TKeySearch&) = delete;

  // Whether `stored` orders before the key. The walk's direction follows
  // from the answer, so what is kept beside it is kept without branches.
  bool StoredBelow(const VKWChar* stored) const noexcept {
    const TDifference d = VKFirstDifferenceAt(stored, m_text);
    m_above = d.below ? m_above : stored;
    m_aboveEqual = d.below ? m_aboveEqual : stored[d.at] == 0;
    return d.below;
  }
  // Whether `stored` orders after the key. A walk ends by asking this of the
  // last key it found not below the key sought, whose answer it has.
  bool StoredAbove(const VKWChar* stored) const noexcept {
    if (stored == m_above) return !m_aboveEqual;
    const TDifference d = VKFirstDifferenceAt(stored, m_text);
    return !d.below && stored[d.at] != 0;
  }

 private:
  friend TKeyIndexMap::const_iterator VKFindKey(const TKeyIndexMap& map,
                                                const VKWChar* key) noexcept;
  explicit TKeySearch(const VKWChar* key) noexcept
      : m_text(key), m_above(nullptr), m_aboveEqual(false) {}

  const VKWChar* m_text;
  // The last key compared that does not order below the key sought, and
  // whether it equals it.
  mutable const VKWChar* m_above;
  mutable bool m_aboveEqual;
};

inline bool TWideTextLess::operator()(const VKWChar* stored, const TKeySearch& key) const noexcept {
  return key.StoredBelow(stored);
}
inline bool TWideTextLess::operator()(const TKeySearch& key, const VKWChar* stored) const noexcept {
  return key.StoredAbove(stored);
}

inline TKeyIndexMap::const_iterator VKFindKey(const TKeyIndexMap& map,
                                              const VKWChar* key) noexcept {
  if (key == nullptr) return map.end();
  return map.find(TKeySearch(key));
}

#endif
