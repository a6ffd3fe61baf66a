// VKUtf8.h - UTF-8 primitives over plain zero-terminated buffers.
//
// Walking, measuring, searching, comparing and copying UTF-8 text. Nothing
// here rejects malformed text; every function walks it with one bounded
// step (Utf8BoundedSequenceLength), forwards and backwards alike: a byte
// below 0x80 is a character of its own, a lead byte takes only the
// continuation bytes right after it, at most as many as it announces, and
// a stray continuation byte is one character. So no ASCII byte (a
// delimiter, a line break, the terminator) is ever part of a longer
// character, and a walk back from any character start lands on the same
// starts as a walk forward. A malformed character (a stray byte, a lead cut
// short, an overlong form, a lead F8-FF) reads as U+FFFD. Two bounds hold
// whatever the bytes: no function reads past the terminating zero, and no
// backward walk goes before the start of its text.
//
// Positions and counts are 32-bit signed, code points unsigned 32-bit; text
// pointers must not be null. Nothing here allocates or keeps state.
#ifndef VK_CHARDATA_VKUTF8_H
#define VK_CHARDATA_VKUTF8_H
#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------
// Sequence rules

// The bytes a sequence that begins with lead announces: 1 for 00-7F, 2 for
// C0-DF, 3 for A0-AF and E0-EF, 4 for 80-9F, B0-BF and F0-FF. Only an upper
// bound: the bounded step below takes that many only where continuation
// bytes follow, and a byte 80-BF is one character wherever it starts one.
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
// many as Utf8SequenceLength announces. 0 at the terminator. This is the
// one step of every walk over UTF-8 text in the library.
[[nodiscard]] inline int Utf8BoundedSequenceLength(const char* at) noexcept {
  const auto* bytes = reinterpret_cast<const unsigned char*>(at);
  if (bytes[0] < 0x80) return bytes[0] != 0 ? 1 : 0;
  if (bytes[0] < 0xC0) return 1;
  const int announced = Utf8SequenceLength(bytes[0]);
  int length = 1;
  while (length < announced && (bytes[length] & 0xC0) == 0x80) ++length;
  return length;
}

// What a malformed character reads as: never an ASCII value and never 0, so
// it can neither end a scan nor pass for a delimiter. It is also the value
// of the well-formed character U+FFFD (EF BF BD): a member that must tell
// the two apart asks Utf8ReadSequence for the form, never the value.
inline constexpr std::uint32_t kUtf8MalformedValue = 0xFFFD;

// What the bytes of one character spell, as the bounded step found it.
enum class VKUtf8Form : std::uint8_t {
  kWellFormed,  // a byte below 0x80, or the shortest form of a code point
                // UTF-8 can carry (U+FFFD, U+FFFF and U+10FFFF among them)
  kMalformed,   // not a complete sequence: a stray continuation byte, a lead
                // cut short, a lead F8-FF; reads as U+FFFD
  kNonShortest  // a complete sequence of a lead C0-F7 that is no shortest
                // form of a code point UTF-8 can carry: an overlong (reads
                // as U+FFFD), a surrogate or a value beyond U+10FFFF (read
                // as they are)
};

struct VKUtf8Sequence {
  std::uint32_t value;  // what the character reads as
  VKUtf8Form form;
};

// The character [at, at + length) that the bounded step found (length from
// Utf8BoundedSequenceLength, or fewer bytes where a range ends inside a
// character): its value and its form, told apart by the bytes read, so a
// well-formed U+FFFD is never taken for a malformed character.
[[nodiscard]] inline VKUtf8Sequence Utf8ReadSequence(const char* at, int length) noexcept {
  const auto* bytes = reinterpret_cast<const unsigned char*>(at);
  const std::uint32_t lead = bytes[0];
  if (lead < 0x80) return {lead, VKUtf8Form::kWellFormed};
  if (lead < 0xC0 || lead >= 0xF8 || length != Utf8SequenceLength(bytes[0])) {
    return {kUtf8MalformedValue, VKUtf8Form::kMalformed};
  }
  std::uint32_t value = lead & (0x3Fu >> (length - 1));
  for (int i = 1; i < length; ++i) value = value << 6 | (bytes[i] & 0x3F);
  constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kShortest[length]) return {kUtf8MalformedValue, VKUtf8Form::kNonShortest};
  return {value, Utf8CanEncode(value) ? VKUtf8Form::kWellFormed : VKUtf8Form::kNonShortest};
}

// The value of the character [at, at + length), as Utf8ReadSequence reads
// it: kUtf8MalformedValue for a character that is not a complete shortest
// form; surrogates and values beyond U+10FFFF are read as they are.
[[nodiscard]] inline std::uint32_t Utf8SequenceValue(const char* at, int length) noexcept {
  return Utf8ReadSequence(at, length).value;
}

// Whether the character [start, end) that the bounded step found is a
// complete sequence that is not the shortest form of a code point UTF-8
// can carry (VKUtf8Form::kNonShortest): an overlong form (C0 AF for '/',
// C0 80 for 0), a surrogate, a value beyond U+10FFFF. Written back as a
// value, such bytes would spell a character the text did not hold; the
// rewriters drop them.
[[nodiscard]] inline bool Utf8IsNonShortestForm(const char* start, const char* end) noexcept {
  return Utf8ReadSequence(start, static_cast<int>(end - start)).form == VKUtf8Form::kNonShortest;
}

// ---------------------------------------------------------------------------
// Cursor functions: the cursor is moved by the call. Each has a form for
// writable text, so callers with a char* need no casts.

// The code point at the cursor; moves past it. The one forward decoder of
// the library: the lead byte announces the length (Utf8SequenceLength), and
// the bounded step (Utf8BoundedSequenceLength) takes only the continuation
// bytes that follow, so no lead takes an ASCII byte or the terminator.
// Utf8SequenceValue gives the value, U+FFFD for a malformed character; a
// member that must tell that from the character U+FFFD reads the form of
// the bytes it stepped over (Utf8ReadSequence). At the terminator it
// returns 0 and leaves the cursor.
inline std::uint32_t Utf8DecodeNext(const char*& cursor) noexcept {
  const auto lead = static_cast<unsigned char>(*cursor);
  if (lead < 0x80) {
    cursor += lead != 0;
    return lead;
  }
  const int length = Utf8BoundedSequenceLength(cursor);
  const std::uint32_t value = Utf8SequenceValue(cursor, length);
  cursor += length;
  return value;
}
inline std::uint32_t Utf8DecodeNext(char*& cursor) noexcept {
  const char* read = cursor;
  const std::uint32_t value = Utf8DecodeNext(read);
  cursor += read - cursor;
  return value;
}

// As Utf8DecodeNext, inside a string's stored text, where a zero unit is
// a character of its own: the cursor moves past a zero too (the value is
// 0), so a walk to the stored length goes on after it. No lead takes a
// zero, so a sequence that a zero cuts short stops before it.
inline std::uint32_t Utf8DecodeStored(const char*& cursor) noexcept {
  if (*cursor == 0) {
    ++cursor;
    return 0;
  }
  return Utf8DecodeNext(cursor);
}

// The first byte of the character that ends just before cursor, which must
// lie above begin, as a forward walk from begin finds it. A continuation
// byte there belongs to a lead at most three bytes back, over continuation
// bytes only, that announces that many; otherwise it is a stray byte of its
// own. The walk never reads before begin, and text [begin, cursor) is taken
// as a whole: a lead is not given bytes at or after cursor.
[[nodiscard]] inline const char* Utf8PreviousStart(const char* cursor, const char* begin) noexcept {
  const auto* end = reinterpret_cast<const unsigned char*>(cursor);
  if ((end[-1] & 0xC0) != 0x80) return cursor - 1;
  const std::ptrdiff_t room = cursor - begin;
  for (int back = 2; back <= 4 && back <= room; ++back) {
    const unsigned char byte = end[-back];
    if ((byte & 0xC0) == 0x80) continue;
    if (byte >= 0xC0 && back <= Utf8SequenceLength(byte)) return cursor - back;
    break;
  }
  return cursor - 1;
}

// Whether at, which lies in [begin, the text's end], starts a character of
// the walk from begin: every byte that is no continuation byte does, and a
// continuation byte that no lead before it takes.
[[nodiscard]] inline bool Utf8IsCharacterStart(const char* begin, const char* at) noexcept {
  if (at == begin || (static_cast<unsigned char>(*at) & 0xC0) != 0x80) return true;
  return Utf8PreviousStart(at + 1, begin) == at;
}

// Whether a byte search can find the text [pattern, pattern + length), at
// least one byte, where it does not both begin and end on character starts
// of the text it is found in: only when it begins with a continuation byte
// or ends in a lead that announces more bytes than follow it. Any other
// text that a byte search finds is whole characters of the text there,
// however malformed either is.
[[nodiscard]] inline bool Utf8CanMatchInsideCharacters(const char* pattern,
                                                       std::size_t length) noexcept {
  if ((static_cast<unsigned char>(pattern[0]) & 0xC0) == 0x80) return true;
  const char* const end = pattern + length;
  const char* const last = Utf8PreviousStart(end, pattern);
  const auto lead = static_cast<unsigned char>(*last);
  return lead >= 0xC0 && end - last < Utf8SequenceLength(lead);
}

// The code point that ends just before the cursor, which must lie above
// begin; moves the cursor back to its first byte (Utf8PreviousStart). Its
// value is what Utf8DecodeNext reads there, within [begin, cursor).
inline std::uint32_t Utf8DecodePrevious(const char*& cursor, const char* begin) noexcept {
  const char* const start = Utf8PreviousStart(cursor, begin);
  const std::uint32_t value = Utf8SequenceValue(start, static_cast<int>(cursor - start));
  cursor = start;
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

// Copies one character (the bounded step's bytes) from source to
// destination and moves both past it; no terminator. At the terminator
// nothing is copied and neither cursor moves.
void Utf8CopyChar(char*& destination, const char*& source) noexcept;
void Utf8CopyChar(char*& destination, char*& source) noexcept;

// Moves the cursor forward over n characters, stopping at the terminator.
// n <= 0 leaves it.
void Utf8StepForward(const char*& cursor, std::int32_t n) noexcept;
void Utf8StepForward(char*& cursor, std::int32_t n) noexcept;

// Moves the cursor back by n characters (Utf8PreviousStart), never before
// textStart, the first byte of the text the cursor lies in; from a
// character start it lands on the starts a forward walk finds. n <= 0
// leaves it.
void Utf8StepBackward(const char*& cursor, std::int32_t n, const char* textStart) noexcept;
void Utf8StepBackward(char*& cursor, std::int32_t n, const char* textStart) noexcept;

// ---------------------------------------------------------------------------
// Measuring

// The number of characters before the terminator.
[[nodiscard]] std::int32_t Utf8CountCodePoints(const char* text) noexcept;

// The number of characters that begin before end when walking from begin;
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

// The first character whose value is codePoint, or null. Below 0x80 this is
// strchr (an ASCII byte is always a character of its own, and no other
// bytes read as an ASCII value), so 0 finds the terminator.
[[nodiscard]] const char* Utf8FindChar(const char* text, std::uint32_t codePoint) noexcept;
[[nodiscard]] char* Utf8FindChar(char* text, std::uint32_t codePoint) noexcept;

// The last character whose value is codePoint, or null. Below 0x80 this is
// strrchr; otherwise the text is decoded backwards from its end with
// Utf8DecodePrevious.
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
// forms fold both sides with UnicodeFold (the one case folding of every
// member that ignores case) and order by the folded values, which for
// ASCII, Latin-1 and the umlauts are the lower case. A text that ends
// first is the smaller. The N forms compare at most n code points: n = 0 always gives 0,
// a negative n compares the whole texts.

[[nodiscard]] int Utf8CompareNoCase(const char* a, const char* b) noexcept;
[[nodiscard]] int Utf8CompareN(const char* a, const char* b, std::int32_t n) noexcept;
[[nodiscard]] int Utf8CompareNoCaseN(const char* a, const char* b, std::int32_t n) noexcept;

// ---------------------------------------------------------------------------
// Copying

// Copies whole characters from source until n have been copied or the
// terminator is reached. In the second case the rest of the n is written as
// zero bytes (one per character not copied); after n full characters no
// terminator is written. Returns destination.
char* Utf8CopyN(char* destination, const char* source, std::uint32_t n) noexcept;

#endif  // VK_CHARDATA_VKUTF8_H
