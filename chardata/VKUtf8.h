// VKUtf8.h - UTF-8 primitives over plain zero-terminated buffers.
//
// Walking, measuring, searching, comparing and copying UTF-8 text. Nothing
// here validates: the length of every sequence is taken from its first byte
// alone (Utf8SequenceLength), so stray continuation bytes and 0xF8..0xFF
// leads are walked like any lead byte. Two bounds hold whatever the bytes:
// no function reads past the terminating zero (a sequence the terminator
// cuts short ends on it, and a forward walk stops there), and no backward
// walk goes before the start of its text.
//
// Positions and counts are 32-bit signed, code points unsigned 32-bit; text
// pointers must not be null. Nothing here allocates or keeps state.
#ifndef VK_CHARDATA_VKUTF8_H
#define VK_CHARDATA_VKUTF8_H
#include <cstdint>

// ---------------------------------------------------------------------------
// Sequence rules

// The byte length of the sequence that begins with lead: 1 for 00-7F, 2 for
// C0-DF, 3 for A0-AF and E0-EF, 4 for 80-9F, B0-BF and F0-FF.
[[nodiscard]] constexpr int Utf8SequenceLength(unsigned char lead) noexcept {
  // One nibble per high nibble of the lead byte, 0x0 first.
  constexpr std::uint64_t kLengths = 0x4322'4344'1111'1111;
  return static_cast<int>((kLengths >> ((lead >> 4) * 4)) & 0xF);
}

// The bytes a code point takes when measured before writing: 1 below 0x80,
// 2 below 0x800, 3 below 0x10000, else 4. Values that Utf8EncodeCodePoint
// refuses still measure 3 (surrogates) or 4 (beyond U+10FFFF).
[[nodiscard]] constexpr int Utf8EncodedLength(std::uint32_t codePoint) noexcept {
  return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

// Whether UTF-8 can carry the value: not a surrogate, not beyond U+10FFFF.
[[nodiscard]] constexpr bool Utf8CanEncode(std::uint32_t codePoint) noexcept {
  return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// The bytes of the character at `at`, bounded by what follows: a byte below
// 0x80 is a character by itself, a stray continuation byte (80-BF) too, and
// a lead byte takes only the continuation bytes right after it, at most as
// many as Utf8SequenceLength announces. So no ASCII byte (a line break, a
// delimiter, a separator, the terminator) is ever part of a longer
// character, however malformed the text. 0 at the terminator. Code that
// measures a text and then writes it walks both passes with this one step.
[[nodiscard]] inline int Utf8BoundedSequenceLength(const char* at) noexcept {
  const auto* bytes = reinterpret_cast<const unsigned char*>(at);
  if (bytes[0] < 0x80) return bytes[0] != 0 ? 1 : 0;
  if (bytes[0] < 0xC0) return 1;
  const int announced = Utf8SequenceLength(bytes[0]);
  int length = 1;
  while (length < announced && (bytes[length] & 0xC0) == 0x80) ++length;
  return length;
}

// What a malformed character reads as in a bounded walk: never an ASCII
// value and never 0, so it can neither end a scan nor pass for a delimiter.
inline constexpr std::uint32_t kUtf8MalformedValue = 0xFFFD;

// The code point at the cursor, stepping as Utf8BoundedSequenceLength does;
// moves past it. A character that is not well formed (a stray continuation
// byte, a lead cut short, an overlong form, a lead F8-FF) gives
// kUtf8MalformedValue. At the terminator it returns 0 and leaves the cursor.
inline std::uint32_t Utf8DecodeBounded(const char*& cursor) noexcept {
  const auto* bytes = reinterpret_cast<const unsigned char*>(cursor);
  const std::uint32_t lead = bytes[0];
  if (lead < 0x80) {
    cursor += lead != 0;
    return lead;
  }
  const int length = Utf8BoundedSequenceLength(cursor);
  cursor += length;
  if (lead < 0xC0 || lead >= 0xF8 || length != Utf8SequenceLength(bytes[0])) {
    return kUtf8MalformedValue;
  }
  std::uint32_t value = lead & (0x3Fu >> (length - 1));
  for (int i = 1; i < length; ++i) value = value << 6 | (bytes[i] & 0x3F);
  constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  return value < kShortest[length] ? kUtf8MalformedValue : value;
}
inline std::uint32_t Utf8DecodeBounded(char*& cursor) noexcept {
  const char* read = cursor;
  const std::uint32_t value = Utf8DecodeBounded(read);
  cursor += read - cursor;
  return value;
}

// What Utf8DecodeNext gives for a sequence that the terminator cuts short:
// U+FFFD, which every case mapping leaves alone, so such bytes survive the
// case mappers unchanged.
inline constexpr std::uint32_t kUtf8CutShortValue = 0xFFFD;

// ---------------------------------------------------------------------------
// Cursor functions: the cursor is moved by the call. Each has a form for
// writable text, so callers with a char* need no casts.

// The code point at the cursor; moves past its sequence. The value is the
// lead byte's payload (0x1F, 0x0F or 0x07 for 2, 3, 4 bytes) followed by the
// low 6 bits of each further byte, which are not checked to be continuation
// bytes. At the terminator it returns 0 and leaves the cursor.
inline std::uint32_t Utf8DecodeNext(const char*& cursor) noexcept {
  const auto* bytes = reinterpret_cast<const unsigned char*>(cursor);
  std::uint32_t value = bytes[0];
  if (value < 0x80) {
    cursor += value != 0;
    return value;
  }
  const int length = Utf8SequenceLength(bytes[0]);
  value &= 0x3Fu >> (length - 1);
  for (int i = 1; i < length; ++i) {
    const std::uint32_t next = bytes[i];
    if (next == 0) {
      cursor += i;
      return kUtf8CutShortValue;
    }
    value = value << 6 | (next & 0x3F);
  }
  cursor += length;
  return value;
}
inline std::uint32_t Utf8DecodeNext(char*& cursor) noexcept {
  const char* read = cursor;
  const std::uint32_t value = Utf8DecodeNext(read);
  cursor += read - cursor;
  return value;
}

// As Utf8DecodeNext, inside a string's stored text, where a zero unit is a
// character of its own: the cursor moves past a zero too (the value is 0),
// so a walk to the stored length goes on after it. A sequence that a zero
// cuts short stops before the zero, as at the terminator.
inline std::uint32_t Utf8DecodeStored(const char*& cursor) noexcept {
  const char* const at = cursor;
  const std::uint32_t value = Utf8DecodeNext(cursor);
  cursor += cursor == at;
  return value;
}

// The code point that ends just before the cursor, which must lie above
// begin; moves the cursor back to that code point's first byte. Continuation
// bytes (10xxxxxx) are taken as they are met, at most three and never the
// byte at begin; the byte the walk stops on counts as the lead unless it is
// ASCII. So a text
// that begins with continuation bytes, or holds long runs of them, is
// walked back in bounded steps that never leave [begin, cursor).
inline std::uint32_t Utf8DecodePrevious(const char*& cursor, const char* begin) noexcept {
  const auto* p = reinterpret_cast<const unsigned char*>(cursor) - 1;
  const auto* const first = reinterpret_cast<const unsigned char*>(begin);
  if (*p < 0x80) {
    cursor = reinterpret_cast<const char*>(p);
    return *p;
  }
  std::uint32_t value = 0;
  int count = 0;
  while (count < 3 && p > first && (*p & 0xC0) == 0x80) {
    value |= static_cast<std::uint32_t>(*p & 0x3F) << (6 * count);
    --p;
    ++count;
  }
  if (*p < 0x80) {
    // An ASCII byte is a character of its own, never a lead: the run of
    // continuation bytes after it stands alone, as a forward walk reads it.
    cursor = reinterpret_cast<const char*>(p + 1);
    return value;
  }
  value |= static_cast<std::uint32_t>(*p & (0x3Fu >> count)) << (6 * count);
  cursor = reinterpret_cast<const char*>(p);
  return value;
}

// Writes the encoding of codePoint at the cursor and moves past it; no
// terminator. Surrogates and values beyond U+10FFFF write nothing, leave the
// cursor and give false.
inline bool Utf8EncodeCodePoint(char*& cursor, std::uint32_t codePoint) noexcept {
  auto* out = reinterpret_cast<unsigned char*>(cursor);
  if (codePoint < 0x80) {
    out[0] = static_cast<unsigned char>(codePoint);
    cursor += 1;
  } else if (codePoint < 0x800) {
    out[0] = static_cast<unsigned char>(0xC0 | codePoint >> 6);
    out[1] = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
    cursor += 2;
  } else if (!Utf8CanEncode(codePoint)) {
    return false;
  } else if (codePoint < 0x10000) {
    out[0] = static_cast<unsigned char>(0xE0 | codePoint >> 12);
    out[1] = static_cast<unsigned char>(0x80 | (codePoint >> 6 & 0x3F));
    out[2] = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
    cursor += 3;
  } else {
    out[0] = static_cast<unsigned char>(0xF0 | codePoint >> 18);
    out[1] = static_cast<unsigned char>(0x80 | (codePoint >> 12 & 0x3F));
    out[2] = static_cast<unsigned char>(0x80 | (codePoint >> 6 & 0x3F));
    out[3] = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
    cursor += 4;
  }
  return true;
}

// Copies one sequence from source to destination and moves both past it; no
// terminator. A sequence the terminator cuts short is copied up to it; at
// the terminator nothing is copied and neither cursor moves.
void Utf8CopyChar(char*& destination, const char*& source) noexcept;
void Utf8CopyChar(char*& destination, char*& source) noexcept;

// Moves the cursor forward over n sequences, stopping at the terminator.
// n <= 0 leaves it.
void Utf8StepForward(const char*& cursor, std::int32_t n) noexcept;
void Utf8StepForward(char*& cursor, std::int32_t n) noexcept;

// Moves the cursor back by n code points: each step goes back one byte and
// on over continuation bytes (10xxxxxx), never before textStart, the first
// byte of the text the cursor lies in. A count taken with the forward rule
// can exceed what a backward walk finds (a text of continuation bytes alone),
// so the start is the only sound bound. n <= 0 leaves it.
void Utf8StepBackward(const char*& cursor, std::int32_t n, const char* textStart) noexcept;
void Utf8StepBackward(char*& cursor, std::int32_t n, const char* textStart) noexcept;

// ---------------------------------------------------------------------------
// Measuring

// The number of sequences before the terminator.
[[nodiscard]] std::int32_t Utf8CountCodePoints(const char* text) noexcept;

// The number of sequences that begin before end when walking from begin;
// 0 when begin is not below end. Turns a byte pointer into a code-point index.
[[nodiscard]] std::int32_t Utf8CountCodePointsBetween(const char* begin, const char* end) noexcept;

// The bytes taken by the first n code points, stopping early at the
// terminator. A negative n gives the byte length of the whole text.
[[nodiscard]] std::int32_t Utf8ByteOffset(const char* text, std::int32_t n) noexcept;

// The same over a string's stored text [text, end), where a zero byte is a
// code point of its own (the text holds its terminator at end): the number
// of code points, and the bytes taken by the first n of them, stopping at
// end. A negative n gives end - text.
[[nodiscard]] std::int32_t Utf8CountStoredCodePoints(const char* text, const char* end) noexcept;
[[nodiscard]] std::int32_t Utf8StoredByteOffset(const char* text, const char* end,
                                                std::int32_t n) noexcept;

// ---------------------------------------------------------------------------
// Searching

// The first sequence whose value is codePoint, or null. Below 0x80 this is
// strchr, so 0 finds the terminator.
[[nodiscard]] const char* Utf8FindChar(const char* text, std::uint32_t codePoint) noexcept;
[[nodiscard]] char* Utf8FindChar(char* text, std::uint32_t codePoint) noexcept;

// The last sequence whose value is codePoint, or null. Below 0x80 this is
// strrchr. Otherwise the text is decoded backwards from its end: a code
// point is a run of continuation bytes with the byte before it, or with the
// text's first byte when the run reaches the start.
[[nodiscard]] const char* Utf8FindLastChar(const char* text, std::uint32_t codePoint) noexcept;
[[nodiscard]] char* Utf8FindLastChar(char* text, std::uint32_t codePoint) noexcept;

// The number of leading code points of text that are not in set (CSpan) or
// that are (Span); set is UTF-8 text.
[[nodiscard]] std::int32_t Utf8CSpan(const char* text, const char* set) noexcept;
[[nodiscard]] std::int32_t Utf8Span(const char* text, const char* set) noexcept;

// strcspn and strspn byte counts for an ASCII set; a set holding any byte
// 0x80 or above gives 0 without looking at the text.
[[nodiscard]] std::int32_t Utf8CSpanAscii(const char* text, const char* set) noexcept;
[[nodiscard]] std::int32_t Utf8SpanAscii(const char* text, const char* set) noexcept;

// ---------------------------------------------------------------------------
// Comparing: -1, 0 or 1, by code point values compared unsigned. The no-case
// forms lower both sides with UnicodeToLower. A text that ends first is the
// smaller. The N forms compare at most n code points: n = 0 always gives 0,
// a negative n compares the whole texts.

[[nodiscard]] int Utf8CompareNoCase(const char* a, const char* b) noexcept;
[[nodiscard]] int Utf8CompareN(const char* a, const char* b, std::int32_t n) noexcept;
[[nodiscard]] int Utf8CompareNoCaseN(const char* a, const char* b, std::int32_t n) noexcept;

// ---------------------------------------------------------------------------
// Copying

// Copies whole sequences from source until n have been copied or the
// terminator is reached. In the second case the rest of the n is written as
// zero bytes (one per code point not copied); after n full sequences no
// terminator is written. Returns destination.
char* Utf8CopyN(char* destination, const char* source, std::uint32_t n) noexcept;

#endif  // VK_CHARDATA_VKUTF8_H
