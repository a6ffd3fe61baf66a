// VKStringReplace.cpp - replacing texts, characters and set members in place.
#include "textops/VKStringReplace.h"

#include <algorithm>
#include <cstring>

#include "chardata/VKMoveUnits.h"
#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "string/VKTextAliasGuard.h"
#include "textops/VKAlignedSearch.h"
#include "textops/VKCharSet.h"
#include "textops/VKCharSetLookup.h"
#include "textops/VKSetRewrite.h"
#include "textops/VKUnitSearch.h"

template <class TWidth, class TStorage>
auto VKStringReplace<TWidth, TStorage>::_Measure(const TConcat& expression) -> TOperand {
  expression.Flatten();
  return {expression.result.GetText(), expression.result.GetLength()};
}

template <class TWidth, class TStorage>
auto VKStringReplace<TWidth, TStorage>::_Measure(const Unit* text) -> TOperand {
  if (text == nullptr) return {nullptr, 0};
  // The one checked count: a text no string can hold ends the program in
  // the members that never throw, and throws in the others.
  return {text, VKCheckedTextLength(text)};
}

template <class TWidth, class TStorage>
bool VKStringReplace<TWidth, TStorage>::_WritableInPlace(std::int64_t room) const noexcept {
  const TString& s = Self();
  if (s._IsNullText() || !s._OwnsText()) return false;
  if constexpr (Kind::kIsShared) {
    if (s._Flags() != 0) return false;  // further holders keep the old text
  }
  return s._Capacity() >= room;
}

template <class TWidth, class TStorage>
auto VKStringReplace<TWidth, TStorage>::_Replace(const Unit* find, int findLength,
                                                 const Unit* replacement, int replacementLength,
                                                 int maxCount) noexcept -> TString& {
  TString& s = Self();
  if (find == nullptr || findLength <= 0 || maxCount < 0) return s;
  static constexpr Unit kNothing[1] = {0};
  if (replacement == nullptr) {
    replacement = kNothing;  // memcpy takes no null, not even for 0 bytes
    replacementLength = 0;
  }
  if (replacementLength < 0) return s;
  const std::int64_t limit = maxCount == 0 ? kVKToEnd : maxCount;
  const std::int64_t length = s.GetLength();
  if (findLength > length) return s;

  // An operand in our own storage would be overwritten, or freed by a
  // growth, while it is still read.
  const VKTextAliasGuard<Unit> findSource(s, find, static_cast<std::size_t>(findLength));
  const VKTextAliasGuard<Unit> replacementSource(s, replacement,
                                                 static_cast<std::size_t>(replacementLength));
  find = findSource.Get();
  replacement = replacementSource.Get();
  // A text that a unit search may find inside a character is replaced
  // only where it is whole characters, as Find finds it.
  const bool aligned = VKCanMatchInsideCharacters(find, static_cast<std::size_t>(findLength));
  // Up to `most` hits in text[from, length), non-overlapping and left to
  // right, as offsets from `from` into `out` (or only counted, when out is
  // null). `from` is 0 or the end of an occurrence, so a character start of
  // the text as it was, and the text behind it may already be rewritten:
  // the aligned search walks from `from` and does not look behind it.
  const auto searchAll = [find, findLength, length, aligned](const Unit* text, std::int64_t from,
                                                             std::uint32_t* out,
                                                             std::int64_t most) {
    const auto rest = static_cast<std::size_t>(length - from);
    const auto findUnits = static_cast<std::size_t>(findLength);
    if (aligned) {
      std::int64_t hits = 0;
      for (std::size_t at = 0; hits < most && at + findUnits <= rest; ++hits) {
        const Unit* const hit = VKSearchAligned(text + from, at, rest, find, findUnits, false);
        if (hit == nullptr) break;
        const auto offset = static_cast<std::size_t>(hit - (text + from));
        if (out != nullptr) out[hits] = static_cast<std::uint32_t>(offset);
        at = offset + findUnits;
      }
      return hits;
    }
    return static_cast<std::int64_t>(
        VKSearchUnitsAll(text + from, rest, find, findUnits, out, static_cast<std::size_t>(most)));
  };
  // The hits go a batch at a time, as offsets from where the batch's
  // search began (offsets stay right when the text is copied to be written).
  constexpr std::int64_t kNoted = 4096;  // 16 KiB of stack
  std::uint32_t noted[kNoted];
  const auto findHits = [&](const Unit* text, std::int64_t from, std::int64_t most) {
    return searchAll(text, from, noted, std::min(most, kNoted));
  };
  const std::int64_t found = findHits(s.GetText(), 0, limit);
  if (found == 0) return s;
  // Calls each(offset) for the first `total` hits in order: the first batch
  // is noted already, the next ones are searched in text from the end of the
  // batch before, which the edits must have left as it was.
  const auto forEachHit = [&](const Unit* text, std::int64_t total, auto each) {
    std::int64_t base = 0;
    std::int64_t done = 0;
    for (std::int64_t batch = found; batch > 0;) {
      for (std::int64_t i = 0; i < batch; ++i) each(base + noted[i]);
      done += batch;
      if (batch < kNoted || done >= total) return;
      base += std::int64_t{noted[batch - 1]} + findLength;
      batch = findHits(text, base, total - done);
    }
  };

  const auto unitBytes = [](std::int64_t units) {
    return static_cast<std::size_t>(units) * sizeof(Unit);
  };
  if (findLength == replacementLength) {
    // Each write covers its own hit only, so the text ahead is as it was.
    s._MakeWritable();
    Unit* const text = s._Text();
    forEachHit(text, limit, [&](std::int64_t at) {
      VKMoveUnits(text + at, replacement, static_cast<std::size_t>(findLength));
    });
    return s;
  }

  const std::int64_t delta = std::int64_t{replacementLength} - findLength;
  if (delta < 0 && _WritableInPlace(length)) {
    // Shrinking: every stretch moves towards the front, in text order, and
    // the search reads only ahead of what is written.
    Unit* const text = s._Text();
    std::int64_t write = 0;
    std::int64_t read = 0;
    forEachHit(text, limit, [&](std::int64_t at) {
      if (write != read)
        VKMoveUnits(text + write, text + read, static_cast<std::size_t>(at - read));
      write += at - read;
      VKMoveUnits(text + write, replacement, static_cast<std::size_t>(replacementLength));
      write += replacementLength;
      read = at + findLength;
    });
    std::memmove(text + write, text + read, unitBytes(length - read));
    s._SetStringEnd(static_cast<int>(write + length - read));
    return s;
  }

  // The hits are counted first, so that the result's room is taken once, at
  // its final size; those past the first batch are found again as they are
  // written (a store for every hit would be a block as large as the text).
  std::int64_t count = found;
  if (found == kNoted && limit > kNoted) {
    const std::int64_t after = std::int64_t{noted[kNoted - 1]} + findLength;
    count += searchAll(s.GetText(), after, nullptr, limit - kNoted);
  }
  const std::int64_t newLength = length + count * delta;
  if (newLength > kVKToEnd) VKThrowBadArrayLength();

  if (delta > 0 && count == found && _WritableInPlace(newLength)) {
    // Our own block has the room already and every hit is noted: from the
    // end, so that every stretch moves once and lands beyond what is still
    // to be read.
    Unit* const text = s._Text();
    std::int64_t readEnd = length;
    std::int64_t writeEnd = newLength;
    for (std::int64_t i = count - 1; i >= 0; --i) {
      const std::int64_t tail = std::int64_t{noted[i]} + findLength;
      const std::int64_t stretch = readEnd - tail;
      writeEnd -= stretch;
      VKMoveUnits(text + writeEnd, text + tail, static_cast<std::size_t>(stretch));
      writeEnd -= replacementLength;
      VKMoveUnits(text + writeEnd, replacement, static_cast<std::size_t>(replacementLength));
      readEnd = noted[i];
    }
    s._SetStringEnd(static_cast<int>(newLength));
    return s;
  }

  // A new block of the result's size: the old text (shared, borrowed, or
  // without the room) is read where it lies and every stretch is copied
  // once; growing the old block instead could copy it all first.
  TOwnedText built;
  if (newLength > 0) {
    built._AllocateStorage(std::max(length, newLength));
    const Unit* const source = s.GetText();
    Unit* write = built._Text();
    std::int64_t read = 0;
    forEachHit(source, count, [&](std::int64_t at) {
      VKMoveUnits(write, source + read, static_cast<std::size_t>(at - read));
      write += at - read;
      VKMoveUnits(write, replacement, static_cast<std::size_t>(replacementLength));
      write += replacementLength;
      read = at + findLength;
    });
    std::memcpy(write, source + read, unitBytes(length - read));
    built._SetStringEnd(static_cast<int>(newLength));
  }
  s.MoveFrom(static_cast<TOwnedText&&>(built));
  return s;
}

template <class TWidth, class TStorage>
auto VKStringReplace<TWidth, TStorage>::ReplaceChar(std::uint32_t oldChar, std::uint32_t newChar)
    -> TString& requires(!Kind::kIsWide) {
  TString& s = Self();
  if (newChar == 0 || oldChar == 0) return s;
  if (oldChar < 0x80 && newChar < 0x80) {
    const int length = s.GetLength();
    const char* first =
        VKSearchUnit(s.GetText(), static_cast<std::size_t>(length), static_cast<char>(oldChar));
    if (first == nullptr) return s;
    const std::ptrdiff_t firstAt = first - s.GetText();
    s._MakeWritable();
    // Bytes below 0x80 never occur inside a multi-byte sequence.
    char* const end = s._Text() + length;
    for (char* p = s._Text() + firstAt; p < end; ++p) {
      if (*p == static_cast<char>(oldChar)) *p = static_cast<char>(newChar);
    }
    return s;
  }
  if (!Utf8CanEncode(oldChar)) return s;
  char oldBytes[4];
  char newBytes[4];
  char* oldEnd = oldBytes;
  char* newEnd = newBytes;
  Utf8EncodeCodePoint(oldEnd, oldChar);
  Utf8EncodeCodePoint(newEnd, newChar);  // writes nothing for what UTF-8 cannot carry
  return _Replace(oldBytes, static_cast<int>(oldEnd - oldBytes), newBytes,
                  static_cast<int>(newEnd - newBytes), 0);
}

template <class TWidth, class TStorage>
auto VKStringReplace<TWidth, TStorage>::ReplaceChar(Unit oldChar, Unit newChar)
    -> TString& requires(Kind::kIsWide) {
  TString& s = Self();
  if (newChar == 0 || oldChar == 0) return s;
  const int length = s.GetLength();
  const bool surrogate = Utf16IsSurrogate(oldChar);
  // A surrogate is a character only where it stands alone: the first one
  // is found as Find finds it.
  const Unit* const first =
      surrogate
          ? VKSearchAligned(s.GetText(), 0, static_cast<std::size_t>(length), &oldChar, 1, false)
          : VKSearchUnit(s.GetText(), static_cast<std::size_t>(length), oldChar);
  if (first == nullptr) return s;
  const std::ptrdiff_t firstAt = first - s.GetText();
  s._MakeWritable();
  Unit* const end = s._Text() + length;
  if (!surrogate) {
    // No other unit stands inside a pair.
    for (Unit* p = s._Text() + firstAt; p < end; ++p) {
      if (*p == oldChar) *p = newChar;
    }
    return s;
  }
  // By characters, each read before anything at it is written, so that a
  // newChar written before a unit never makes that unit half of a pair.
  for (Unit* p = s._Text() + firstAt; p < end;) {
    Unit* const at = p;
    if (Utf16ReadChar(p, end) == oldChar) *at = newChar;
  }
  return s;
}

template <class TWidth, class TStorage>
auto VKStringReplace<TWidth, TStorage>::ReplaceAnyOf(const Unit* set, Unit replacement)
    -> TString& {
  TString& s = Self();
  if (set == nullptr || set[0] == 0) return s;
  const int length = s.GetLength();
  if constexpr (Kind::kIsWide) {
    if (replacement == 0) return s;
  } else {
    // Only ASCII can stand in for a whole code point in place.
    if (static_cast<signed char>(replacement) <= 0) return s;
  }
  const VKCharSet<Unit> memberSet(set, false);
  const VKCharSetLookup<Unit> members(memberSet);
  const Unit* const text = s.GetText();
  const Unit* const end = text + length;
  // Each character's start is noted before it is decoded; zero bytes
  // inside the length are characters of their own, never members.
  const Unit* read = text;
  const Unit* start = nullptr;
  while (start == nullptr && read < end) {
    const Unit* const from = read;
    const TRewriteChar<Unit> c = VKNextRewriteChar(read);
    if (c.kept && members.Contains(c.value)) start = from;
  }
  if (start == nullptr) return s;
  const std::ptrdiff_t memberAt = start - text;
  const std::ptrdiff_t readAt = read - text;
  s._MakeWritable();
  // The write position never passes the read position.
  Unit* const writable = s._Text();
  Unit* write = writable + memberAt;
  *write++ = replacement;
  const Unit* cursor = writable + readAt;
  const Unit* const writableEnd = writable + length;
  while (cursor < writableEnd) {
    const Unit* const from = cursor;
    const TRewriteChar<Unit> c = VKNextRewriteChar(cursor);
    if (!c.kept) continue;  // dropped
    if (members.Contains(c.value)) {
      *write++ = replacement;
    } else {
      for (const Unit* p = from; p < cursor;) *write++ = *p++;
    }
  }
  s._SetStringEnd(write);
  return s;
}

VK_INSTANTIATE_STRING_GROUP(VKStringReplace)
