// VKCodePage.cpp - the conversion loops between UTF-8 and UTF-16.
//
// The hottest loops of the library: every UTF-8 text that becomes UTF-16 is
// measured and converted, every UTF-16 text that becomes UTF-8 too. Sizes
// must agree exactly between the passes, for ill-formed input as well:
//   - the UTF-8 loop is one template, instantiated to convert and (kWrite
//     false, no stores) to measure whatever a faster count cannot prove;
//   - the UTF-8 measure counts 16 bytes at a time only in blocks it has
//     proven well-formed, and hands the rest to that loop;
//   - the UTF-16 measure is a closed form (one, two or three bytes by the
//     unit's value, four for a pair), counted eight units at a time.
// Speed comes from taking text the way it comes: blocks of ASCII (16 bytes
// or 8 units with SSE2, else a 64-bit word), blocks of ASCII with a few
// two-byte characters (German), steps of eight or four three-byte
// characters (CJK), and one sequence at a time only for the rest; where the
// processor has byte permutes and compresses, 64-byte blocks of any mix of
// one-, two- and three-byte characters (UTF-8 to UTF-16 only). A block
// store may write units past those it counts; the next step overwrites them,
// and no store reaches beyond the buffer. Where a step's length depends on
// the bytes, it is chosen by a branch rather than computed, so that the next
// load's address follows the branch prediction instead of waiting for the
// bytes (the 64-byte blocks compute theirs: one wait per 64 bytes).
#include "platform/VKCodePage.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "chardata/VKUtf16.h"

#if defined(__SSE2__) && !defined(VK_CODEPAGE_PORTABLE)
#include <emmintrin.h>
#define VK_CODEPAGE_SSE2 1
#if (defined(__x86_64__) || defined(__i386__)) && !defined(VK_CODEPAGE_BASELINE)
#include <immintrin.h>
#include <smmintrin.h>

#include "chardata/VKCpuFeatures.h"
#define VK_CODEPAGE_DISPATCH 1
#endif
#endif

namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;
constexpr std::int64_t kResultMax = 0x7FFFFFFF;

// ---------------------------------------------------------------------------
// UTF-8 to UTF-16

#if VK_CODEPAGE_SSE2
constexpr std::ptrdiff_t kByteBlock = 16;
#else
constexpr std::ptrdiff_t kByteBlock = 8;
#endif

#if VK_CODEPAGE_SSE2
// kBelow[p]: all ones in the bytes below p.
alignas(16) constexpr auto kBelow = [] {
  struct {
    unsigned char masks[17][16];
    constexpr const unsigned char* operator[](int p) const { return masks[p]; }
  } table{};
  for (int p = 0; p <= 16; ++p) {
    for (int i = 0; i < p; ++i) table.masks[p][i] = 0xFF;
  }
  return table;
}();

// A block of ASCII and at most two two-byte sequences (German text), each
// within the block or with its lead byte last: its units, in 16-bit lanes
// (low: the first eight), and the bytes taken (16, or 15 without that last
// lead byte), with `units` set; 0 for a block of any other form.
inline int TwoByteBlock(__m128i bytes, std::uint32_t high, __m128i& low, __m128i& high8,
                        int& units) noexcept {
  const auto continuation =
      static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmplt_epi8(bytes, _mm_set1_epi8(-64))));
  // C2..DF are -62..-33.
  const __m128i isLead2 = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(-63)),
                                        _mm_cmplt_epi8(bytes, _mm_set1_epi8(-32)));
  const auto leads = static_cast<std::uint32_t>(_mm_movemask_epi8(isLead2));
  // The continuation bytes without the lowest one, and without two: more
  // than two fall back to the sequence loop, which costs less than a third
  // removal in every block.
  const std::uint32_t fewer = continuation & (continuation - 1);
  const std::uint32_t fewest = fewer & (fewer - 1);
  if ((leads | continuation) != high || ((leads << 1) & 0xFFFF) != continuation || fewest != 0) {
    return 0;
  }
  // Each unit as a low and a high byte: a lead byte at i gives
  // (lead & 0x1F) << 6 | (bytes[i + 1] & 0x3F), ASCII itself.
  const __m128i next = _mm_srli_si128(bytes, 1);
  const __m128i pairLow =
      _mm_or_si128(_mm_and_si128(_mm_slli_epi16(bytes, 6), _mm_set1_epi8(static_cast<char>(0xC0))),
                   _mm_and_si128(next, _mm_set1_epi8(0x3F)));
  __m128i lowBytes =
      _mm_or_si128(_mm_and_si128(isLead2, pairLow), _mm_andnot_si128(isLead2, bytes));
  __m128i highBytes =
      _mm_and_si128(isLead2, _mm_and_si128(_mm_srli_epi16(bytes, 2), _mm_set1_epi8(0x07)));
  // Each continuation byte goes, the bytes above it moving down one; the
  // lower first, so that the higher one has then moved down too. Position
  // 16 removes nothing.
  const auto remove = [&lowBytes, &highBytes](int position) {
    const __m128i keep = _mm_load_si128(reinterpret_cast<const __m128i*>(kBelow[position]));
    lowBytes = _mm_or_si128(_mm_and_si128(keep, lowBytes),
                            _mm_andnot_si128(keep, _mm_srli_si128(lowBytes, 1)));
    highBytes = _mm_or_si128(_mm_and_si128(keep, highBytes),
                             _mm_andnot_si128(keep, _mm_srli_si128(highBytes, 1)));
  };
  remove(std::countr_zero(continuation | 0x10000));
  remove(std::countr_zero(fewer | 0x20000) - 1);
  low = _mm_unpacklo_epi8(lowBytes, highBytes);
  high8 = _mm_unpackhi_epi8(lowBytes, highBytes);
  const int removed = (continuation != 0) + (fewer != 0);
  // A branch, not arithmetic: the next block's address then need not wait
  // for this block's bytes.
  if ((leads & 0x8000) != 0) [[unlikely]] {
    units = 15 - removed;
    return 15;
  }
  units = 16 - removed;
  return 16;
}
#endif

// Takes the block at s: kByteBlock ASCII bytes, a block of TwoByteBlock's
// form, or the ASCII bytes up to the first other one. Writes their units to
// dst when writing and adds their number to `units`; returns the bytes
// taken, or -1 when the units do not fit `room`.
template <bool kWrite>
inline int TakeBlock(const unsigned char* s, VKWChar* dst, std::int64_t room,
                     std::int64_t& units) noexcept {
#if VK_CODEPAGE_SSE2
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
  const auto high = static_cast<std::uint32_t>(_mm_movemask_epi8(bytes));
  // Each block form returns from a branch of its own: the next block's
  // address then follows the prediction, not this block's bytes.
  if (!kWrite || room >= 16) {
    if (high == 0) {
      if constexpr (kWrite) {
        const __m128i zero = _mm_setzero_si128();
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 8), _mm_unpackhi_epi8(bytes, zero));
      }
      units += 16;
      return 16;
    }
    __m128i low;
    __m128i high8;
    int blockUnits;
    const int taken = TwoByteBlock(bytes, high, low, high8, blockUnits);
    if (taken != 0) {
      if constexpr (kWrite) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 8), high8);
      }
      units += blockUnits;
      return taken;
    }
  }
  const int ascii = std::countr_zero(high | 0x10000);
#else
  std::uint64_t word;
  std::memcpy(&word, s, sizeof word);
  const std::uint64_t high = word & 0x8080808080808080u;
  int ascii = 8;
  if (high != 0) {
    ascii = std::endian::native == std::endian::little ? std::countr_zero(high) / 8
                                                       : std::countl_zero(high) / 8;
  }
#endif
  if constexpr (kWrite) {
    if (room < ascii) return -1;
    for (int i = 0; i < ascii; ++i) dst[i] = s[i];
  }
  units += ascii;
  return ascii;
}

#if VK_CODEPAGE_SSE2
// The bytes of four three-byte sequences from s, one sequence a 32-bit lane
// (lead byte lowest).
inline __m128i Lanes3(const unsigned char* s) noexcept {
  const auto lane = [s](int k) {
    std::uint32_t bytes;
    std::memcpy(&bytes, s + 3 * k, sizeof bytes);
    return static_cast<int>(bytes);
  };
  return _mm_set_epi32(lane(3), lane(2), lane(1), lane(0));
}

// The code points of four lanes of Lanes3, less 0x8000 so that a signed pack
// to 16 bits keeps them.
inline __m128i Decode3(__m128i lanes) noexcept {
  const __m128i lead = _mm_slli_epi32(_mm_and_si128(lanes, _mm_set1_epi32(0x0F)), 12);
  const __m128i c1 = _mm_and_si128(_mm_srli_epi32(lanes, 2), _mm_set1_epi32(0x0FC0));
  const __m128i c2 = _mm_and_si128(_mm_srli_epi32(lanes, 16), _mm_set1_epi32(0x3F));
  return _mm_sub_epi32(_mm_or_si128(_mm_or_si128(lead, c1), c2), _mm_set1_epi32(0x8000));
}

// All ones in a lane that is not a well-formed three-byte sequence: not the
// pattern 1110xxxx 10xxxxxx 10xxxxxx, an overlong or a surrogate.
inline __m128i Wrong3(__m128i lanes) noexcept {
  const __m128i pattern = _mm_and_si128(lanes, _mm_set1_epi32(0xC0C0F0));
  const __m128i notPattern =
      _mm_xor_si128(_mm_cmpeq_epi32(pattern, _mm_set1_epi32(0x8080E0)), _mm_set1_epi32(-1));
  // The top five bits of the value: 0 for an overlong, 11011 for a surrogate.
  const __m128i lead = _mm_and_si128(lanes, _mm_set1_epi32(0x0F));
  const __m128i top = _mm_or_si128(_mm_slli_epi32(lead, 1),
                                   _mm_and_si128(_mm_srli_epi32(lanes, 13), _mm_set1_epi32(1)));
  return _mm_or_si128(notPattern, _mm_or_si128(_mm_cmpeq_epi32(top, _mm_setzero_si128()),
                                               _mm_cmpeq_epi32(top, _mm_set1_epi32(0x1B))));
}
#endif

// Decodes the sequence at s, whose lead byte is 0x80 or above and of which
// `left` bytes lie within the count: the code point, or U+FFFD for a maximal
// subpart of an ill-formed sequence; `used` receives the bytes taken. The
// second byte's range excludes overlongs (E0, F0), surrogates (ED) and values
// beyond U+10FFFF (F4), so that a byte outside it ends the subpart.
inline std::uint32_t DecodeCarefully(const unsigned char* s, std::ptrdiff_t left,
                                     int& used) noexcept {
  const std::uint32_t lead = s[0];
  int need;
  std::uint32_t value;
  std::uint32_t low = 0x80;
  std::uint32_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    used = 1;  // 80..C1, F5..FF start nothing
    return kReplacement;
  }
  int i = 1;
  for (; i <= need && i < left; ++i) {
    const std::uint32_t next = s[i];
    if (next < low || next > high) break;
    value = value << 6 | (next & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  used = i;
  return i > need ? value : kReplacement;
}

// Appends the units of codePoint (below U+110000) at out[n]; false when they
// do not fit `room`.
template <bool kWrite>
inline bool PutUnits(VKWChar* out, std::int64_t& n, std::int64_t room,
                     std::uint32_t codePoint) noexcept {
  if (codePoint < 0x10000) {
    if constexpr (kWrite) {
      if (n >= room) return false;
      out[n] = static_cast<VKWChar>(codePoint);
    }
    n += 1;
    return true;
  }
  if constexpr (kWrite) {
    if (room - n < 2) return false;
    out[n] = Utf16HighSurrogate(codePoint);
    out[n + 1] = Utf16LowSurrogate(codePoint);
  }
  n += 2;
  return true;
}

// Converts the one sequence at s, whose lead byte is 0x80 or above, and
// moves s past it: a sequence of up to four bytes, or a maximal subpart of
// an ill-formed one as U+FFFD. False when writing and its units do not fit.
template <bool kWrite>
inline bool TakeSequence(const unsigned char*& s, const unsigned char* const end,
                         VKWChar* const out, std::int64_t& n, const std::int64_t room) noexcept {
  const std::uint32_t lead = *s;
  const std::ptrdiff_t left = end - s;
  std::uint32_t value = kReplacement;
  int used = 1;
  if (lead < 0xE0) {
    if (lead >= 0xC2 && left >= 2 && (s[1] & 0xC0) == 0x80) {
      value = (lead & 0x1F) << 6 | (s[1] & 0x3F);
      used = 2;
    }
  } else if (lead < 0xF0 && left >= 3) {
    const std::uint32_t c1 = s[1] ^ 0x80u;
    const std::uint32_t c2 = s[2] ^ 0x80u;
    value = (lead & 0x0F) << 12 | c1 << 6 | c2;
    used = 3;
    // Not continuation bytes, an overlong or a surrogate: the careful way.
    if ((c1 | c2) >= 0x40 || value < 0x800 || Utf16IsSurrogate(value)) {
      value = DecodeCarefully(s, left, used);
    }
  } else if (lead >= 0xF0 && lead <= 0xF4 && left >= 4) {
    const std::uint32_t c1 = s[1] ^ 0x80u;
    const std::uint32_t c2 = s[2] ^ 0x80u;
    const std::uint32_t c3 = s[3] ^ 0x80u;
    value = (lead & 0x07) << 18 | c1 << 12 | c2 << 6 | c3;
    used = 4;
    if ((c1 | c2 | c3) >= 0x40 || value < 0x10000 || value > 0x10FFFF) {
      value = DecodeCarefully(s, left, used);
    }
  } else {
    value = DecodeCarefully(s, left, used);
  }
  if (!PutUnits<kWrite>(out, n, room, value)) return false;
  s += used;
  return true;
}

// The units the bytes s..end give; -1 when writing and they exceed `room`.
// Measuring (kWrite false), out is not used and may be null.
template <bool kWrite>
std::int64_t Utf8ToUtf16Loop(const unsigned char* s, const unsigned char* const end,
                             VKWChar* const out, const std::int64_t room) noexcept {
  std::int64_t n = 0;
  while (s < end) {
    if (end - s >= kByteBlock) {
      VKWChar* dst = nullptr;
      if constexpr (kWrite) dst = out + n;
      const int taken = TakeBlock<kWrite>(s, dst, room - n, n);
      if (taken < 0) return -1;
      s += taken;
      if (s == end || *s < 0x80) continue;
    } else if (*s < 0x80) {
      if constexpr (kWrite) {
        if (n >= room) return -1;
        out[n] = *s;
      }
      ++s;
      ++n;
      continue;
    }
    // A run of sequences with lead bytes 0x80 and above.
    do {
      const std::uint32_t lead = *s;
      if ((lead & 0xF0) == 0xE0) {
        // Three-byte characters come in long runs (CJK text): their own loop,
        // with the room checked once for the run.
        std::int64_t most = (end - s) / 3;
        if constexpr (kWrite) most = std::min(most, room - n);
        const unsigned char* const runStart = s;
#if VK_CODEPAGE_SSE2
        // Eight characters (24 bytes) a step: each character's bytes as one
        // 32-bit lane, tested and decoded four lanes at a time. At the run's
        // end the characters before the first other one are taken, in the
        // same step.
        bool runEnded = false;
        for (; most >= 8 && end - s > 24; most -= 8) {  // Lanes3 reads one byte more
          const __m128i a = Lanes3(s);
          const __m128i b = Lanes3(s + 12);
          // Decode3 biased the units by -0x8000 for the signed pack.
          if constexpr (kWrite) {
            const __m128i units = _mm_packs_epi32(Decode3(a), Decode3(b));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + n),
                             _mm_xor_si128(units, _mm_set1_epi16(static_cast<short>(0x8000))));
          }
          const auto wrong =
              static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi32(Wrong3(a), Wrong3(b))));
          if (wrong != 0) {
            const int good = std::countr_zero(wrong) / 2;
            n += good;
            s += 3 * good;
            runEnded = true;
            break;
          }
          n += 8;
          s += 24;
        }
        if (runEnded && s != runStart) continue;
#endif
        if constexpr (std::endian::native == std::endian::little) {
          // Four characters (12 bytes) a step: one test of the byte pattern,
          // one of the values (no overlong, no surrogate), one store.
          for (; most >= 4; most -= 4) {
            std::uint64_t first;
            std::uint32_t last;
            std::memcpy(&first, s, sizeof first);
            std::memcpy(&last, s + 8, sizeof last);
            if ((first & 0xC0F0C0C0F0C0C0F0u) != 0x80E08080E08080E0u ||
                (last & 0xC0C0F0C0u) != 0x8080E080u) {
              break;
            }
            const auto value = [](std::uint64_t lead, std::uint64_t c1, std::uint64_t c2) {
              return static_cast<std::uint32_t>((lead & 0x0F) << 12 | (c1 & 0x3F) << 6 |
                                                (c2 & 0x3F));
            };
            const std::uint32_t u0 = value(first, first >> 8, first >> 16);
            const std::uint32_t u1 = value(first >> 24, first >> 32, first >> 40);
            const std::uint32_t u2 = value(first >> 48, first >> 56, last);
            const std::uint32_t u3 = value(last >> 8, last >> 16, last >> 24);
            // The top five bits: 0 for an overlong, 11011 for a surrogate.
            // As 0 or 1, so the four tests combine without branches.
            const auto bad = [](std::uint32_t u) -> unsigned {
              return (u >> 11) == 0 || (u >> 11) == 0x1B;
            };
            if (bad(u0) | bad(u1) | bad(u2) | bad(u3)) break;
            if constexpr (kWrite) {
              const std::uint64_t units =
                  u0 | std::uint64_t{u1} << 16 | std::uint64_t{u2} << 32 | std::uint64_t{u3} << 48;
              std::memcpy(out + n, &units, sizeof units);
            }
            n += 4;
            s += 12;
          }
        }
        for (; most > 0; --most) {
          const std::uint32_t c1 = s[1] ^ 0x80u;
          const std::uint32_t c2 = s[2] ^ 0x80u;
          const std::uint32_t value = (s[0] & 0x0Fu) << 12 | c1 << 6 | c2;
          if ((s[0] & 0xF0) != 0xE0 || (c1 | c2) >= 0x40 || value < 0x800 ||
              Utf16IsSurrogate(value)) {
            break;
          }
          if constexpr (kWrite) out[n] = static_cast<VKWChar>(value);
          ++n;
          s += 3;
        }
        if (s != runStart) continue;
      }
      if (!TakeSequence<kWrite>(s, end, out, n, room)) return -1;
    } while (s < end && *s >= 0x80);
  }
  return n;
}

#if VK_CODEPAGE_SSE2
// The sum of the 16 byte lanes.
inline std::int64_t SumBytes(__m128i lanes) noexcept {
  const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
  return _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
}
#endif

// The units Utf8ToUtf16Loop gives for s..end. Well-formed text is counted 16
// bytes at a time: a block is proven well-formed first (every lead byte
// followed by exactly the continuation bytes it needs, none of the second
// bytes that make an overlong, a surrogate or a value beyond U+10FFFF, no
// byte that starts nothing), and then gives one unit per byte that is not a
// continuation byte, two for a four-byte lead. At the first block that is
// not proven, the loop itself counts on from the last block that began a
// sequence, so ill-formed text is measured exactly as it is converted.
std::int64_t Utf8ToUtf16Length(const unsigned char* s, const unsigned char* const end) noexcept {
  std::int64_t units = 0;
#if VK_CODEPAGE_SSE2
  std::uint32_t carry = 0;         // continuation bytes that sequences begun earlier need
  std::uint32_t limitsBefore = 0;  // the last byte before s is E0, ED, F0 or F4
  __m128i previous = _mm_setzero_si128();
  __m128i counted = _mm_setzero_si128();  // byte lanes: 0, 1 or 2 units a block
  int blocksCounted = 0;
  const __m128i one = _mm_set1_epi8(1);
  while (end - s >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const auto high = static_cast<std::uint32_t>(_mm_movemask_epi8(bytes));
    if ((high | carry) == 0) {
      units += 16;
      s += 16;
      previous = bytes;
      limitsBefore = 0;
      continue;
    }
    // Signed compares: 80..BF are -128..-65, E0..FF are -32..-1.
    const __m128i isHigh = _mm_cmplt_epi8(bytes, _mm_setzero_si128());
    const __m128i isContinuation = _mm_cmplt_epi8(bytes, _mm_set1_epi8(-64));
    const __m128i fromE0 = _mm_cmpgt_epi8(bytes, _mm_set1_epi8(-33));
    const __m128i isLead4 = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(-17)), isHigh);
    const __m128i startsNothing =
        _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(-12)), isHigh),
                     _mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8(-2)),
                                    _mm_set1_epi8(static_cast<char>(0xC0))));
    const auto continuation = static_cast<std::uint32_t>(_mm_movemask_epi8(isContinuation));
    const std::uint32_t leads = high & ~continuation;
    const std::uint32_t leads3 = static_cast<std::uint32_t>(_mm_movemask_epi8(fromE0)) & high;
    const auto leads4 = static_cast<std::uint32_t>(_mm_movemask_epi8(isLead4));
    const std::uint32_t needed = carry | leads << 1 | leads3 << 2 | leads4 << 3;
    std::uint32_t wrong = ((needed & 0xFFFF) ^ continuation) |
                          static_cast<std::uint32_t>(_mm_movemask_epi8(startsNothing));
    // E0, ED, F0 and F4 limit the byte after them. They are rare outside
    // Indic, Korean and emoji text, so the range test runs only with them.
    std::uint32_t limits = 0;
    if ((leads3 | limitsBefore) != 0) {
      const auto is = [&bytes](int lead) {
        return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(lead)));
      };
      limits = static_cast<std::uint32_t>(_mm_movemask_epi8(
          _mm_or_si128(_mm_or_si128(is(0xE0), is(0xED)), _mm_or_si128(is(0xF0), is(0xF4)))));
    }
    if ((limits | limitsBefore) != 0) {
      const __m128i before = _mm_or_si128(_mm_slli_si128(bytes, 1), _mm_srli_si128(previous, 15));
      const auto after = [&before](int lead) {
        return _mm_cmpeq_epi8(before, _mm_set1_epi8(static_cast<char>(lead)));
      };
      const auto atMost = [&bytes](int limit) {
        return _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(static_cast<char>(limit))), bytes);
      };
      const __m128i outOfRange =
          _mm_or_si128(_mm_or_si128(_mm_and_si128(after(0xE0), atMost(0x9F)),
                                    _mm_andnot_si128(atMost(0x9F), after(0xED))),
                       _mm_or_si128(_mm_and_si128(after(0xF0), atMost(0x8F)),
                                    _mm_andnot_si128(atMost(0x8F), after(0xF4))));
      wrong |= static_cast<std::uint32_t>(_mm_movemask_epi8(outOfRange));
    }
    limitsBefore = limits >> 15;
    if (wrong != 0) break;
    // 1 + (-1 for a continuation byte) - (-1 for a four-byte lead).
    counted = _mm_add_epi8(counted, _mm_sub_epi8(_mm_add_epi8(one, isContinuation), isLead4));
    carry = needed >> 16;
    previous = bytes;
    s += 16;
    if (++blocksCounted == 127) {
      units += SumBytes(counted);
      counted = _mm_setzero_si128();
      blocksCounted = 0;
    }
  }
  units += SumBytes(counted);
  if (carry != 0) {
    // A sequence runs on past s: the loop starts again at its lead byte,
    // which lies at most three bytes back and has been counted.
    --s;
    while ((*s & 0xC0) == 0x80) --s;
    units -= *s >= 0xF0 ? 2 : 1;
  }
#endif
  return units + Utf8ToUtf16Loop<false>(s, end, nullptr, 0);
}

// ---------------------------------------------------------------------------
// UTF-16 to UTF-8

#if VK_CODEPAGE_SSE2
constexpr std::ptrdiff_t kUnitBlock = 8;
#else
constexpr std::ptrdiff_t kUnitBlock = 4;
#endif

#if VK_CODEPAGE_SSE2
// Eight units of ASCII with at most two of 0x80..0x7FF among them (German
// text): their bytes written to dst (16 bytes stored), their number
// returned; 0 for units of any other form. One path for none, one and two,
// without a branch between them: German text mixes the three too evenly
// for a branch to be predicted.
inline int TwoByteUnits(__m128i units, unsigned char* dst) noexcept {
  const __m128i zero = _mm_setzero_si128();
  const __m128i isAscii = _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(-128)), zero);
  const __m128i isShort = _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(-2048)), zero);
  // One bit a unit for those of two bytes; at most two of them.
  const auto twos = static_cast<std::uint32_t>(
      _mm_movemask_epi8(_mm_packs_epi16(_mm_andnot_si128(isAscii, isShort), zero)));
  const std::uint32_t fewer = twos & (twos - 1);
  if (_mm_movemask_epi8(isShort) != 0xFFFF || (fewer & (fewer - 1)) != 0) return 0;
  const __m128i lead = _mm_or_si128(_mm_srli_epi16(units, 6), _mm_set1_epi16(0xC0));
  const __m128i first = _mm_packus_epi16(
      _mm_or_si128(_mm_and_si128(isAscii, units), _mm_andnot_si128(isAscii, lead)), zero);
  const __m128i trail = _mm_packus_epi16(
      _mm_or_si128(_mm_and_si128(units, _mm_set1_epi16(0x3F)), _mm_set1_epi16(0x80)), zero);
  // Each trail byte goes in after its lead byte, the bytes above moving up
  // one; the lower first, so that the higher one has then moved up too. An
  // insertion at 8 or 9 changes only bytes beyond those returned.
  __m128i bytes = first;
  const auto insert = [&bytes](int position, __m128i trails) {
    const __m128i keep = _mm_load_si128(reinterpret_cast<const __m128i*>(kBelow[position + 1]));
    const __m128i place = _mm_andnot_si128(
        keep, _mm_load_si128(reinterpret_cast<const __m128i*>(kBelow[position + 2])));
    bytes =
        _mm_or_si128(_mm_and_si128(keep, bytes), _mm_andnot_si128(keep, _mm_slli_si128(bytes, 1)));
    bytes = _mm_or_si128(_mm_andnot_si128(place, bytes), _mm_and_si128(place, trails));
  };
  insert(std::countr_zero(twos | 0x100), _mm_slli_si128(trail, 1));
  insert(std::countr_zero(fewer | 0x100) + 1, _mm_slli_si128(trail, 2));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), bytes);
  return 8 + (twos != 0) + (fewer != 0);
}
#endif

// Takes the block at s: kUnitBlock ASCII units, eight of TwoByteUnits' form,
// or the ASCII units up to the first other one. Writes their bytes to dst
// and adds their number to `bytes`; returns the units taken, or -1 when the
// bytes do not fit `room`.
inline int TakeUnitBlock(const VKWChar* s, unsigned char* dst, std::int64_t room,
                         std::int64_t& bytes) noexcept {
#if VK_CODEPAGE_SSE2
  const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
  const __m128i high = _mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFF80)));
  const auto ascii16 =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())));
  // The block returns from a branch of its own: the next block's address
  // then follows the prediction, not this block's units.
  if (room >= 16) {
    if (ascii16 == 0xFFFF) {
      _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(units, units));
      bytes += 8;
      return 8;
    }
    const int written = TwoByteUnits(units, dst);
    if (written != 0) {
      bytes += written;
      return 8;
    }
  }
  const int ascii = ascii16 == 0xFFFF ? 8 : std::countr_zero(~ascii16) / 2;
#else
  std::uint64_t word;
  std::memcpy(&word, s, sizeof word);
  const std::uint64_t high = word & 0xFF80FF80FF80FF80u;
  int ascii = 4;
  if (high != 0) {
    ascii = std::endian::native == std::endian::little ? std::countr_zero(high) / 16
                                                       : std::countl_zero(high) / 16;
  }
#endif
  if (room < ascii) return -1;
  for (int i = 0; i < ascii; ++i) dst[i] = static_cast<unsigned char>(s[i]);
  bytes += ascii;
  return ascii;
}

// Converts the code point at s, a unit 0x80 or above (with its partner for a
// pair), and moves s past it; a surrogate without its partner gives U+FFFD.
// False when its bytes do not fit `room`.
inline bool TakeUnit(const VKWChar*& s, const VKWChar* const end, unsigned char* const out,
                     std::int64_t& n, const std::int64_t room) noexcept {
  const std::uint32_t unit = *s;
  unsigned char* const d = out + n;
  if (unit < 0x800) {
    if (room - n < 2) return false;
    d[0] = static_cast<unsigned char>(0xC0 | unit >> 6);
    d[1] = static_cast<unsigned char>(0x80 | (unit & 0x3F));
    n += 2;
    s += 1;
  } else if (!Utf16IsSurrogate(unit)) {
    if (room - n < 3) return false;
    d[0] = static_cast<unsigned char>(0xE0 | unit >> 12);
    d[1] = static_cast<unsigned char>(0x80 | (unit >> 6 & 0x3F));
    d[2] = static_cast<unsigned char>(0x80 | (unit & 0x3F));
    n += 3;
    s += 1;
  } else if (Utf16IsHighSurrogate(unit) && end - s >= 2 && Utf16IsLowSurrogate(s[1])) {
    if (room - n < 4) return false;
    const std::uint32_t value = Utf16CombineSurrogates(unit, s[1]);
    d[0] = static_cast<unsigned char>(0xF0 | value >> 18);
    d[1] = static_cast<unsigned char>(0x80 | (value >> 12 & 0x3F));
    d[2] = static_cast<unsigned char>(0x80 | (value >> 6 & 0x3F));
    d[3] = static_cast<unsigned char>(0x80 | (value & 0x3F));
    n += 4;
    s += 2;
  } else {
    if (room - n < 3) return false;
    d[0] = 0xEF;  // U+FFFD for a surrogate without its partner
    d[1] = 0xBF;
    d[2] = 0xBD;
    n += 3;
    s += 1;
  }
  return true;
}

// The bytes written for the units s..end; -1 when they exceed `room`.
std::int64_t Utf16ToUtf8Loop(const VKWChar* s, const VKWChar* const end, unsigned char* const out,
                             const std::int64_t room) noexcept {
  std::int64_t n = 0;
  while (s < end) {
#if VK_CODEPAGE_SSE2
    // Runs of ASCII, sixteen units a step.
    while (end - s >= 16 && room - n >= 16) {
      const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
      const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8));
      const __m128i high =
          _mm_and_si128(_mm_or_si128(first, second), _mm_set1_epi16(static_cast<short>(0xFF80)));
      if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) != 0xFFFF) break;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + n), _mm_packus_epi16(first, second));
      s += 16;
      n += 16;
    }
    if (s == end) break;
#endif
    if (end - s >= kUnitBlock) {
      const int taken = TakeUnitBlock(s, out + n, room - n, n);
      if (taken < 0) return -1;
      s += taken;
      if (s == end || *s < 0x80) continue;
    } else if (*s < 0x80) {
      if (n >= room) return -1;
      out[n++] = static_cast<unsigned char>(*s++);
      continue;
    }
    // A run of units 0x80 and above.
    do {
      const VKWChar* const runStart = s;
      if (*s >= 0x800 && !Utf16IsSurrogate(*s)) {
#if VK_CODEPAGE_SSE2
        // Units of three bytes come in long runs (CJK text): eight a step, as
        // four stores of two units' six bytes (each store writes eight). At
        // the run's end the units before the first other one are taken, in
        // the same step.
        bool runEnded = false;
        while (end - s >= 8 && room - n >= 26) {
          const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
          const __m128i top = _mm_srli_epi16(units, 11);  // 0: below 0x800; 11011: a surrogate
          const auto other = static_cast<std::uint32_t>(
              _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(top, _mm_setzero_si128()),
                                             _mm_cmpeq_epi16(top, _mm_set1_epi16(0x1B)))));
          const __m128i b0 = _mm_or_si128(_mm_srli_epi16(units, 12), _mm_set1_epi16(0xE0));
          const __m128i b1 = _mm_or_si128(
              _mm_and_si128(_mm_srli_epi16(units, 6), _mm_set1_epi16(0x3F)), _mm_set1_epi16(0x80));
          const __m128i b2 =
              _mm_or_si128(_mm_and_si128(units, _mm_set1_epi16(0x3F)), _mm_set1_epi16(0x80));
          const __m128i b01 = _mm_or_si128(b0, _mm_slli_epi16(b1, 8));
          // Each unit's three bytes in a 32-bit lane; then two units in each
          // 64-bit lane, the second's bytes right after the first's.
          const auto pairs = [](__m128i pieces) {
            const __m128i first = _mm_set1_epi64x(0xFFFFFF);
            return _mm_or_si128(_mm_and_si128(pieces, first),
                                _mm_andnot_si128(first, _mm_srli_epi64(pieces, 8)));
          };
          const __m128i low = pairs(_mm_unpacklo_epi16(b01, b2));
          const __m128i high = pairs(_mm_unpackhi_epi16(b01, b2));
          _mm_storel_epi64(reinterpret_cast<__m128i*>(out + n), low);
          _mm_storel_epi64(reinterpret_cast<__m128i*>(out + n + 6), _mm_unpackhi_epi64(low, low));
          _mm_storel_epi64(reinterpret_cast<__m128i*>(out + n + 12), high);
          _mm_storel_epi64(reinterpret_cast<__m128i*>(out + n + 18),
                           _mm_unpackhi_epi64(high, high));
          if (other != 0) {
            const int good = std::countr_zero(other) / 2;
            n += 3 * good;
            s += good;
            runEnded = true;
            break;
          }
          n += 24;
          s += 8;
        }
        if (runEnded && s != runStart) continue;
#endif
        if constexpr (std::endian::native == std::endian::little) {
          // Four units a step: one test of their range, two stores.
          while (end - s >= 4 && room - n >= 12) {
            std::uint64_t units;
            std::memcpy(&units, s, sizeof units);
            const auto unit = [units](int k) {
              return static_cast<std::uint32_t>(units >> 16 * k) & 0xFFFF;
            };
            const auto threeBytes = [](std::uint32_t u) -> unsigned {
              return (u >> 11) != 0 && (u >> 11) != 0x1B;
            };
            if (!(threeBytes(unit(0)) & threeBytes(unit(1)) & threeBytes(unit(2)) &
                  threeBytes(unit(3)))) {
              break;
            }
            // Each unit's bytes as a little-endian 24-bit piece.
            const auto piece = [](std::uint32_t u) {
              return std::uint64_t{0xE0 | u >> 12} | std::uint64_t{0x80 | (u >> 6 & 0x3F)} << 8 |
                     std::uint64_t{0x80 | (u & 0x3F)} << 16;
            };
            const std::uint64_t p2 = piece(unit(2));
            const std::uint64_t low = piece(unit(0)) | piece(unit(1)) << 24 | p2 << 48;
            const auto high = static_cast<std::uint32_t>(p2 >> 16 | piece(unit(3)) << 8);
            std::memcpy(out + n, &low, sizeof low);
            std::memcpy(out + n + 8, &high, sizeof high);
            n += 12;
            s += 4;
          }
        }
      }
      if (s != runStart) continue;
      if (!TakeUnit(s, end, out, n, room)) return -1;
    } while (s < end && *s >= 0x80);
  }
  return n;
}

// The UTF-8 bytes of the code point at s, by the same rules as the loop
// above; moves s past its units.
inline int Utf8BytesAt(const VKWChar*& s, const VKWChar* end) noexcept {
  const std::uint32_t unit = *s++;
  if (unit < 0x80) return 1;
  if (unit < 0x800) return 2;
  if (Utf16IsHighSurrogate(unit) && s < end && Utf16IsLowSurrogate(*s)) {
    ++s;
    return 4;
  }
  return 3;
}

// The bytes Utf16ToUtf8Loop writes for s..end.
std::int64_t Utf16ToUtf8Length(const VKWChar* s, const VKWChar* const end) noexcept {
  std::int64_t bytes = 0;
#if VK_CODEPAGE_SSE2
  // Every unit counts 3, less 1 below 0x800 and 1 more below 0x80. A block
  // holding a surrogate is measured unit by unit, since a pair counts 4 and
  // may reach into the next block.
  const __m128i below80 = _mm_set1_epi16(static_cast<short>(0xFF80));
  const __m128i below800 = _mm_set1_epi16(static_cast<short>(0xF800));
  const __m128i surrogate = _mm_set1_epi16(static_cast<short>(0xD800));
  while (end - s >= 8) {
    // The 16-bit lane sums fall by at most 2 a block: flushed before they wrap.
    const VKWChar* const from = s;
    const VKWChar* const stop = s + 8 * std::min<std::ptrdiff_t>((end - s) / 8, 16000);
    __m128i lanes = _mm_setzero_si128();
    const auto less = [&](__m128i units, __m128i top5) {
      const __m128i isAscii = _mm_cmpeq_epi16(_mm_and_si128(units, below80), _mm_setzero_si128());
      const __m128i isTwo = _mm_cmpeq_epi16(top5, _mm_setzero_si128());
      return _mm_add_epi16(isAscii, isTwo);
    };
    while (stop - s >= 16) {
      const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
      const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8));
      const __m128i top5First = _mm_and_si128(first, below800);
      const __m128i top5Second = _mm_and_si128(second, below800);
      if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(top5First, surrogate),
                                         _mm_cmpeq_epi16(top5Second, surrogate))) != 0) {
        break;
      }
      lanes = _mm_add_epi16(lanes, _mm_add_epi16(less(first, top5First), less(second, top5Second)));
      s += 16;
    }
    while (s < stop) {
      const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
      const __m128i top5 = _mm_and_si128(units, below800);
      if (_mm_movemask_epi8(_mm_cmpeq_epi16(top5, surrogate)) != 0) break;
      lanes = _mm_add_epi16(lanes, less(units, top5));
      s += 8;
    }
    bytes += 3 * (s - from);
    const __m128i pairs = _mm_madd_epi16(lanes, _mm_set1_epi16(1));
    const __m128i halves = _mm_add_epi32(pairs, _mm_shuffle_epi32(pairs, 0x4E));
    const __m128i total = _mm_add_epi32(halves, _mm_shuffle_epi32(halves, 0xB1));
    bytes += _mm_cvtsi128_si32(total);
    if (s < stop) {
      const VKWChar* const blockEnd = s + 8;
      while (s < blockEnd) bytes += Utf8BytesAt(s, end);
    }
  }
#endif
  while (s < end) bytes += Utf8BytesAt(s, end);
  return bytes;
}

// ---------------------------------------------------------------------------
// Processors with SSSE3, SSE4.1 and POPCNT (checked once, at the first
// conversion): byte shuffles take blocks of mixed one-, two- and three-byte
// characters whole, where the SSE2 loops above go one sequence at a time.
// Both loops hand anything else (four-byte sequences, surrogates,
// ill-formed text, the last units of a buffer sized exactly) to the steps
// above, so every input gives the same result on every processor.

#if VK_CODEPAGE_DISPATCH
#define VK_CODEPAGE_FAST __attribute__((target("ssse3,sse4.1,popcnt")))

// kShift + 16 - k: the shuffle that moves the last k bytes of a block to
// its start and clears the rest.
alignas(16) constexpr unsigned char kShift[32] = {
    0,    1,    2,    3,    4,    5,    6,    7,    8,    9,    10,   11,   12,   13,   14,   15,
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};

// kBitPositions[m]: the positions of the bits set in m, lowest first, one a
// byte (0 in the bytes beyond them).
constexpr auto kBitPositions = [] {
  struct {
    std::uint64_t positions[256];
  } table{};
  for (unsigned m = 0; m < 256; ++m) {
    int k = 0;
    for (unsigned bit = 0; bit < 8; ++bit) {
      if ((m >> bit & 1) != 0) table.positions[m] |= std::uint64_t{bit} << (8 * k++);
    }
  }
  return table;
}();

// The characters of a block of UTF-8 that begin in its first `window`
// bytes (at most 8), when they are all well formed and of one, two or three
// bytes: their code points written to dst (eight units stored), their number
// added to `units`, the bytes they take (up to window + 2) returned. 0 when
// any of them is of another form; the bytes beyond the text must then be 0,
// so that a character cut short by its end is of another form too. The
// bytes taken follow from the lead bytes before the window's end in a few
// steps, so that the next block's load need not wait for the rest.
VK_CODEPAGE_FAST inline int MixedBlock(__m128i bytes, int window, VKWChar* dst,
                                       std::int64_t& units) noexcept {
  const auto mask = [](__m128i lanes) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(lanes));
  };
  // Signed compares: 80..BF are -128..-65, C2..DF -62..-33, E0..EF -32..-17.
  const std::uint32_t high = mask(bytes);
  const std::uint32_t continuation = mask(_mm_cmplt_epi8(bytes, _mm_set1_epi8(-64)));
  const std::uint32_t fromC2 = mask(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(-63))) & high;
  const std::uint32_t fromE0 = mask(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(-33))) & high;
  const std::uint32_t fromF0 = mask(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(-17))) & high;
  const std::uint32_t inWindow = (1u << window) - 1;
  const std::uint32_t leads3 = fromE0 & ~fromF0 & inWindow;
  const std::uint32_t needed = (fromC2 & ~fromF0 & inWindow) << 1 | leads3 << 2;
  const int taken = window + static_cast<int>(needed >> window & 1) +
                    static_cast<int>(needed >> (window + 1) & 1);
  // A continuation byte missing or stray, C0, C1 or F0..FF (four-byte
  // sequences are not taken here).
  std::uint32_t wrong = (needed ^ continuation) | (high & ~continuation & ~fromC2) | fromF0;
  if (leads3 != 0) {
    // E0 before 80..9F (an overlong), ED before A0..BF (a surrogate).
    const __m128i next = _mm_srli_si128(bytes, 1);
    const __m128i below = _mm_cmpeq_epi8(_mm_min_epu8(next, _mm_set1_epi8(-97)), next);  // <= 9F
    const auto is = [&bytes](int lead) {
      return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(lead)));
    };
    wrong |= mask(_mm_or_si128(_mm_and_si128(is(0xE0), below), _mm_andnot_si128(below, is(0xED)))) &
             inWindow;
  }
  if ((wrong & ((1u << taken) - 1)) != 0) return 0;
  const std::uint32_t starts = ~continuation & inWindow;
  const __m128i at = _mm_set_epi64x(0, static_cast<long long>(kBitPositions.positions[starts]));
  const __m128i zero = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi8(1);
  const __m128i lead = _mm_unpacklo_epi8(_mm_shuffle_epi8(bytes, at), zero);
  const __m128i at1 = _mm_add_epi8(at, one);
  const __m128i c1 =
      _mm_and_si128(_mm_unpacklo_epi8(_mm_shuffle_epi8(bytes, at1), zero), _mm_set1_epi16(0x3F));
  const __m128i c2 =
      _mm_and_si128(_mm_unpacklo_epi8(_mm_shuffle_epi8(bytes, _mm_add_epi8(at1, one)), zero),
                    _mm_set1_epi16(0x3F));
  const __m128i two =
      _mm_or_si128(_mm_slli_epi16(_mm_and_si128(lead, _mm_set1_epi16(0x1F)), 6), c1);
  const __m128i three =
      _mm_or_si128(_mm_slli_epi16(lead, 12), _mm_or_si128(_mm_slli_epi16(c1, 6), c2));
  const __m128i isAscii = _mm_cmplt_epi16(lead, _mm_set1_epi16(0x80));
  const __m128i isTwo = _mm_cmplt_epi16(lead, _mm_set1_epi16(0xE0));
  const __m128i value = _mm_blendv_epi8(_mm_blendv_epi8(three, two, isTwo), lead, isAscii);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), value);
  units += std::popcount(starts);
  return taken;
}

// Four three-byte sequences from the first 12 bytes of a block, one a
// 32-bit lane (lead byte lowest).
VK_CODEPAGE_FAST inline __m128i Lanes3x4(__m128i block) noexcept {
  return _mm_shuffle_epi8(block,
                          _mm_set_epi8(-1, 11, 10, 9, -1, 8, 7, 6, -1, 5, 4, 3, -1, 2, 1, 0));
}

// Eight three-byte sequences from s, in two registers of Lanes3x4's form.
VK_CODEPAGE_FAST inline void Lanes3x8(const unsigned char* s, __m128i& a, __m128i& b) noexcept {
  const __m128i second = _mm_set_epi8(-1, 15, 14, 13, -1, 12, 11, 10, -1, 9, 8, 7, -1, 6, 5, 4);
  a = Lanes3x4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
  b = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8)), second);
}

// The code points of the eight lanes of a and b, stored at dst; the number
// of lanes before the first one that is not a well-formed three-byte
// sequence (the pattern 1110xxxx 10xxxxxx 10xxxxxx, no overlong, no
// surrogate) returned.
VK_CODEPAGE_FAST inline int ThreeByteLanes(__m128i a, __m128i b, VKWChar* dst) noexcept {
  // Decode3 biased the units by -0x8000 for the signed pack.
  const __m128i units = _mm_xor_si128(_mm_packs_epi32(Decode3(a), Decode3(b)),
                                      _mm_set1_epi16(static_cast<short>(0x8000)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), units);
  const auto notPattern = [](__m128i lanes) {
    return _mm_cmpeq_epi32(
        _mm_cmpeq_epi32(_mm_and_si128(lanes, _mm_set1_epi32(0xC0C0F0)), _mm_set1_epi32(0x8080E0)),
        _mm_setzero_si128());
  };
  // The top five bits: 0 for an overlong, 11011 for a surrogate.
  const __m128i top5 = _mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xF800)));
  const __m128i outOfRange =
      _mm_or_si128(_mm_cmpeq_epi16(top5, _mm_setzero_si128()),
                   _mm_cmpeq_epi16(top5, _mm_set1_epi16(static_cast<short>(0xD800))));
  const auto wrong = static_cast<std::uint32_t>(
      _mm_movemask_epi8(_mm_or_si128(_mm_packs_epi32(notPattern(a), notPattern(b)), outOfRange)));
  return std::countr_zero(wrong | 0x10000) / 2;
}

// Utf8ToUtf16Loop<true> for these processors: the same units, the same -1.
VK_CODEPAGE_FAST std::int64_t Utf8ToUtf16Fast(const unsigned char* s,
                                              const unsigned char* const end, VKWChar* const out,
                                              const std::int64_t room) noexcept {
  const unsigned char* const begin = s;
  std::int64_t n = 0;
  while (end - s >= 16 && room - n >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const auto high = static_cast<std::uint32_t>(_mm_movemask_epi8(bytes));
    VKWChar* const dst = out + n;
    if (high == 0) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_cvtepu8_epi16(bytes));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 8),
                       _mm_cvtepu8_epi16(_mm_srli_si128(bytes, 8)));
      n += 16;
      s += 16;
      continue;
    }
    if ((*s & 0xF0) == 0xE0) {
      // A run of three-byte characters (CJK text), eight a step, or four
      // from the last 16 to 23 bytes; at its end those before the first
      // other one.
      const unsigned char* const runStart = s;
      while (end - s >= 16 && room - n >= 8) {
        const bool eight = end - s >= 24;
        __m128i a;
        __m128i b;
        if (eight) {
          Lanes3x8(s, a, b);
        } else {
          a = Lanes3x4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
          b = a;
        }
        const int good = ThreeByteLanes(a, b, out + n);
        const int step = eight ? 8 : 4;
        if (good < step) {
          n += good;
          s += 3 * good;
          break;
        }
        n += step;
        s += 3 * step;
      }
      if (s != runStart) continue;
    }
    // ASCII with a few two-byte characters (German text), when no byte is
    // E0 or above.
    if ((static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(-33)))) &
         high) == 0) {
      __m128i low;
      __m128i high8;
      int blockUnits;
      const int taken = TwoByteBlock(bytes, high, low, high8, blockUnits);
      if (taken != 0) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 8), high8);
        n += blockUnits;
        s += taken;
        continue;
      }
    }
    const int taken = MixedBlock(bytes, 8, dst, n);
    if (taken != 0) {
      s += taken;
    } else if (*s < 0x80) {
      // The ASCII before a sequence of another form.
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_cvtepu8_epi16(bytes));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 8),
                       _mm_cvtepu8_epi16(_mm_srli_si128(bytes, 8)));
      const int ascii = std::countr_zero(high);
      n += ascii;
      s += ascii;
    } else if (!TakeSequence<true>(s, end, out, n, room)) {
      return -1;
    }
  }
  // The last bytes, as a block that ends where the text does.
  if (end - begin >= 16) {
    const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 16));
    while (s < end && end - s <= 16 && room - n >= 8) {
      const auto left = static_cast<int>(end - s);
      const __m128i bytes = _mm_shuffle_epi8(
          last, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kShift + 16 - left)));
      if ((*s & 0xF0) == 0xE0) {
        const __m128i lanes = Lanes3x4(bytes);
        const int good = std::min(ThreeByteLanes(lanes, lanes, out + n), 4);
        if (good != 0) {
          n += good;
          s += 3 * good;
          continue;
        }
      }
      const int taken = MixedBlock(bytes, std::min(left, 8), out + n, n);
      if (taken == 0) break;
      s += taken;
    }
  }
  if (s == end) return n;
  const std::int64_t rest = Utf8ToUtf16Loop<true>(s, end, out + n, room - n);
  return rest < 0 ? -1 : n + rest;
}

// kUtf8Pieces[m]: for four units whose byte counts less one are the 2-bit
// fields of m, the shuffle that packs their bytes from 32-bit lanes of
// [first byte of three, second, last] (a unit of k bytes takes the last k),
// and in byte 15 the number of bytes.
alignas(16) constexpr auto kUtf8Pieces = [] {
  struct {
    unsigned char shuffles[256][16];
  } table{};
  for (int m = 0; m < 256; ++m) {
    int k = 0;
    for (int unit = 0; unit < 4; ++unit) {
      const int extra = m >> (2 * unit) & 3;
      for (int b = 2 - std::min(extra, 2); b <= 2; ++b) {
        table.shuffles[m][k++] = static_cast<unsigned char>(4 * unit + b);
      }
    }
    for (int i = k; i < 15; ++i) table.shuffles[m][i] = 0x80;
    table.shuffles[m][15] = static_cast<unsigned char>(k);
  }
  return table;
}();

// Eight units without surrogates as UTF-8: stored at dst (at most 12 + 16
// bytes written), their number of bytes returned.
VK_CODEPAGE_FAST inline int EightUnits(__m128i units, __m128i isAscii, __m128i isShort,
                                       unsigned char* dst) noexcept {
  const std::uint32_t longer = (~static_cast<std::uint32_t>(_mm_movemask_epi8(isAscii)) & 0x5555) +
                               (~static_cast<std::uint32_t>(_mm_movemask_epi8(isShort)) & 0x5555);
  const __m128i six = _mm_srli_epi16(units, 6);
  const __m128i low6 =
      _mm_or_si128(_mm_and_si128(units, _mm_set1_epi16(0x3F)), _mm_set1_epi16(0x80));
  const __m128i b0 = _mm_or_si128(_mm_srli_epi16(units, 12), _mm_set1_epi16(0xE0));
  const __m128i b1 =
      _mm_blendv_epi8(_mm_or_si128(_mm_and_si128(six, _mm_set1_epi16(0x3F)), _mm_set1_epi16(0x80)),
                      _mm_or_si128(six, _mm_set1_epi16(0xC0)), isShort);
  const __m128i b2 = _mm_blendv_epi8(low6, units, isAscii);
  const __m128i b01 = _mm_or_si128(b0, _mm_slli_epi16(b1, 8));
  const unsigned char* const first = kUtf8Pieces.shuffles[longer & 0xFF];
  const unsigned char* const second = kUtf8Pieces.shuffles[longer >> 8];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                   _mm_shuffle_epi8(_mm_unpacklo_epi16(b01, b2),
                                    _mm_load_si128(reinterpret_cast<const __m128i*>(first))));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + first[15]),
                   _mm_shuffle_epi8(_mm_unpackhi_epi16(b01, b2),
                                    _mm_load_si128(reinterpret_cast<const __m128i*>(second))));
  return first[15] + second[15];
}

// Eight units without surrogates at out[n], through a scratch block when
// the buffer ends too close for EightUnits' stores; the last `padding`
// bytes written are not counted. False when the bytes do not fit.
VK_CODEPAGE_FAST inline bool PutEightUnits(__m128i units, __m128i isAscii, __m128i top5,
                                           int padding, unsigned char* const out, std::int64_t& n,
                                           const std::int64_t room) noexcept {
  const __m128i isShort = _mm_cmpeq_epi16(top5, _mm_setzero_si128());
  if (room - n >= 28) {
    n += EightUnits(units, isAscii, isShort, out + n) - padding;
    return true;
  }
  unsigned char scratch[32];
  const int bytes = EightUnits(units, isAscii, isShort, scratch) - padding;
  if (bytes > room - n) return false;
  std::memcpy(out + n, scratch, static_cast<std::size_t>(bytes));
  n += bytes;
  return true;
}

// Utf16ToUtf8Loop for these processors: the same bytes, the same -1.
VK_CODEPAGE_FAST std::int64_t Utf16ToUtf8Fast(const VKWChar* s, const VKWChar* const end,
                                              unsigned char* const out,
                                              const std::int64_t room) noexcept {
  const VKWChar* const begin = s;
  const __m128i below80 = _mm_set1_epi16(static_cast<short>(0xFF80));
  const __m128i below800 = _mm_set1_epi16(static_cast<short>(0xF800));
  const __m128i surrogate = _mm_set1_epi16(static_cast<short>(0xD800));
  const __m128i zero = _mm_setzero_si128();
  std::int64_t n = 0;
  while (end - s >= 8) {
    // Runs of ASCII, sixteen units a step.
    while (end - s >= 16 && room - n >= 16) {
      const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
      const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8));
      if (!_mm_testz_si128(_mm_or_si128(first, second), below80)) break;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + n), _mm_packus_epi16(first, second));
      s += 16;
      n += 16;
    }
    if (end - s < 8) break;
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i isAscii = _mm_cmpeq_epi16(_mm_and_si128(units, below80), zero);
    if (_mm_movemask_epi8(isAscii) == 0xFFFF) {
      if (room - n < 8) return -1;
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + n), _mm_packus_epi16(units, units));
      n += 8;
      s += 8;
      continue;
    }
    const __m128i top5 = _mm_and_si128(units, below800);
    const auto surrogates =
        static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi16(top5, surrogate)));
    if (surrogates == 0) {
      if (!PutEightUnits(units, isAscii, top5, 0, out, n, room)) return -1;
      s += 8;
      continue;
    }
    // The units up to the first surrogate one at a time, then it (and its
    // partner).
    const VKWChar* const stop = s + std::countr_zero(surrogates) / 2;
    while (s <= stop) {
      if (*s >= 0x80) {
        if (!TakeUnit(s, end, out, n, room)) return -1;
      } else {
        if (n >= room) return -1;
        out[n++] = static_cast<unsigned char>(*s++);
      }
    }
  }
  // The last units, as a block that ends where the text does; the zero
  // units shifted in give a byte each, after the others.
  if (s < end && end - begin >= 8) {
    const auto left = static_cast<int>(end - s);
    const __m128i units =
        _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 8)),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(kShift + 16 - 2 * left)));
    const __m128i top5 = _mm_and_si128(units, below800);
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(top5, surrogate)) == 0) {
      const __m128i isAscii = _mm_cmpeq_epi16(_mm_and_si128(units, below80), zero);
      return PutEightUnits(units, isAscii, top5, 8 - left, out, n, room) ? n : -1;
    }
  }
  if (s == end) return n;
  const std::int64_t rest = Utf16ToUtf8Loop(s, end, out + n, room - n);
  return rest < 0 ? -1 : n + rest;
}

bool UseFastLoops() noexcept { return VKCpuHas(kVKCpuSsse3Sse41Popcnt); }

#if defined(__x86_64__)
// ---------------------------------------------------------------------------
// Processors with AVX-512 BW, VBMI and VBMI2: a block of up to 64 bytes of
// one-, two- and three-byte characters is taken whole, whatever their mix,
// so that mixed text (CJK with Latin words and punctuation, German) needs
// one step per 64 bytes instead of one per run. Text the block form cannot take
// (four-byte sequences, anything ill-formed, a buffer without room) goes
// from there to Utf8ToUtf16Fast, so every input gives the same result.
#define VK_CODEPAGE_WIDE \
  __attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt")))

// Byte j: j + 1, the index of the next byte (the last wraps around; its
// byte is never used).
alignas(64) constexpr auto kNextByte = [] {
  struct {
    unsigned char index[64];
  } table{};
  for (int j = 0; j < 64; ++j) table.index[j] = static_cast<unsigned char>((j + 1) % 64);
  return table;
}();

// The bytes of one half of a block, one a 16-bit lane.
VK_CODEPAGE_WIDE inline __m512i WidenHalf(__m512i bytes, int half) noexcept {
  return _mm512_cvtepu8_epi16(half == 0 ? _mm512_maskz_extracti64x4_epi64(0xFF, bytes, 0)
                                        : _mm512_maskz_extracti64x4_epi64(0xFF, bytes, 1));
}

// Utf8ToUtf16Loop<true> for these processors: the same units, the same -1.
VK_CODEPAGE_WIDE std::int64_t Utf8ToUtf16Wide(const unsigned char* s,
                                              const unsigned char* const end, VKWChar* const out,
                                              const std::int64_t room) noexcept {
  const __m512i next = _mm512_load_si512(kNextByte.index);
  std::int64_t n = 0;
  const auto rest = [&] {
    if (s == end) return n;
    const std::int64_t units = Utf8ToUtf16Fast(s, end, out + n, room - n);
    return units < 0 ? -1 : n + units;
  };
  while (s < end) {
    const std::ptrdiff_t left = end - s;
    const bool whole = left >= 64;
    const std::uint64_t inText = whole ? ~std::uint64_t{0} : _bzhi_u64(~std::uint64_t{0}, left);
    const __m512i bytes = _mm512_maskz_loadu_epi8(inText, s);
    const std::uint64_t high = _mm512_movepi8_mask(bytes);
    if (high == 0) {
      // ASCII: every byte a unit.
      const auto units = static_cast<int>(std::min<std::ptrdiff_t>(left, 64));
      if (room - n < units) break;
      const std::uint64_t lanes = _bzhi_u64(~std::uint64_t{0}, units);
      _mm512_mask_storeu_epi16(out + n, static_cast<__mmask32>(lanes), WidenHalf(bytes, 0));
      _mm512_mask_storeu_epi16(out + n + 32, static_cast<__mmask32>(lanes >> 32),
                               WidenHalf(bytes, 1));
      n += units;
      s += units;
      continue;
    }
    // Signed compares: 80..BF are -128..-65, C2..DF -62..-33, E0..EF -32..-17.
    const std::uint64_t continuation = _mm512_cmplt_epi8_mask(bytes, _mm512_set1_epi8(-64));
    const std::uint64_t fromC2 = _mm512_cmpgt_epi8_mask(bytes, _mm512_set1_epi8(-63)) & high;
    const std::uint64_t fromE0 = _mm512_cmpgt_epi8_mask(bytes, _mm512_set1_epi8(-33)) & high;
    const std::uint64_t fromF0 = _mm512_cmpgt_epi8_mask(bytes, _mm512_set1_epi8(-17)) & high;
    const std::uint64_t longer = fromC2 & ~fromF0;
    const std::uint64_t leads3 = fromE0 & ~fromF0;
    // The block ends before a character that the next 64 bytes finish.
    std::ptrdiff_t stop = whole ? 64 - static_cast<int>(longer >> 63) : left;
    if (whole && (longer >> 63) == 0) stop -= static_cast<int>(leads3 >> 62 & 1) * 2;
    const std::uint64_t inBlock = _bzhi_u64(~std::uint64_t{0}, stop);
    const std::uint64_t starts = ~continuation & inBlock;
    const int count = std::popcount(starts);
    // A continuation byte missing or stray, C0, C1 or F0..FF, before the
    // block's end or where its characters need one.
    const std::uint64_t needed = (longer & starts) << 1 | (leads3 & starts) << 2;
    const std::uint64_t wrong = ((needed ^ continuation) & (inBlock | needed)) |
                                (((high & ~continuation & ~fromC2) | fromF0) & inBlock);
    if (wrong != 0 || room - n < count) break;
    // Every byte decoded as if a character began there, from it and the two
    // bytes after it, a half block at a time; the characters' lanes then
    // packed together (the masked forms only spare the compiler an
    // undefined operand).
    constexpr __mmask64 all = ~__mmask64{0};
    const __m512i next1 = _mm512_maskz_permutexvar_epi8(all, next, bytes);
    const __m512i next2 = _mm512_maskz_permutexvar_epi8(all, next, next1);
    VKWChar* dst = out + n;
    for (int half = 0; half < 2; ++half) {
      const auto take = static_cast<__mmask32>(starts >> (32 * half));
      const __m512i low6 = _mm512_set1_epi16(0x3F);
      const __m512i lead = WidenHalf(bytes, half);
      const __m512i c1 = _mm512_and_si512(WidenHalf(next1, half), low6);
      const __m512i c2 = _mm512_and_si512(WidenHalf(next2, half), low6);
      const __m512i two = _mm512_or_si512(
          _mm512_slli_epi16(_mm512_and_si512(lead, _mm512_set1_epi16(0x1F)), 6), c1);
      const __m512i three = _mm512_or_si512(_mm512_slli_epi16(lead, 12),
                                            _mm512_or_si512(_mm512_slli_epi16(c1, 6), c2));
      const __mmask32 isAscii = _mm512_cmplt_epu16_mask(lead, _mm512_set1_epi16(0x80));
      const __mmask32 isTwo = _mm512_cmplt_epu16_mask(lead, _mm512_set1_epi16(0xE0));
      const __m512i value =
          _mm512_mask_mov_epi16(_mm512_mask_mov_epi16(three, isTwo, two), isAscii, lead);
      // Three-byte characters below 0x800 (overlong) or in D800..DFFF.
      const __m512i top5 = _mm512_and_si512(value, _mm512_set1_epi16(static_cast<short>(0xF800)));
      const __mmask32 outOfRange =
          _mm512_cmpeq_epi16_mask(top5, _mm512_setzero_si512()) |
          _mm512_cmpeq_epi16_mask(top5, _mm512_set1_epi16(static_cast<short>(0xD800)));
      if ((outOfRange & ~isTwo & take) != 0) return rest();
      const int units = std::popcount(take);
      _mm512_mask_storeu_epi16(dst,
                               static_cast<__mmask32>(_bzhi_u32(~0u, static_cast<unsigned>(units))),
                               _mm512_maskz_compress_epi16(take, value));
      dst += units;
    }
    n += count;
    s += stop;
  }
  return rest();
}

bool UseWideLoops() noexcept {
  return VKCpuHas(kVKCpuSsse3Sse41Popcnt | kVKCpuAvx512BwBmi2 | kVKCpuAvx512Vbmi2);
}
#endif
#endif

}  // namespace

std::int32_t VKUtf8ToUtf16(const char* text, std::int32_t byteCount, VKWChar* buffer,
                           std::int32_t bufferUnits) noexcept {
  if (text == nullptr || byteCount == 0 || byteCount < -1 || bufferUnits < 0 ||
      (buffer == nullptr && bufferUnits > 0)) {
    return 0;
  }
  const std::size_t count =
      byteCount == -1 ? std::strlen(text) + 1 : static_cast<std::size_t>(byteCount);
  const auto* begin = reinterpret_cast<const unsigned char*>(text);
  std::int64_t units;
  if (bufferUnits == 0) {
    units = Utf8ToUtf16Length(begin, begin + count);
#if VK_CODEPAGE_DISPATCH
#if defined(__x86_64__)
  } else if (UseWideLoops()) {
    units = Utf8ToUtf16Wide(begin, begin + count, buffer, bufferUnits);
#endif
  } else if (UseFastLoops()) {
    units = Utf8ToUtf16Fast(begin, begin + count, buffer, bufferUnits);
#endif
  } else {
    units = Utf8ToUtf16Loop<true>(begin, begin + count, buffer, bufferUnits);
  }
  return units < 0 || units > kResultMax ? 0 : static_cast<std::int32_t>(units);
}

std::int32_t VKUtf16ToUtf8(const VKWChar* text, std::int32_t unitCount, char* buffer,
                           std::int32_t bufferBytes) noexcept {
  if (text == nullptr || unitCount == 0 || unitCount < -1 || bufferBytes < 0 ||
      (buffer == nullptr && bufferBytes > 0)) {
    return 0;
  }
  std::size_t count = static_cast<std::size_t>(unitCount);
  if (unitCount == -1) {
    count = 0;
    while (text[count] != 0) ++count;
    ++count;
  }
  auto* const out = reinterpret_cast<unsigned char*>(buffer);
  std::int64_t bytes;
  if (bufferBytes == 0) {
    bytes = Utf16ToUtf8Length(text, text + count);
#if VK_CODEPAGE_DISPATCH
  } else if (UseFastLoops()) {
    bytes = Utf16ToUtf8Fast(text, text + count, out, bufferBytes);
#endif
  } else {
    bytes = Utf16ToUtf8Loop(text, text + count, out, bufferBytes);
  }
  return bytes < 0 || bytes > kResultMax ? 0 : static_cast<std::int32_t>(bytes);
}
