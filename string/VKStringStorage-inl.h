// VKStringStorage-inl.h - blocks: allocation, release and the destructor step.
//
// Member bodies of VKString; only string/VKStringKinds.cpp includes this,
// and instantiates the six kinds there.
#ifndef VK_STRING_VKSTRINGSTORAGE_INL_H
#define VK_STRING_VKSTRINGSTORAGE_INL_H
#include "string/VKString.h"

#define VK_STRING_MEMBER template <class TWidth, class TStorage>
#define VK_STRING VKString<TWidth, TStorage>

// Copies bytes between blocks that do not overlap. Texts of up to 16 bytes
// (the pieces of a split, most tokens) are the common case of a new string:
// two overlapping words each way cost less than the call.
inline void VKCopyShortOrLong(void* to, const void* from, std::size_t bytes) noexcept {
  auto* const d = static_cast<unsigned char*>(to);
  const auto* const s = static_cast<const unsigned char*>(from);
  const auto copy = [&](std::size_t at, auto word) {
    std::memcpy(&word, s + at, sizeof word);
    std::memcpy(d + at, &word, sizeof word);
  };
  if (bytes > 16) {
    std::memcpy(d, s, bytes);
  } else if (bytes >= 8) {
    copy(0, std::uint64_t{});
    copy(bytes - 8, std::uint64_t{});
  } else if (bytes >= 4) {
    copy(0, std::uint32_t{});
    copy(bytes - 4, std::uint32_t{});
  } else if (bytes > 0) {
    d[0] = s[0];
    d[bytes / 2] = s[bytes / 2];
    d[bytes - 1] = s[bytes - 1];
  }
}

VK_STRING_MEMBER
std::size_t VK_STRING::_BlockBytes(std::int64_t capacity) {
  // Sizes in 64 bits: no capacity can wrap into a short block. Every width
  // holds kVKMaxLength units; a UTF-16 block of that capacity is 2^32 + 10
  // bytes, which only an address space of more than 32 bits can have.
  if (capacity < 0 || capacity > kVKMaxLength) VKThrowBadArrayLength();
  const bool isLong = VKStringHeader::NeedsLongHeader(capacity);
  const std::uint64_t bytes =
      static_cast<std::uint64_t>(capacity + 1) * sizeof(Unit) + VKStringHeader::HeaderBytes(isLong);
  if constexpr (sizeof(std::size_t) < sizeof(std::uint64_t)) {
    if (bytes > SIZE_MAX) VKThrowBadArrayLength();
  }
  return static_cast<std::size_t>(bytes);
}

VK_STRING_MEMBER
inline typename VK_STRING::Unit* VK_STRING::_NewBlock(std::int64_t capacity) {
  void* block = VKStringAllocateBlock(_BlockBytes(capacity));
  if (block == nullptr) return nullptr;
  return reinterpret_cast<Unit*>(
      VKStringHeader::InitBlock(static_cast<unsigned char*>(block), capacity));
}

VK_STRING_MEMBER
typename VK_STRING::Unit* VK_STRING::_NewBlockOrThrow(std::int64_t capacity) {
  Unit* text = _NewBlock(capacity);
  if (text == nullptr) VKThrowRuntimeError("VKString::_AllocateStorage out of memory!");
  return text;
}

VK_STRING_MEMBER
inline typename VK_STRING::Unit* VK_STRING::_NewCopy(const Unit* text, int length) {
  if (length < 1) return NullText();
  Unit* const copy = _NewBlockOrThrow(length);
  VKCopyShortOrLong(copy, text, static_cast<std::size_t>(length) * sizeof(Unit));
  copy[length] = 0;
  VKStringHeader::StoreLength(copy, length);
  return copy;
}

VK_STRING_MEMBER
void VK_STRING::_ReleaseBlock(Unit* text) noexcept {
  // The size the block was allocated at follows from its header, as in
  // _BlockBytes; the capacity was checked then.
  const bool isLong = VKStringHeader::IsLong(text);
  const std::size_t bytes =
      static_cast<std::size_t>(VKStringHeader::Capacity(text) + 1) * sizeof(Unit) +
      static_cast<std::size_t>(VKStringHeader::HeaderBytes(isLong));
  VKStringReleaseBlock(
      static_cast<unsigned char*>(static_cast<void*>(text)) - VKStringHeader::HeaderBytes(isLong),
      bytes);
}

VK_STRING_MEMBER
void VK_STRING::_DropShared(Unit* text) noexcept {
  if (text == NullText()) return;
  const std::uint16_t holders = VKStringHeader::Word(text, 1);
  if (holders != 0) {
    VKStringHeader::SetWord(text, 1, static_cast<std::uint16_t>(holders - 1));
  } else {
    _ReleaseBlock(text);
  }
}

VK_STRING_MEMBER
void VK_STRING::_AllocateStorage(std::int64_t capacity) {
  Unit* text = _NewBlock(capacity);
  if (text == nullptr) {
    if constexpr (kIsReference) this->m_owned = true;
    this->m_text = NullText();
    VKThrowRuntimeError("VKString::_AllocateStorage out of memory!");
  }
  this->m_text = text;
  if constexpr (kIsReference) this->m_owned = true;
}

VK_STRING_MEMBER
typename VK_STRING::Unit* VK_STRING::CopyToNewArray() const {
  const std::size_t units = static_cast<std::size_t>(GetLength()) + 1;
  Unit* copy = new Unit[units];
  std::memcpy(copy, this->m_text, units * sizeof(Unit));
  return copy;
}

VK_STRING_MEMBER
void VK_STRING::_FreeStorage() noexcept requires(kIsOwned) {
  if (_IsNullText()) return;
  const std::uint16_t flags = _Flags();
  if ((flags & VKStringHeader::kFlagInObjectBuffer) == 0) {
    _ReleaseBlock(this->m_text);
    this->m_text = NullText();
    return;
  }
  if ((flags & VKStringHeader::kFlagInObjectText) == 0) {
    _ReleaseBlock(this->m_text);
    this->m_text = _InObjectText();
  }
  this->m_text[0] = 0;
  VKStringHeader::StoreLength(this->m_text, 0);
}

VK_STRING_MEMBER
void VK_STRING::_DiscardStorage() noexcept requires(kIsOwned) {
  if (_IsNullText() || (_Flags() & VKStringHeader::kFlagInObjectText) != 0) return;
  _ReleaseBlock(this->m_text);
}

// Letting go of the storage, per policy: the owned kinds free their block,
// the shared kinds give up their share, a reference record frees a block
// of its own and leaves a borrowed text alone.

template <class TString>
void TOwned::Release(TString& s) noexcept {
  s._DiscardStorage();
}

template <class TString>
void TShared::Release(TString& s) noexcept {
  TString::_DropShared(s.m_text);
}

template <class TString>
void TBorrowed::Release(TString& s) noexcept {
  if (s.m_owned && !s._IsNullText()) TString::_ReleaseBlock(s.m_text);
}

VK_STRING_MEMBER
void VK_STRING::_Release() noexcept { TStorage::Release(*this); }

#endif
