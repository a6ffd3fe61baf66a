// VKStringReplace.cpp - replacing texts, characters and set members in place.
#include "textops/VKStringReplace.h"

#include <algorithm>
#include <cstring>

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
  // A UTF-8 text that a byte search may find inside a character is
  // replaced only where it is whole characters, as Find finds it.
  bool aligned = false;
  if constexpr (!Kind::kIsWide) {
    aligned = Utf8CanMatchInsideCharacters(find, static_cast<std::size_t>(findLength));
  }
  // The offset of the first occurrence at `from` or later, or -1. `from` is
  // 0 or the end of an occurrence, so a character start of the text as it
  // was, and the text behind it may already be rewritten: the aligned
  // search walks from `from` and does not look behind it.
  const auto next = [find, findLength, length, aligned](const Unit* text, std::int64_t from) {
    if (from > length - findLength) return std::int64_t{-1};
    const auto rest = static_cast<std::size_t>(length - from);
    const auto findUnits = static_cast<std::size_t>(findLength);
    const Unit* at;
    if constexpr (Kind::kIsWide) {
      (void)aligned;
      at = VKSearchUnits(text + from, rest, find, findUnits);
    } else {
      at = aligned ? VKSearchAlignedUtf8(text + from, 0, rest, find, findUnits, false)
                   : VKSearchUnits(text + from, rest, find, findUnits);
    }
    return at == nullptr ? std::int64_t{-1} : std::int64_t{at - text};
  };
  std::int64_t hit = next(s.GetText(), 0);
  if (hit < 0) return s;

  const auto unitBytes = [](std::int64_t units) {
    return static_cast<std::size_t>(units) * sizeof(Unit);
  };
  if (findLength == replacementLength) {
    // Writes stay behind the search, so the text ahead is as it was.
    s._MakeWritable();
    Unit* const text = s._Text();
    std::int64_t count = 0;
    while (hit >= 0) {
      std::memcpy(text + hit, replacement, unitBytes(findLength));
      if (++count >= limit) break;
      hit = next(text, hit + findLength);
    }
    return s;
  }

  const std::int64_t delta = std::int64_t{replacementLength} - findLength;
  if (delta < 0 && _WritableInPlace(length)) {
    // Shrinking: every stretch moves towards the front, in text order, and
    // the search reads only ahead of what is written.
    Unit* const text = s._Text();
    std::int64_t write = hit;
    std::int64_t read = hit;
    std::int64_t count = 0;
    while (hit >= 0) {
      std::memmove(text + write, text + read, unitBytes(hit - read));
      write += hit - read;
      std::memcpy(text + write, replacement, unitBytes(replacementLength));
      write += replacementLength;
      read = hit + findLength;
      if (++count >= limit) break;
      hit = next(text, read);
    }
    std::memmove(text + write, text + read, unitBytes(length - read));
    s._SetStringEnd(static_cast<int>(write + length - read));
    return s;
  }

  // The hits are counted first, so that the storage is sized once; the
  // first ones are noted on the way, the rest are found again as they are
  // written (a store for every hit would be a block as large as the text).
  constexpr std::int64_t kNoted = 4096;  // 16 KiB of stack
  std::int32_t noted[kNoted];
  const std::int64_t firstHit = hit;
  std::int64_t count = 0;
  while (hit >= 0) {
    if (count < kNoted) noted[count] = static_cast<std::int32_t>(hit);
    if (++count >= limit) break;
    hit = next(s.GetText(), hit + findLength);
  }
  const std::int64_t newLength = length + count * delta;
  if (newLength > kVKToEnd) VKThrowBadArrayLength();

  // Writes the result from source[from, length) (hits at the same offsets
  // as in the text) to `write`, the hits before `from` done already: each
  // stretch between hits, then the replacement. Writing stays behind the
  // search wherever write <= source + from.
  const auto rewrite = [&](const Unit* source, std::int64_t from, Unit* write) {
    std::int64_t read = from;
    for (std::int64_t i = 0; i < count; ++i) {
      const std::int64_t at = i < kNoted ? std::int64_t{noted[i]} : next(source, read);
      std::memmove(write, source + read, unitBytes(at - read));
      write += at - read;
      std::memcpy(write, replacement, unitBytes(replacementLength));
      write += replacementLength;
      read = at + findLength;
    }
    if (write != source + read) std::memmove(write, source + read, unitBytes(length - read));
  };

  if (delta > 0 && _WritableInPlace(0) && s._GrowOwnBlock(newLength)) {
    // Growing in our own block, extended where it lies if it must be. With
    // more hits than were noted, the text from the first hit on moves to
    // the end of the result and is then written forwards into place; the
    // text after the last hit lands where it belongs with the first move.
    Unit* const text = s._Text();
    if (count <= kNoted) {
      // Every hit noted: from the end, so that every stretch moves once and
      // lands beyond what is still to be read.
      std::int64_t readEnd = length;
      std::int64_t writeEnd = newLength;
      for (std::int64_t i = count - 1; i >= 0; --i) {
        const std::int64_t tail = noted[i] + findLength;
        const std::int64_t stretch = readEnd - tail;
        writeEnd -= stretch;
        std::memmove(text + writeEnd, text + tail, unitBytes(stretch));
        writeEnd -= replacementLength;
        std::memcpy(text + writeEnd, replacement, unitBytes(replacementLength));
        readEnd = noted[i];
      }
    } else {
      const std::int64_t shift = newLength - length;
      std::memmove(text + firstHit + shift, text + firstHit, unitBytes(length - firstHit));
      rewrite(text + shift, firstHit, text + firstHit);
    }
    s._SetStringEnd(static_cast<int>(newLength));
    return s;
  }

  // A new block: the old text (shared, borrowed, or in a block that cannot
  // grow where it lies) is read where it lies and every stretch is copied
  // once.
  TOwnedText built;
  if (newLength > 0) {
    built._AllocateStorage(std::max(length, newLength));
    const Unit* const source = s.GetText();
    std::memcpy(built._Text(), source, unitBytes(firstHit));
    rewrite(source, firstHit, built._Text() + firstHit);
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
  const Unit* first = VKSearchUnit(s.GetText(), static_cast<std::size_t>(length), oldChar);
  if (first == nullptr) return s;
  const std::ptrdiff_t firstAt = first - s.GetText();
  s._MakeWritable();
  Unit* const end = s._Text() + length;
  for (Unit* p = s._Text() + firstAt; p < end; ++p) {
    if (*p == oldChar) *p = newChar;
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
    // A set inside our own text would change under the rewrite.
    const VKCharSet<Unit> memberSet(set, false, s._StorageHolds(set));
    const VKCharSetLookup<Unit> members(memberSet);
    const Unit* const text = s.GetText();
    std::int64_t at = 0;
    while (at < length && !members.Contains(text[at])) ++at;
    if (at == length) return s;
    s._MakeWritable();
    Unit* const writable = s._Text();
    for (; at < length; ++at) {
      if (members.Contains(writable[at])) writable[at] = replacement;
    }
    return s;
  } else {
    // Only ASCII can stand in for a whole code point in place.
    if (static_cast<signed char>(replacement) <= 0) return s;
    const VKCharSet<char> memberSet(set, false, false);
    const VKCharSetLookup<char> members(memberSet);
    const char* const text = s.GetText();
    const char* const end = text + length;
    // Each character's start is noted before it is decoded; zero bytes
    // inside the length are characters of their own, never members.
    const char* read = text;
    const char* start = nullptr;
    while (start == nullptr && read < end) {
      const char* const from = read;
      const TRewriteChar<char> c = VKNextRewriteChar(read);
      if (c.kept && members.Contains(c.value)) start = from;
    }
    if (start == nullptr) return s;
    const std::ptrdiff_t memberAt = start - text;
    const std::ptrdiff_t readAt = read - text;
    s._MakeWritable();
    // The write position never passes the read position.
    char* const writable = s._Text();
    char* write = writable + memberAt;
    *write++ = replacement;
    const char* cursor = writable + readAt;
    const char* const writableEnd = writable + length;
    while (cursor < writableEnd) {
      const char* const from = cursor;
      const TRewriteChar<char> c = VKNextRewriteChar(cursor);
      if (!c.kept) continue;  // dropped
      if (members.Contains(c.value)) {
        *write++ = replacement;
      } else {
        for (const char* p = from; p < cursor;) *write++ = *p++;
      }
    }
    s._SetStringEnd(write);
    return s;
  }
}

VK_INSTANTIATE_STRING_GROUP(VKStringReplace)
