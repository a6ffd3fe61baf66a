// VKStringTitleCase.cpp - title case in place.
#include "textops/VKStringTitleCase.h"

#include <cstdint>
#include <cstring>

#include "chardata/VKCaseMapping.h"
#include "chardata/VKUtf8.h"
#include "platform/VKWideCase.h"
#include "string/VKString.h"
#include "textops/VKCharIndex.h"

namespace {

template <class Unit>
constexpr bool IsBlank(Unit u) noexcept {
  return u == ' ' || u == '\t' || u == '\r' || u == '\n';
}

// The upper case of a word's first character: ASCII directly, the rest from
// the case table; the simple upper case, not a title-case form.
std::uint32_t UpperOf(std::uint32_t c) noexcept {
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
  const VKCaseMapping* record = UnicodeCaseLookup(c);
  return record != nullptr ? record->upper : c;
}

// Whether the character [start, end) is the shortest form of a code point,
// told by its bytes (U+FFFD itself is one).
bool WellFormed(const char* start, const char* end) noexcept {
  return Utf8ReadSequence(start, static_cast<int>(end - start)).form == VKUtf8Form::kWellFormed;
}

// Walks from the cursor past the rest of a word: up to the next blank or
// end, a character at a time; a zero unit is a character of the word.
void SkipWord(char*& cursor, const char* end) noexcept {
  while (cursor < end && !IsBlank(*cursor)) {
    if (*cursor == 0) {
      ++cursor;
    } else {
      Utf8StepForward(cursor, 1);
    }
  }
}

}  // namespace

template <class TWidth, class TStorage>
auto VKStringTitleCase<TWidth, TStorage>::MakeTitleCase() -> TString& {
  TString& s = Self();
  if (s.GetLength() == 0) return s;
  // Also gives a shared string its own block and a borrowed text a copy.
  s.MakeLower(false);
  if constexpr (Kind::kIsWide) {
    // The whole stored length; a zero unit is a character of its word.
    VKWChar* p = s._Text();
    VKWChar* const end = p + s.GetLength();
    while (p < end) {
      while (p < end && IsBlank(*p)) ++p;
      if (p == end) break;
      // The whole first character: a surrogate pair as its code point.
      VKWideToUpperChar(p, end);
      while (p < end && !IsBlank(*p)) ++p;
    }
  } else {
    // The whole stored length; a zero unit is a character of its word.
    char* const text = s._Text();
    const char* const end = text + s.GetLength();
    char* cursor = text;
    char* firstChange = nullptr;
    std::int64_t difference = 0;
    while (cursor < end) {
      while (cursor < end && IsBlank(*cursor)) ++cursor;
      if (cursor == end) break;
      if (*cursor == 0) {
        SkipWord(cursor, end);
        continue;
      }
      char* const start = cursor;
      const std::uint32_t value = Utf8DecodeNext(cursor);
      // The old length is what was read, never more than the text holds.
      // Only a well-formed character is raised: a malformed one (read as
      // U+FFFD) and a complete non-shortest sequence keep their bytes.
      const std::int64_t oldBytes = cursor - start;
      const std::uint32_t upper = WellFormed(start, cursor) ? UpperOf(value) : value;
      if (upper != value) {
        const std::int64_t newBytes = Utf8EncodedLength(upper);
        if (newBytes != oldBytes) {
          if (firstChange == nullptr) firstChange = start;
          difference += newBytes - oldBytes;
        } else if (firstChange == nullptr) {
          char* write = start;
          Utf8EncodeCodePoint(write, upper);
        }
      }
      SkipWord(cursor, end);
    }
    const std::int64_t length = cursor - text;
    if (firstChange == nullptr) {
      s._SetLength(static_cast<int>(length));
      return s;
    }
    const std::int64_t capacity = 4 * (length + difference);
    if (capacity > kVKToEnd) VKThrowBadArrayLength();
    typename Kind::Owned built;
    built._AllocateStorage(capacity);
    char* write = built._Text();
    const std::size_t head = static_cast<std::size_t>(firstChange - text);
    std::memcpy(write, text, head);
    write += head;
    bool atWordStart = true;
    for (const char* read = firstChange; read < end;) {
      if (IsBlank(*read)) {
        *write++ = *read++;
        atWordStart = true;
        continue;
      }
      if (*read == 0) {
        *write++ = *read++;
        atWordStart = false;
        continue;
      }
      const char* const from = read;
      const std::uint32_t value = Utf8DecodeNext(read);
      const bool wordStart = atWordStart;
      atWordStart = false;
      if (Utf8IsNonShortestForm(from, read)) continue;  // dropped
      const std::uint32_t upper = wordStart && WellFormed(from, read) ? UpperOf(value) : value;
      if (upper != value) {
        Utf8EncodeCodePoint(write, upper);
      } else {
        for (const char* p = from; p < read;) *write++ = *p++;
      }
    }
    built._SetStringEnd(write);
    s.MoveFrom(static_cast<typename Kind::Owned&&>(built));
  }
  return s;
}

VK_INSTANTIATE_STRING_GROUP(VKStringTitleCase)
