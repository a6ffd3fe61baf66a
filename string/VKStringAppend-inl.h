// VKStringAppend-inl.h - adding text at the end.
//
// Growth is exact: a short string grows to exactly length + n. The writers
// and builders of the text-formatting library grow geometrically instead.
#ifndef VK_STRING_VKSTRINGAPPEND_INL_H
#define VK_STRING_VKSTRINGAPPEND_INL_H
#include "chardata/VKUtf8.h"
#include "string/VKStringNumbers-inl.h"
#include "string/VKTextAliasGuard.h"

// Adds text, characters, numbers and concatenations at the end of a string, and empties it or
// resizes its buffer. An append first works out its exact length in units, then passes that and a
// small writer to _AppendWith, which grows the storage, runs the writer at the old end and sets
// the new length. Growth can move the block, so a source that may lie in this string is guarded or
// rendered elsewhere beforehand. Totals are summed in 64 bits, so an oversized one throws instead
// of wrapping to a negative int.
VK_STRING_MEMBER
void VK_STRING::_ReserveTotal(std::int64_t total) {
  if (total > kToEnd) VKThrowBadArrayLength();
  Reserve(static_cast<int>(total));
}

// The writer must fill exactly `count` units, since the new end is set from `count` and not from
// what was written.
VK_STRING_MEMBER
template <class TWrite>
VK_STRING& VK_STRING::_AppendWith(int count, TWrite write) {
  const int length = GetLength();
  _ReserveTotal(std::int64_t{length} + count);
  // m_text is read only after the reserve, which may have replaced the block.
  write(this->m_text + length);
  _SetStringEnd(length + count);
  return *this;
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::Append(const Unit* text, int count) {
  // Rejecting negative counts here also keeps the size_t casts below from turning -1 into a huge
  // size.
  if (text == nullptr || count <= 0) return *this;
  // A source in this string's own storage could move or be freed by the
  // growth step.
  const VKTextAliasGuard<Unit> source(*this, text, static_cast<std::size_t>(count));
  return _AppendWith(count, [text = source.Get(), count](Unit* at) {
    std::memcpy(at, text, static_cast<std::size_t>(count) * sizeof(Unit));
  });
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::Append(const Unit* text) {
  if (text == nullptr) return *this;
  return Append(text, VKCheckedTextLength(text));
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::operator+=(const VKStringConcat<Unit>& expression) {
  // The guard must exist before the growth and outlive it, because CopyTo reads the pieces only
  // once the storage has grown.
  const VKConcatAliasGuard<Unit> guard(expression, this);
  const int total = guard.GetLength();
  if (total == 0) return *this;
  return _AppendWith(total, [&guard](Unit* at) { guard.CopyTo(at); });
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::operator+=(char c) {
  // Through unsigned char, a byte such as 0xE9 widens to 233 and not to a negative value.
  const auto byte = static_cast<unsigned char>(c);
  if (byte == 0) return *this;
  if constexpr (kIsWide) {
    return *this += static_cast<Unit>(byte);
  } else {
    // A high byte is taken as a code point, so 0xE9 is appended as the two UTF-8 bytes C3 A9.
    if (byte >= 0x80) return *this += static_cast<std::uint32_t>(byte);
    return _AppendWith(1, [c](Unit* at) { *at = c; });
  }
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::operator+=(std::uint32_t codePoint) requires(!kIsWide) {
  // Zero and values UTF-8 cannot encode are dropped silently, leaving the string unchanged.
  if (codePoint == 0 || !Utf8CanEncode(codePoint)) return *this;
  return _AppendWith(Utf8EncodedLength(codePoint),
                     [codePoint](Unit* at) { Utf8EncodeCodePoint(at, codePoint); });
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::operator+=(Unit unit) requires(kIsWide) {
  if (unit == 0) return *this;
  return _AppendWith(1, [unit](Unit* at) { *at = unit; });
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::_AppendSigned(std::int64_t value) {
  const bool negative = value < 0;
  // Negating in unsigned arithmetic also covers the lowest int64, whose magnitude 2^63 has no
  // signed form; -5 gives 5.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const auto& format = vk_string_numbers::DefaultDecimal<Unit>();
  const int width = vk_string_numbers::DecimalWidth(magnitude, negative, format.minWidth);
  return _AppendWith(width, [&](Unit* at) {
    vk_string_numbers::PrintDecimal(at, width, magnitude, negative, format);
  });
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::operator+=(std::int16_t value) { return _AppendSigned(value); }

VK_STRING_MEMBER
VK_STRING& VK_STRING::operator+=(std::int32_t value) { return _AppendSigned(value); }

VK_STRING_MEMBER
VK_STRING& VK_STRING::operator+=(std::int64_t value) { return _AppendSigned(value); }

VK_STRING_MEMBER
VK_STRING& VK_STRING::operator+=(float value) {
  // The digits are formatted as plain chars first, because the length must be known before
  // growing.
  char text[100];
  const int length = VKFormatFixed2(text, value);
  return _AppendWith(length, [&](Unit* at) { vk_string_numbers::CopyFixed2(at, text, length); });
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::AppendHex(std::uint32_t value) {
  const auto& format = vk_string_numbers::DefaultHex<Unit>();
  const int width = vk_string_numbers::HexWidth(value, format);
  return _AppendWith(width,
                     [&](Unit* at) { vk_string_numbers::PrintHex(at, width, value, format); });
}

VK_STRING_MEMBER
VK_STRING& VK_STRING::AppendPieces(const VKStringConcatPiece* head) {
  const int total = VKStringConcat<Unit>::_SumLengths(head);
  if (total == 0) return *this;
  if (_PiecesPointInside(head)) {
    // Rendered elsewhere first: the growth step may move the source.
    typename VKStringConcat<Unit>::TResult rendered;
    rendered.AssignPieces(head);
    return Append(rendered.GetText(), rendered.GetLength());
  }
  return _AppendWith(total, [head](Unit* at) { VKStringConcat<Unit>::_Render(at, head); });
}

VK_STRING_MEMBER
void VK_STRING::Empty() {
  _MakeWritable(0, kWritableRoom);  // a shared string gives up a shared block
  _ClearText();
}

VK_STRING_MEMBER
typename VK_STRING::Unit* VK_STRING::SetBufferSize(int count, bool inBytes) requires(kIsOwned) {
  if (count < 0) return this->m_text;
  // In 64 bits the multiplication cannot overflow: 600,000,000 code points need 2,400,000,000
  // bytes, more than an int holds.
  std::int64_t capacity = count;
  if constexpr (!kIsWide) {
    if (!inBytes) capacity *= 4;  // four bytes for each code point
  }
  if (capacity > kToEnd) VKThrowBadArrayLength();
  _ResizeStorage(static_cast<int>(capacity), kResizeExact | kResizeTerminate | kResizeKeep);
  return this->m_text;
}

VK_STRING_MEMBER
void VK_STRING::ShrinkToLength() requires(kIsOwned) {
  _ResizeStorage(GetLength(), kResizeExact | kResizeKeep);
}

#endif
