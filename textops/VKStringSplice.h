// VKStringSplice.h - replacing a range, repeating a text, reserving room.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textops/VKStringSplice.cpp.
//
// Splice replaces `count` characters from a position with a text (a
// negative count inserts, a count past the end takes the rest); Fill writes
// a text `count` times from a position and ends the string after the last
// copy. Positions and the count of Splice are code points on the UTF-8 kinds
// unless their VKCharIndex says bytes. A code-point position past the end
// edits at the end; a byte or unit position past it, and kVKToEnd, change
// nothing. Sizes are computed in 64 bits: a result past the largest int
// raises std::bad_array_new_length before anything is written.
//
// Splice never lets an exception out: running out of memory inside it ends
// the program (its _SpliceOrThrow form raises it instead, for members that
// are not noexcept: string/VKStringKind.h). Fill and the reserving members
// raise std::bad_alloc (string/VKStringErrors.h) with the old text intact.
#ifndef VK_TEXTOPS_VKSTRINGSPLICE_H
#define VK_TEXTOPS_VKSTRINGSPLICE_H
#include <cstdint>

#include "string/VKStringKind.h"
#include "textops/VKCharIndex.h"

template <class CharT>
class VKStringConcat;

template <class TWidth, class TStorage>
class VKStringSplice {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // Replaces the range with a zero-terminated text; null or empty changes
  // nothing (an empty text never deletes).
  TString& Splice(VKCharIndex pos, int count, const Unit* text) noexcept;
  // One code point (UTF-8 kinds; 0 and values UTF-8 cannot carry change
  // nothing) or one unit (UTF-16 kinds; 0 changes nothing).
  TString& Splice(VKCharIndex pos, int count, std::uint32_t codePoint) noexcept
      requires(!Kind::kIsWide);
  TString& Splice(VKCharIndex pos, int count, Unit unit) noexcept requires(Kind::kIsWide);

  // Writes `count` copies of the operand from pos and ends the string after
  // the last one. A string operand is taken by its length, a concatenation
  // as it renders; a character of 0 or a count below 1 changes nothing.
  TString& Fill(const typename Kind::Owned& text, int count, VKCharIndex pos);
  TString& Fill(const VKString<TWidth, TShared>& text, int count, VKCharIndex pos);
  TString& Fill(const VKStringConcat<Unit>& expression, int count, VKCharIndex pos);
  TString& Fill(const Unit* text, int count, VKCharIndex pos);
  // One code point (UTF-8 kinds; one UTF-8 cannot carry changes nothing) or
  // one unit as it is (UTF-16 kinds, a lone surrogate too).
  TString& Fill(std::uint32_t codePoint, int count, VKCharIndex pos) requires(!Kind::kIsWide);
  TString& Fill(Unit unit, int count, VKCharIndex pos) requires(Kind::kIsWide);
  // The character as an int, a code point on either width: on the UTF-16
  // kinds one above U+FFFF is written as its surrogate pair. 0, a negative
  // value, a surrogate and a value beyond U+10FFFF change nothing, as on
  // the UTF-8 kinds (the unit form above writes a lone surrogate).
  TString& Fill(int character, int count, VKCharIndex pos);

  // Owned kinds: room for count code points of four bytes each (count bytes
  // with inBytes; count units on the UTF-16 kind), keeping the text; new
  // room is terminated at its end. 0 empties the text and keeps the
  // storage; a negative count does nothing.
  void Reserve(int count, bool inBytes) requires(Kind::kIsOwned);
  // As Reserve for a caller that will write the whole text: storage that
  // has to grow does not receive the old text and holds the empty text. 0
  // and negative counts do nothing.
  void ReserveNoCopy(int count, bool inBytes) requires(Kind::kIsOwned);

  // Internal steps

  // Splice of `length` characters at text (which may lie in this string's
  // own storage); a length below 1 changes nothing. A string that grows
  // always ends in storage of exactly its new length: its own block
  // extended, when that is too short, or else new storage.
  TString& _Splice(VKCharIndex pos, int count, const Unit* text, int length) noexcept;
  // The same, raising std::bad_array_new_length or std::bad_alloc
  // (string/VKStringErrors.h) with the string as it was.
  TString& _SpliceOrThrow(VKCharIndex pos, int count, const Unit* text, int length);
  // Fill of `length` characters at text (which may lie in this string's
  // own storage); a length below 1 changes nothing, and a zero among the
  // units is written as it is.
  TString& _FillRepeat(const Unit* text, int length, int count, VKCharIndex pos);
  // Fill of the code point's units; 0 and a value that is no Unicode scalar
  // value change nothing.
  TString& _FillCodePoint(std::uint32_t codePoint, int count, VKCharIndex pos);
  // Makes the storage writable with room for `end` characters, writes
  // `count` copies of the `length` characters at text from the byte (unit)
  // offset `at` (at most the length) and ends the string after them. text
  // must not lie in this string's storage. Zero characters are written as
  // any other.
  void _RepeatAt(int at, const Unit* text, int length, std::int64_t count);
  // Writes `count` copies of `length` characters one after another; one
  // character is written as a run.
  static void _WriteCopies(Unit* at, const Unit* text, int length, std::int64_t count) noexcept;

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGSPLICE_H
