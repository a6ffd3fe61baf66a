// VKStringReference-inl.h - borrowing, taking over and copying reference records.
//
// A reference record borrows a caller's text (or one character in its inline
// buffer) until its first write, which copies the text into a block of its
// own. A borrowed text is never written through the record.
#ifndef VK_STRING_VKSTRINGREFERENCE_INL_H
#define VK_STRING_VKSTRINGREFERENCE_INL_H
#include "string/VKStringStorage-inl.h"

VK_STRING_MEMBER
void VK_STRING::_MakeOwned() requires(kIsReference) {
  if (this->m_owned) return;
  const int length = GetLength();
  if (length <= 0) {
    this->m_text = NullText();
  } else {
    // Obtained first: when it fails the record still borrows its text. The
    // copy keeps the length: counted again, a zero inside it would end it.
    this->m_text = _NewCopy(this->m_text, length);
  }
  this->m_owned = true;
}

VK_STRING_MEMBER
void VK_STRING::_CopyFrom(const VKString& source) requires(kIsReference) {
  if (source.m_owned) {
    this->m_text = _NewCopy(source.m_text, source.GetLength());
    this->m_owned = true;
  } else {
    _BorrowFrom(source);
  }
}

VK_STRING_MEMBER
void VK_STRING::_BorrowFrom(const VKString& source) noexcept requires(kIsReference) {
  this->m_owned = false;
  this->m_cachedLength = source.m_cachedLength;
  if (source._IsInlineText()) {
    std::memcpy(this->m_inline, source.m_inline, sizeof this->m_inline);
    this->m_text = this->m_inline;
  } else {
    this->m_text = source.m_text;
  }
}

VK_STRING_MEMBER
void VK_STRING::_TakeOver(VKString& source) noexcept requires(kIsReference) {
  if (source.m_owned) {
    this->m_text = source.m_text;
    this->m_owned = true;
  } else {
    _BorrowFrom(source);
  }
  // The source is left empty: a view of a text that now belongs to another
  // record, or that it only borrowed, is no state to go on reading.
  source.m_text = NullText();
  source.m_owned = false;
  source.m_cachedLength = -1;
}

VK_STRING_MEMBER
void VK_STRING::_BorrowUnits(const Unit* text, int length) noexcept requires(kIsReference) {
  if (this->m_owned && !_IsNullText()) _ReleaseBlock(this->m_text);
  this->m_text = const_cast<Unit*>(text);
  this->m_cachedLength = length;
  this->m_owned = false;
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::operator=(const Unit* text) requires(kIsReference) {
  const bool ownsBlock = this->m_owned && !_IsNullText();
  if (ownsBlock && text != nullptr && _StorageHolds(text)) {
    // Borrowing from the block about to be freed would dangle: keep a copy.
    Unit* const copy = _NewCopy(text, VKCheckedTextLength(text));
    _ReleaseBlock(this->m_text);
    this->m_text = copy;
    return *this;
  }
  if (ownsBlock) _ReleaseBlock(this->m_text);
  if (text == nullptr) {
    this->m_text = NullText();
    this->m_owned = true;
  } else {
    this->m_text = const_cast<Unit*>(text);
    this->m_cachedLength = -1;
    this->m_owned = false;
  }
  return *this;
}

#endif
