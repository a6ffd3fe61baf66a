// VKStringDelete.cpp - cutting a string short, removing a range, replacing
// the tail.
#include "textops/VKStringDelete.h"

#include <algorithm>
#include <cstring>

#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "string/VKTextAliasGuard.h"

template <class TWidth, class TStorage>
typename VKStringDelete<TWidth, TStorage>::TString& VKStringDelete<TWidth, TStorage>::Cut(
    VKCharIndex n) {
  return Self().Truncate(n);
}

template <class TWidth, class TStorage>
typename VKStringDelete<TWidth, TStorage>::TString& VKStringDelete<TWidth, TStorage>::Cut(
    const Unit* end) {
  return Self().Truncate(end);
}

template <class TWidth, class TStorage>
typename VKStringDelete<TWidth, TStorage>::TString& VKStringDelete<TWidth, TStorage>::Delete(
    VKCharIndex pos, int count) {
  TString& s = Self();
  // In 64 bits: a negative count and a negative pos must not wrap positive.
  if (std::int64_t{count} + std::min(pos.index, 0) < 0) return s;
  int removed = 0;
  const Unit* const start = s._LocateSubstring(removed, pos.index, pos.InBytes(), count);
  if (start == nullptr) return s;
  const int length = s.GetLength();
  const int at = static_cast<int>(start - s.GetText());
  if (removed < length - at) {
    s._MakeWritable(length);
    Unit* const text = s._Text();
    if (removed > 0) {
      std::memmove(text + at, text + at + removed,
                   (static_cast<std::size_t>(length - at - removed) + 1) * sizeof(Unit));
    }
    s._SetLength(length - removed);
  } else {
    // To the end: a shared string unshares with just the head (none at all
    // for a pos of 0, which takes the shared empty text).
    s._MakeWritable(at);
    s._SetStringEnd(at);
  }
  return s;
}

template <class TWidth, class TStorage>
typename VKStringDelete<TWidth, TStorage>::TString& VKStringDelete<TWidth, TStorage>::Cut(
    VKCharIndex pos, const Unit* text) {
  TString& s = Self();
  if (pos.index < 0) pos.index = 0;
  const int at = s._ToByteIndex(pos);
  const int length = s.GetLength();
  if (at >= length) return s;
  if (text == nullptr) text = s.NullText();
  const std::int64_t units = TWidth::CountUnits(text);
  const std::int64_t total = at + units;
  if (total > kVKToEnd) VKThrowBadArrayLength();
  const int newLength = static_cast<int>(total);
  // A text from this string's own storage would move, or be freed, as the
  // storage is made room in.
  const VKTextAliasGuard<Unit> source(s, text, static_cast<std::size_t>(units));
  unsigned how = TString::kWritableKeep | TString::kWritableRoom;
  if constexpr (Kind::kIsShared) {
    // With room enough a held block is copied only up to the new length, and
    // a cut to nothing takes the shared empty text.
    if (s._Capacity() >= newLength) how = TString::kWritableKeep;
  }
  s._MakeWritable(newLength, how);
  if (units > 0) {
    std::memcpy(s._Text() + at, source.Get(), static_cast<std::size_t>(units) * sizeof(Unit));
  }
  s._SetStringEnd(newLength);
  return s;
}

template <class TWidth, class TStorage>
typename VKStringDelete<TWidth, TStorage>::TString& VKStringDelete<TWidth, TStorage>::Cut(
    VKCharIndex pos, std::uint32_t codePoint) requires(!Kind::kIsWide) {
  // Always terminated: a value that UTF-8 cannot carry writes no bytes, and
  // it changes nothing rather than cutting.
  if (codePoint != 0 && !Utf8CanEncode(codePoint)) return Self();
  char encoded[5] = {};
  char* end = encoded;
  if (codePoint != 0) Utf8EncodeCodePoint(end, codePoint);
  *end = 0;
  return Cut(pos, static_cast<const Unit*>(encoded));
}

template <class TWidth, class TStorage>
typename VKStringDelete<TWidth, TStorage>::TString& VKStringDelete<TWidth, TStorage>::Cut(
    VKCharIndex pos, Unit unit) requires(Kind::kIsWide) {
  const Unit text[2] = {unit, 0};
  return Cut(pos, static_cast<const Unit*>(text));
}

VK_INSTANTIATE_STRING_GROUP(VKStringDelete)
