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
    this->m_owned = false;
    this->m_cachedLength = 0;
    std::memset(this->m_inline, 0, sizeof this->m_inline);
  }
  TStorage::TakeOver(*this, other);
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
  if (&other != this) TStorage::TakeOver(*this, other);
  return *this;
}

// Taking over a block, per policy. Where a block can change hands, the
// target lets go of its own storage and takes the source's pointer: an owned
// block's flags word (0) becomes a share count of 0, and a shared block's
// count 0 means "ours alone". A text in an in-object buffer belongs to its
// object and is copied.

template <class TString, class TSource>
void TOwned::TakeOver(TString& s, TSource& source) {
  const auto inObject = [](const auto& string) {
    return !string._IsNullText() && (string._Flags() & VKStringHeader::kFlagInObjectBuffer) != 0;
  };
  if constexpr (TSource::kIsOwned) {
    if (inObject(s) || inObject(source)) {
      s.Assign(source.m_text, source.GetLength());
      return;
    }
    if (s.m_text == source.m_text) return;
    s._FreeStorage();
  } else {  // from a shared string
    // The stored length says it: a text may begin with a zero unit.
    const bool sourceEmpty = source._IsNullText() || source.GetLength() == 0;
    s._FreeStorage();
    if (sourceEmpty) {
      if (!s._IsNullText()) s._ClearText();  // an in-object buffer stays, emptied
      return;
    }
    // A block that other holders keep is theirs too.
    if (inObject(s) || source._Flags() != 0) {
      s.Assign(source.m_text, source.GetLength());
      return;
    }
  }
  s.m_text = source.m_text;
  source.m_text = TSource::NullText();
}

template <class TString, class TSource>
void TShared::TakeOver(TString& s, TSource& source) {
  if constexpr (TSource::kIsOwned) {
    if (!source._IsNullText() && (source._Flags() & VKStringHeader::kFlagInObjectBuffer) != 0) {
      s.Assign(source.m_text, source.GetLength());
      return;
    }
  }
  TString::_DropShared(s.m_text);
  s.m_text = source.m_text;
  source.m_text = TSource::NullText();
}

template <class TString, class TSource>
void TBorrowed::TakeOver(TString& s, TSource& source) {
  if constexpr (TSource::kIsReference) {
    s._Release();
    s._TakeOver(source);
  } else {  // from an owned string
    if (!source._IsNullText() && (source._Flags() & VKStringHeader::kFlagInObjectBuffer) != 0) {
      auto* const copy = TString::_NewCopy(source.m_text, source.GetLength());
      s._Release();
      s.m_text = copy;
      s.m_owned = true;
      return;
    }
    s._Release();
    s.m_owned = true;
    s.m_text = source.m_text;
    source.m_text = TSource::NullText();
  }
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
