// VKStringConstruct-inl.h - the initialisation steps, the constructors built
// on them, moving between kinds and reading a word from a stream.
#ifndef VK_STRING_VKSTRINGCONSTRUCT_INL_H
#define VK_STRING_VKSTRINGCONSTRUCT_INL_H
#include <cwchar>
#include <istream>

#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "string/VKStringBlockCache.h"
#include "string/VKStringEdit-inl.h"

VK_STRING_MEMBER
int VK_STRING::_TextCount(const Unit* text, int count, bool inBytes) {
  // "To the end" is the text up to its terminator, whatever the flag: taken
  // as a count it would read far past any text.
  if (count == kToEnd) return VKCheckedTextLength(text);
  if constexpr (!kIsWide) {
    if (!inBytes) {
      // count code points can take more bytes than an int counts.
      const char* end = text;
      Utf8StepForward(end, count);
      return VKCheckedLength(end - text);
    }
  }
  return count;
}

VK_STRING_MEMBER
void VK_STRING::_Init(const Unit* text, int count) {
  this->m_text = text == nullptr ? NullText() : _NewCopy(text, count);
}

VK_STRING_MEMBER
void VK_STRING::_InitConcat(const VKStringConcat<Unit>& expression) {
  const VKConcatAliasGuard<Unit> rendered(expression, static_cast<const VKString*>(nullptr));
  const int total = rendered.GetLength();
  if (total < 1) {
    this->m_text = NullText();
    return;
  }
  this->m_text = _NewBlockOrThrow(total);
  rendered.CopyTo(this->m_text);
  _SetLength(total);
}

VK_STRING_MEMBER
void VK_STRING::_InitChar(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if constexpr (!kIsWide) {
    if (byte >= 0x80) {
      this->m_text = _NewBlockOrThrow(2);
      _SetToCodePoint(byte);
      return;
    }
  }
  // A zero byte too gets storage of its own, of capacity 1.
  this->m_text = _NewBlockOrThrow(1);
  _SetToChar(c);
}

VK_STRING_MEMBER
void VK_STRING::_InitRange(const Unit* begin, const Unit* end) {
  if (begin == nullptr || end == nullptr || end <= begin) {
    this->m_text = NullText();
    return;
  }
  _Init(begin, VKCheckedLength(end - begin));
}

VK_STRING_MEMBER
void VK_STRING::_InitRanges(VKString* strings, const TRange* ranges, std::size_t count,
                            const Unit* readable, std::size_t& made) requires(kIsOwned) {
  // A text of up to 16 bytes is copied as one 16-byte word where its source
  // may be read that far: one copy for every length, where a copy by
  // length takes branches that the lengths of a split's pieces make hard
  // to predict. Its block has the room: a short text's size class holds at
  // least 16 bytes from the text on.
  constexpr std::ptrdiff_t kWordUnits = 16 / sizeof(Unit);
  static_assert(VKStringBlockCache::AllocationBytes(VKStringHeader::kShortHeaderBytes + 1) >=
                VKStringHeader::kShortHeaderBytes + 16);
  for (std::size_t i = 0; i < count; ++i) {
    const Unit* const begin = ranges[i].begin;
    if (ranges[i].end <= begin) continue;
    made = i;
    const int length = VKCheckedLength(ranges[i].end - begin);
    if (length > kWordUnits || readable - begin < kWordUnits) {
      strings[i].m_text = _NewCopy(begin, length);
      continue;
    }
    Unit* const copy = _NewBlockOrThrow(length);
    unsigned char word[16];
    std::memcpy(word, begin, sizeof word);
    std::memcpy(copy, word, sizeof word);
    copy[length] = 0;
    VKStringHeader::StoreLength(copy, length);
    strings[i].m_text = copy;
  }
  made = count;
}

VK_STRING_MEMBER
void VK_STRING::_InitText(const Unit* text, int count, bool inBytes) {
  if (text == nullptr || count <= 0) {
    this->m_text = NullText();
    return;
  }
  _Init(text, _TextCount(text, count, inBytes));
}

VK_STRING_MEMBER
void VK_STRING::_InitCodePoint(std::uint32_t codePoint) requires(!kIsWide) {
  this->m_text = _NewBlockOrThrow(Utf8EncodedLength(codePoint));
  _SetToCodePoint(codePoint);
}

VK_STRING_MEMBER
void VK_STRING::_InitUnit(Unit unit) requires(kIsWide) {
  this->m_text = _NewBlockOrThrow(1);
  _SetToUnit(unit);
}

VK_STRING_MEMBER
void VK_STRING::_InitInline(std::uint32_t codePoint) noexcept requires(kIsReference) {
  // Kept inside the record: no storage. The character of the record's own
  // width is the inline case: a UTF-8 sequence, or one UTF-16 unit.
  this->m_owned = false;
  std::memset(this->m_inline, 0, sizeof this->m_inline);
  this->m_text = this->m_inline;
  Unit* cursor = this->m_inline;
  if (codePoint != 0) TWidth::Encode(cursor, codePoint);
  this->m_cachedLength = static_cast<std::int32_t>(cursor - this->m_inline);
}

VK_STRING_MEMBER
VK_STRING::VKString(char c) {
  _InitFields();
  if constexpr (kIsReference && !kIsWide) {
    _InitInline(static_cast<unsigned char>(c));
  } else {
    _InitChar(c);
  }
}

VK_STRING_MEMBER
VK_STRING::VKString(Unit unit) requires(kIsWide) {
  _InitFields();
  if constexpr (kIsReference) {
    _InitInline(unit);
  } else {
    _InitUnit(unit);
  }
}

VK_STRING_MEMBER
VK_STRING::VKString(int count, bool inBytes, bool zeroFill) requires(kIsOwned) {
  _InitFields();
  if (count <= 0) return;
  std::int64_t capacity = count;
  if constexpr (!kIsWide) {
    if (!inBytes) capacity *= 4;  // room for count code points of up to four bytes
  }
  this->m_text = _NewBlockOrThrow(capacity);
  if (zeroFill) std::memset(this->m_text, 0, static_cast<std::size_t>(capacity + 1) * sizeof(Unit));
  this->m_text[0] = 0;
  VKStringHeader::StoreLength(this->m_text, 0);
}

VK_STRING_MEMBER
template <class TOther>
VK_STRING& VK_STRING::MoveFrom(VKString<TWidth, TOther>&& source) requires(
    std::is_same_v<TOther, TStorage> || (kIsOwned && std::is_same_v<TOther, TShared>) ||
    (kIsShared && std::is_same_v<TOther, TOwned>) ||
    (kIsReference && std::is_same_v<TOther, TOwned>)) {
  if (static_cast<void*>(&source) != static_cast<void*>(this)) TStorage::TakeOver(*this, source);
  return *this;
}

// Reads one word (at most 1023 characters) and keeps exactly its length.
template <class TTarget, class TStream>
TStream& VKReadWord(TStream& in, TTarget& target, int room) {
  using Unit = typename TTarget::Unit;
  using TStreamChar = typename TStream::char_type;
  target.ReserveForOverwrite(room);
  target._ClearText();
  TStreamChar word[1024] = {};
  const std::streamsize width = in.width();
  in.width(width > 0 && width < 1024 ? width : 1024);
  in >> word;
  int length = 0;
  Unit* text = target._Text();
  for (const TStreamChar* p = word; *p != 0 && length < room - 1; ++p) {
    if constexpr (std::is_same_v<TStreamChar, char>) {
      // A byte goes in unchanged (UTF-8) or as the unit of its value (UTF-16).
      text[length++] = static_cast<Unit>(static_cast<unsigned char>(*p));
    } else {
      const auto c = static_cast<std::uint32_t>(*p);
      if (c > 0xFFFF && c <= 0x10FFFF) {  // a 32-bit wide character as a pair
        text[length++] = static_cast<Unit>(Utf16HighSurrogate(c));
        text[length++] = static_cast<Unit>(Utf16LowSurrogate(c));
      } else {
        text[length++] = static_cast<Unit>(c);
      }
    }
  }
  text[length] = 0;
  if (length == 0) {
    target._ResizeStorage(0, TTarget::kResizeExact);
  } else {
    VKStringHeader::MarkLengthStale(text);
    target._ResizeStorage(length, TTarget::kResizeExact | TTarget::kResizeKeep);
  }
  return in;
}

#endif
