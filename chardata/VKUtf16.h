// VKUtf16.h - UTF-16 primitives over plain buffers of VKWChar units.
//
// The surrogate arithmetic of the library, written once: a D800-DBFF unit
// followed by a DC00-DFFF unit is one code point; any other surrogate stands
// alone. Converted to another encoding (Utf16DecodeNext) it reads as U+FFFD;
// walked as text (Utf16ReadChar, the character step every member takes) it
// is a character of its own whose value is the unit. Beside VKUtf8.h, which
// does the same for bytes.
// Nothing here allocates, validates beyond that rule or keeps state; text
// pointers must not be null.
#ifndef VK_CHARDATA_VKUTF16_H
#define VK_CHARDATA_VKUTF16_H
#include <cstdint>

#include "chardata/VKChar.h"
#include "chardata/VKSanitizers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// What a surrogate without its partner reads as.
inline constexpr std::uint32_t kUtf16Replacement = 0xFFFD;

[[nodiscard]] constexpr bool Utf16IsSurrogate(std::uint32_t unit) noexcept {
  return (unit & 0xFFFFF800u) == 0xD800;
}
[[nodiscard]] constexpr bool Utf16IsHighSurrogate(std::uint32_t unit) noexcept {
  return (unit & 0xFFFFFC00u) == 0xD800;
}
[[nodiscard]] constexpr bool Utf16IsLowSurrogate(std::uint32_t unit) noexcept {
  return (unit & 0xFFFFFC00u) == 0xDC00;
}

// The code point of a high and a low surrogate.
[[nodiscard]] constexpr std::uint32_t Utf16CombineSurrogates(std::uint32_t high,
                                                             std::uint32_t low) noexcept {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}
// The two units of a code point above U+FFFF (at most U+10FFFF).
[[nodiscard]] constexpr VKWChar Utf16HighSurrogate(std::uint32_t codePoint) noexcept {
  return static_cast<VKWChar>(0xD800 + ((codePoint - 0x10000) >> 10));
}
[[nodiscard]] constexpr VKWChar Utf16LowSurrogate(std::uint32_t codePoint) noexcept {
  return static_cast<VKWChar>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
}

// The units a code point takes: 2 above U+FFFF, else 1.
[[nodiscard]] constexpr int Utf16EncodedLength(std::uint32_t codePoint) noexcept {
  return codePoint > 0xFFFF ? 2 : 1;
}

// Writes the code point (at most U+10FFFF) at the cursor and moves past it.
inline void Utf16EncodeCodePoint(VKWChar*& cursor, std::uint32_t codePoint) noexcept {
  if (codePoint > 0xFFFF) {
    *cursor++ = Utf16HighSurrogate(codePoint);
    *cursor++ = Utf16LowSurrogate(codePoint);
  } else {
    *cursor++ = static_cast<VKWChar>(codePoint);
  }
}

// The code point at the cursor, which moves past its units; the unit after
// a high surrogate is read only before `end`. A lone surrogate gives U+FFFD.
inline std::uint32_t Utf16DecodeNext(const VKWChar*& cursor, const VKWChar* end) noexcept {
  const std::uint32_t unit = *cursor++;
  if (!Utf16IsSurrogate(unit)) return unit;
  if (Utf16IsHighSurrogate(unit) && cursor < end && Utf16IsLowSurrogate(*cursor)) {
    return Utf16CombineSurrogates(unit, *cursor++);
  }
  return kUtf16Replacement;
}
// The same in zero-terminated text: the terminator is no low surrogate, so
// the unit after a high one is always there to read.
inline std::uint32_t Utf16DecodeNext(const VKWChar*& cursor) noexcept {
  const std::uint32_t unit = *cursor++;
  if (!Utf16IsSurrogate(unit)) return unit;
  if (Utf16IsHighSurrogate(unit) && Utf16IsLowSurrogate(*cursor)) {
    return Utf16CombineSurrogates(unit, *cursor++);
  }
  return kUtf16Replacement;
}

// ---------------------------------------------------------------------------
// The character step: how every member that decides by characters, maps
// them or rewrites them walks UTF-16 text. A high surrogate followed by a
// low surrogate is one character, its code point; any other unit, a lone
// surrogate included, is a character of its own whose value is the unit.
// So a walk never takes a pair apart, and a lone surrogate is kept as the
// unit it is (it is never read as U+FFFD here: a set or a pattern that
// names it finds it, and nothing else finds it). Positions stay in units.

// Whether the unit at `at` begins a character of a walk from begin: every
// unit but a low surrogate right after a high one.
[[nodiscard]] inline bool Utf16IsCharacterStart(const VKWChar* begin, const VKWChar* at) noexcept {
  return at == begin || !Utf16IsLowSurrogate(*at) || !Utf16IsHighSurrogate(at[-1]);
}

// The units of the character at `at`, which lies before end: 2 for a pair,
// else 1.
[[nodiscard]] inline int Utf16CharLength(const VKWChar* at, const VKWChar* end) noexcept {
  return Utf16IsHighSurrogate(*at) && at + 1 < end && Utf16IsLowSurrogate(at[1]) ? 2 : 1;
}

// The character at the cursor, which lies before end; the cursor moves past
// its units. A zero unit is a character of its own (value 0).
inline std::uint32_t Utf16ReadChar(const VKWChar*& cursor, const VKWChar* end) noexcept {
  const std::uint32_t unit = *cursor++;
  if (Utf16IsHighSurrogate(unit) && cursor < end && Utf16IsLowSurrogate(*cursor)) {
    return Utf16CombineSurrogates(unit, *cursor++);
  }
  return unit;
}
inline std::uint32_t Utf16ReadChar(VKWChar*& cursor, const VKWChar* end) noexcept {
  const VKWChar* read = cursor;
  const std::uint32_t value = Utf16ReadChar(read, end);
  cursor += read - cursor;
  return value;
}
// The same in zero-terminated text: at the terminator it gives 0 and leaves
// the cursor, so a walk that steps with it never passes the end.
inline std::uint32_t Utf16ReadChar(const VKWChar*& cursor) noexcept {
  const std::uint32_t unit = *cursor;
  if (unit == 0) return 0;
  ++cursor;
  if (Utf16IsHighSurrogate(unit) && Utf16IsLowSurrogate(*cursor)) {
    return Utf16CombineSurrogates(unit, *cursor++);
  }
  return unit;
}

// The first unit of the character that ends just before cursor, which must
// lie above begin, as the forward walk from begin finds it.
[[nodiscard]] inline const VKWChar* Utf16PreviousStart(const VKWChar* cursor,
                                                       const VKWChar* begin) noexcept {
  if (cursor - begin >= 2 && Utf16IsLowSurrogate(cursor[-1]) && Utf16IsHighSurrogate(cursor[-2])) {
    return cursor - 2;
  }
  return cursor - 1;
}

// The character that ends just before the cursor, which must lie above
// begin; moves the cursor back to its first unit.
inline std::uint32_t Utf16ReadCharBefore(const VKWChar*& cursor, const VKWChar* begin) noexcept {
  const VKWChar* const start = Utf16PreviousStart(cursor, begin);
  const VKWChar* read = start;
  const std::uint32_t value = Utf16ReadChar(read, cursor);
  cursor = start;
  return value;
}

// Whether a value is one UTF-16 can carry as a character: a Unicode scalar
// value (at most U+10FFFF, no surrogate). A member that takes a code point
// writes nothing for any other.
[[nodiscard]] constexpr bool Utf16CanEncode(std::uint32_t value) noexcept {
  return value <= 0x10FFFF && !Utf16IsSurrogate(value);
}

// The units a character value from Utf16ReadChar takes when written back:
// a value above U+FFFF its pair, any other (a lone surrogate included) its
// one unit. Writes at the cursor and moves past them.
inline void Utf16WriteChar(VKWChar*& cursor, std::uint32_t value) noexcept {
  Utf16EncodeCodePoint(cursor, value);
}

// Whether a unit search can find the units [pattern, pattern + length), at
// least one, where they do not both begin and end on character boundaries
// of the text: only when they begin with a low surrogate or end with a high
// one. Any other match is whole characters of the text there.
[[nodiscard]] constexpr bool Utf16CanMatchInsideCharacters(const VKWChar* pattern,
                                                           std::int64_t length) noexcept {
  return Utf16IsLowSurrogate(pattern[0]) || Utf16IsHighSurrogate(pattern[length - 1]);
}

// Whether [at, at + length) of the text [begin, end) begins and ends on
// character boundaries: no pair is cut at either edge. The end is a
// boundary, and no unit at or past it is read.
[[nodiscard]] inline bool Utf16IsWholeCharacters(const VKWChar* begin, const VKWChar* end,
                                                 const VKWChar* at, std::int64_t length) noexcept {
  const VKWChar* const last = at + length;
  return (at == end || Utf16IsCharacterStart(begin, at)) &&
         (last == end || Utf16IsCharacterStart(begin, last));
}

// Whether every surrogate of the count units stands in a high-low pair.
[[nodiscard]] inline bool Utf16IsWellFormed(const VKWChar* text, std::int64_t count) noexcept {
  for (std::int64_t i = 0; i < count; ++i) {
    if (!Utf16IsSurrogate(text[i])) continue;
    if (!Utf16IsHighSurrogate(text[i]) || i + 1 == count || !Utf16IsLowSurrogate(text[i + 1])) {
      return false;
    }
    ++i;
  }
  return true;
}

// Whether Utf16LengthUpTo reads aligned blocks, which reach past the
// terminator: not under a sanitizer that watches reads
// (chardata/VKSanitizers.h), so that it checks the count's every read.
#if defined(__SSE2__) && !VK_SANITIZED_READS
#define VK_UTF16_LENGTH_BLOCKS 1
#endif

// The units before the terminator, counted no further than limit (at least
// 0): the smaller of the length and limit. Eight units at a time in aligned
// blocks of 16 bytes, which never cross a page, once the text is aligned.
[[nodiscard]] inline std::int64_t Utf16LengthUpTo(const VKWChar* text,
                                                  std::int64_t limit) noexcept {
  std::int64_t n = 0;
#if defined(VK_UTF16_LENGTH_BLOCKS)
  while (n < limit && (reinterpret_cast<std::uintptr_t>(text + n) & 15) != 0) {
    if (text[n] == 0) return n;
    ++n;
  }
  if ((reinterpret_cast<std::uintptr_t>(text + n) & 15) == 0) {
    // The blocks may reach past the object that holds the text, within its
    // page: the compiler is not to reason about that object's bounds.
    const VKWChar* blocks = text;
    __asm__("" : "+r"(blocks));
    const __m128i zero = _mm_setzero_si128();
    for (; n < limit; n += 8) {
      const __m128i block = _mm_load_si128(reinterpret_cast<const __m128i*>(blocks + n));
      const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(block, zero));
      if (mask != 0) {
        n += __builtin_ctz(static_cast<unsigned>(mask)) / 2;
        return n < limit ? n : limit;
      }
    }
    return limit;
  }
#endif
  while (n < limit && text[n] != 0) ++n;
  return n;
}

// The units before the terminator.
[[nodiscard]] inline std::int64_t Utf16Length(const VKWChar* text) noexcept {
  return Utf16LengthUpTo(text, INT64_MAX);
}

// Unit-wise order of two zero-terminated texts: negative, 0 or positive.
[[nodiscard]] inline int Utf16Compare(const VKWChar* a, const VKWChar* b) noexcept {
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return static_cast<int>(*a) - static_cast<int>(*b);
}

#endif
