// VKStringGrowth-inl.h - resizing, reserving and copy-on-write sharing.
//
// The core never grows geometrically: every step allocates exactly the
// capacity asked for. Each step obtains its new block before it lets go of
// the old one, so a failed allocation leaves the string with its old text.
#ifndef VK_STRING_VKSTRINGGROWTH_INL_H
#define VK_STRING_VKSTRINGGROWTH_INL_H
#include <algorithm>

#include "string/VKStringStorage-inl.h"

VK_STRING_MEMBER
void VK_STRING::_ResizeStorage(int capacity, int flags) requires(!kIsShared) {
  if (capacity == 0) {
    if ((flags & kResizeExact) != 0) {
      if constexpr (kIsOwned) {
        _FreeStorage();
      } else {
        if (!_IsNullText()) _ReleaseBlock(this->m_text);
        this->m_text = NullText();
      }
    }
    if ((flags & kResizeTerminate) != 0 && !_IsNullText()) {
      this->m_text[0] = 0;
      VKStringHeader::StoreLength(this->m_text, 0);
    }
    return;
  }
  if (_IsNullText()) {
    this->m_text = _NewBlockOrThrow(capacity);
    if ((flags & (kResizeTerminate | kResizeKeep)) != 0) {
      this->m_text[0] = 0;
      VKStringHeader::StoreLength(this->m_text, 0);
    }
    return;
  }
  const std::int64_t oldCapacity = _Capacity();
  const std::int64_t oldLength = VKStringHeader::KnownLength(this->m_text);
  if ((flags & kResizeExact) != 0 ? capacity == oldCapacity : capacity <= oldCapacity) return;

  Unit* const oldText = this->m_text;
  const std::uint16_t oldFlags = _Flags();
  Unit* newText = nullptr;
  if constexpr (kIsOwned) {
    if ((oldFlags & VKStringHeader::kFlagInObjectBuffer) != 0) {
      Unit* const buffer = _InObjectText();
      if (capacity <= VKStringHeader::Capacity(buffer)) {
        if (oldText == buffer) return;
        newText = buffer;
        VKStringHeader::MarkLengthStale(buffer);
      }
    }
  }
  if (newText == nullptr) {
    newText = _NewBlockOrThrow(capacity);
    // A block of an object with an in-object buffer must fall back to it.
    if ((oldFlags & VKStringHeader::kFlagInObjectBuffer) != 0)
      VKStringHeader::SetWord(newText, 1, VKStringHeader::kFlagInObjectBuffer);
  }
  if ((flags & kResizeKeep) != 0) {
    const std::int64_t units = std::min<std::int64_t>(oldCapacity, capacity) + 1;
    std::memcpy(newText, oldText, static_cast<std::size_t>(units) * sizeof(Unit));
    if (oldLength >= 0 && oldLength <= capacity) {
      VKStringHeader::StoreLength(newText, oldLength);
    } else if (oldLength > capacity && (flags & kResizeTerminate) != 0) {
      // Cut at the capacity, where the terminator goes: counted again, a
      // zero inside the kept text would cut it shorter still.
      VKStringHeader::StoreLength(newText, capacity);
    }
  }
  this->m_text = newText;
  if ((oldFlags & VKStringHeader::kFlagInObjectText) == 0) _ReleaseBlock(oldText);
  if ((flags & kResizeTerminate) != 0) this->m_text[capacity] = 0;
}

// The make-writable step of each policy (the pattern is described with the
// policies in string/VKString.h).

template <class TString>
void TOwned::MakeWritable(TString& s, int capacity, unsigned how) {
  // Storage of its own already: only room can be missing.
  if ((how & TString::kWritableRoom) != 0 && s._Capacity() < capacity) {
    s._ResizeStorage(capacity, (how & TString::kWritableKeep) != 0 ? TString::kResizeKeep : 0);
  }
}

template <class TString>
void TBorrowed::MakeWritable(TString& s, int capacity, unsigned how) {
  // A borrowed text is copied even when the caller rewrites it whole: the
  // record then owns storage as the other kinds do.
  s._MakeOwned();
  TOwned::MakeWritable(s, capacity, how);
}

template <class TString>
void TShared::MakeWritable(TString& s, int capacity, unsigned how) {
  const bool shared = s._Flags() != 0 && !s._IsNullText();
  const bool keep = (how & TString::kWritableKeep) != 0;
  if ((how & TString::kWritableRoom) == 0) {
    if (shared) s.MakeUnique(capacity);
  } else if (!keep) {
    // Nothing to copy: the share is given up, and a block taken if room is
    // asked for.
    if (s._Capacity() >= capacity && !shared) return;
    TString::_DropShared(s.m_text);
    s.m_text = TString::NullText();
    if (capacity > 0) s.m_text = TString::_NewBlockOrThrow(capacity);
  } else if (s._Capacity() < capacity) {
    s._UnshareAndGrow(capacity);
  } else if (shared) {
    // Never cut the text: a private copy at least as long as it.
    s.MakeUnique(capacity >= s.GetLength() ? capacity : -1);
  }
}

VK_STRING_MEMBER
void VK_STRING::_MakeWritable(int capacity, unsigned how) {
  TStorage::MakeWritable(*this, capacity, how);
}

VK_STRING_MEMBER
void VK_STRING::Reserve(int capacity) { _MakeWritable(capacity, kWritableKeep | kWritableRoom); }

VK_STRING_MEMBER
void VK_STRING::ReserveForOverwrite(int capacity) {
  const Unit* const before = this->m_text;
  // A shared string that alone holds a block too short lets it go before it
  // asks for the new one, which the block cache may give back at the same
  // address: the moved pointer alone does not tell a new block there.
  bool takesBlock = false;
  if constexpr (kIsShared) takesBlock = _Capacity() < capacity;
  _MakeWritable(capacity, kWritableRoom);
  // A block taken here holds nothing of the old text: it reads as empty
  // until the caller writes, so no read runs past it.
  if ((takesBlock || this->m_text != before) && !_IsNullText()) {
    this->m_text[0] = 0;
    VKStringHeader::StoreLength(this->m_text, 0);
  }
}

VK_STRING_MEMBER
void VK_STRING::MakeUnique(int capacity) requires(kIsShared) {
  Unit* const oldText = this->m_text;
  const std::int64_t oldCapacity = _Capacity();
  if (capacity < 0) capacity = static_cast<int>(oldCapacity);
  if (capacity == 0) {
    this->m_text = NullText();
    _DropShared(oldText);
    return;
  }
  Unit* const newText = _NewBlockOrThrow(capacity);
  // Callers ask for no more than the old capacity; reading stops there anyway.
  const std::int64_t units = std::min<std::int64_t>(capacity, oldCapacity) + 1;
  std::memcpy(newText, oldText, static_cast<std::size_t>(units) * sizeof(Unit));
  // A capacity below the length cuts the text: without a terminator of its
  // own the copy would be counted past the end of its block.
  newText[capacity] = 0;
  const std::int64_t oldLength = VKStringHeader::KnownLength(oldText);
  // A text cut at the capacity is as long as that: counted again, a zero
  // inside the kept text would cut it shorter still.
  if (oldLength >= 0)
    VKStringHeader::StoreLength(newText, std::min<std::int64_t>(oldLength, capacity));
  this->m_text = newText;
  _DropShared(oldText);
}

VK_STRING_MEMBER
bool VK_STRING::_GrowOwnBlock(std::int64_t capacity) {
  if (_IsNullText() || !_OwnsText()) return false;
  if constexpr (kIsShared) {
    if (_Flags() != 0) return false;  // further holders keep the old text
  }
  if (capacity <= _Capacity()) return true;
  if constexpr (kIsOwned) {
    if (_IsStaticText()) return false;  // an in-object buffer is no block
  }
  const bool isLong = _HasLongHeader();
  if (VKStringHeader::NeedsLongHeader(capacity) != isLong) return false;
  const std::size_t bytes = _BlockBytes(capacity);
  void* const block = VKStringResizeBlock(VKStringHeader::BlockStart(this->m_text), bytes);
  if (block == nullptr) VKThrowRuntimeError("VKString::_AllocateStorage out of memory!");
  this->m_text = reinterpret_cast<Unit*>(static_cast<unsigned char*>(block) +
                                         VKStringHeader::HeaderBytes(isLong));
  VKStringHeader::StoreCapacity(this->m_text, capacity);
  return true;
}

VK_STRING_MEMBER
void VK_STRING::_UnshareAndGrow(int capacity) requires(kIsShared) {
  Unit* const oldText = this->m_text;
  const std::int64_t oldCapacity = _Capacity();
  Unit* const newText = _NewBlockOrThrow(capacity);
  const std::int64_t units = std::min<std::int64_t>(oldCapacity, capacity) + 1;
  std::memcpy(newText, oldText, static_cast<std::size_t>(units) * sizeof(Unit));
  // The stored length comes along: counted again, a text holding a zero
  // would end there.
  const std::int64_t oldLength = VKStringHeader::KnownLength(oldText);
  if (oldLength >= 0 && oldLength <= capacity) VKStringHeader::StoreLength(newText, oldLength);
  this->m_text = newText;
  _DropShared(oldText);
}

VK_STRING_MEMBER
void VK_STRING::_ShareFrom(const VKString& other) requires(kIsShared) {
  if (other._IsNullText()) {
    this->m_text = NullText();
    return;
  }
  const std::uint16_t holders = other._Flags();
  if (holders != 0xFFFF) {
    VKStringHeader::SetWord(other.m_text, 1, static_cast<std::uint16_t>(holders + 1));
    this->m_text = other.m_text;
    return;
  }
  // The count is full: this holder gets a copy of its own instead.
  this->m_text = _NewCopy(other.m_text, other.GetLength());
}

VK_STRING_MEMBER
void VK_STRING::_ClearFlagsWord() noexcept {
  if (_IsNullText() || !_OwnsText()) return;
  VKStringHeader::SetWord(this->m_text, 1, 0);
}

VK_STRING_MEMBER
void VK_STRING::_MakeWritable(const Unit*& into) {
  const std::ptrdiff_t offset = into - this->m_text;
  _MakeWritable();
  into = this->m_text + offset;
}

VK_STRING_MEMBER
void VK_STRING::_MakeWritable(Unit*& into) {
  const Unit* moved = into;
  _MakeWritable(moved);
  into = this->m_text + (moved - this->m_text);
}

#endif
