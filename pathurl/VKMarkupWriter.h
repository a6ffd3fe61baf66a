// VKMarkupWriter.h - the output of the XML escaper and the HTML encoder.
//
// Both build their result piece by piece into a string of the owned kind:
// runs of unchanged text, entity texts and numeric references, written
// through a bare cursor. The writer only makes room: at each replacement
// the caller asks for room for the replacement and for all of the input
// still unread, so the unchanged characters up to the next replacement can
// be copied as they are scanned, without a check per character. The
// storage grows to the larger of 1024 and twice that needed length, so the
// first growth already holds the whole input (the output is never shorter
// than the input) and appending stays linear.
//
// A numeric reference always names a Unicode scalar value: a value that is
// none (a surrogate, or beyond U+10FFFF, as a lone surrogate or malformed
// UTF-8 may read) is written as U+FFFD's reference, "&#65533;", since a
// reader rejects or replaces a reference to it anyway.
//
// Sizes are 64-bit: an output can be many times its input, and a length
// that no string can hold raises std::bad_array_new_length before anything
// more is written. Before every growth the text so far is ended, so a
// failed allocation leaves out a well-formed string.
//
// For body files only (it needs the complete string class).
#ifndef VK_PATHURL_VKMARKUPWRITER_H
#define VK_PATHURL_VKMARKUPWRITER_H
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "chardata/VKIntegerFormat.h"
#include "chardata/VKUtf16.h"
#include "string/VKCheckedLength.h"
#include "string/VKString.h"

template <class TOwnedString>
class VKMarkupWriter {
  using Unit = typename TOwnedString::Unit;
  static_assert(TOwnedString::kIsOwned);

 public:
  // Room that any one replacement fits in: '&#', ten digits and ';', or a
  // name of up to six letters with '&' and ';', or "<BR>" CR LF; and the
  // terminator that the number printer writes after the digits.
  static constexpr std::int64_t kReplacementRoom = 16;

  explicit VKMarkupWriter(TOwnedString& out) noexcept : m_out(out), m_capacity(out._Capacity()) {}

  // The write position after out's text, with room for `room` units.
  Unit* Start(std::int64_t room) { return Room(m_out._Text() + m_out.GetLength(), room); }
  // Room for `room` units at `at` (a cursor into out's storage); returns
  // the cursor, moved into new storage if the storage grew.
  Unit* Room(Unit* at, std::int64_t room) {
    const std::int64_t length = at - m_out._Text();
    if (length + room <= m_capacity) return at;
    return _Grow(length, length + room);
  }
  // Ends the text at the cursor.
  void Finish(const Unit* at) { m_out._SetStringEnd(static_cast<int>(at - m_out._Text())); }

  // The pieces, written without a check: the caller has made room.
  static void Put(Unit*& at, const Unit* text, std::int64_t count) noexcept {
    std::memcpy(at, text, static_cast<std::size_t>(count) * sizeof(Unit));
    at += count;
  }
  // '&', name and ';'.
  static void PutNamedReference(Unit*& at, const Unit* name) noexcept {
    *at++ = '&';
    while (*name != 0) *at++ = *name++;
    *at++ = ';';
  }
  // '&#', the decimal digits of value and ';'; U+FFFD's for a value that
  // is no scalar value.
  static void PutNumericReference(Unit*& at, std::uint32_t value) noexcept {
    if (!Utf16CanEncode(value)) value = 0xFFFD;
    at[0] = '&';
    at[1] = '#';
    at += 2;
    if constexpr (TOwnedString::kIsWide) {
      FormatUInt32W(at, 12, value, DefaultNumberFormatW, false);
    } else {
      FormatUInt32(at, 12, value, DefaultNumberFormat, false);
    }
    at += std::char_traits<Unit>::length(at);
    *at++ = ';';
  }

 private:
  Unit* _Grow(std::int64_t length, std::int64_t needed) {
    if (needed > kVKMaxLength) VKThrowBadArrayLength();
    const std::int64_t capacity = std::min(std::max<std::int64_t>(1024, 2 * needed), kVKMaxLength);
    m_out._SetStringEnd(static_cast<int>(length));
    m_out._ResizeStorage(static_cast<int>(capacity), TOwnedString::kResizeKeep);
    m_capacity = capacity;
    return m_out._Text() + length;
  }

  TOwnedString& m_out;
  std::int64_t m_capacity;
};

#endif  // VK_PATHURL_VKMARKUPWRITER_H
