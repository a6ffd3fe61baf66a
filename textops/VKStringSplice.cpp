// VKStringSplice.cpp - replacing a range, repeating a text, reserving room.
#include "textops/VKStringSplice.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "string/VKTextAliasGuard.h"

template <class TWidth, class TStorage>
void VKStringSplice<TWidth, TStorage>::_WriteCopies(Unit* at, const Unit* text, int length,
                                                    std::int64_t count) noexcept {
  if (count <= 0 || length <= 0) return;
  if (length == 1) {
    std::fill_n(at, count, *text);
    return;
  }
  // Copies of what is written already: log2(count) copies of growing size
  // instead of count copies of a short text.
  const std::int64_t total = std::int64_t{length} * count;
  std::memcpy(at, text, static_cast<std::size_t>(length) * sizeof(Unit));
  std::int64_t done = length;
  while (done < total) {
    const std::int64_t chunk = std::min(done, total - done);
    std::memcpy(at + done, at, static_cast<std::size_t>(chunk) * sizeof(Unit));
    done += chunk;
  }
}

template <class TWidth, class TStorage>
void VKStringSplice<TWidth, TStorage>::_RepeatAt(int at, const Unit* text, int length,
                                                 std::int64_t count) {
  const std::int64_t end = at + std::int64_t{length} * count;
  if (end > kVKToEnd) VKThrowBadArrayLength();
  TString& s = Self();
  // Unshares, copies a borrowed text or grows to exactly `end`, keeping the
  // text, before anything is written.
  s.Reserve(static_cast<int>(end));
  _WriteCopies(s._Text() + at, text, length, count);
  s._SetStringEnd(static_cast<int>(end));
}

template <class TWidth, class TStorage>
typename VKStringSplice<TWidth, TStorage>::TString& VKStringSplice<TWidth, TStorage>::_Splice(
    VKCharIndex pos, int count, const Unit* text, int length) noexcept {
  return _SpliceOrThrow(pos, count, text, length);
}

template <class TWidth, class TStorage>
typename VKStringSplice<TWidth, TStorage>::TString&
VKStringSplice<TWidth, TStorage>::_SpliceOrThrow(VKCharIndex pos, int count, const Unit* text,
                                                 int length) {
  TString& s = Self();
  if (text == nullptr || length <= 0) return s;
  const int oldLength = s.GetLength();
  if (!s._NormalizeIndex(pos, false, false, oldLength)) return s;
  const int at = pos.index;
  std::int64_t removed = 0;
  if (count > 0) {
    int units = count;
    if constexpr (!Kind::kIsWide) {
      if (!pos.InBytes() && units != kVKToEnd) {
        units = Utf8StoredByteOffset(s.GetText() + at, s.GetText() + oldLength, units);
      }
    }
    // Compared by difference: position + count may exceed the largest int.
    removed = std::min<std::int64_t>(units, oldLength - at);
  }
  const std::int64_t newLength = oldLength + std::int64_t{length} - removed;
  if (newLength > kVKToEnd) VKThrowBadArrayLength();
  // What follows the range, with the terminator.
  const std::size_t tail = static_cast<std::size_t>(oldLength - at - removed + 1);

  if (length > removed) {
    // A block of our own that is too short is extended to exactly the new
    // length, where it lies if the C library can: the tail moves once, and
    // the operand (copied first if it lies in that block, which may move)
    // fills the room.
    const VKTextAliasGuard<Unit> source(s, text, static_cast<std::size_t>(length));
    if (!s._IsNullText() && s._OwnsText() && s._Capacity() < newLength &&
        s._GrowOwnBlock(newLength)) {
      Unit* const base = s._Text();
      std::memmove(base + at + length, base + at + removed, tail * sizeof(Unit));
      std::memcpy(base + at, source.Get(), static_cast<std::size_t>(length) * sizeof(Unit));
      s._SetLength(static_cast<int>(newLength));
      return s;
    }
    // Any other text, or one with room to spare: the new text is built once
    // in new storage of exactly its length, reading the old text (and an
    // operand inside it) where it lies; the old storage goes only when the
    // new text is complete.
    typename Kind::Owned fresh;
    fresh._ResizeStorage(static_cast<int>(newLength), 0);
    Unit* const out = fresh._Text();
    const Unit* const old = s.GetText();
    std::memcpy(out, old, static_cast<std::size_t>(at) * sizeof(Unit));
    std::memcpy(out + at, text, static_cast<std::size_t>(length) * sizeof(Unit));
    std::memcpy(out + at + length, old + at + removed, tail * sizeof(Unit));
    fresh._SetLength(static_cast<int>(newLength));
    s.MoveFrom(std::move(fresh));
    return s;
  }
  // Same size or shorter: in place. The operand is written first, into the
  // range it replaces, so it is read before the tail moves over it; an
  // operand that unsharing or taking a borrowed text over leaves behind
  // stays alive with its other holder or its owner.
  s._MakeWritable(oldLength);
  Unit* const base = s._Text();
  std::memmove(base + at, text, static_cast<std::size_t>(length) * sizeof(Unit));
  std::memmove(base + at + length, base + at + removed, tail * sizeof(Unit));
  s._SetLength(static_cast<int>(newLength));
  return s;
}

template <class TWidth, class TStorage>
typename VKStringSplice<TWidth, TStorage>::TString& VKStringSplice<TWidth, TStorage>::Splice(
    VKCharIndex pos, int count, const Unit* text) noexcept {
  if (text == nullptr) return Self();
  // A text no string can hold ends the program here: this member never throws.
  return _Splice(pos, count, text, VKCheckedTextLength(text));
}

template <class TWidth, class TStorage>
typename VKStringSplice<TWidth, TStorage>::TString& VKStringSplice<TWidth, TStorage>::Splice(
    VKCharIndex pos, int count, std::uint32_t codePoint) noexcept requires(!Kind::kIsWide) {
  // 0 would be an empty text; a value without a UTF-8 form has no bytes.
  if (codePoint == 0 || !Utf8CanEncode(codePoint)) return Self();
  char bytes[4];
  char* end = bytes;
  Utf8EncodeCodePoint(end, codePoint);
  return _Splice(pos, count, bytes, static_cast<int>(end - bytes));
}

template <class TWidth, class TStorage>
typename VKStringSplice<TWidth, TStorage>::TString& VKStringSplice<TWidth, TStorage>::Splice(
    VKCharIndex pos, int count, Unit unit) noexcept requires(Kind::kIsWide) {
  if (unit == 0) return Self();
  return _Splice(pos, count, &unit, 1);
}

template <class TWidth, class TStorage>
typename VKStringSplice<TWidth, TStorage>::TString& VKStringSplice<TWidth, TStorage>::_FillRepeat(
    const Unit* text, int length, int count, VKCharIndex pos) {
  TString& s = Self();
  if (text == nullptr || length <= 0) return s;
  if (!s._NormalizeIndex(pos, false, false, -1)) return s;
  if (count <= 0) return s;
  // An operand in this string's storage would move, or be freed, when the
  // storage grows or is unshared.
  const VKTextAliasGuard<Unit> source(s, text, static_cast<std::size_t>(length));
  _RepeatAt(pos.index, source.Get(), length, count);
  return s;
}

template <class TWidth, class TStorage>
typename VKStringSplice<TWidth, TStorage>::TString& VKStringSplice<TWidth, TStorage>::Fill(
    const typename Kind::Owned& text, int count, VKCharIndex pos) {
  return _FillRepeat(text.GetText(), text.GetLength(), count, pos);
}

template <class TWidth, class TStorage>
typename VKStringSplice<TWidth, TStorage>::TString& VKStringSplice<TWidth, TStorage>::Fill(
    const VKString<TWidth, TShared>& text, int count, VKCharIndex pos) {
  return _FillRepeat(text.GetText(), text.GetLength(), count, pos);
}

template <class TWidth, class TStorage>
typename VKStringSplice<TWidth, TStorage>::TString& VKStringSplice<TWidth, TStorage>::Fill(
    const VKStringConcat<Unit>& expression, int count, VKCharIndex pos) {
  // The rendered text lives in the expression, never in this string.
  expression.Flatten();
  const auto& rendered = expression.result;
  return _FillRepeat(rendered.GetText(), rendered.GetLength(), count, pos);
}

template <class TWidth, class TStorage>
typename VKStringSplice<TWidth, TStorage>::TString& VKStringSplice<TWidth, TStorage>::Fill(
    const Unit* text, int count, VKCharIndex pos) {
  if (text == nullptr) return Self();
  return _FillRepeat(text, VKCheckedTextLength(text), count, pos);
}

template <class TWidth, class TStorage>
typename VKStringSplice<TWidth, TStorage>::TString& VKStringSplice<TWidth, TStorage>::Fill(
    std::uint32_t codePoint, int count, VKCharIndex pos) requires(!Kind::kIsWide) {
  return _FillCodePoint(codePoint, count, pos);
}

template <class TWidth, class TStorage>
typename VKStringSplice<TWidth, TStorage>::TString& VKStringSplice<TWidth, TStorage>::Fill(
    Unit unit, int count, VKCharIndex pos) requires(Kind::kIsWide) {
  if (unit == 0) return Self();
  return _FillRepeat(&unit, 1, count, pos);
}

template <class TWidth, class TStorage>
typename VKStringSplice<TWidth, TStorage>::TString& VKStringSplice<TWidth, TStorage>::Fill(
    int character, int count, VKCharIndex pos) {
  // A negative value is no code point: as unsigned it lies beyond U+10FFFF.
  return _FillCodePoint(static_cast<std::uint32_t>(character), count, pos);
}

template <class TWidth, class TStorage>
typename VKStringSplice<TWidth, TStorage>::TString&
VKStringSplice<TWidth, TStorage>::_FillCodePoint(std::uint32_t codePoint, int count,
                                                 VKCharIndex pos) {
  // Either width carries exactly the Unicode scalar values: a surrogate, or
  // a value beyond U+10FFFF, has no units, and 0 would be an empty text.
  if (codePoint == 0 || !Utf8CanEncode(codePoint)) return Self();
  Unit units[TWidth::kMaxUnitsPerCodePoint];
  Unit* end = units;
  TWidth::Encode(end, codePoint);
  return _FillRepeat(units, static_cast<int>(end - units), count, pos);
}

namespace {

// The capacity that count characters ask for: four bytes a code point on
// the UTF-8 kinds unless the count is bytes.
template <bool kIsWide>
std::int64_t VKReserveCapacity(int count, bool inBytes) {
  const std::int64_t capacity = kIsWide || inBytes ? std::int64_t{count} : std::int64_t{count} * 4;
  if (capacity > kVKToEnd) VKThrowBadArrayLength();
  return capacity;
}

}  // namespace

template <class TWidth, class TStorage>
void VKStringSplice<TWidth, TStorage>::Reserve(int count, bool inBytes) requires(Kind::kIsOwned) {
  if (count < 0) return;
  const std::int64_t capacity = VKReserveCapacity<Kind::kIsWide>(count, inBytes);
  TString& s = Self();
  const bool grows = s._Capacity() < capacity;
  // 0 keeps the storage and empties the text (the terminator at 0).
  s._ResizeStorage(static_cast<int>(capacity), TString::kResizeKeep | TString::kResizeTerminate);
  if (grows) s._Text()[capacity] = 0;  // also where the shared empty text gave way to a block
}

template <class TWidth, class TStorage>
void VKStringSplice<TWidth, TStorage>::ReserveNoCopy(int count,
                                                     bool inBytes) requires(Kind::kIsOwned) {
  if (count <= 0) return;
  const std::int64_t capacity = VKReserveCapacity<Kind::kIsWide>(count, inBytes);
  TString& s = Self();
  if (s._Capacity() >= capacity) return;
  s.ReserveForOverwrite(static_cast<int>(capacity));
  // The new storage holds no text yet: say so, rather than leave a length
  // that no longer describes it.
  s._SetStringEnd(0);
}

VK_INSTANTIATE_STRING_GROUP(VKStringSplice)
