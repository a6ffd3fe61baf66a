// VKString.h - the string class template and its six kinds.
//
// Two widths (UTF-8 bytes, UTF-16 units) times three ownership policies:
//   owned     one pointer to a block this object alone owns;
//   shared    one pointer to a block shared copy-on-write with other holders;
//   reference a record that borrows a caller's text, or owns a block.
// Every kind keeps its text in the same block layout (VKStringHeader.h), and
// every member is written once here; a difference between kinds is an
// `if constexpr` on the policy, never a copy per kind.
//
// Every empty string points at the terminator of its width's TNullData, a
// zero-initialised static that is never written and never freed.
#ifndef VK_STRING_VKSTRING_H
#define VK_STRING_VKSTRING_H
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <type_traits>
#include "chardata/VKChar.h"
#include "string/VKStringAllocator.h"
#include "string/VKStringErrors.h"
#include "string/VKStringHeader.h"

// Widths.
struct TUtf8 {
  using Unit = char;
  static constexpr int kInlineUnits = 5;  // one UTF-8 sequence and its terminator
  static std::int64_t CountUnits(const Unit* text) noexcept { return std::strlen(text); }
};
struct TUtf16 {
  using Unit = VKWChar;
  static constexpr int kInlineUnits = 2;  // one unit and its terminator
  static std::int64_t CountUnits(const Unit* text) noexcept {
    const Unit* end = text;
    while (*end != 0) ++end;
    return end - text;
  }
};

// Ownership policies.
struct TOwned {};
struct TShared {};
struct TBorrowed {};

// The shared empty texts: a short header of three zero words, then the
// terminator. They are read from every thread and never written. Two more
// zero words stand in front, where a long header would start, so that no
// header read from the text pointer can leave the object.
struct TNullData {
  struct TNarrow {
    std::uint16_t longWords[2];
    std::uint16_t header[3];
    char terminator;
  };
  struct TWide {
    std::uint16_t longWords[2];
    std::uint16_t header[3];
    VKWChar terminator;
  };
  static TNarrow narrow;
  static TWide wide;

  // Raises the logic error of a static that is not zero, as the load-time
  // check does; `bytes` is the object to check.
  static void Check(const volatile unsigned char* bytes, std::size_t size);
};

template <class TWidth, class TStorage>
struct TStringFields {
  typename TWidth::Unit* m_text;
};

// The reference record. While `m_owned` is false, m_text is a caller's text
// that this record only reads; it is copied into a block of the record's own
// before the first write, so a borrowed text is never written through.
template <class TWidth>
struct TStringFields<TWidth, TBorrowed> {
  typename TWidth::Unit* m_text;
  bool m_owned;
  std::int32_t m_cachedLength;  // of a borrowed text; negative: not yet counted
  typename TWidth::Unit m_inline[TWidth::kInlineUnits];
};

template <class TWidth, class TStorage>
class VKString : private TStringFields<TWidth, TStorage> {
 public:
  using Unit = typename TWidth::Unit;
  static constexpr bool kIsWide = std::is_same_v<TWidth, TUtf16>;
  static constexpr bool kIsOwned = std::is_same_v<TStorage, TOwned>;
  static constexpr bool kIsShared = std::is_same_v<TStorage, TShared>;
  static constexpr bool kIsReference = std::is_same_v<TStorage, TBorrowed>;

  constexpr VKString() noexcept {
    this->m_text = NullText();
    if constexpr (kIsReference) {
      this->m_owned = true;
      this->m_cachedLength = -1;
      this->m_inline[0] = 0;
    }
  }
  VKString(const VKString&) = delete;
  VKString& operator=(const VKString&) = delete;
  ~VKString() { _Release(); }

  // The length in characters; a stale length is counted and cached, which is
  // why even this const member writes to the header.
  int GetLength() const noexcept {
    if constexpr (kIsReference) {
      if (!this->m_owned) {
        if (this->m_cachedLength < 0) {
          Self().m_cachedLength = static_cast<std::int32_t>(TWidth::CountUnits(this->m_text));
        }
        return this->m_cachedLength;
      }
    }
    const std::int64_t known = VKStringHeader::KnownLength(this->m_text);
    if (known >= 0) return static_cast<int>(known);
    const std::int64_t counted = TWidth::CountUnits(this->m_text);
    VKStringHeader::StoreLength(this->m_text, counted);
    return static_cast<int>(counted);
  }
  int Length() const noexcept { return GetLength(); }
  const Unit* GetEnd() const noexcept { return this->m_text + GetLength(); }
  const Unit* GetText() const noexcept { return this->m_text; }
  operator const Unit*() const noexcept { return this->m_text; }

  // A copy of the text and its terminator in a new array; free it with delete[].
  Unit* CopyToNewArray() const {
    const int length = GetLength();
    Unit* copy = new Unit[static_cast<std::size_t>(length) + 1];
    std::memcpy(copy, this->m_text, (static_cast<std::size_t>(length) + 1) * sizeof(Unit));
    return copy;
  }
  VKString& AsString() noexcept { return *this; }
  const VKString& AsString() const noexcept { return *this; }

  // Internal steps

  // Gives the string a new block of `capacity` characters with a stale length.
  // The old text pointer is overwritten; the old block is neither read nor
  // released. Sizes are computed in 64 bits: a capacity that no block can hold
  // throws std::bad_array_new_length before anything is touched.
  void _AllocateStorage(std::int64_t capacity) {
    const bool isLong = VKStringHeader::NeedsLongHeader(capacity);
    const std::int64_t headerUnits = VKStringHeader::HeaderBytes(isLong) / std::int64_t{sizeof(Unit)};
    if (capacity < 0 || capacity > 0x7FFFFFFF) VKThrowBadArrayLength();
    const std::uint64_t bytes = static_cast<std::uint64_t>(capacity + 1 + headerUnits) * sizeof(Unit);
    if (bytes > 0xFFFFFFFFu) VKThrowBadArrayLength();
    void* block = VKStringAllocateBlock(static_cast<std::size_t>(bytes));
    if (block == nullptr) {
      if constexpr (kIsReference) this->m_owned = true;
      this->m_text = NullText();
      VKThrowRuntimeError("VKString::_AllocateStorage out of memory!");
    }
    this->m_text = reinterpret_cast<Unit*>(
        VKStringHeader::InitBlock(static_cast<unsigned char*>(block), capacity));
    if constexpr (kIsReference) this->m_owned = true;
  }

  // The stored length without counting: -1 when stale (a borrowed text: its
  // cached length).
  int _GetKnownLength() const noexcept {
    if constexpr (kIsReference) {
      if (!this->m_owned) return this->m_cachedLength < 0 ? -1 : this->m_cachedLength;
    }
    return static_cast<int>(VKStringHeader::KnownLength(this->m_text));
  }

  // Stores the length only: no terminator, no check.
  void _SetLength(int length) noexcept {
    if constexpr (kIsReference) {
      if (!this->m_owned) {
        this->m_cachedLength = length;
        return;
      }
    }
    VKStringHeader::StoreLength(this->m_text, length);
  }
  void _SetLength(const Unit* end) noexcept { _SetLength(static_cast<int>(end - this->m_text)); }

  // Writes the terminator at `length` and stores the length.
  void _SetStringEnd(int length) {
    if (_IsNullText()) {
      if (length > 0) VKThrowLogicError("VKString::_SetStringEnd attempt to write to a NULL string!");
      return;
    }
    this->m_text[length] = 0;
    _SetLength(length);
  }
  void _SetStringEnd(const Unit* end) { _SetStringEnd(static_cast<int>(end - this->m_text)); }
  void _SetStringEnd(const unsigned char* end)
    requires(!kIsWide)
  {
    _SetStringEnd(reinterpret_cast<const char*>(end));
  }

  // Owned kinds: releases the block and leaves the string empty and usable
  // (an object with an in-object buffer falls back to that buffer).
  void _FreeStorage() noexcept
    requires(kIsOwned)
  {
    if (_IsNullText()) return;
    const std::uint16_t flags = _Flags();
    if ((flags & 1u) == 0) {
      VKStringReleaseBlock(VKStringHeader::BlockStart(this->m_text));
      this->m_text = NullText();
      return;
    }
    if ((flags & 2u) == 0) {
      VKStringReleaseBlock(VKStringHeader::BlockStart(this->m_text));
      this->m_text = _InObjectText();
    }
    this->m_text[0] = 0;
    VKStringHeader::StoreLength(this->m_text, 0);
  }

  // Owned kinds: releases the block and leaves the pointer as it is; the
  // object may then only be destroyed or assigned.
  void _DiscardStorage() noexcept
    requires(kIsOwned)
  {
    if (_IsNullText() || (_Flags() & 2u) != 0) return;
    VKStringReleaseBlock(VKStringHeader::BlockStart(this->m_text));
  }

  // Header accessors.
  std::uint16_t _Flags() const noexcept { return VKStringHeader::Word(this->m_text, 1); }
  std::int64_t _Capacity() const noexcept { return VKStringHeader::Capacity(this->m_text); }
  bool _HasLongHeader() const noexcept { return VKStringHeader::IsLong(this->m_text); }
  static constexpr int _HeaderUnits(bool isLong) noexcept {
    return VKStringHeader::HeaderBytes(isLong) / static_cast<int>(sizeof(Unit));
  }
  bool _IsNullText() const noexcept { return this->m_text == NullText(); }
  bool _IsStaticText() const noexcept { return (_Flags() & 2u) != 0; }
  bool _OwnsText() const noexcept {
    if constexpr (kIsReference) return this->m_owned;
    return true;
  }
  Unit* _Text() noexcept { return this->m_text; }

  static constexpr Unit* NullText() noexcept {
    if constexpr (kIsWide) {
      return &TNullData::wide.terminator;
    } else {
      return &TNullData::narrow.terminator;
    }
  }

  // The shared empty string of the owned and shared kinds.
  static const VKString EmptyString;

 private:
  VKString& Self() const noexcept { return const_cast<VKString&>(*this); }

  // An owned object with an in-object buffer carries it right behind its text
  // pointer: a short header, then the text.
  Unit* _InObjectText() noexcept {
    return reinterpret_cast<Unit*>(reinterpret_cast<unsigned char*>(&this->m_text + 1) +
                                   VKStringHeader::kShortHeaderBytes);
  }

  void _Release() noexcept {
    if (_IsNullText()) return;
    if constexpr (kIsOwned) {
      _DiscardStorage();
    } else if constexpr (kIsShared) {
      const std::uint16_t holders = _Flags();
      if (holders != 0) {
        VKStringHeader::SetWord(this->m_text, 1, static_cast<std::uint16_t>(holders - 1));
      } else {
        VKStringReleaseBlock(VKStringHeader::BlockStart(this->m_text));
      }
    } else {
      if (this->m_owned) VKStringReleaseBlock(VKStringHeader::BlockStart(this->m_text));
    }
  }
};

using VKUtf8String = VKString<TUtf8, TOwned>;
using VKSharedUtf8String = VKString<TUtf8, TShared>;
using VKUtf8StringRef = VKString<TUtf8, TBorrowed>;
using VKWideString = VKString<TUtf16, TOwned>;
using VKSharedWideString = VKString<TUtf16, TShared>;
using VKWideStringRef = VKString<TUtf16, TBorrowed>;

// Stream output. UTF-16 text goes to a narrow stream as UTF-8, so that text
// beyond ASCII survives; to a wide stream it goes unit by unit.
template <class TStorage>
std::ostream& operator<<(std::ostream& out, const VKString<TUtf8, TStorage>& text);
template <class TStorage>
std::ostream& operator<<(std::ostream& out, const VKString<TUtf16, TStorage>& text);
template <class TStorage>
std::wostream& operator<<(std::wostream& out, const VKString<TUtf16, TStorage>& text);

#endif
