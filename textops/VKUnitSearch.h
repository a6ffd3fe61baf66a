// VKUnitSearch.h - forward searches for a unit or a run of units.
//
// The kernels of the find family. They read exactly text[0, length) and
// nothing around it, so the sanitizers stay quiet. Short texts are
// searched inline (a unit, or a run of bytes by its first byte, 16 bytes
// at a time where SSE2 is there): on a few dozen bytes the call would cost
// as much as the search. Longer ones go to 64-byte
// blocks where the processor has AVX-512 (chosen at run time), else to the
// C library's memchr or 16-byte blocks.
//
// A text search looks at the candidates that both ends of the pattern
// find and compares each in full, counting the units it compares. Once
// those pass two per unit walked plus twice the pattern, the rest of the
// text goes to a search by the pattern's borders (or, without memory for
// their table, to two-way), which compares each text unit about once:
// however far apart the false candidates lie and however long the
// pattern is, a search costs about (text + pattern) units, forwards and
// backwards.
#ifndef VK_TEXTOPS_VKUNITSEARCH_H
#define VK_TEXTOPS_VKUNITSEARCH_H
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "chardata/VKChar.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vk_unit_search {

// The out-of-line searches, for what the inline steps leave.
[[nodiscard]] const char* SearchByte(const char* text, std::size_t length, char unit) noexcept;
template <class TUnit>
[[nodiscard]] const TUnit* SearchUnits(const TUnit* text, std::size_t length, const TUnit* pattern,
                                       std::size_t patternLength) noexcept;
extern template const char* SearchUnits<char>(const char*, std::size_t, const char*,
                                              std::size_t) noexcept;
extern template const VKWChar* SearchUnits<VKWChar>(const VKWChar*, std::size_t, const VKWChar*,
                                                    std::size_t) noexcept;

// Whether a[0, count) and b[0, count) are the same units, at most 16
// bytes: two overlapping 8-byte (or 4-byte, or 2-byte) words, with no call.
// Always inline, as SearchShort is: on a constant count it folds to two
// compares, and GCC's size estimate keeps it out of a large caller otherwise.
template <class TUnit>
[[gnu::always_inline]] inline bool SameWords(const TUnit* a, const TUnit* b,
                                             std::size_t count) noexcept {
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
  if (bytes >= 8) return same(0, std::uint64_t{}) && same(bytes - 8, std::uint64_t{});
  if (bytes >= 4) return same(0, std::uint32_t{}) && same(bytes - 4, std::uint32_t{});
  if (bytes >= 2) return same(0, std::uint16_t{}) && same(bytes - 2, std::uint16_t{});
  return bytes == 0 || x[0] == y[0];
}

#if defined(__SSE2__)
inline unsigned EqualBytes16(const char* p, __m128i target) noexcept {
  return static_cast<unsigned>(_mm_movemask_epi8(
      _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), target)));
}
#endif

}  // namespace vk_unit_search

// The first `unit` in text[0, length), or null.
[[nodiscard]] inline const char* VKSearchUnit(const char* text, std::size_t length,
                                              char unit) noexcept {
#if defined(__SSE2__)
  // 16 to 64 bytes: at most four blocks, the last one ending at the end.
  if (length - 16 <= 48) {
    const __m128i target = _mm_set1_epi8(unit);
    std::size_t at = 0;
    for (; at + 16 < length; at += 16) {
      const unsigned hits = vk_unit_search::EqualBytes16(text + at, target);
      if (hits != 0) return text + at + __builtin_ctz(hits);
    }
    at = length - 16;
    const unsigned hits = vk_unit_search::EqualBytes16(text + at, target);
    return hits != 0 ? text + at + __builtin_ctz(hits) : nullptr;
  }
#endif
  return vk_unit_search::SearchByte(text, length, unit);
}
[[nodiscard]] const VKWChar* VKSearchUnit(const VKWChar* text, std::size_t length,
                                          VKWChar unit) noexcept;

namespace vk_unit_search {

// Whether a short search applies: a text of up to 64 bytes and a pattern of
// 2 to 18 that fits in it.
inline bool IsShortSearch(std::size_t length, std::size_t patternLength) noexcept {
  return length <= 64 && patternLength - 2 <= 16 && length >= patternLength;
}

// A short search. With at least 16 starts, the starts that hold the
// pattern's first byte come from four blocks of 16 (the last ones ending at
// the last start), and each is checked by the pattern's last byte and
// compared as words, all inline: at these lengths a call to the C library's
// memchr costs as much as the search. With fewer, memchr
// to the first candidate and a compare as words; a text without the first
// byte, or whose first candidate is the hit, is done then. A false
// candidate goes to rest(candidate), which searches what follows it, so a
// common first byte costs one memchr more, not one per candidate. rest is
// a call the caller chooses: one that finds the text again itself keeps
// nothing alive across memchr.
template <class TRest>
[[gnu::always_inline]] inline const char* SearchShort(const char* text, std::size_t length,
                                                      const char* pattern,
                                                      std::size_t patternLength,
                                                      TRest rest) noexcept {
  const std::size_t m = patternLength;
  // Up to 16 bytes are two words from the candidate's first byte on; 17
  // and 18 the 15 or 16 between the first and the last, both known.
  const std::size_t skip = m > 16 ? 1 : 0;
#if defined(__SSE2__)
  const std::size_t starts = length - m + 1;
  if (starts >= 16) {
    const __m128i firsts = _mm_set1_epi8(pattern[0]);
    // Four blocks with no branch between them; where there are fewer than
    // 64 starts the last ones overlap and find the same candidates again.
    std::uint64_t candidates = 0;
#pragma GCC unroll 4
    for (std::size_t block = 0; block < 64; block += 16) {
      const std::size_t at = block + 16 <= starts ? block : starts - 16;
      candidates |= std::uint64_t{EqualBytes16(text + at, firsts)} << at;
    }
    for (; candidates != 0; candidates &= candidates - 1) {
      const char* const hit = text + __builtin_ctzll(candidates);
      if (hit[m - 1] == pattern[m - 1] && SameWords(hit + skip, pattern + skip, m - 2 * skip))
        return hit;
    }
    return nullptr;
  }
#endif
  const auto* const hit = static_cast<const char*>(std::memchr(text, pattern[0], length - m + 1));
  if (hit == nullptr) return nullptr;
  const bool same = (skip == 0 || hit[m - 1] == pattern[m - 1]) &&
                    SameWords(hit + skip, pattern + skip, m - 2 * skip);
  if (same) return hit;
  return rest(hit);
}

}  // namespace vk_unit_search

// The first occurrence of pattern[0, patternLength) that lies wholly in
// text[0, length), or null. The pattern is at least one unit; TUnit is
// char or VKWChar.
template <class TUnit>
[[nodiscard]] inline const TUnit* VKSearchUnits(const TUnit* text, std::size_t length,
                                                const TUnit* pattern,
                                                std::size_t patternLength) noexcept {
  if constexpr (std::is_same_v<TUnit, char>) {
    if (vk_unit_search::IsShortSearch(length, patternLength)) {
      return vk_unit_search::SearchShort(
          text, length, pattern, patternLength, [&](const char* candidate) noexcept {
            const std::size_t next = static_cast<std::size_t>(candidate - text) + 1;
            return vk_unit_search::SearchUnits(candidate + 1, length - next, pattern,
                                               patternLength);
          });
    }
  }
  return vk_unit_search::SearchUnits(text, length, pattern, patternLength);
}

// The occurrences of pattern[0, patternLength) in text[0, length), taken
// from the left and never overlapping (each starts at or after the end of
// the one before), as a search from the end of each one finds the next:
// up to `most` of them, their offsets from text written to offsets, which
// has room for `most` (or only counted, where offsets is null). Returns how
// many there are, at most `most`; the ones after them are those of the text
// after the last one's end. Offsets are written only for a text shorter than
// 2^32 units. A pattern of up to 16 bytes is found a block of starts at a
// time, by both its ends, and each candidate compared as two words: dense
// hits (an edit's) cost no search of their own, and any text a constant per
// unit. Longer patterns go from one search to the next.
template <class TUnit>
[[nodiscard]] std::size_t VKSearchUnitsAll(const TUnit* text, std::size_t length,
                                           const TUnit* pattern, std::size_t patternLength,
                                           std::uint32_t* offsets, std::size_t most) noexcept;
extern template std::size_t VKSearchUnitsAll<char>(const char*, std::size_t, const char*,
                                                   std::size_t, std::uint32_t*,
                                                   std::size_t) noexcept;
extern template std::size_t VKSearchUnitsAll<VKWChar>(const VKWChar*, std::size_t, const VKWChar*,
                                                      std::size_t, std::uint32_t*,
                                                      std::size_t) noexcept;

// The last occurrence of pattern[0, patternLength) that lies wholly in
// text[0, length), or null; the pattern is at least one unit. The same
// bound as the forward search: candidates by both ends from the end of the
// text, then two-way on the reversed text.
template <class TUnit>
[[nodiscard]] const TUnit* VKSearchUnitsBackward(const TUnit* text, std::size_t length,
                                                 const TUnit* pattern,
                                                 std::size_t patternLength) noexcept;
extern template const char* VKSearchUnitsBackward<char>(const char*, std::size_t, const char*,
                                                        std::size_t) noexcept;
extern template const VKWChar* VKSearchUnitsBackward<VKWChar>(const VKWChar*, std::size_t,
                                                              const VKWChar*, std::size_t) noexcept;

// Calls hit(p) for every p in text[0, length) that holds `unit`, in order.
// A text with many hits (the cuts of a split) is read 16 bytes at a time
// and each hit taken from the block's bits, where a search per hit would
// pay a call and a start-up for a few units each. hit may throw.
template <class TUnit, class THit>
void VKForEachUnit(const TUnit* text, std::size_t length, TUnit unit, THit&& hit) {
  std::size_t at = 0;
#if defined(__SSE2__)
  constexpr std::size_t kBlock = 16 / sizeof(TUnit);
  const __m128i target = sizeof(TUnit) == 1
                             ? _mm_set1_epi8(static_cast<char>(unit))
                             : _mm_set1_epi16(static_cast<short>(static_cast<std::uint16_t>(unit)));
  for (; length - at >= kBlock; at += kBlock) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
    // A 16-bit unit sets two bits: keep the lower of each pair.
    unsigned bits =
        static_cast<unsigned>(_mm_movemask_epi8(
            sizeof(TUnit) == 1 ? _mm_cmpeq_epi8(block, target) : _mm_cmpeq_epi16(block, target))) &
        (sizeof(TUnit) == 1 ? 0xFFFFu : 0x5555u);
    for (; bits != 0; bits &= bits - 1) {
      hit(text + at + static_cast<unsigned>(__builtin_ctz(bits)) / sizeof(TUnit));
    }
  }
#endif
  for (; at < length; ++at) {
    if (text[at] == unit) hit(text + at);
  }
}

#endif  // VK_TEXTOPS_VKUNITSEARCH_H
