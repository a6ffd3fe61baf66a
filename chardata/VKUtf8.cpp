// VKUtf8.cpp - walking, measuring, searching, comparing and copying UTF-8.
#include "chardata/VKUtf8.h"

#include <cstring>

#include "chardata/VKCaseMapping.h"
#include "chardata/VKSetIndex.h"

namespace {

using Byte = unsigned char;

// Moves past one character; the caller has checked that the cursor is not
// at the terminator.
void SkipSequence(const char*& cursor) noexcept { cursor += Utf8BoundedSequenceLength(cursor); }

// The length is measured once, before any byte moves, because source no longer points at the lead
// byte after the first copy. At the terminator the length is 0 and nothing is written.
void CopySequence(char*& destination, const char*& source) noexcept {
  for (int length = Utf8BoundedSequenceLength(source); length > 0; --length) {
    *destination++ = *source++;
  }
}

bool InSet(std::uint32_t codePoint, const char* set) noexcept {
  if (codePoint < 0x80) {
    // A zero value (a zero unit of a stored text) is no byte of the set,
    // although strchr would find the set's terminator for it.
    return codePoint != 0 && std::strchr(set, static_cast<int>(codePoint)) != nullptr;
  }
  // Members are compared by decoded value, so a malformed character of the text, read as U+FFFD,
  // matches either a malformed character of the set or a real EF BF BD in it.
  for (const char* p = set; *p != 0;) {
    if (Utf8DecodeNext(p) == codePoint) return true;
  }
  return false;
}

// Counts leading code points until one whose membership equals endsOn. A
// long set is looked up through the set index once it is asked often
// (chardata/VKSetIndex.h); InSet reads it as that index does.
std::int32_t SpanWalk(const char* text, const char* set, bool endsOn) noexcept {
  const auto walk = [set](std::uint32_t c) noexcept -> std::int64_t {
    return InSet(c, set) ? 0 : -1;
  };
  const auto build = [set](VKSetIndex& index) noexcept { return index.BuildFromSetText(set); };
  const VKSetLookup<decltype(walk), decltype(build)> lookup(VKIsLongSet(set), walk, build);
  std::int32_t count = 0;
  for (const char* p = text; *p != 0; ++count) {
    // The decode has already moved p, but the break skips ++count, so the character that ends the
    // span is not counted. For the text "aäb" and the set "b" with endsOn true, the result is 2
    // code points, not 3 bytes.
    if (lookup.Contains(Utf8DecodeNext(p)) == endsOn) break;
  }
  return count;
}

bool HasNonAscii(const char* set) noexcept {
  for (; *set != 0; ++set) {
    // Where plain char is signed, bytes from 0x80 up are negative, and without the cast this test
    // would never hold.
    if (static_cast<Byte>(*set) >= 0x80) return true;
  }
  return false;
}

// The one walk behind all three compares; limit < 0 means no limit.
int CompareWalk(const char* a, const char* b, std::int32_t limit, bool noCase) noexcept {
  while (*a != 0 && *b != 0) {
    // Tested before decoding, so a limit of 0 compares nothing. A negative limit is never
    // decremented below and so never reaches 0.
    if (limit == 0) return 0;
    std::uint32_t ca = Utf8DecodeNext(a);
    std::uint32_t cb = Utf8DecodeNext(b);
    if (noCase) {
      ca = UnicodeFold(ca);
      cb = UnicodeFold(cb);
    }
    // Values are compared, not bytes: two different malformed characters, such as a lone 80 and a
    // lone FF, both read as U+FFFD and count as equal.
    if (ca != cb) return ca < cb ? -1 : 1;
    if (limit > 0) --limit;
  }
  // The limit can run out just as one text ends. "ab" against "abc" with limit 2 leaves the loop
  // at the terminator of "ab" with limit 0; without this line the result would be -1 instead of 0.
  if (limit == 0) return 0;
  if (*a != 0) return 1;
  if (*b != 0) return -1;
  return 0;
}

}  // namespace

void Utf8CopyChar(char*& destination, const char*& source) noexcept {
  if (*source != 0) CopySequence(destination, source);
}

void Utf8CopyChar(char*& destination, char*& source) noexcept {
  // A char* cannot bind to a const char*&, so a const copy does the walk and the caller's pointer
  // is moved by the same distance, without a cast.
  const char* read = source;
  Utf8CopyChar(destination, read);
  source += read - source;
}

void Utf8StepForward(const char*& cursor, std::int32_t n) noexcept {
  for (; n > 0 && *cursor != 0; --n) SkipSequence(cursor);
}

void Utf8StepForward(char*& cursor, std::int32_t n) noexcept {
  const char* read = cursor;
  Utf8StepForward(read, n);
  cursor += read - cursor;
}

void Utf8StepBackward(const char*& cursor, std::int32_t n, const char* textStart) noexcept {
  // Utf8PreviousStart reads the byte before the cursor, so the cursor must be above textStart at
  // each step.
  for (; n > 0 && cursor > textStart; --n) cursor = Utf8PreviousStart(cursor, textStart);
}

void Utf8StepBackward(char*& cursor, std::int32_t n, const char* textStart) noexcept {
  const char* read = cursor;
  Utf8StepBackward(read, n, textStart);
  cursor += read - cursor;
}

std::int32_t Utf8CountCodePoints(const char* text) noexcept {
  std::int32_t count = 0;
  for (; *text != 0; ++count) SkipSequence(text);
  return count;
}

std::int32_t Utf8CountCodePointsBetween(const char* begin, const char* end) noexcept {
  std::int32_t count = 0;
  // A character that begins before end counts even if it reaches past it: with end between the two
  // bytes of "ä", the result is 1.
  for (; begin < end && *begin != 0; ++count) SkipSequence(begin);
  return count;
}

std::int32_t Utf8ByteOffset(const char* text, std::int32_t n) noexcept {
  const char* p = text;
  if (n < 0) return static_cast<std::int32_t>(std::strlen(text));
  for (; n > 0 && *p != 0; --n) SkipSequence(p);
  return static_cast<std::int32_t>(p - text);
}

std::int32_t Utf8CountStoredCodePoints(const char* text, const char* end) noexcept {
  std::int32_t count = 0;
  for (; text < end; ++count) {
    // SkipSequence moves by 0 bytes at a zero, so the loop would never finish unless a stored zero
    // is stepped over here.
    if (*text == 0) {
      ++text;
    } else {
      SkipSequence(text);  // stops at a zero, so never past end
    }
  }
  return count;
}

std::int32_t Utf8StoredByteOffset(const char* text, const char* end, std::int32_t n) noexcept {
  const char* p = text;
  if (n < 0) return static_cast<std::int32_t>(end - text);
  // For the stored bytes 61 00 C3 A4, n = 2 gives offset 2 and n = 3 gives 4.
  for (; n > 0 && p < end; --n) {
    if (*p == 0) {
      ++p;
    } else {
      SkipSequence(p);
    }
  }
  return static_cast<std::int32_t>(p - text);
}

const char* Utf8FindChar(const char* text, std::uint32_t codePoint) noexcept {
  if (codePoint < 0x80) return std::strchr(text, static_cast<int>(codePoint));
  for (const char* p = text; *p != 0;) {
    const char* start = p;
    if (Utf8DecodeNext(p) == codePoint) return start;
  }
  return nullptr;
}

char* Utf8FindChar(char* text, std::uint32_t codePoint) noexcept {
  return const_cast<char*>(Utf8FindChar(static_cast<const char*>(text), codePoint));
}

const char* Utf8FindLastChar(const char* text, std::uint32_t codePoint) noexcept {
  if (codePoint < 0x80) return std::strrchr(text, static_cast<int>(codePoint));
  // The decode leaves the cursor on the first byte of the character it read, so the cursor itself
  // is the match.
  for (const char* cursor = text + std::strlen(text); cursor > text;) {
    if (Utf8DecodePrevious(cursor, text) == codePoint) return cursor;
  }
  return nullptr;
}

char* Utf8FindLastChar(char* text, std::uint32_t codePoint) noexcept {
  return const_cast<char*>(Utf8FindLastChar(static_cast<const char*>(text), codePoint));
}

std::int32_t Utf8CSpan(const char* text, const char* set) noexcept {
  return SpanWalk(text, set, true);
}

std::int32_t Utf8Span(const char* text, const char* set) noexcept {
  return SpanWalk(text, set, false);
}

std::int32_t Utf8CSpanAscii(const char* text, const char* set) noexcept {
  // The result is in bytes of text, unlike Utf8CSpan: "äb" with the set "b" gives 2 here and 1
  // there.
  return HasNonAscii(set) ? 0 : static_cast<std::int32_t>(std::strcspn(text, set));
}

std::int32_t Utf8SpanAscii(const char* text, const char* set) noexcept {
  return HasNonAscii(set) ? 0 : static_cast<std::int32_t>(std::strspn(text, set));
}

int Utf8CompareNoCase(const char* a, const char* b) noexcept { return CompareWalk(a, b, -1, true); }

int Utf8CompareN(const char* a, const char* b, std::int32_t n) noexcept {
  return CompareWalk(a, b, n, false);
}

int Utf8CompareNoCaseN(const char* a, const char* b, std::int32_t n) noexcept {
  return CompareWalk(a, b, n, true);
}

char* Utf8CopyN(char* destination, const char* source, std::uint32_t n) noexcept {
  char* out = destination;
  std::uint32_t copied = 0;
  for (; copied < n && *source != 0; ++copied) CopySequence(out, source);
  // n counts characters, not bytes. With n = 5 and "aä", 3 bytes are copied and 3 zeros follow, 6
  // bytes in all; the destination needs up to 4 * n bytes.
  if (copied < n) std::memset(out, 0, n - copied);
  return destination;
}
