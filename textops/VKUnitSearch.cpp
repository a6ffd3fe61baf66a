// VKUnitSearch.cpp - forward searches over zero-terminated text of known length.
#include "textops/VKUnitSearch.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "chardata/VKCpuFeatures.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define VK_UNIT_SEARCH_SSE2 1
#endif

// 64-byte or 32-byte blocks where the processor has them, chosen at run
// time: the build itself assumes no more than SSE2.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VK_UNIT_SEARCH_AVX512 1
#define VK_TARGET_AVX512 __attribute__((target("avx512f,avx512bw,bmi,bmi2,popcnt")))
#define VK_UNIT_SEARCH_AVX2 1
#define VK_TARGET_AVX2 __attribute__((target("avx2,bmi,bmi2")))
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

using vk_unit_search::SameWords;

template <class TUnit>
bool SameUnits(const TUnit* a, const TUnit* b, std::size_t count) noexcept {
  if (count * sizeof(TUnit) <= 16) return SameWords(a, b, count);
  return std::memcmp(a, b, count * sizeof(TUnit)) == 0;
}

// Whether a[0, count) and b[0, count) are the same units, adding to cost
// the units compared. The compare goes in chunks that double from 16
// bytes, so what it adds is at most about four times the units before the
// first difference, plus a chunk: the true cost of a false candidate.
template <class TUnit>
bool SameUnitsCounted(const TUnit* a, const TUnit* b, std::size_t count,
                      std::size_t& cost) noexcept {
  std::size_t chunk = 16 / sizeof(TUnit);
  for (std::size_t done = 0; done < count; chunk *= 2) {
    const std::size_t n = count - done < chunk ? count - done : chunk;
    cost += n;
    if (!SameUnits(a + done, b + done, n)) return false;
    done += n;
  }
  return true;
}

// What the compares at false candidates may cost before a search gives the
// rest of its text to the search by borders (SearchRest): two units per
// unit walked, twice the pattern and a start-up. The cost is counted in
// units compared, not in candidates, so neither the spacing of the
// candidates nor the length of the pattern moves it: a search spends at
// most about 2 (text + pattern) units on compares, then the rest's linear
// time. A pattern of up to 32 units keeps its fast path throughout: each
// candidate compares fewer units than that, a constant per unit walked.
class TCompareBudget {
 public:
  explicit TCompareBudget(std::size_t m) noexcept : m_limit(m > 32 ? 1024 + 2 * m : SIZE_MAX) {}

  // Adds a false candidate's cost; whether the search, `walked` units
  // into its text, has now spent past its budget.
  bool Spend(std::size_t cost, std::size_t walked) noexcept {
    m_spent += cost;
    return m_spent > m_limit && m_spent - m_limit > 2 * walked;
  }

 private:
  std::size_t m_limit;
  std::size_t m_spent = 0;
};

// The units of text or pattern, read forwards or from the end: the
// backward searches run the forward algorithms on the reversed view, where
// the first occurrence is the last one of the text.
template <class TUnit, bool kReversed>
struct TView {
  const TUnit* base;
  std::size_t length;
  TUnit operator[](std::size_t i) const noexcept {
    return kReversed ? base[length - 1 - i] : base[i];
  }
};

// The two-way algorithm (Crochemore and Perrin): linear time, constant
// space. The critical factorisation splits the pattern where a right scan
// and a left scan together never revisit a text unit more than a fixed
// number of times. Sizes wrap as unsigned on purpose: SIZE_MAX stands for
// the position before the pattern.
template <class TPattern>
std::size_t MaximalSuffix(const TPattern& pattern, std::size_t length, bool reversed,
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

// The first start of pattern[0, m) in text[0, length), or SIZE_MAX.
template <class TText, class TPattern>
std::size_t TwoWayIndex(const TText& text, std::size_t length, const TPattern& pattern,
                        std::size_t m) noexcept {
  if (length < m) return SIZE_MAX;
  std::size_t period = 0;
  std::size_t reversedPeriod = 0;
  const std::size_t forward = MaximalSuffix(pattern, m, false, period);
  const std::size_t backward = MaximalSuffix(pattern, m, true, reversedPeriod);
  std::size_t split = forward + 1;
  if (backward + 1 > forward + 1) {
    split = backward + 1;
    period = reversedPeriod;
  }
  bool periodic = true;
  for (std::size_t i = 0; i < split && periodic; ++i) periodic = pattern[i] == pattern[i + period];
  if (periodic) {
    // Periodic pattern: remember how much of the left part matched already.
    std::size_t memory = 0;
    for (std::size_t j = 0; j <= length - m;) {
      std::size_t i = split > memory ? split : memory;
      while (i < m && pattern[i] == text[i + j]) ++i;
      if (i >= m) {
        i = split - 1;
        while (memory < i + 1 && pattern[i] == text[i + j]) --i;
        if (i + 1 < memory + 1) return j;
        j += period;
        memory = m - period;
      } else {
        j += i - split + 1;
        memory = 0;
      }
    }
    return SIZE_MAX;
  }
  period = (split > m - split ? split : m - split) + 1;
  for (std::size_t j = 0; j <= length - m;) {
    std::size_t i = split;
    while (i < m && pattern[i] == text[i + j]) ++i;
    if (i >= m) {
      i = split - 1;
      while (i != SIZE_MAX && pattern[i] == text[i + j]) --i;
      if (i == SIZE_MAX) return j;
      j += period;
    } else {
      j += i - split + 1;
    }
  }
  return SIZE_MAX;
}

template <class TUnit>
const TUnit* TwoWaySearch(const TUnit* text, std::size_t length, const TUnit* pattern,
                          std::size_t m) noexcept {
  const std::size_t at =
      TwoWayIndex(TView<TUnit, false>{text, length}, length, TView<TUnit, false>{pattern, m}, m);
  return at == SIZE_MAX ? nullptr : text + at;
}

// The last occurrence of pattern[0, m) in text[0, length): two-way on the
// reversed text and pattern.
template <class TUnit>
const TUnit* TwoWaySearchBackward(const TUnit* text, std::size_t length, const TUnit* pattern,
                                  std::size_t m) noexcept {
  const std::size_t at =
      TwoWayIndex(TView<TUnit, true>{text, length}, length, TView<TUnit, true>{pattern, m}, m);
  return at == SIZE_MAX ? nullptr : text + (length - at - m);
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

// How many units a[0, count) and b[0, count) agree on from their start, or
// from their end (then a and b point past the units).
template <class TUnit>
std::size_t AgreeingUnits(const TUnit* a, const TUnit* b, std::size_t count) noexcept {
  std::size_t i = 0;
#if VK_UNIT_SEARCH_SSE2
  using B = TBlock<TUnit>;
  for (; count - i >= B::kUnits; i += B::kUnits) {
    const unsigned differ = ~B::Mask(B::Equal(B::Load(a + i), B::Load(b + i))) & 0xFFFFu;
    if (differ != 0) return i + static_cast<unsigned>(__builtin_ctz(differ)) / B::kBitsPerUnit;
  }
#endif
  while (i < count && a[i] == b[i]) ++i;
  return i;
}
template <class TUnit>
std::size_t AgreeingUnitsBackward(const TUnit* aEnd, const TUnit* bEnd,
                                  std::size_t count) noexcept {
  std::size_t i = 0;
#if VK_UNIT_SEARCH_SSE2
  using B = TBlock<TUnit>;
  for (; count - i >= B::kUnits; i += B::kUnits) {
    const unsigned differ =
        ~B::Mask(B::Equal(B::Load(aEnd - i - B::kUnits), B::Load(bEnd - i - B::kUnits))) & 0xFFFFu;
    if (differ != 0) {
      const unsigned unit = static_cast<unsigned>(31 - __builtin_clz(differ)) / B::kBitsPerUnit;
      return i + (B::kUnits - 1 - unit);
    }
  }
#endif
  while (i < count &&
         aEnd[-1 - static_cast<std::ptrdiff_t>(i)] == bEnd[-1 - static_cast<std::ptrdiff_t>(i)]) {
    ++i;
  }
  return i;
}

// The starts among text's [0, starts) where both ends of pattern[0, m)
// agree, in reading order: Next(from) is the first at or after `from`
// (kBackward: the last at or before it), or SIZE_MAX. It keeps the last
// block's candidates, so starts taken one after the other from a block
// cost one load of it.
template <bool kBackward, class TUnit>
class TEndsCursor {
 public:
  TEndsCursor(const TUnit* text, std::size_t starts, const TUnit* pattern, std::size_t m) noexcept
      : m_text(text), m_starts(starts), m_m(m), m_first(pattern[0]), m_last(pattern[m - 1]) {}

  std::size_t Next(std::size_t from) noexcept {
#if VK_UNIT_SEARCH_SSE2
    using B = TBlock<TUnit>;
    constexpr std::size_t kUnits = B::kUnits;
    const __m128i firsts = B::Splat(m_first);
    const __m128i lasts = B::Splat(m_last);
    const auto mask = [&](std::size_t q) {
      return B::Mask(_mm_and_si128(B::Equal(B::Load(m_text + q), firsts),
                                   B::Equal(B::Load(m_text + q + m_m - 1), lasts)));
    };
    if constexpr (kBackward) {
      // The block [m_base, m_base + kUnits) is kept while from lies in it.
      if (m_hasBlock && from >= m_base && from < m_base + kUnits) {
        const unsigned bits = (from - m_base + 1) * B::kBitsPerUnit;
        const unsigned kept = bits >= 32 ? m_mask : m_mask & ((1u << bits) - 1);
        if (kept != 0)
          return m_base + static_cast<unsigned>(31 - __builtin_clz(kept)) / B::kBitsPerUnit;
        from = m_base == 0 ? SIZE_MAX : m_base - 1;
        if (from == SIZE_MAX) return SIZE_MAX;
      }
      for (std::size_t end = from + 1; end >= kUnits; end -= kUnits) {
        const unsigned hits = mask(end - kUnits);
        if (hits != 0) {
          m_hasBlock = true;
          m_base = end - kUnits;
          m_mask = hits;
          return m_base + static_cast<unsigned>(31 - __builtin_clz(hits)) / B::kBitsPerUnit;
        }
        from = end - kUnits - 1;
      }
      m_hasBlock = false;
      for (std::size_t end = from + 1; end > 0;) {
        if (Both(--end)) return end;
      }
      return SIZE_MAX;
    } else {
      if (m_hasBlock && from >= m_base && from < m_base + kUnits) {
        const unsigned kept = m_mask & (~0u << ((from - m_base) * B::kBitsPerUnit));
        if (kept != 0) return m_base + static_cast<unsigned>(__builtin_ctz(kept)) / B::kBitsPerUnit;
        from = m_base + kUnits;
      }
      for (; m_starts - from >= kUnits && from < m_starts; from += kUnits) {
        const unsigned hits = mask(from);
        if (hits != 0) {
          m_hasBlock = true;
          m_base = from;
          m_mask = hits;
          return from + static_cast<unsigned>(__builtin_ctz(hits)) / B::kBitsPerUnit;
        }
      }
      m_hasBlock = false;
    }
#endif
    if constexpr (kBackward) {
      for (std::size_t end = from + 1; end > 0;) {
        if (Both(--end)) return end;
      }
    } else {
      for (; from < m_starts; ++from) {
        if (Both(from)) return from;
      }
    }
    return SIZE_MAX;
  }

 private:
  bool Both(std::size_t q) const noexcept {
    return m_text[q] == m_first && m_text[q + m_m - 1] == m_last;
  }

  const TUnit* m_text;
  std::size_t m_starts;
  std::size_t m_m;
  TUnit m_first;
  TUnit m_last;
  bool m_hasBlock = false;
  std::size_t m_base = 0;
  unsigned m_mask = 0;
};

// The search a text of many false candidates goes on with, forwards or
// (kBackward) on the reversed text: the pattern's borders (the longest
// proper prefix of each prefix that is also its suffix, as the prefix
// matcher keeps them). An alignment that agreed on r units moves on to
// the longest border of those r, which it knows to agree already, so a
// text unit is compared again only where an alignment fails on it: at
// most the text's length plus one unit per alignment, compared a block at
// a time. An alignment that knows nothing jumps to the next start where
// both ends of the pattern agree. false when the table finds no memory.
template <bool kBackward, class TUnit>
bool SearchByBorders(const TUnit* text, std::size_t length, const TUnit* pattern, std::size_t m,
                     const TUnit*& hit) noexcept {
  hit = nullptr;
  if (length < m) return true;
  const std::unique_ptr<std::size_t[]> border(new (std::nothrow) std::size_t[m]);
  if (!border) return false;
  // The pattern and the text as this direction reads them.
  const auto p = [pattern, m](std::size_t i) {
    return kBackward ? pattern[m - 1 - i] : pattern[i];
  };
  border[0] = 0;
  for (std::size_t i = 1, b = 0; i < m; ++i) {
    while (b > 0 && p(i) != p(b)) b = border[b - 1];
    if (p(i) == p(b)) ++b;
    border[i] = b;
  }
  // The alignment j (units from the start in reading order) and the units
  // known to agree there.
  std::size_t j = 0;
  std::size_t known = 0;
  const std::size_t lastStart = length - m;
  TEndsCursor<kBackward, TUnit> ends(text, lastStart + 1, pattern, m);
  while (j <= lastStart) {
    if (known == 0) {
      // Only a start where both ends agree can begin an occurrence, and
      // most fail on the unit after the first: such a start moves on by
      // one, knowing nothing, with no compare of blocks.
      for (;; ++j) {
        const std::size_t at = ends.Next(kBackward ? lastStart - j : j);
        if (at == SIZE_MAX) return true;
        j = kBackward ? lastStart - at : at;
        if (kBackward ? text[at + m - 2] == pattern[m - 2] : text[at + 1] == pattern[1]) break;
      }
      known = 2;
    }
    std::size_t agreed;
    if constexpr (kBackward) {
      agreed = known +
               AgreeingUnitsBackward(text + (length - j - known), pattern + (m - known), m - known);
    } else {
      agreed = known + AgreeingUnits(text + j + known, pattern + known, m - known);
    }
    if (agreed == m) {
      hit = kBackward ? text + (length - j - m) : text + j;
      return true;
    }
    known = border[agreed - 1];
    j += agreed - known;
  }
  return true;
}

// Where a search goes once its compares passed their budget: the first
// occurrence in text[0, length) by the borders, or by two-way (which needs
// no memory) when the table finds none; SearchRestBackward the last one.
template <class TUnit>
const TUnit* SearchRest(const TUnit* text, std::size_t length, const TUnit* pattern,
                        std::size_t m) noexcept {
  const TUnit* hit;
  if (SearchByBorders<false>(text, length, pattern, m, hit)) return hit;
  return TwoWaySearch(text, length, pattern, m);
}
template <class TUnit>
const TUnit* SearchRestBackward(const TUnit* text, std::size_t length, const TUnit* pattern,
                                std::size_t m) noexcept {
  const TUnit* hit;
  if (SearchByBorders<true>(text, length, pattern, m, hit)) return hit;
  return TwoWaySearchBackward(text, length, pattern, m);
}

}  // namespace

#if VK_UNIT_SEARCH_AVX512
namespace {

bool HasBlocks64() noexcept { return VKCpuHas(kVKCpuAvx512BwBmi2); }

// One 64-byte block as 64 bytes or 32 units, one mask bit per unit. A
// masked load reads only the lanes it keeps, so a short text or a text's
// tail is one block with no byte read past its end.
template <class TUnit>
struct TBlock64 {
  static constexpr std::size_t kUnits = 64 / sizeof(TUnit);

  VK_TARGET_AVX512 static __m512i Splat(TUnit unit) noexcept {
    if constexpr (sizeof(TUnit) == 1) {
      return _mm512_set1_epi8(static_cast<char>(unit));
    } else {
      return _mm512_set1_epi16(static_cast<short>(unit));
    }
  }
  // The lanes [0, count), count at most kUnits.
  VK_TARGET_AVX512 static std::uint64_t Lanes(std::size_t count) noexcept {
    return _bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(count));
  }
  VK_TARGET_AVX512 static __m512i Load(const TUnit* p) noexcept { return _mm512_loadu_si512(p); }
  VK_TARGET_AVX512 static __m512i Load(const TUnit* p, std::uint64_t lanes) noexcept {
    if constexpr (sizeof(TUnit) == 1) {
      return _mm512_maskz_loadu_epi8(lanes, p);
    } else {
      return _mm512_maskz_loadu_epi16(static_cast<__mmask32>(lanes), p);
    }
  }
  VK_TARGET_AVX512 static std::uint64_t Equal(__m512i a, __m512i b) noexcept {
    if constexpr (sizeof(TUnit) == 1) {
      return _mm512_cmpeq_epi8_mask(a, b);
    } else {
      return _mm512_cmpeq_epi16_mask(a, b);
    }
  }
  VK_TARGET_AVX512 static std::uint64_t Equal(const TUnit* p, __m512i target) noexcept {
    return Equal(Load(p), target);
  }
  VK_TARGET_AVX512 static std::uint64_t Equal(const TUnit* p, __m512i target,
                                              std::uint64_t lanes) noexcept {
    return Equal(Load(p, lanes), target) & lanes;
  }
  // Whether a[0, count) and b[0, count) are the same units, count at most kUnits.
  VK_TARGET_AVX512 static bool Same(const TUnit* a, const TUnit* b, std::size_t count) noexcept {
    const std::uint64_t lanes = Lanes(count);
    return (Equal(Load(a, lanes), Load(b, lanes)) & lanes) == lanes;
  }
  // Whether any of the four blocks at p holds `target`: a unit equal to it
  // is the only one whose xor is 0, and the minimum of the four has a 0
  // lane then. One mask test for four blocks lets the loop go at the speed
  // of the loads.
  VK_TARGET_AVX512 static bool AnyIn4(const TUnit* p, __m512i target) noexcept {
    const __m512i x0 = _mm512_xor_si512(Load(p), target);
    const __m512i x1 = _mm512_xor_si512(Load(p + kUnits), target);
    const __m512i x2 = _mm512_xor_si512(Load(p + 2 * kUnits), target);
    const __m512i x3 = _mm512_xor_si512(Load(p + 3 * kUnits), target);
    if constexpr (sizeof(TUnit) == 1) {
      const __m512i low = _mm512_min_epu8(_mm512_min_epu8(x0, x1), _mm512_min_epu8(x2, x3));
      return _mm512_testn_epi8_mask(low, low) != 0;
    } else {
      const __m512i low = _mm512_min_epu16(_mm512_min_epu16(x0, x1), _mm512_min_epu16(x2, x3));
      return _mm512_testn_epi16_mask(low, low) != 0;
    }
  }
  // Units from text to the next 64-byte boundary (1 to kUnits): from there
  // no load splits a cache line.
  static std::size_t ToBoundary(const TUnit* text) noexcept {
    const std::size_t units = (64 - (reinterpret_cast<std::uintptr_t>(text) & 63)) / sizeof(TUnit);
    return units != 0 ? units : kUnits;
  }
};

VK_TARGET_AVX512 const char* SearchByte64(const char* text, std::size_t length,
                                          char unit) noexcept {
  using B = TBlock64<char>;
  const __m512i target = B::Splat(unit);
  if (length < 64) {
    const std::uint64_t hits = B::Equal(text, target, B::Lanes(length));
    return hits != 0 ? text + _tzcnt_u64(hits) : nullptr;
  }
  std::uint64_t hits = B::Equal(text, target);
  if (hits != 0) return text + _tzcnt_u64(hits);
  const char* p = text + B::ToBoundary(text);
  const char* const end = text + length;
  for (; end - p >= 256; p += 256) {
    if (B::AnyIn4(p, target)) break;
  }
  for (; end - p >= 64; p += 64) {
    hits = B::Equal(p, target);
    if (hits != 0) return p + _tzcnt_u64(hits);
  }
  if (p == end) return nullptr;
  // The last 64 bytes again: those before p hold no hit.
  hits = B::Equal(end - 64, target);
  return hits != 0 ? end - 64 + _tzcnt_u64(hits) : nullptr;
}

// The text of a long search and its compare budget.
template <class TUnit>
struct TLongSearch {
  const TUnit* text;
  std::size_t length;
  const TUnit* pattern;
  std::size_t m;
  TCompareBudget budget;
  // Set when the answer is final: a hit, or two-way's answer for the rest.
  bool done = false;
};

// The first-unit hits of the block at `at`, kept where the pattern's last
// unit matches too, then compared in full. A false candidate spends its
// cost from the budget; past it, two-way searches the rest from the next
// start and its answer is final.
template <class TUnit>
VK_TARGET_AVX512 inline const TUnit* CheckCandidates(const TUnit* at, std::uint64_t firsts,
                                                     __m512i lasts,
                                                     TLongSearch<TUnit>& search) noexcept {
  using B = TBlock64<TUnit>;
  const TUnit* const pattern = search.pattern;
  const std::size_t m = search.m;
  std::uint64_t candidates = firsts & B::Equal(at + m - 1, lasts, firsts);
  for (; candidates != 0; candidates = _blsr_u64(candidates)) {
    const TUnit* const hit = at + _tzcnt_u64(candidates);
    std::size_t cost = 0;
    if (SameUnitsCounted(hit + 1, pattern + 1, m - 2, cost)) {
      search.done = true;
      return hit;
    }
    const auto next = static_cast<std::size_t>(hit + 1 - search.text);
    if (search.budget.Spend(cost, next)) {
      search.done = true;
      return SearchRest(hit + 1, search.length - next, pattern, m);
    }
  }
  return nullptr;
}

// Text without the first unit goes by at four blocks a round; only blocks
// that have it load the units under the pattern's end. A call of its own,
// so that the short texts' path saves no registers.
template <class TUnit>
[[gnu::noinline]] VK_TARGET_AVX512 const TUnit* SearchLongText64(const TUnit* text,
                                                                 std::size_t length,
                                                                 const TUnit* pattern,
                                                                 std::size_t m) noexcept {
  using B = TBlock64<TUnit>;
  constexpr std::size_t kBlock = B::kUnits;
  const __m512i firsts = B::Splat(pattern[0]);
  const __m512i lasts = B::Splat(pattern[m - 1]);
  // Starts [0, starts) leave room for the whole pattern.
  const std::size_t starts = length - m + 1;
  TLongSearch<TUnit> search{text, length, pattern, m, TCompareBudget(m)};
  if (starts <= kBlock) {
    const std::uint64_t hits = B::Equal(text, firsts, B::Lanes(starts));
    return hits != 0 ? CheckCandidates(text, hits, lasts, search) : nullptr;
  }
  std::uint64_t hits = B::Equal(text, firsts);
  if (hits != 0) {
    const TUnit* const found = CheckCandidates(text, hits, lasts, search);
    if (search.done) return found;
  }
  // The round runs on a pointer and leaves the budget to the blocks that
  // have candidates: a dozen instructions per four blocks, which counts
  // where the core is shared with a busy neighbour.
  const TUnit* p = text + B::ToBoundary(text);
  const TUnit* const startsEnd = text + starts;
  while (static_cast<std::size_t>(startsEnd - p) >= 4 * kBlock) {
    if (B::AnyIn4(p, firsts)) [[unlikely]] {
      for (const TUnit* block = p; block < p + 4 * kBlock; block += kBlock) {
        hits = B::Equal(block, firsts);
        if (hits == 0) continue;
        const TUnit* const found = CheckCandidates(block, hits, lasts, search);
        if (search.done) return found;
      }
    }
    p += 4 * kBlock;
  }
  // At most three whole blocks are left, each its own test: a loop of up
  // to three rounds would end in a branch that is often missed.
  auto i = static_cast<std::size_t>(p - text);
#pragma GCC unroll 3
  for (int block = 0; block < 3; ++block) {
    if (starts - i < kBlock) break;
    hits = B::Equal(text + i, firsts);
    if (hits != 0) {
      const TUnit* const found = CheckCandidates(text + i, hits, lasts, search);
      if (search.done) return found;
    }
    i += kBlock;
  }
  if (i == starts) return nullptr;
  hits = B::Equal(text + i, firsts, B::Lanes(starts - i));
  return hits != 0 ? CheckCandidates(text + i, hits, lasts, search) : nullptr;
}

// m >= 2 and length >= m. Up to a block of starts of a pattern of up to a
// block and two units are one block, with no call: the first unit's hits,
// each checked by its last unit, then compared in one step.
template <class TUnit>
VK_TARGET_AVX512 const TUnit* SearchText64(const TUnit* text, std::size_t length,
                                           const TUnit* pattern, std::size_t m) noexcept {
  using B = TBlock64<TUnit>;
  constexpr std::size_t kBlock = B::kUnits;
  const std::size_t starts = length - m + 1;
  if (starts > kBlock || m > kBlock + 2) return SearchLongText64(text, length, pattern, m);
  const __m512i firsts = B::Splat(pattern[0]);
  // A plain load where the text fills the block, a masked one otherwise.
  std::uint64_t candidates = length >= kBlock ? B::Equal(text, firsts) & B::Lanes(starts)
                                              : B::Equal(text, firsts, B::Lanes(starts));
  for (; candidates != 0; candidates = _blsr_u64(candidates)) {
    const TUnit* const hit = text + _tzcnt_u64(candidates);
    if (hit[m - 1] != pattern[m - 1]) continue;
    // Words compare faster as plain words than through a mask.
    if (m - 2 <= 16 / sizeof(TUnit) ? SameWords(hit + 1, pattern + 1, m - 2)
                                    : B::Same(hit + 1, pattern + 1, m - 2)) {
      return hit;
    }
  }
  return nullptr;
}

}  // namespace
#endif
#if VK_UNIT_SEARCH_AVX2
namespace {

// 32-byte blocks of bytes. A round is eight blocks from a 32-byte boundary:
// the loads split no cache line, and one test for 256 bytes leaves the
// loop to the speed of the loads, where the C library's memchr tests every
// 128. Nothing here calls out, so no register is saved for a call.
struct TBlock32 {
  static constexpr std::ptrdiff_t kUnits = 32;
  static constexpr std::ptrdiff_t kRound = 8 * kUnits;

  VK_TARGET_AVX2 static __m256i Splat(char unit) noexcept { return _mm256_set1_epi8(unit); }
  VK_TARGET_AVX2 static std::uint32_t Equal(const char* p, __m256i target) noexcept {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(
        _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), target)));
  }
  VK_TARGET_AVX2 static __m256i EqualAligned(const char* p, __m256i target) noexcept {
    return _mm256_cmpeq_epi8(_mm256_load_si256(reinterpret_cast<const __m256i*>(p)), target);
  }
  // Whether the round at p (on a 32-byte boundary) holds `target`.
  VK_TARGET_AVX2 static bool AnyInRound(const char* p, __m256i target) noexcept {
    const __m256i low = _mm256_or_si256(
        _mm256_or_si256(EqualAligned(p, target), EqualAligned(p + 32, target)),
        _mm256_or_si256(EqualAligned(p + 64, target), EqualAligned(p + 96, target)));
    const __m256i high = _mm256_or_si256(
        _mm256_or_si256(EqualAligned(p + 128, target), EqualAligned(p + 160, target)),
        _mm256_or_si256(EqualAligned(p + 192, target), EqualAligned(p + 224, target)));
    return _mm256_movemask_epi8(_mm256_or_si256(low, high)) != 0;
  }
};

// The first `target` byte in [text, end), at least a block, or null.
VK_TARGET_AVX2 inline const char* FindByte32(const char* text, const char* end,
                                             __m256i target) noexcept {
  using B = TBlock32;
  std::uint32_t hits = B::Equal(text, target);
  if (hits != 0) return text + _tzcnt_u32(hits);
  // From the next 32-byte boundary, 1 to 32 bytes on.
  const char* p =
      text + (B::kUnits - static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(text) &
                                                      (B::kUnits - 1)));
  while (end - p >= B::kRound && !B::AnyInRound(p, target)) p += B::kRound;
  for (; end - p >= B::kUnits; p += B::kUnits) {
    hits = B::Equal(p, target);
    if (hits != 0) return p + _tzcnt_u32(hits);
  }
  if (p == end) return nullptr;
  // The last block again: the bytes before p hold no hit.
  hits = B::Equal(end - B::kUnits, target);
  return hits != 0 ? end - B::kUnits + _tzcnt_u32(hits) : nullptr;
}

template <class TUnit>
const TUnit* SearchByEnds(const TUnit* text, const TUnit* end, const TUnit* pattern,
                          std::size_t m) noexcept;

// The first match of a word pattern at a start in [p, startsEnd), one start
// at a time: fewer than a block of them.
inline const char* FirstByWordsFrom(const char* p, const char* startsEnd, const char* pattern,
                                    std::size_t m) noexcept {
  for (; p < startsEnd; ++p) {
    if (*p == pattern[0] && p[m - 1] == pattern[m - 1] && SameWords(p + 1, pattern + 1, m - 2)) {
      return p;
    }
  }
  return nullptr;
}

// Whether the 32-byte blocks are the ones to take: the processor has them
// (AVX2, with BMI1 and BMI2) and no 64-byte blocks, whose searches are
// taken where it has those.
bool UseBlocks32() noexcept { return VKCpuHas(kVKCpuAvx2Bmi2) && !VKCpuHas(kVKCpuAvx512BwBmi2); }

// Whether SearchWords32 applies: a pattern of 2 to 18 bytes (a candidate
// is compared in the two words after its first byte) and at least a block
// of starts for it.
bool IsLongWordSearch(std::size_t length, std::size_t m) noexcept {
  return m - 2 <= 16 && length >= m + TBlock32::kUnits - 1;
}

// The first occurrence of such a pattern, in 32-byte blocks: the
// candidates are checked as they are found, with no call between, where the
// C library's memchr and the compare after it cost two calls for each. It
// hops from one first byte to the next while they are rare; when they come
// thick (a common first letter), both ends a block at a time cost less
// than a search per stop.
VK_TARGET_AVX2 const char* SearchWords32(const char* text, std::size_t length, const char* pattern,
                                         std::size_t m) noexcept {
  using B = TBlock32;
  const char* const startsEnd = text + (length - m + 1);
  const __m256i firsts = B::Splat(pattern[0]);
  const char* p = text;
  std::size_t stops = 0;
  while (startsEnd - p >= B::kUnits) {
    const char* const hit = FindByte32(p, startsEnd, firsts);
    if (hit == nullptr) return nullptr;
    if (hit[m - 1] == pattern[m - 1] && SameWords(hit + 1, pattern + 1, m - 2)) return hit;
    p = hit + 1;
    if (++stops > 8 && stops * 64 > static_cast<std::size_t>(p - text)) {
      return SearchByEnds(p, text + length, pattern, m);
    }
  }
  return FirstByWordsFrom(p, startsEnd, pattern, m);
}

}  // namespace

#endif

const char* vk_unit_search::SearchByte(const char* text, std::size_t length, char unit) noexcept {
#if VK_UNIT_SEARCH_AVX512
  if (HasBlocks64()) return SearchByte64(text, length, unit);
#endif
  return static_cast<const char*>(std::memchr(text, unit, length));
}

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
// Out of line: the searches that turn to it half-way keep no registers
// for it.
template <class TUnit>
[[gnu::noinline]] const TUnit* SearchByEnds(const TUnit* text, const TUnit* end,
                                            const TUnit* pattern, std::size_t m) noexcept {
  const TUnit* p = text;
  const TUnit first = pattern[0];
  const TUnit last = pattern[m - 1];
#if VK_UNIT_SEARCH_SSE2
  using B = TBlock<TUnit>;
  const __m128i firsts = B::Splat(first);
  const __m128i lasts = B::Splat(last);
  TCompareBudget budget(m);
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
      std::size_t cost = 0;
      if (SameUnitsCounted(at + 1, pattern + 1, m - 2, cost)) return at;
      if (budget.Spend(cost, static_cast<std::size_t>(at + 1 - text))) {
        return SearchRest(at + 1, static_cast<std::size_t>(end - (at + 1)), pattern, m);
      }
    }
    p += B::kUnits;
  }
#else
  TCompareBudget budget(m);
#endif
  for (; static_cast<std::size_t>(end - p) >= m; ++p) {
    if (*p != first || p[m - 1] != last) continue;
    std::size_t cost = 0;
    if (SameUnitsCounted(p + 1, pattern + 1, m - 2, cost)) return p;
    if (budget.Spend(cost, static_cast<std::size_t>(p + 1 - text))) {
      return SearchRest(p + 1, static_cast<std::size_t>(end - (p + 1)), pattern, m);
    }
  }
  return nullptr;
}

// The last `unit` in text[0, length), or null.
const char* SearchUnitBackward(const char* text, std::size_t length, char unit) noexcept {
  return static_cast<const char*>(memrchr(text, static_cast<unsigned char>(unit), length));
}
const VKWChar* SearchUnitBackward(const VKWChar* text, std::size_t length, VKWChar unit) noexcept {
  std::size_t at = length;
#if VK_UNIT_SEARCH_SSE2
  using B = TBlock<VKWChar>;
  const __m128i target = B::Splat(unit);
  for (; at >= B::kUnits; at -= B::kUnits) {
    const unsigned mask = B::Mask(B::Equal(B::Load(text + at - B::kUnits), target));
    if (mask != 0) {
      return text + at - B::kUnits +
             static_cast<unsigned>(31 - __builtin_clz(mask)) / B::kBitsPerUnit;
    }
  }
#endif
  while (at > 0) {
    if (text[--at] == unit) return text + at;
  }
  return nullptr;
}

// The last occurrence of pattern[0, m), m >= 2, in text[0, length),
// length >= m: candidates by both ends of the pattern, a block of starts
// at a time from the end, each compared in full. Past the compare budget
// the starts still left go to two-way on the reversed text, so the search
// is bounded as the forward one is.
template <class TUnit>
[[gnu::noinline]] const TUnit* SearchByEndsBackward(const TUnit* text, std::size_t length,
                                                    const TUnit* pattern, std::size_t m) noexcept {
  const TUnit first = pattern[0];
  const TUnit last = pattern[m - 1];
  TCompareBudget budget(m);
  const TUnit* result = nullptr;
  // Whether the candidate at `at` settles the answer (then in result).
  const auto settles = [&](std::size_t at) noexcept {
    std::size_t cost = 0;
    if (SameUnitsCounted(text + at + 1, pattern + 1, m - 2, cost)) {
      result = text + at;
      return true;
    }
    if (!budget.Spend(cost, length - at)) return false;
    // The starts before `at` lie in the units before its last one.
    result = SearchRestBackward(text, at + m - 1, pattern, m);
    return true;
  };
  // The starts [0, starts) are still to try, the last one first.
  std::size_t starts = length - m + 1;
#if VK_UNIT_SEARCH_SSE2
  using B = TBlock<TUnit>;
  const __m128i firsts = B::Splat(first);
  const __m128i lasts = B::Splat(last);
  for (; starts >= B::kUnits; starts -= B::kUnits) {
    const TUnit* const block = text + (starts - B::kUnits);
    unsigned candidates = B::Mask(
        _mm_and_si128(B::Equal(B::Load(block), firsts), B::Equal(B::Load(block + m - 1), lasts)));
    while (candidates != 0) {
      const unsigned unit = static_cast<unsigned>(31 - __builtin_clz(candidates)) / B::kBitsPerUnit;
      if (settles(starts - B::kUnits + unit)) return result;
      // Drops this unit's bits and those above them.
      candidates &= (1u << (unit * B::kBitsPerUnit)) - 1;
    }
  }
#endif
  while (starts > 0) {
    --starts;
    if (text[starts] == first && text[starts + m - 1] == last && settles(starts)) return result;
  }
  return nullptr;
}

// The C library's memchr is the fastest way past text that lacks the
// first byte; while its stops are rare, hop from one to the next. When
// they come thick (a common first letter), both ends a block at a time
// costs less than a call per stop.
[[gnu::noinline]] const char* SearchByFirstByte(const char* text, const char* end,
                                                const char* pattern, std::size_t m) noexcept {
  const char* p = text;
  std::size_t stops = 0;
  TCompareBudget budget(m);
  for (;;) {
    p = static_cast<const char*>(std::memchr(p, pattern[0], (end - p) - (m - 1)));
    if (p == nullptr) return nullptr;
    if (p[m - 1] == pattern[m - 1]) {
      std::size_t cost = 0;
      if (SameUnitsCounted(p + 1, pattern + 1, m - 2, cost)) return p;
      if (budget.Spend(cost, static_cast<std::size_t>(p + 1 - text))) {
        return SearchRest(p + 1, static_cast<std::size_t>(end - (p + 1)), pattern, m);
      }
    }
    ++p;
    if (static_cast<std::size_t>(end - p) < m) return nullptr;
    if (++stops > 8 && stops * 64 > static_cast<std::size_t>(p - text)) break;
  }
  return SearchByEnds(p, end, pattern, m);
}

}  // namespace

template <class TUnit>
const TUnit* vk_unit_search::SearchUnits(const TUnit* text, std::size_t length,
                                         const TUnit* pattern, std::size_t patternLength) noexcept {
  const std::size_t m = patternLength;
  if (m == 1) return VKSearchUnit(text, length, pattern[0]);
  if (length < m) return nullptr;
  const TUnit* const end = text + length;
  // The widest blocks first: where the processor has them, one question
  // settles the form.
#if VK_UNIT_SEARCH_AVX512
  if (HasBlocks64()) return SearchText64(text, length, pattern, m);
#endif
#if VK_UNIT_SEARCH_AVX2
  if constexpr (std::is_same_v<TUnit, char>) {
    if (IsLongWordSearch(length, m) && UseBlocks32())
      return SearchWords32(text, length, pattern, m);
  }
#endif
  if constexpr (std::is_same_v<TUnit, char>) {
    return SearchByFirstByte(text, end, pattern, m);
  } else {
    return SearchByEnds(text, end, pattern, m);
  }
}

template const char* vk_unit_search::SearchUnits<char>(const char*, std::size_t, const char*,
                                                       std::size_t) noexcept;
template const VKWChar* vk_unit_search::SearchUnits<VKWChar>(const VKWChar*, std::size_t,
                                                             const VKWChar*, std::size_t) noexcept;

namespace {

// The occurrences found so far, and room for how many.
struct TOccurrences {
  std::uint32_t* offsets;
  std::size_t most;
  std::size_t count = 0;

  // Notes the occurrence at `at`; false once `most` are noted.
  bool Add(std::size_t at) noexcept {
    if (offsets != nullptr) offsets[count] = static_cast<std::uint32_t>(at);
    return ++count < most;
  }
};

// From one search to the next, each from the end of the last occurrence.
template <class TUnit>
void AllBySearches(const TUnit* text, std::size_t length, const TUnit* pattern, std::size_t m,
                   TOccurrences& found) noexcept {
  for (std::size_t from = 0; length - from >= m;) {
    const TUnit* const hit = vk_unit_search::SearchUnits(text + from, length - from, pattern, m);
    if (hit == nullptr || !found.Add(static_cast<std::size_t>(hit - text))) return;
    from = static_cast<std::size_t>(hit - text) + m;
  }
}

// A candidate start p, where both ends of the pattern agree, compared in
// full as words: whether it is the next occurrence (none overlaps the one
// before, which ends at `from`); false from `stop` on, once `most` are noted.
template <class TUnit>
[[gnu::always_inline]] inline bool TakeCandidate(const TUnit* text, std::size_t p,
                                                 const TUnit* pattern, std::size_t m,
                                                 std::size_t& from, TOccurrences& found,
                                                 bool& stop) noexcept {
  if (p < from || !SameWords(text + p, pattern, m)) return false;
  from = p + m;
  stop = !found.Add(p);
  return true;
}

#if VK_UNIT_SEARCH_SSE2
// A pattern of up to 16 bytes, two 16-byte blocks of starts a round.
template <class TUnit>
void AllByBlocks(const TUnit* text, std::size_t length, const TUnit* pattern, std::size_t m,
                 TOccurrences& found) noexcept {
  using B = TBlock<TUnit>;
  const std::size_t starts = length - m + 1;
  const __m128i firsts = B::Splat(pattern[0]);
  const __m128i lasts = B::Splat(pattern[m - 1]);
  const auto candidates = [&](std::size_t at) {
    return B::Mask(_mm_and_si128(B::Equal(B::Load(text + at), firsts),
                                 B::Equal(B::Load(text + at + m - 1), lasts)));
  };
  std::size_t from = 0;
  bool stop = false;
  std::size_t at = 0;
  for (; starts - at >= 2 * B::kUnits; at += 2 * B::kUnits) {
    for (unsigned bits = candidates(at) | candidates(at + B::kUnits) << 16; bits != 0;
         bits = B::DropLowest(bits)) {
      const std::size_t p = at + static_cast<unsigned>(__builtin_ctz(bits)) / B::kBitsPerUnit;
      if (TakeCandidate(text, p, pattern, m, from, found, stop) && stop) return;
    }
  }
  for (; at < starts; ++at) {
    if (text[at] == pattern[0] && TakeCandidate(text, at, pattern, m, from, found, stop) && stop)
      return;
  }
}
#endif

// Whether two occurrences of pattern[0, m) can overlap: some proper prefix
// of it is also its suffix.
template <class TUnit>
bool HasBorder(const TUnit* pattern, std::size_t m) noexcept {
  for (std::size_t k = 1; k < m; ++k) {
    if (std::memcmp(pattern, pattern + (m - k), k * sizeof(TUnit)) == 0) return true;
  }
  return false;
}

#if VK_UNIT_SEARCH_AVX512
// Counts the occurrences of a pattern of up to four units that no two
// occurrences can overlap: every start where all its units agree is one,
// so a block's count is the bits of its mask, with no branch per hit.
template <class TUnit>
VK_TARGET_AVX512 std::size_t CountUnoverlapping64(const TUnit* text, std::size_t length,
                                                  const TUnit* pattern, std::size_t m,
                                                  std::size_t most) noexcept {
  using B = TBlock64<TUnit>;
  const std::size_t starts = length - m + 1;
  __m512i units[4];
  for (std::size_t i = 0; i < m; ++i) units[i] = B::Splat(pattern[i]);
  std::size_t count = 0;
  for (std::size_t at = 0; at < starts && count < most; at += B::kUnits) {
    const std::uint64_t lanes = B::Lanes(starts - at < B::kUnits ? starts - at : B::kUnits);
    std::uint64_t bits = lanes;
    for (std::size_t i = 0; i < m; ++i) bits &= B::Equal(text + at + i, units[i], lanes);
    count += static_cast<std::size_t>(_mm_popcnt_u64(bits));
  }
  return count < most ? count : most;
}

// The same with 64-byte blocks; the last, partial one through a masked load.
template <class TUnit>
VK_TARGET_AVX512 void AllByBlocks64(const TUnit* text, std::size_t length, const TUnit* pattern,
                                    std::size_t m, TOccurrences& found) noexcept {
  using B = TBlock64<TUnit>;
  const std::size_t starts = length - m + 1;
  const __m512i firsts = B::Splat(pattern[0]);
  const __m512i lasts = B::Splat(pattern[m - 1]);
  std::size_t from = 0;
  bool stop = false;
  for (std::size_t at = 0; at < starts; at += B::kUnits) {
    const std::size_t left = starts - at;
    std::uint64_t bits;
    if (left >= B::kUnits) {
      bits = B::Equal(text + at, firsts) & B::Equal(text + at + m - 1, lasts);
    } else {
      const std::uint64_t lanes = B::Lanes(left);
      bits = B::Equal(text + at, firsts, lanes) & B::Equal(text + at + m - 1, lasts, lanes);
    }
    for (; bits != 0; bits = _blsr_u64(bits)) {
      const std::size_t p = at + _tzcnt_u64(bits);
      if (TakeCandidate(text, p, pattern, m, from, found, stop) && stop) return;
    }
  }
}
#endif

}  // namespace

template <class TUnit>
std::size_t VKSearchUnitsAll(const TUnit* text, std::size_t length, const TUnit* pattern,
                             std::size_t patternLength, std::uint32_t* offsets,
                             std::size_t most) noexcept {
  const std::size_t m = patternLength;
  if (most == 0 || m == 0 || length < m) return 0;
  TOccurrences found{offsets, most};
  if (m * sizeof(TUnit) <= 16) {
#if VK_UNIT_SEARCH_AVX512
    if (HasBlocks64()) {
      if (offsets == nullptr && m <= 4 && VKCpuHas(kVKCpuSsse3Sse41Popcnt) &&
          !HasBorder(pattern, m)) {
        return CountUnoverlapping64(text, length, pattern, m, most);
      }
      AllByBlocks64(text, length, pattern, m, found);
      return found.count;
    }
#endif
#if VK_UNIT_SEARCH_SSE2
    AllByBlocks(text, length, pattern, m, found);
    return found.count;
#endif
  }
  AllBySearches(text, length, pattern, m, found);
  return found.count;
}

template std::size_t VKSearchUnitsAll<char>(const char*, std::size_t, const char*, std::size_t,
                                            std::uint32_t*, std::size_t) noexcept;
template std::size_t VKSearchUnitsAll<VKWChar>(const VKWChar*, std::size_t, const VKWChar*,
                                               std::size_t, std::uint32_t*, std::size_t) noexcept;

template <class TUnit>
const TUnit* VKSearchUnitsBackward(const TUnit* text, std::size_t length, const TUnit* pattern,
                                   std::size_t patternLength) noexcept {
  if (length < patternLength) return nullptr;
  if (patternLength == 1) return SearchUnitBackward(text, length, pattern[0]);
  return SearchByEndsBackward(text, length, pattern, patternLength);
}

template const char* VKSearchUnitsBackward<char>(const char*, std::size_t, const char*,
                                                 std::size_t) noexcept;
template const VKWChar* VKSearchUnitsBackward<VKWChar>(const VKWChar*, std::size_t, const VKWChar*,
                                                       std::size_t) noexcept;
