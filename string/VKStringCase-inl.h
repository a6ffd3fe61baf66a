// VKStringCase-inl.h - lower and upper case in place, for the six kinds.
//
// Member bodies of VKString; only string/VKStringKinds.cpp includes this.
// The UTF-8 full mode lets the mapper try the existing storage first: it
// reports the size it needs instead of writing when the mapped text would
// not fit, so the storage grows exactly once and only when it must.
#ifndef VK_STRING_VKSTRINGCASE_INL_H
#define VK_STRING_VKSTRINGCASE_INL_H
#include <cstdint>
#include <cstring>

#include "chardata/VKUtf8Case.h"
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
  // The whole stored length is mapped: a zero unit inside it stays as it is,
  // and the text after it is mapped too.
  const int length = GetLength();
  Unit* const text = this->m_text;
  Unit* const end = text + length;
  if constexpr (kIsWide) {
    // Either mode keeps every character's units, so the length stays.
    if (!quick) {
      // A character at a time, a surrogate pair as its code point.
      toUpper ? VKWideToUpperRange(text, end) : VKWideToLowerRange(text, end);
      return;
    }
    // ASCII letters only.
    for (Unit* p = text; p < end; ++p) {
      if (toUpper && *p >= u'a' && *p <= u'z') *p = static_cast<Unit>(*p - 0x20);
      if (!toUpper && *p >= u'A' && *p <= u'Z') *p = static_cast<Unit>(*p + 0x20);
    }
  } else {
    const std::int64_t firstZero = static_cast<std::int64_t>(std::strlen(text));
    if (quick) {
      // Each stretch between zero units keeps its byte length.
      for (char* p = text; p < end; p += std::strlen(p) + 1) {
        toUpper ? Utf8ToUpperSameLength(p) : Utf8ToLowerSameLength(p);
      }
      return;
    }
    const auto map = toUpper ? &Utf8ToUpper : &Utf8ToLower;
    if (firstZero < length) {
      // Each stretch between zero units is mapped on its own and the
      // results joined with the zeros between them.
      VKString<TUtf8, TOwned> mapped;
      for (const char* p = text;;) {
        const int stretch = static_cast<int>(std::strlen(p));
        VKString<TUtf8, TOwned> piece(p, stretch);
        piece._MapCase(toUpper, false);
        mapped.Append(piece.GetText(), piece.GetLength());
        p += stretch;
        if (p >= end) break;
        mapped.Append(p, 1);  // the zero unit
        ++p;
      }
      Assign(mapped.GetText(), mapped.GetLength());
      return;
    }
    // Stale from here on: should growing fail, the unmapped text still reads
    // correctly, and after mapping the next GetLength counts the new length
    // (the text holds no zero before its end).
    VKStringHeader::MarkLengthStale(text);
    const std::uint32_t needed = map(text, static_cast<std::uint32_t>(_Capacity() + 1));
    if (needed == 0) return;
    // `needed` holds the terminator; the text is still unmapped.
    const std::int64_t capacity = std::int64_t{needed} - 1;
    if (capacity > kToEnd) VKThrowBadArrayLength();
    _MakeWritable(static_cast<int>(capacity), kWritableKeep | kWritableRoom);
    map(this->m_text, static_cast<std::uint32_t>(_Capacity() + 1));
  }
}

#endif
