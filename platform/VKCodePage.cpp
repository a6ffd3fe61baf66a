// VKCodePage.cpp - the conversion loops between UTF-8 and UTF-16.
//
// The hottest loops of the library: every UTF-8 text that becomes UTF-16
// passes twice, measured, then converted. The UTF-8 loop is one template
// instantiated for both passes (kWrite false stores nothing), so the two
// passes take the same branches on the same bytes and cannot disagree on the
// size. The UTF-16 measure is a closed form instead (one, two or three bytes
// by the unit's value, four for a pair), counted eight units at a time.
//
// Text is mostly ASCII, so both loops first take a block at a time (16 bytes
// or 8 units with SSE2, else a 64-bit word) and fall back to one sequence at
// a time only at the first non-ASCII character; a run of non-ASCII
// characters (CJK text) stays in the sequence loop until ASCII comes back.
// A block store may write units past the ASCII prefix it found; the
// sequence loop overwrites them, and no store reaches beyond the buffer.
#include "platform/VKCodePage.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__) && !defined(VK_CODEPAGE_PORTABLE)
#include <emmintrin.h>
#define VK_CODEPAGE_SSE2 1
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

// The number of leading ASCII bytes of the block at s (kByteBlock: all),
// written to dst as units when writing. -1 when they do not fit `room`.
template <bool kWrite>
inline int TakeAsciiBytes(const unsigned char* s, VKWChar* dst, std::int64_t room) noexcept {
#if VK_CODEPAGE_SSE2
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
  const auto high = static_cast<unsigned>(_mm_movemask_epi8(bytes));
  const int ascii = high == 0 ? 16 : std::countr_zero(high);
  if constexpr (kWrite) {
    if (room >= 16) {
      const __m128i zero = _mm_setzero_si128();
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_unpacklo_epi8(bytes, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 8), _mm_unpackhi_epi8(bytes, zero));
      return ascii;
    }
  }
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
  return ascii;
}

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
    out[n] = static_cast<VKWChar>(0xD7C0 + (codePoint >> 10));
    out[n + 1] = static_cast<VKWChar>(0xDC00 | (codePoint & 0x3FF));
  }
  n += 2;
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
      const int ascii = TakeAsciiBytes<kWrite>(s, dst, room - n);
      if (ascii < 0) return -1;
      s += ascii;
      n += ascii;
      if (ascii == kByteBlock) continue;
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
        if ((c1 | c2) >= 0x40 || value < 0x800 || value - 0xD800 < 0x800) {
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
      if (!PutUnits<kWrite>(out, n, room, value)) return -1;
      s += used;
    } while (s < end && *s >= 0x80);
  }
  return n;
}

// ---------------------------------------------------------------------------
// UTF-16 to UTF-8

#if VK_CODEPAGE_SSE2
constexpr std::ptrdiff_t kUnitBlock = 8;
#else
constexpr std::ptrdiff_t kUnitBlock = 4;
#endif

// The number of leading ASCII units of the block at s (kUnitBlock: all),
// written to dst as bytes; -1 when they do not fit `room`.
inline int TakeAsciiUnits(const VKWChar* s, unsigned char* dst, std::int64_t room) noexcept {
#if VK_CODEPAGE_SSE2
  const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
  const __m128i high = _mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFF80)));
  const auto ascii16 =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())));
  const int ascii = ascii16 == 0xFFFF ? 8 : std::countr_zero(~ascii16) / 2;
  if (room >= 8) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(units, units));
    return ascii;
  }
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
  return ascii;
}

// The bytes written for the units s..end; -1 when they exceed `room`.
std::int64_t Utf16ToUtf8Loop(const VKWChar* s, const VKWChar* const end, unsigned char* const out,
                             const std::int64_t room) noexcept {
  std::int64_t n = 0;
  while (s < end) {
    if (end - s >= kUnitBlock) {
      const int ascii = TakeAsciiUnits(s, out + n, room - n);
      if (ascii < 0) return -1;
      s += ascii;
      n += ascii;
      if (ascii == kUnitBlock) continue;
    } else if (*s < 0x80) {
      if (n >= room) return -1;
      out[n++] = static_cast<unsigned char>(*s++);
      continue;
    }
    // A run of units 0x80 and above.
    do {
      const std::uint32_t unit = *s;
      unsigned char* const d = out + n;
      if (unit < 0x800) {
        if (room - n < 2) return -1;
        d[0] = static_cast<unsigned char>(0xC0 | unit >> 6);
        d[1] = static_cast<unsigned char>(0x80 | (unit & 0x3F));
        n += 2;
        s += 1;
      } else if ((unit & 0xF800) != 0xD800) {
        if (room - n < 3) return -1;
        d[0] = static_cast<unsigned char>(0xE0 | unit >> 12);
        d[1] = static_cast<unsigned char>(0x80 | (unit >> 6 & 0x3F));
        d[2] = static_cast<unsigned char>(0x80 | (unit & 0x3F));
        n += 3;
        s += 1;
      } else if (unit < 0xDC00 && end - s >= 2 && (s[1] & 0xFC00) == 0xDC00) {
        if (room - n < 4) return -1;
        const std::uint32_t value = 0x10000 + ((unit - 0xD800) << 10) + (s[1] - 0xDC00u);
        d[0] = static_cast<unsigned char>(0xF0 | value >> 18);
        d[1] = static_cast<unsigned char>(0x80 | (value >> 12 & 0x3F));
        d[2] = static_cast<unsigned char>(0x80 | (value >> 6 & 0x3F));
        d[3] = static_cast<unsigned char>(0x80 | (value & 0x3F));
        n += 4;
        s += 2;
      } else {
        if (room - n < 3) return -1;
        d[0] = 0xEF;  // U+FFFD for a surrogate without its partner
        d[1] = 0xBF;
        d[2] = 0xBD;
        n += 3;
        s += 1;
      }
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
  if ((unit & 0xFC00) == 0xD800 && s < end && (*s & 0xFC00) == 0xDC00) {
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
    const VKWChar* const stop = s + 8 * std::min<std::ptrdiff_t>((end - s) / 8, 16000);
    __m128i lanes = _mm_setzero_si128();
    while (s < stop) {
      const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
      const __m128i top5 = _mm_and_si128(units, below800);
      if (_mm_movemask_epi8(_mm_cmpeq_epi16(top5, surrogate)) != 0) break;
      const __m128i isAscii = _mm_cmpeq_epi16(_mm_and_si128(units, below80), _mm_setzero_si128());
      const __m128i isTwo = _mm_cmpeq_epi16(top5, _mm_setzero_si128());
      lanes = _mm_add_epi16(lanes, _mm_add_epi16(isAscii, isTwo));
      bytes += 24;
      s += 8;
    }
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
  const std::int64_t units = bufferUnits == 0
                                 ? Utf8ToUtf16Loop<false>(begin, begin + count, nullptr, 0)
                                 : Utf8ToUtf16Loop<true>(begin, begin + count, buffer, bufferUnits);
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
  const std::int64_t bytes =
      bufferBytes == 0 ? Utf16ToUtf8Length(text, text + count)
                       : Utf16ToUtf8Loop(text, text + count,
                                         reinterpret_cast<unsigned char*>(buffer), bufferBytes);
  return bytes < 0 || bytes > kResultMax ? 0 : static_cast<std::int32_t>(bytes);
}
