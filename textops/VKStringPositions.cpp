// VKStringPositions.cpp - positions and counts in the caller's unit.
#include "textops/VKStringPositions.h"

#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textops/VKStringPos.h"

namespace {

// The bytes taken by the first n code points of text[0, length), a zero
// byte inside it counting as one, or kVKToEnd when it holds fewer than n.
// Utf8ByteOffset walks each stretch up to a zero; only where it stopped on
// one are the code points it passed counted: inside the text to go on
// after the zero with what is left of n, at the end to tell whether n ran
// past it.
int StoredByteOffset(const char* text, int length, int n) noexcept {
  const char* const end = text + length;
  for (const char* from = text;;) {
    const char* const at = from + Utf8ByteOffset(from, n);
    if (at >= end) return n > Utf8CountCodePointsBetween(from, at) ? kVKToEnd : length;
    if (*at != 0) return static_cast<int>(at - text);
    n -= Utf8CountCodePointsBetween(from, at);
    if (n == 0) return static_cast<int>(at - text);
    --n;
    from = at + 1;
  }
}

}  // namespace

template <class TWidth, class TStorage>
VKStringPos VKStringPositions<TWidth, TStorage>::GetStringPos(std::int32_t value) const noexcept {
  return VKStringPos(Self(), value);
}

template <class TWidth, class TStorage>
int VKStringPositions<TWidth, TStorage>::_ToByteIndex(VKCharIndex pos) const noexcept {
  return _ToBytes(pos, false);
}

template <class TWidth, class TStorage>
int VKStringPositions<TWidth, TStorage>::_ToStoredByteIndex(VKCharIndex pos) const noexcept {
  return _ToBytes(pos, true);
}

template <class TWidth, class TStorage>
int VKStringPositions<TWidth, TStorage>::_ToBytes(VKCharIndex pos, bool storedText) const noexcept {
  if constexpr (Kind::kIsWide) {
    return pos.index;
  } else {
    if (pos.index <= 0 || pos.InBytes() || pos.index == kVKToEnd) return pos.index;
    const TString& s = Self();
    if (!storedText) return Utf8StoredByteOffset(s.GetText(), s.GetEnd(), pos.index);
    return StoredByteOffset(s.GetText(), s.GetLength(), pos.index);
  }
}

template <class TWidth, class TStorage>
bool VKStringPositions<TWidth, TStorage>::_NormalizeIndex(VKCharIndex& pos, bool resultIfNegative,
                                                          bool clampToLength,
                                                          int length) const noexcept {
  return _Normalize(pos, resultIfNegative, clampToLength, length, false);
}

template <class TWidth, class TStorage>
bool VKStringPositions<TWidth, TStorage>::_NormalizeStoredIndex(VKCharIndex& pos,
                                                                bool resultIfNegative,
                                                                bool clampToLength,
                                                                int length) const noexcept {
  return _Normalize(pos, resultIfNegative, clampToLength, length, true);
}

template <class TWidth, class TStorage>
bool VKStringPositions<TWidth, TStorage>::_Normalize(VKCharIndex& pos, bool resultIfNegative,
                                                     bool clampToLength, int length,
                                                     bool storedText) const noexcept {
  if (pos.index < 0) {
    pos.index = 0;
    return resultIfNegative;
  }
  if (pos.index == 0) return true;
  pos.index = _ToBytes(pos, storedText);
  if (length < 0) length = Self().GetLength();
  if (pos.index <= length) return true;
  if (!clampToLength) return false;
  pos.index = length;
  return true;
}

template <class TWidth, class TStorage>
bool VKStringPositions<TWidth, TStorage>::_IndexFitsCapacity(VKCharIndex& pos) const noexcept
    requires(!Kind::kIsReference) {
  if (pos.index < 0) return false;
  pos.index = _ToByteIndex(pos);
  return pos.index <= Self()._Capacity();
}

VK_INSTANTIATE_STRING_GROUP(VKStringPositions)
