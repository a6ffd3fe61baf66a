// VKStringPositions.cpp - positions and counts in the caller's unit.
#include "textops/VKStringPositions.h"

#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textops/VKStringPos.h"

template <class TWidth, class TStorage>
VKStringPos VKStringPositions<TWidth, TStorage>::GetStringPos(std::int32_t value) const noexcept {
  return VKStringPos(Self(), value);
}

template <class TWidth, class TStorage>
int VKStringPositions<TWidth, TStorage>::_ToByteIndex(VKCharIndex pos) const noexcept {
  if constexpr (Kind::kIsWide) {
    return pos.index;
  } else {
    if (pos.index <= 0 || pos.InBytes() || pos.index == kVKToEnd) return pos.index;
    return Utf8ByteOffset(Self().GetText(), pos.index);
  }
}

template <class TWidth, class TStorage>
bool VKStringPositions<TWidth, TStorage>::_NormalizeIndex(VKCharIndex& pos, bool resultIfNegative,
                                                          bool clampToLength,
                                                          int length) const noexcept {
  if (pos.index < 0) {
    pos.index = 0;
    return resultIfNegative;
  }
  if (pos.index == 0) return true;
  pos.index = _ToByteIndex(pos);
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
