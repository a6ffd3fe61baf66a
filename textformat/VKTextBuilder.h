// VKTextBuilder.h - appends at a cursor the caller keeps, for the six kinds.
//
// A build has no object: it is the target string and an int cursor of the
// caller's, passed by reference to every call and moved past each piece.
// Every writing call leaves the text terminated at the cursor with its
// length marked stale, so the target is a valid string after each call and
// its length is counted once, when someone asks. Growth is geometric (see
// VKTextAppendStep.h), or to the needed size plus growBy when that is
// positive.
//
// Where the piece lands is the cursor's business alone: at the text's end
// it is appended; inside the text it overwrites from the cursor and the
// terminator after it cuts the text there; beyond the end it is written all
// the same, behind the old terminator, so the text still ends where it did
// until the caller sets the end (_SetStringEnd).
//
// Each piece form has a pass form with a leading `write`: true writes, false
// only moves the cursor by what would be written and touches nothing. A
// two-pass build measures from a start cursor, calls EnsureCapacity with the
// measured end, and writes from the start again, so the target grows once:
//
//   int cursor = 0;
//   for (bool write : {false, true}) {
//     if (write) { EnsureCapacity(target, cursor); cursor = 0; }
//     AppendAt(target, write, name, cursor);
//     AppendAt(target, write, ':', cursor);
//   }
//
// A piece that lies in the target's own storage is copied aside first.
#ifndef VK_TEXTFORMAT_VKTEXTBUILDER_H
#define VK_TEXTFORMAT_VKTEXTBUILDER_H
#include <cstdint>

#include "chardata/VKChar.h"
#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textformat/VKTextAppendStep.h"

// Strings of the target's width, owned or shared: their GetLength units.
template <class TWidth, class TStorage>
void AppendAt(VKString<TWidth, TStorage>& target, const VKString<TWidth, TOwned>& piece,
              int& cursor, int growBy = 0) {
  cursor =
      vk_text_append::WriteAt<true>(target, cursor, piece.GetText(), piece.GetLength(), growBy);
}
template <class TWidth, class TStorage>
void AppendAt(VKString<TWidth, TStorage>& target, const VKString<TWidth, TShared>& piece,
              int& cursor, int growBy = 0) {
  cursor =
      vk_text_append::WriteAt<true>(target, cursor, piece.GetText(), piece.GetLength(), growBy);
}

// A byte as it is (UTF-8 kinds: 0x80-0xFF unconverted, a zero byte too), or
// the unit of its unsigned value (UTF-16 kinds).
template <class TWidth, class TStorage>
void AppendAt(VKString<TWidth, TStorage>& target, char piece, int& cursor, int growBy = 0) {
  if constexpr (VKString<TWidth, TStorage>::kIsWide) {
    const auto unit = static_cast<VKWChar>(static_cast<unsigned char>(piece));
    cursor = vk_text_append::WriteAt<false>(target, cursor, &unit, 1, growBy);
  } else {
    cursor = vk_text_append::WriteAt<false>(target, cursor, &piece, 1, growBy);
  }
}

// length units of text; a negative length means up to the terminator. A null
// text is the empty text.
template <class TWidth, class TStorage>
void AppendAt(VKString<TWidth, TStorage>& target, const typename TWidth::Unit* text, int& cursor,
              int growBy = 0, int length = -1) {
  const int n = text == nullptr ? 0 : vk_text_append::TextLength<TWidth>(text, length);
  cursor = vk_text_append::WriteAt<true>(target, cursor, text, n, growBy);
}

// UTF-8 kinds: the code point's UTF-8 form. A surrogate or a value above
// U+10FFFF writes nothing (the terminator is still stored at the cursor),
// though the measuring form counts 3 or 4 for it.
template <class TStorage>
void AppendAt(VKString<TUtf8, TStorage>& target, std::uint32_t codePoint, int& cursor,
              int growBy = 0) {
  char bytes[4];
  char* end = bytes;
  Utf8EncodeCodePoint(end, codePoint);
  cursor =
      vk_text_append::WriteAt<false>(target, cursor, bytes, static_cast<int>(end - bytes), growBy);
}

// UTF-16 kinds: the unit as it is, a zero unit and a lone surrogate too.
template <class TStorage>
void AppendAt(VKString<TUtf16, TStorage>& target, VKWChar unit, int& cursor, int growBy = 0) {
  cursor = vk_text_append::WriteAt<false>(target, cursor, &unit, 1, growBy);
}

// Pass forms: the forms above with `write` true; with `write` false they add
// to the cursor what they would write, and the target is neither read nor
// changed (a borrowed text stays borrowed, a shared one shared).
template <class TWidth, class TStorage>
void AppendAt(VKString<TWidth, TStorage>& target, bool write, const VKString<TWidth, TOwned>& piece,
              int& cursor, int growBy = 0) {
  if (write) return AppendAt(target, piece, cursor, growBy);
  cursor = vk_text_append::CountedEnd(cursor, piece.GetLength());
}
template <class TWidth, class TStorage>
void AppendAt(VKString<TWidth, TStorage>& target, bool write,
              const VKString<TWidth, TShared>& piece, int& cursor, int growBy = 0) {
  if (write) return AppendAt(target, piece, cursor, growBy);
  cursor = vk_text_append::CountedEnd(cursor, piece.GetLength());
}
template <class TWidth, class TStorage>
void AppendAt(VKString<TWidth, TStorage>& target, bool write, char piece, int& cursor,
              int growBy = 0) {
  if (write) return AppendAt(target, piece, cursor, growBy);
  cursor = vk_text_append::CountedEnd(cursor, 1);
}
// A null text given a positive length counts that length here, and writes
// nothing in the writing form.
template <class TWidth, class TStorage>
void AppendAt(VKString<TWidth, TStorage>& target, bool write, const typename TWidth::Unit* text,
              int& cursor, int growBy = 0, int length = -1) {
  if (write) return AppendAt(target, text, cursor, growBy, length);
  cursor = vk_text_append::CountedEnd(cursor, vk_text_append::TextLength<TWidth>(text, length));
}
template <class TStorage>
void AppendAt(VKString<TUtf8, TStorage>& target, bool write, std::uint32_t codePoint, int& cursor,
              int growBy = 0) {
  if (write) return AppendAt(target, codePoint, cursor, growBy);
  cursor = vk_text_append::CountedEnd(cursor, Utf8EncodedLength(codePoint));
}
template <class TStorage>
void AppendAt(VKString<TUtf16, TStorage>& target, bool write, VKWChar unit, int& cursor,
              int growBy = 0) {
  if (write) return AppendAt(target, unit, cursor, growBy);
  cursor = vk_text_append::CountedEnd(cursor, 1);
}

// Exactly count units of text, taken as they are. A count of 0 only stores
// the terminator at the cursor; a negative count, or a null text, counts as 0.
template <class TWidth, class TStorage>
void _AppendAt(VKString<TWidth, TStorage>& target, const typename TWidth::Unit* text, int& cursor,
               int growBy, int count) {
  const int n = text == nullptr || count < 0 ? 0 : count;
  cursor = vk_text_append::WriteAt<true>(target, cursor, text, n, growBy);
}

// Makes the target writable in place for `needed` units by the builder's
// rules: a borrowed text becomes the record's own, a short target grows, a
// shared text gets a private copy. The text and its stored length stay as
// they were; no terminator is written.
template <class TWidth, class TStorage>
void EnsureCapacity(VKString<TWidth, TStorage>& target, int needed, int growBy = 0) {
  if (needed > vk_text_append::kMaxCapacity<typename TWidth::Unit>) VKThrowBadArrayLength();
  vk_text_append::MakeRoom(target, needed, growBy);
}

namespace vk_text_append {
// The value of the text as the C runtime's atoi reads it: ASCII white space,
// one sign, decimal digits. 0 without digits; saturates at the int bounds
// instead of overflowing. The UTF-16 form reads whole units the same way.
int TextToInt(const char* text) noexcept;
int TextToInt(const VKWChar* text) noexcept;
}  // namespace vk_text_append

// The integer the text begins with, as above; changes nothing.
template <class TWidth, class TStorage>
int ToInt(const VKString<TWidth, TStorage>& text) noexcept {
  return vk_text_append::TextToInt(text.GetText());
}

#endif
