// VKStringInsert.h - inserting text and padding to a width.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textops/VKStringInsert.cpp.
//
// Insert puts its operand in front of the character at a position; Pad adds
// copies of a fill character at the end, or at the start, until the string
// is a given width. Positions and widths are code points on the UTF-8 kinds
// unless their VKCharIndex says bytes, units on the UTF-16 kinds. A
// code-point position past the end inserts at the end; a byte or unit
// position past it, a negative one and kVKToEnd change nothing. Unlike most
// edits, both store the character 0 like any other. Running out of memory
// raises std::bad_alloc (string/VKStringErrors.h) before anything of the
// operand is written.
#ifndef VK_TEXTOPS_VKSTRINGINSERT_H
#define VK_TEXTOPS_VKSTRINGINSERT_H
#include <cstdint>

#include "string/VKStringKind.h"
#include "textops/VKCharIndex.h"

template <class CharT>
class VKStringConcat;

template <class TWidth, class TStorage>
class VKStringInsert {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // A string by its whole stored length, a zero inside it included (an
  // empty one inserts nothing); a text up to its terminator (null or one
  // whose first character is 0 inserts nothing). The operand may be this
  // string, or lie in its text.
  TString& Insert(const typename Kind::Owned& text, VKCharIndex pos);
  TString& Insert(const VKString<TWidth, TShared>& text, VKCharIndex pos);
  TString& Insert(const Unit* text, VKCharIndex pos);
  // The text the expression renders to, written straight into the opened
  // room; an expression that refers to this string is rendered first.
  TString& Insert(const VKStringConcat<Unit>& expression, VKCharIndex pos);
  // One code point (UTF-8 kinds; one UTF-8 cannot carry inserts nothing) or
  // one unit (UTF-16 kinds).
  TString& Insert(std::uint32_t codePoint, VKCharIndex pos) requires(!Kind::kIsWide);
  TString& Insert(Unit unit, VKCharIndex pos) requires(Kind::kIsWide);

  // Copies of fill, at the end or with atStart in front, until the string
  // is `width` wide. The width is measured over the whole stored length: on
  // the UTF-8 kinds in characters as every walk counts them (a zero unit
  // and a malformed character are one each), or in bytes with inBytes,
  // where only a fill of one byte pads; in units on the UTF-16 kinds. A
  // width already reached, and a fill UTF-8 cannot carry, change nothing; a
  // fill of 0 is stored like any other. A result longer than any string
  // raises std::bad_array_new_length before anything changes.
  TString& Pad(std::uint32_t fill, VKCharIndex width, bool atStart) requires(!Kind::kIsWide);
  TString& Pad(Unit fill, VKCharIndex width, bool atStart) requires(Kind::kIsWide);

 private:
  // The byte (unit) offset at which pos inserts, or -1 when it inserts nothing.
  int _InsertionPoint(VKCharIndex pos) const noexcept;
  // `n` copies of the `length` characters at unit (not in this string) at
  // the start or the end.
  TString& _PadWith(const Unit* unit, int length, std::int64_t n, bool atStart);

  TString& Self() noexcept { return static_cast<TString&>(*this); }
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGINSERT_H
