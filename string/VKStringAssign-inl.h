// VKStringAssign-inl.h - replacing a string's whole text.
//
// Every member readies the storage with ReserveForOverwrite (exactly the new
// length; storage large enough is reused) and then writes the new text.
#ifndef VK_STRING_VKSTRINGASSIGN_INL_H
#define VK_STRING_VKSTRINGASSIGN_INL_H
#include "chardata/VKUtf8.h"
#include "string/VKStringConstruct-inl.h"

VK_STRING_MEMBER
void VK_STRING::AssignChar(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if constexpr (!kIsWide) {
    if (byte >= 0x80) {
      AssignCodePoint(byte);
      return;
    }
  }
  // Readied before the byte is looked at: even a zero byte leaves storage.
  ReserveForOverwrite(1);
  _SetToChar(c);
}

VK_STRING_MEMBER
void VK_STRING::AssignCodePoint(std::uint32_t codePoint) requires(!kIsWide) {
  ReserveForOverwrite(Utf8EncodedLength(codePoint));
  _SetToCodePoint(codePoint);
}

VK_STRING_MEMBER
void VK_STRING::AssignCodePoint(Unit unit) requires(kIsWide) {
  ReserveForOverwrite(1);
  _SetToUnit(unit);
}

VK_STRING_MEMBER
void VK_STRING::AssignString(const VKString& other) {
  if (&other == this) return;
  if constexpr (kIsOwned) {
    Assign(other.m_text, other.GetLength());
  } else {
    *this = other;
  }
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::AssignRange(const Unit* begin, const Unit* end) {
  if (begin == nullptr || end == nullptr || end < begin) {
    Assign(nullptr, 0);
    return *this;
  }
  Assign(begin, VKCheckedLength(end - begin));
  return *this;
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::AssignText(const Unit* text, int count, bool inBytes) {
  if (text == nullptr || count <= 0) {
    Assign(nullptr, 0);
    return *this;
  }
  Assign(text, _TextCount(text, count, inBytes));
  return *this;
}

VK_STRING_MEMBER
void VK_STRING::AssignConcat(const VKStringConcat<Unit>& expression) {
  const VKConcatAliasGuard<Unit> guard(expression, this);
  const int total = guard.GetLength();
  if (total == 0) {
    Assign(nullptr, 0);
    return;
  }
  ReserveForOverwrite(total);
  guard.CopyTo(this->m_text);
  _SetLength(total);
}

VK_STRING_MEMBER
bool VK_STRING::_PiecesPointInside(const VKStringConcatPiece* head) const noexcept {
  for (const VKStringConcatPiece* piece = head; piece != nullptr; piece = piece->next) {
    if (piece->kind == VKStringConcatPiece::kText && _StorageHolds(piece->value.text)) return true;
  }
  return false;
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::AssignPieces(const VKStringConcatPiece* head) {
  const int total = VKStringConcat<Unit>::_SumLengths(head);
  if (total == 0) {
    Assign(nullptr, 0);
    return *this;
  }
  // A piece that points into this string is rendered elsewhere first: the
  // storage may be replaced, or overwritten, before the piece is read.
  if (_PiecesPointInside(head)) {
    typename VKStringConcat<Unit>::TResult rendered;
    rendered.AssignPieces(head);
    Assign(rendered.GetText(), rendered.GetLength());
    return *this;
  }
  ReserveForOverwrite(total);
  VKStringConcat<Unit>::_Render(this->m_text, head);
  _SetLength(total);
  return *this;
}

#endif
