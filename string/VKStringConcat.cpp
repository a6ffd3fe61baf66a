// VKStringConcat.cpp - pieces, rendering and the alias guard, for both widths.
#include "string/VKStringConcat.h"

#include <cstdio>
#include <cstring>

#include "chardata/VKIntegerFormat.h"
#include "chardata/VKUtf8.h"

namespace {

// Both forms serve two calls. With a null buffer and capacity 0, the makers below take the result
// as the size needed, terminator included. With a real buffer, _Render takes 0 as success and
// anything else as text that did not fit.
template <class CharT>
int FormatUnsigned(CharT* buffer, int capacity, std::uint64_t value, bool negative) noexcept {
  if constexpr (std::is_same_v<CharT, char>) {
    return FormatUInt64(buffer, capacity, value, DefaultNumberFormat, negative);
  } else {
    return FormatUInt64W(buffer, capacity, value, DefaultNumberFormatW, negative);
  }
}

template <class CharT>
int FormatHex32(CharT* buffer, int capacity, std::uint32_t value) noexcept {
  if constexpr (std::is_same_v<CharT, char>) {
    return FormatHex(buffer, capacity, value, 4, DefaultHexFormat);
  } else {
    return FormatHexW(buffer, capacity, value, 4, DefaultHexFormatW);
  }
}

// Keeps a 64-bit length inside what a piece's 32-bit field can hold: -5 becomes 0, and 0x80000000
// becomes 0x7FFFFFFF.
std::int32_t Clamp(std::int64_t length) noexcept {
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(std::max<std::int64_t>(length, 0), 0x7FFFFFFF));
}

}  // namespace

int VKFormatFixed2(char (&buffer)[100], float value) noexcept {
  const int n = std::snprintf(buffer, sizeof buffer, "%10.2f", static_cast<double>(value));
  // snprintf returns the length the full text would have, which may exceed what was stored, so the
  // result is capped at 99, and an error counts as no text. 3.14159 gives six spaces and "3.14",
  // so 10.
  return n < 0 ? 0 : std::min(n, static_cast<int>(sizeof buffer) - 1);
}

template <class CharT>
VKStringConcatPiece VKConcatPieces<CharT>::Text(const CharT* text, std::int64_t length) noexcept {
  VKStringConcatPiece piece;
  piece.kind = VKStringConcatPiece::kText;
  piece.value.text = text;
  // Only the pointer is kept, so the text must stay alive and unchanged until rendering. A null
  // text gets length 0 whatever the caller passed, and _Render skips such a piece before it reads
  // the pointer.
  piece.length = text == nullptr ? 0 : Clamp(length);
  return piece;
}

template <class CharT>
VKStringConcatPiece VKConcatPieces<CharT>::Text(const CharT* text) noexcept {
  std::int64_t length = 0;
  if (text != nullptr) {
    while (text[length] != 0) ++length;
  }
  return Text(text, length);
}

template <class CharT>
VKStringConcatPiece VKConcatPieces<CharT>::CodePoint(std::uint32_t codePoint) noexcept {
  VKStringConcatPiece piece;
  piece.kind = VKStringConcatPiece::kCodePoint;
  if constexpr (std::is_same_v<CharT, char>) {
    piece.value.codePoint = codePoint;
    // Length 0 keeps an unencodable value away from the encoder, since _Render skips the piece.
    // U+20AC counts as 3 bytes.
    piece.length = (codePoint != 0 && Utf8CanEncode(codePoint)) ? Utf8EncodedLength(codePoint) : 0;
  } else {
    // The zero test below looks at the masked unit, so 0x10000 becomes 0 and renders nothing.
    piece.value.codePoint = codePoint & 0xFFFFu;
    piece.length = piece.value.codePoint != 0 ? 1 : 0;
  }
  return piece;
}

template <class CharT>
VKStringConcatPiece VKConcatPieces<CharT>::Real(float value) noexcept {
  VKStringConcatPiece piece;
  piece.kind = VKStringConcatPiece::kFloat;
  piece.value.real = value;
  char buffer[100];
  // The text is formatted only to measure it and then dropped; _Render formats the stored value
  // again.
  piece.length = VKFormatFixed2(buffer, value);
  return piece;
}

template <class CharT>
VKStringConcatPiece VKConcatPieces<CharT>::Signed(std::int64_t value) noexcept {
  VKStringConcatPiece piece;
  piece.kind = VKStringConcatPiece::kSigned;
  piece.value.integer = value;
  // Negating as unsigned is defined even for the smallest int64, whose magnitude 2^63 has no
  // signed form.
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
  // For -42 the magnitude is 42 and the sign is passed separately; the formatter asks for 4
  // characters, and without the terminator the piece is 3 long.
  piece.length = FormatUnsigned<CharT>(nullptr, 0, magnitude, value < 0) - 1;
  return piece;
}

template <class CharT>
VKStringConcatPiece VKConcatPieces<CharT>::Unsigned(std::uint64_t value) noexcept {
  VKStringConcatPiece piece;
  piece.kind = VKStringConcatPiece::kUnsigned;
  piece.value.natural = value;
  piece.length = FormatUnsigned<CharT>(nullptr, 0, value, false) - 1;
  return piece;
}

template <class CharT>
VKStringConcatPiece VKConcatPieces<CharT>::Hex(std::uint32_t value) noexcept {
  VKStringConcatPiece piece;
  piece.kind = VKStringConcatPiece::kHex;
  piece.value.hex = value;
  piece.length = FormatHex32<CharT>(nullptr, 0, value) - 1;
  return piece;
}

template <class CharT>
void VKStringConcat<CharT>::_Render(CharT* destination, const VKStringConcatPiece* head) noexcept {
  // Pieces are written back to back, so each must fill exactly the length measured when it was
  // made. A terminator written after a number is overwritten by the next piece or by the final
  // zero.
  CharT* cursor = destination;
  for (const VKStringConcatPiece* piece = head; piece != nullptr; piece = piece->next) {
    const int length = piece->length;
    if (length <= 0) continue;
    switch (piece->kind) {
      case VKStringConcatPiece::kText:
        std::memcpy(cursor, piece->value.text, static_cast<std::size_t>(length) * sizeof(CharT));
        cursor += length;
        break;
      case VKStringConcatPiece::kCodePoint:
        if constexpr (std::is_same_v<CharT, char>) {
          Utf8EncodeCodePoint(cursor, piece->value.codePoint);  // advances by what it wrote
        } else {
          *cursor++ = static_cast<CharT>(piece->value.codePoint);
        }
        break;
      case VKStringConcatPiece::kFloat: {
        char buffer[100];
        const int n = VKFormatFixed2(buffer, piece->value.real);
        // The same value gives the same length as in Real, so this holds for a piece made there.
        // The loop below also copies the terminator, one place past the piece.
        if (n <= length) {
          for (int i = 0; i <= n; ++i)
            cursor[i] = static_cast<CharT>(static_cast<unsigned char>(buffer[i]));
          cursor += length;
        }
        break;
      }
      case VKStringConcatPiece::kSigned: {
        const std::int64_t v = piece->value.integer;
        const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : v;
        // The extra 1 gives back the terminator's place that Signed took off. If the formatter
        // refuses, the cursor stays and the next piece starts here.
        if (FormatUnsigned(cursor, length + 1, magnitude, v < 0) == 0) cursor += length;
        break;
      }
      case VKStringConcatPiece::kUnsigned:
        if (FormatUnsigned(cursor, length + 1, piece->value.natural, false) == 0) cursor += length;
        break;
      case VKStringConcatPiece::kHex:
        if (FormatHex32(cursor, length + 1, piece->value.hex) == 0) cursor += length;
        break;
      default:
        break;  // not a piece kind: renders nothing
    }
  }
  *cursor = 0;
}

template <class CharT>
int VKStringConcat<CharT>::_SumLengths(const VKStringConcatPiece* head) {
  // Summed in 64 bits so that the limit check sees the true total: two pieces of 0x7FFFFFFF make
  // 4294967294, which an int could not hold.
  std::int64_t total = 0;
  for (const VKStringConcatPiece* piece = head; piece != nullptr; piece = piece->next) {
    total += piece->length;
  }
  // No text can be longer than the largest int. Every consumer sizes its
  // target from this sum and then renders every piece, so a larger sum is
  // refused here, before anything is allocated or written.
  if (total > 0x7FFFFFFF) VKThrowBadArrayLength();
  return static_cast<int>(total);
}

template <class CharT>
void VKStringConcat<CharT>::_RenderIntoResult(int total) const {
  // Storage has to come first because _Render writes total characters plus a terminator.
  // Afterwards _IsRendered is true, and Flatten and the alias guard use this text instead of the
  // pieces.
  result._ResizeStorage(total, 0);
  _Render(result._Text(), head);
  result._SetLength(total);
}

template <class CharT>
void VKStringConcat<CharT>::Flatten() const {
  // Using the same expression again costs nothing more: the first rendering is kept.
  if (_IsRendered()) return;
  const int total = _SumLengths(head);
  if (total != 0) {
    _RenderIntoResult(total);
    return;
  }
  // An empty expression still counts as rendered: storage of its own.
  result._ResizeStorage(std::is_same_v<CharT, char> ? 4 : 1, 0);
  result._SetStringEnd(0);
}

template <class CharT>
void VKConcatAliasGuard<CharT>::_RenderIfAliased(const CharT* begin, const CharT* last) const {
  for (const VKStringConcatPiece* piece = m_expression->head; piece != nullptr;
       piece = piece->next) {
    // The other kinds keep a value in the same union, so their bytes must not be compared as a
    // pointer.
    if (piece->kind != VKStringConcatPiece::kText) continue;
    const auto* text = static_cast<const CharT*>(piece->value.text);
    // The last position counts too, so a piece that starts at the terminator of a full string is
    // still found.
    if (text >= begin && text <= last) {
      const int total = VKStringConcat<CharT>::_SumLengths(m_expression->head);
      // One match is enough, because the whole expression is rendered, not just that piece. This
      // has to happen before the caller touches the target's storage, which is why the constructor
      // does it.
      if (total != 0) m_expression->_RenderIntoResult(total);
      return;
    }
  }
}

template <class CharT>
int VKConcatAliasGuard<CharT>::GetLength() const {
  if (m_expression->_IsRendered()) return m_expression->result.GetLength();
  return VKStringConcat<CharT>::_SumLengths(m_expression->head);
}

template <class CharT>
void VKConcatAliasGuard<CharT>::CopyTo(CharT* destination) const noexcept {
  if (m_expression->_IsRendered()) {
    const auto& result = m_expression->result;
    // The extra character is the terminator, so both branches leave a terminated text and need
    // room for GetLength() + 1 characters.
    std::memcpy(destination, result.GetText(),
                (static_cast<std::size_t>(result.GetLength()) + 1) * sizeof(CharT));
  } else {
    VKStringConcat<CharT>::_Render(destination, m_expression->head);
  }
}

// The header declares these instantiations extern and the member bodies are in this source, so
// another character width would need its own lines here and there.
template class VKStringConcat<char>;
template class VKStringConcat<VKWChar>;
template class VKConcatAliasGuard<char>;
template class VKConcatAliasGuard<VKWChar>;
template struct VKConcatPieces<char>;
template struct VKConcatPieces<VKWChar>;
