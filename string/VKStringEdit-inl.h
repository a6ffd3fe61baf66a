// VKStringEdit-inl.h - substring and set-end primitives.
//
// Positions on the UTF-8 kinds are converted from code points once per call
// by walking the text; byte positions cost nothing.
#ifndef VK_STRING_VKSTRINGEDIT_INL_H
#define VK_STRING_VKSTRINGEDIT_INL_H
#include <algorithm>

#include "chardata/VKUtf8.h"
#include "string/VKStringCopy-inl.h"
#include "string/VKTextAliasGuard.h"

VK_STRING_MEMBER
int VK_STRING::_ToUnits(const Unit* from, int n, bool inBytes) const noexcept(!kIsReference) {
  if constexpr (kIsWide) {
    return n;
  } else {
    if (inBytes || n == kToEnd) return n;
    return Utf8StoredByteOffset(from, this->m_text + GetLength(), n);
  }
}

VK_STRING_MEMBER
int VK_STRING::_CountFor(bool inBytes) const noexcept(!kIsReference) {
  // The length first: it checks a borrowed text that no int could count.
  const int length = GetLength();
  if constexpr (!kIsWide) {
    if (!inBytes) return Utf8CountStoredCodePoints(this->m_text, this->m_text + length);
  }
  return length;
}

VK_STRING_MEMBER
const typename VK_STRING::Unit* VK_STRING::_LocateSubstring(int& outCount, int pos, bool inBytes,
                                                            int count) const {
  std::int64_t wanted = count;
  if (pos < 0) {
    wanted += pos;
    pos = 0;
  }
  pos = _ToUnits(this->m_text, pos, inBytes);
  const int length = GetLength();
  if (pos >= length) return nullptr;
  const Unit* start = this->m_text + pos;
  if (wanted >= 0) wanted = _ToUnits(start, static_cast<int>(wanted), inBytes);
  outCount =
      static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(length - pos, wanted)));
  return start;
}

VK_STRING_MEMBER
void VK_STRING::_DropPrefix(const Unit* newStart) {
  if (newStart <= this->m_text) return;
  const int remaining = static_cast<int>((this->m_text + GetLength()) - newStart);
  // Nothing stays: a shared block is let go rather than copied. Otherwise
  // newStart still points into the old text, which the other holders of a
  // shared block, or the caller of a borrowed one, keep alive.
  _MakeWritable(remaining, remaining == 0 ? kWritableRoom : kWritableKeep);
  if (_IsNullText()) return;  // the shared empty text is never written
  std::memmove(this->m_text, newStart, (static_cast<std::size_t>(remaining) + 1) * sizeof(Unit));
  _SetLength(remaining);
}

VK_STRING_MEMBER
typename VK_STRING::Unit* VK_STRING::_MakeGap(int count, int pos) {
  const int length = GetLength();
  const std::int64_t total = std::int64_t{length} + count;
  if (total > kToEnd) VKThrowBadArrayLength();
  const int newLength = static_cast<int>(total);
  // A block of its own grows where it lies when the C library can extend
  // it, so that only the tail moves; a shared, borrowed or in-object text
  // is first copied to storage of its own.
  if (!_GrowOwnBlock(newLength)) _MakeWritable(newLength, kWritableKeep | kWritableRoom);
  Unit* const gap = this->m_text + pos;
  std::memmove(gap + count, gap, (static_cast<std::size_t>(length - pos) + 1) * sizeof(Unit));
  _SetLength(newLength);
  return gap;
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::_InsertText(const Unit* text, int count, int pos, bool inBytes) {
  if (text == nullptr || *text == 0) return *this;
  return _InsertUnits(text, count, pos, inBytes);
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::_InsertUnits(const Unit* text, int count, int pos, bool inBytes) {
  if (text == nullptr || count <= 0 || pos < 0) return *this;
  // A position beyond the end inserts nothing, in code points too (where the
  // conversion alone would stop at the end and append).
  if (pos > _CountFor(inBytes || pos == kToEnd)) return *this;
  if (pos > 0) pos = _ToUnits(this->m_text, pos, inBytes);
  // A text from this string's own storage would move under the gap.
  const VKTextAliasGuard<Unit> source(*this, text, static_cast<std::size_t>(count));
  Unit* const gap = _MakeGap(count, pos);
  std::memcpy(gap, source.Get(), static_cast<std::size_t>(count) * sizeof(Unit));
  return *this;
}

VK_STRING_MEMBER
void VK_STRING::Mid(const Unit*& out, int pos, bool inBytes) const {
  if (pos <= 0) {
    out = this->m_text;
    return;
  }
  if (pos > _CountFor(inBytes)) return;
  out = this->m_text + _ToUnits(this->m_text, pos, inBytes);
}

VK_STRING_MEMBER
void VK_STRING::Right(const Unit*& out, int n, bool inBytes) const {
  if (n < 0) return;
  if (n >= _CountFor(inBytes)) {
    out = this->m_text;
    return;
  }
  const Unit* at = this->m_text + GetLength();
  if constexpr (!kIsWide) {
    if (!inBytes) {
      // Bounded by the text start: a malformed text cannot walk into the header.
      Utf8StepBackward(at, n, this->m_text);
      out = at;
      return;
    }
  }
  out = at - n;
}

VK_STRING_MEMBER
void VK_STRING::_DeliverWhole(VKString& out) const {
  if constexpr (kIsOwned) {
    out.Assign(this->m_text, GetLength());
  } else {
    out = *this;
  }
}

VK_STRING_MEMBER
void VK_STRING::_DeliverTail(VKString& out, const Unit* from) const {
  // The rest of the stored text, zeros inside it included.
  const int units = static_cast<int>(GetEnd() - from);
  if constexpr (kIsReference) {
    if (!out._StorageHolds(from)) {
      out._BorrowUnits(from, units);  // valid as long as this text
      return;
    }
    out.Assign(from, units);  // from lies in out's own block: moved down in it
  } else {
    out.Assign(from, units);
  }
}

VK_STRING_MEMBER
void VK_STRING::Mid(VKString& out, int pos, bool inBytes) const {
  if (pos <= 0) {
    _DeliverWhole(out);
    return;
  }
  const Unit* from = nullptr;
  Mid(from, pos, inBytes);
  if (from != nullptr) _DeliverTail(out, from);
}

VK_STRING_MEMBER
void VK_STRING::Right(VKString& out, int n, bool inBytes) const {
  if (n < 0) return;
  if (n >= _CountFor(inBytes)) {
    _DeliverWhole(out);
    return;
  }
  const Unit* from = nullptr;
  Right(from, n, inBytes);
  _DeliverTail(out, from);
}

VK_STRING_MEMBER
void VK_STRING::_SetToChar(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if constexpr (kIsWide) {
    _SetToUnit(static_cast<Unit>(byte));
  } else {
    if (byte >= 0x80) {
      _SetToCodePoint(byte);
      return;
    }
    if (byte == 0) {
      _ClearText();
      return;
    }
    if (_IsNullText())
      VKThrowLogicError("VKString::_SetStringEnd attempt to write to a NULL string!");
    this->m_text[0] = c;
    this->m_text[1] = 0;
    _SetLength(1);
  }
}

VK_STRING_MEMBER
void VK_STRING::_SetToUnit(Unit unit) requires(kIsWide) {
  if (unit == 0) {
    _ClearText();
    return;
  }
  if (_IsNullText())
    VKThrowLogicError("VKString::_SetStringEnd attempt to write to a NULL string!");
  this->m_text[0] = unit;
  this->m_text[1] = 0;
  _SetLength(1);
}

VK_STRING_MEMBER
void VK_STRING::_SetToCodePoint(std::uint32_t codePoint) requires(!kIsWide) {
  if (codePoint == 0) {
    _ClearText();
    return;
  }
  if (_IsNullText())
    VKThrowLogicError("VKString::_SetStringEnd attempt to write to a NULL string!");
  char* cursor = this->m_text;
  Utf8EncodeCodePoint(cursor, codePoint);  // a refused value writes nothing: empty text
  *cursor = 0;
  _SetLength(static_cast<int>(cursor - this->m_text));
}

VK_STRING_MEMBER
void VK_STRING::_ClearText() noexcept {
  if (_IsNullText()) return;
  this->m_text[0] = 0;
  _SetLength(0);
}

VK_STRING_MEMBER
void VK_STRING::SetStringEnd(int n) {
  _MakeWritable(n, kWritableKeep);
  _SetStringEnd(n);
}

VK_STRING_MEMBER
void VK_STRING::SetStringEnd(const Unit* end) {
  SetStringEnd(static_cast<int>(end - this->m_text));
}

VK_STRING_MEMBER
int VK_STRING::GetCharCount(bool inBytes) const { return _CountFor(inBytes); }

#endif
