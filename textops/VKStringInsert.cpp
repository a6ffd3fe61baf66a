// VKStringInsert.cpp - inserting text and padding to a width.
#include "textops/VKStringInsert.h"

#include "chardata/VKUtf8.h"
#include "string/VKString.h"

template <class TWidth, class TStorage>
int VKStringInsert<TWidth, TStorage>::_InsertionPoint(VKCharIndex pos) const noexcept {
  if (!Self()._NormalizeIndex(pos, false, false, -1)) return -1;
  return pos.index;
}

template <class TWidth, class TStorage>
typename VKStringInsert<TWidth, TStorage>::TString& VKStringInsert<TWidth, TStorage>::Insert(
    const Unit* text, VKCharIndex pos) {
  TString& s = Self();
  if (text == nullptr || *text == 0) return s;
  const int at = _InsertionPoint(pos);
  if (at < 0) return s;
  // The core step copies a text from this string's own storage before the
  // gap moves it.
  return s._InsertText(text, VKCheckedTextLength(text), at, true);
}

template <class TWidth, class TStorage>
typename VKStringInsert<TWidth, TStorage>::TString& VKStringInsert<TWidth, TStorage>::Insert(
    const typename Kind::Owned& text, VKCharIndex pos) {
  TString& s = Self();
  if (text.GetLength() == 0) return s;
  const int at = _InsertionPoint(pos);
  if (at < 0) return s;
  return s._InsertUnits(text.GetText(), text.GetLength(), at, true);
}

template <class TWidth, class TStorage>
typename VKStringInsert<TWidth, TStorage>::TString& VKStringInsert<TWidth, TStorage>::Insert(
    const VKString<TWidth, TShared>& text, VKCharIndex pos) {
  TString& s = Self();
  if (text.GetLength() == 0) return s;
  const int at = _InsertionPoint(pos);
  if (at < 0) return s;
  return s._InsertUnits(text.GetText(), text.GetLength(), at, true);
}

template <class TWidth, class TStorage>
typename VKStringInsert<TWidth, TStorage>::TString& VKStringInsert<TWidth, TStorage>::Insert(
    const VKStringConcat<Unit>& expression, VKCharIndex pos) {
  TString& s = Self();
  const int at = _InsertionPoint(pos);
  if (at < 0) return s;
  // Renders the expression first when one of its texts lies in this
  // string's storage, which the gap is about to move or replace.
  const VKConcatAliasGuard<Unit> guard(expression, &s);
  const int length = guard.GetLength();
  // Nothing to insert: a shared string stays shared.
  if (length <= 0) return s;
  Unit* const gap = s._MakeGap(length, at);
  // Rendering ends with a terminator, which lands on the first moved
  // character.
  const Unit after = gap[length];
  guard.CopyTo(gap);
  gap[length] = after;
  return s;
}

template <class TWidth, class TStorage>
typename VKStringInsert<TWidth, TStorage>::TString& VKStringInsert<TWidth, TStorage>::Insert(
    std::uint32_t codePoint, VKCharIndex pos) requires(!Kind::kIsWide) {
  TString& s = Self();
  const int at = _InsertionPoint(pos);
  if (at < 0 || !Utf8CanEncode(codePoint)) return s;
  char* gap = s._MakeGap(Utf8EncodedLength(codePoint), at);
  Utf8EncodeCodePoint(gap, codePoint);  // 0 is one zero byte
  return s;
}

template <class TWidth, class TStorage>
typename VKStringInsert<TWidth, TStorage>::TString& VKStringInsert<TWidth, TStorage>::Insert(
    Unit unit, VKCharIndex pos) requires(Kind::kIsWide) {
  TString& s = Self();
  const int at = _InsertionPoint(pos);
  if (at < 0) return s;
  *s._MakeGap(1, at) = unit;
  return s;
}

template <class TWidth, class TStorage>
typename VKStringInsert<TWidth, TStorage>::TString& VKStringInsert<TWidth, TStorage>::_PadWith(
    const Unit* unit, int length, std::int64_t n, bool atStart) {
  TString& s = Self();
  if (!atStart) {
    s._RepeatAt(s.GetLength(), unit, length, n);
    return s;
  }
  const std::int64_t units = std::int64_t{length} * n;
  if (s.GetLength() + units > kVKToEnd) VKThrowBadArrayLength();
  TString::_WriteCopies(s._MakeGap(static_cast<int>(units), 0), unit, length, n);
  return s;
}

template <class TWidth, class TStorage>
typename VKStringInsert<TWidth, TStorage>::TString& VKStringInsert<TWidth, TStorage>::Pad(
    std::uint32_t fill, VKCharIndex width, bool atStart) requires(!Kind::kIsWide) {
  TString& s = Self();
  const int fillBytes = Utf8EncodedLength(fill);
  int current = 0;
  if (width.InBytes()) {
    if (fillBytes > 1) return s;
    current = s.GetLength();
  } else {
    current = s.GetCharCount(false);  // a zero inside the text is one
  }
  // Compared before subtracting: width - current may not fit an int.
  if (width.index <= current || !Utf8CanEncode(fill)) return s;
  char bytes[4];
  char* end = bytes;
  Utf8EncodeCodePoint(end, fill);
  return _PadWith(bytes, fillBytes, std::int64_t{width.index} - current, atStart);
}

template <class TWidth, class TStorage>
typename VKStringInsert<TWidth, TStorage>::TString& VKStringInsert<TWidth, TStorage>::Pad(
    Unit fill, VKCharIndex width, bool atStart) requires(Kind::kIsWide) {
  TString& s = Self();
  const int current = s.GetLength();
  if (width.index <= current) return s;
  return _PadWith(&fill, 1, std::int64_t{width.index} - current, atStart);
}

VK_INSTANTIATE_STRING_GROUP(VKStringInsert)
