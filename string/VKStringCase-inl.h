// VKStringCase-inl.h - lower and upper case in place, for the six kinds.
//
// Member bodies of VKString; only string/VKStringKinds.cpp includes this.
// The UTF-8 full mode lets the mapper try the existing storage first: it
// reports the size it needs instead of writing when the mapped text would
// not fit, so the storage grows exactly once and only when it must.
#ifndef VK_STRING_VKSTRINGCASE_INL_H
#define VK_STRING_VKSTRINGCASE_INL_H
#include <cstdint>

#include "chardata/VKUtf8Case.h"
#include "chardata/VKWideAscii.h"
#include "platform/VKWideCase.h"
#include "string/VKStringGrowth-inl.h"

VK_STRING_MEMBER
VK_STRING& VK_STRING::MakeLower(bool quick) {
  _MapCase(false, quick);
  return *this;
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::MakeUpper(bool quick) {
  _MapCase(true, quick);
  return *this;
}

VK_STRING_MEMBER
void VK_STRING::_MapCase(bool toUpper, bool quick) {
  _MakeWritable();
  if (_IsNullText()) return;  // the shared empty text has nothing to map
  if constexpr (kIsWide) {
    if (quick) {
      toUpper ? WideAsciiToUpper(this->m_text) : WideAsciiToLower(this->m_text);
      return;
    }
    // The runtime's mapping keeps one unit per unit, but it is not ours to
    // promise that: the length is counted again.
    VKStringHeader::MarkLengthStale(this->m_text);
    const auto size = static_cast<std::size_t>(_Capacity()) + 1;
    toUpper ? VKWideToUpper(this->m_text, size) : VKWideToLower(this->m_text, size);
  } else {
    if (quick) {
      toUpper ? Utf8ToUpperSameLength(this->m_text) : Utf8ToLowerSameLength(this->m_text);
      return;
    }
    const auto map = toUpper ? &Utf8ToUpper : &Utf8ToLower;
    // Stale from here on: should growing fail, the unmapped text still reads
    // correctly, and after mapping the next GetLength counts the new length.
    VKStringHeader::MarkLengthStale(this->m_text);
    const std::uint32_t needed = map(this->m_text, static_cast<std::uint32_t>(_Capacity() + 1));
    if (needed == 0) return;
    // `needed` holds the terminator; the text is still unmapped.
    const std::int64_t capacity = std::int64_t{needed} - 1;
    if (capacity > kToEnd) VKThrowBadArrayLength();
    _MakeWritable(static_cast<int>(capacity), kWritableKeep | kWritableRoom);
    map(this->m_text, static_cast<std::uint32_t>(_Capacity() + 1));
  }
}

#endif
