// VKStringCopy-inl.h - copy and move of every kind, and assignment of a text.
#ifndef VK_STRING_VKSTRINGCOPY_INL_H
#define VK_STRING_VKSTRINGCOPY_INL_H
#include "string/VKStringGrowth-inl.h"
#include "string/VKStringReference-inl.h"

VK_STRING_MEMBER
VK_STRING::VKString(const VKString& other) {
  this->m_text = NullText();
  if constexpr (kIsShared) {
    _ShareFrom(other);
  } else if constexpr (kIsReference) {
    this->m_cachedLength = -1;
    _CopyFrom(other);
  } else {
    this->m_text = _NewCopy(other.m_text, other.GetLength());
  }
}

VK_STRING_MEMBER
VK_STRING::VKString(VKString&& other) noexcept {
  this->m_text = NullText();
  if constexpr (kIsReference) {
    this->m_cachedLength = 0;
    std::memset(this->m_inline, 0, sizeof this->m_inline);
    _TakeOver(other);
  } else {
    if constexpr (kIsOwned) {
      // A text that belongs to an in-object buffer cannot change objects.
      if (!other._IsNullText() && (other._Flags() & VKStringHeader::kFlagInObjectBuffer) != 0) {
        Assign(other.m_text, other.GetLength());
        return;
      }
    }
    this->m_text = other.m_text;
    other.m_text = NullText();
  }
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::operator=(const VKString& other) {
  if (&other == this) return *this;
  if constexpr (kIsShared) {
    Unit* const old = this->m_text;
    this->m_text = NullText();
    _DropShared(old);
    _ShareFrom(other);
  } else if constexpr (kIsReference) {
    VKString copy(other);  // first, so a failure leaves this record as it was
    _Release();
    _TakeOver(copy);
  } else {
    Assign(other.m_text, other.GetLength());
  }
  return *this;
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::operator=(VKString&& other) noexcept {
  if (&other == this) return *this;
  if constexpr (kIsReference) {
    _Release();
    _TakeOver(other);
  } else if constexpr (kIsShared) {
    _DropShared(this->m_text);
    this->m_text = other.m_text;
    other.m_text = NullText();
  } else {
    const bool inObject =
        (!_IsNullText() && (_Flags() & VKStringHeader::kFlagInObjectBuffer) != 0) ||
        (!other._IsNullText() && (other._Flags() & VKStringHeader::kFlagInObjectBuffer) != 0);
    if (inObject) {
      Assign(other.m_text, other.GetLength());
    } else if (this->m_text != other.m_text) {
      _FreeStorage();
      this->m_text = other.m_text;
      other.m_text = NullText();
    }
  }
  return *this;
}

VK_STRING_MEMBER
void VK_STRING::Assign(const Unit* text, int count) {
  if (text == this->m_text) return;
  if (text == nullptr || count <= 0) {
    ReserveForOverwrite(0);
    _SetStringEnd(0);
    return;
  }
  // A text inside this string's own storage fits the capacity it lies in,
  // so ReserveForOverwrite keeps that storage and the move may overlap.
  ReserveForOverwrite(count);
  std::memmove(this->m_text, text, static_cast<std::size_t>(count) * sizeof(Unit));
  _SetStringEnd(count);
}

#endif
