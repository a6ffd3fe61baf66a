// VKStringPercent.cpp - percent encoding and decoding in place.
//
// Both directions run over bytes of UTF-8 with one core each: the UTF-8
// kinds hand it their own text, the UTF-16 kinds the UTF-8 form of theirs
// (an ASCII text, whose UTF-8 form is its units, is read as it stands).
// Encoding counts the escapes first, so the result is allocated once at its
// exact length and a text with nothing to escape is never copied.
#include "pathurl/VKStringPercent.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "chardata/VKIntegerFormat.h"
#include "chardata/VKIntegerParse.h"
#include "chardata/VKUtf8.h"
#include "platform/VKCodePage.h"
#include "string/VKString.h"
#include "textops/VKUnitSearch.h"

namespace {

// One table per mode: 1 where the mode escapes the byte. Byte 0 is never
// escaped; it is copied like any byte the modes leave alone.
using TEscapeTable = std::array<std::uint8_t, 256>;

constexpr TEscapeTable MakeEscapeTable(int mode) {
  TEscapeTable table{};
  for (int b = 0x01; b <= 0x20; ++b) table[b] = 1;
  for (int b = 0x7F; b <= 0xFF; ++b) table[b] = 1;
  for (const char c : {'"', '%', '<', '>', '^', '`', '{', '|', '}'}) table[c] = 1;
  if (mode >= 1) {
    for (const char c : {'#', '$', '&', '+', ',', '/', ':', ';', '=', '?', '@'}) table[c] = 1;
  }
  if (mode == 2) table['\\'] = 1;
  return table;
}

constexpr std::array<TEscapeTable, 3> kEscapeTables = {MakeEscapeTable(0), MakeEscapeTable(1),
                                                       MakeEscapeTable(2)};

const TEscapeTable& EscapeTable(int mode) noexcept {
  return kEscapeTables[mode == 1 || mode == 2 ? mode : 0];
}

// The byte a unit stands for: a UTF-8 byte, or an ASCII unit of a UTF-16
// text that needs no conversion.
inline unsigned ByteOf(char unit) noexcept { return static_cast<unsigned char>(unit); }
inline unsigned ByteOf(VKWChar unit) noexcept { return unit; }

template <class TIn>
std::int64_t CountEscapes(const TIn* text, std::int64_t length,
                          const TEscapeTable& table) noexcept {
  std::int64_t count = 0;
  for (std::int64_t i = 0; i < length; ++i) count += table[ByteOf(text[i])];
  return count;
}

// Writes text with every byte of the table escaped; out has room for it.
// A branch per byte beats writing three units each time and keeping one:
// most bytes are kept, and the branch predicts them.
template <class TOut, class TIn>
void WriteEscaped(TOut* out, const TIn* text, std::int64_t length,
                  const TEscapeTable& table) noexcept {
  const char* const hex = vk_integer_format::kHexPairsUpper.data();
  for (std::int64_t i = 0; i < length; ++i) {
    const unsigned byte = ByteOf(text[i]);
    if (table[byte] != 0) {
      out[0] = TOut{'%'};
      out[1] = static_cast<TOut>(hex[2 * byte]);
      out[2] = static_cast<TOut>(hex[2 * byte + 1]);
      out += 3;
    } else {
      *out++ = static_cast<TOut>(byte);  // only bytes below 0x80 are kept
    }
  }
}

// The bytes of the character at `at` that a malformed escape drops with
// it: a whole UTF-8 sequence as far as it is well formed, at least the one
// byte (a zero byte inside the length too).
inline std::int64_t DroppedCharacter(const char* at) noexcept {
  const int length = Utf8BoundedSequenceLength(at);
  return length > 0 ? length : 1;
}

// Decodes text[0, length), whose first '%' is at `first`, into out and
// returns the decoded length; out has room for length bytes and may be
// text itself (the write position never passes the read position).
// text[length] is the terminator, so no step reads beyond it.
std::int64_t DecodeBytes(char* out, const char* text, std::int64_t length,
                         std::int64_t first) noexcept {
  using vk_integer_parse::HexValue;
  if (out != text) std::memcpy(out, text, static_cast<std::size_t>(first));
  char* write = out + first;
  const char* read = text + first;
  const char* const end = text + length;
  while (read < end) {
    if (*read != '%') {
      *write++ = *read++;
      continue;
    }
    if (read + 1 == end) {
      *write++ = '%';  // a '%' at the very end stays
      break;
    }
    if (read[1] == '%') {
      *write++ = '%';
      read += 2;
      continue;
    }
    const unsigned high = HexValue(read[1]);
    if (high >= 16) {
      read += 1 + DroppedCharacter(read + 1);
      continue;
    }
    if (read + 2 == end) break;  // '%' and one digit at the end: both go
    const unsigned low = HexValue(read[2]);
    if (low >= 16) {
      read += 2 + DroppedCharacter(read + 2);
      continue;
    }
    const unsigned byte = high << 4 | low;
    if (byte == 0) break;  // the decoded text ends at a decoded zero
    *write++ = static_cast<char>(byte);
    read += 3;
  }
  return write - out;
}

// The UTF-8 form of length units of a UTF-16 text (zero units included),
// in a string of its own, terminated. A form beyond the largest length is
// refused before anything is allocated.
VKUtf8String Utf8FormOf(const VKWChar* text, int length, std::int32_t bytes) {
  VKUtf8String utf8;
  utf8._AllocateStorage(bytes);
  const std::int32_t written = VKUtf16ToUtf8(text, length, utf8._Text(), bytes);
  utf8._SetStringEnd(written);
  return utf8;
}

// The UTF-8 byte count of length units, which are not empty; the
// conversion reports 0 only for a result beyond the largest length.
std::int32_t MeasureUtf8(const VKWChar* text, int length) {
  const std::int32_t bytes = VKUtf16ToUtf8(text, length, nullptr, 0);
  if (bytes == 0) VKThrowBadArrayLength();
  return bytes;
}

}  // namespace

template <class TWidth, class TStorage>
auto VKStringPercent<TWidth, TStorage>::PercentDecode() -> TString& {
  TString& s = Self();
  const int length = s.GetLength();
  const Unit* const text = s.GetText();
  const Unit* const first = VKSearchUnit(text, static_cast<std::size_t>(length), Unit{'%'});
  if (first == nullptr) return s;
  if constexpr (Kind::kIsWide) {
    VKUtf8String utf8 = Utf8FormOf(text, length, MeasureUtf8(text, length));
    char* const bytes = utf8._Text();
    const std::int64_t byteLength = utf8.GetLength();
    const auto* const percent =
        static_cast<const char*>(std::memchr(bytes, '%', static_cast<std::size_t>(byteLength)));
    const std::int64_t decoded = DecodeBytes(bytes, bytes, byteLength, percent - bytes);
    if (decoded == 0) {
      s.Empty();
    } else {
      s.ConvertFromUTF8String(bytes, static_cast<int>(decoded));
    }
  } else {
    const std::int64_t at = first - text;
    bool inPlace = s._OwnsText();
    if constexpr (Kind::kIsShared) inPlace = s._Flags() == 0;
    if (inPlace) {
      s._MakeWritable();
      s._SetStringEnd(static_cast<int>(DecodeBytes(s._Text(), s._Text(), length, at)));
      return s;
    }
    // A borrowed text, or a block that others hold, is read where it lies
    // and decoded into a block of this string's own.
    typename Kind::Owned decoded;
    decoded._AllocateStorage(length);
    decoded._SetStringEnd(static_cast<int>(DecodeBytes(decoded._Text(), text, length, at)));
    if constexpr (Kind::kIsShared) {
      if (decoded.GetLength() == 0) {
        s.MakeUnique(0);  // the shared empty text
        return s;
      }
    }
    s.MoveFrom(std::move(decoded));
  }
  return s;
}

template <class TWidth, class TStorage>
auto VKStringPercent<TWidth, TStorage>::PercentEncode(int mode) -> TString& {
  TString& s = Self();
  const int length = s.GetLength();
  if (length == 0) return s;
  const TEscapeTable& table = EscapeTable(mode);
  const auto encode = [&s, &table](const auto* units, std::int64_t count) {
    const std::int64_t escapes = CountEscapes(units, count, table);
    if (escapes == 0) return;
    const std::int64_t total = count + 2 * escapes;
    typename Kind::Owned built;
    built._AllocateStorage(total);  // beyond the largest length: refused here
    WriteEscaped(built._Text(), units, count, table);
    built._SetStringEnd(static_cast<int>(total));
    s.MoveFrom(std::move(built));
  };
  const Unit* const text = s.GetText();
  if constexpr (Kind::kIsWide) {
    const std::int32_t bytes = MeasureUtf8(text, length);
    if (bytes == length) {
      encode(text, length);  // ASCII: the units are the bytes
    } else {
      const VKUtf8String utf8 = Utf8FormOf(text, length, bytes);
      encode(utf8.GetText(), utf8.GetLength());
    }
  } else {
    encode(text, length);
  }
  return s;
}

template <class TWidth, class TStorage>
auto VKStringPercent<TWidth, TStorage>::_ToUtf8Units() -> TString& {
  TString& s = Self();
  if constexpr (Kind::kIsWide) {
    const int length = s.GetLength();
    if (length == 0) return s;
    const std::int32_t bytes = MeasureUtf8(s.GetText(), length);
    if (bytes == length) return s;  // ASCII: already its own UTF-8 form
    const VKUtf8String utf8 = Utf8FormOf(s.GetText(), length, bytes);
    s._MakeWritable(bytes, TString::kWritableRoom);
    Unit* const out = s._Text();
    const char* const in = utf8.GetText();
    for (std::int32_t i = 0; i < bytes; ++i) out[i] = static_cast<unsigned char>(in[i]);
    s._SetStringEnd(bytes);
  }
  return s;
}

VK_INSTANTIATE_STRING_GROUP(VKStringPercent)
