// VKStringSubstrings.h - the leading, middle and trailing parts of a string.
//
// As new strings, as pointers into the string's own text, or in place; a
// string taking over another's tail; two strings exchanging their values.
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textops/VKStringSubstrings.cpp.
//
// Positions and counts are VKCharIndex values: code points on the UTF-8
// kinds unless they say bytes, units on the UTF-16 kinds; kVKToEnd is never
// converted. A count after a position is in the position's unit.
//
// On the reference kinds the tail forms (Mid from a position, Right) give a
// borrowed view of the source's text: the caller keeps the source alive and
// unchanged while it uses the result. Every other result has text of its
// own, or is the shared empty text.
//
// The in-place members write only once they know that the text changes: a
// call that keeps the whole text leaves a shared string shared and a
// borrowed text borrowed.
//
// Left, Mid and Right never throw: running out of memory for the new string
// ends the program. Their _...OrThrow forms give the same strings and let
// the failure reach the caller, for members that are not noexcept
// (string/VKStringKind.h).
#ifndef VK_TEXTOPS_VKSTRINGSUBSTRINGS_H
#define VK_TEXTOPS_VKSTRINGSUBSTRINGS_H
#include "string/VKStringKind.h"
#include "textops/VKCharIndex.h"

template <class TWidth, class TStorage>
class VKStringSubstrings {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // The first n characters; a negative n or 0 gives the empty string, n at
  // least the count a copy of the whole string (a shared block is shared, a
  // borrowed text borrowed again). A byte count is never moved to a
  // character boundary.
  TString Left(VKCharIndex n) const noexcept;
  // Keeps the first n characters; n of 0 or below empties the string (a
  // shared string with other holders takes the shared empty text instead),
  // n at least the length leaves it as it is.
  TString& Truncate(VKCharIndex n);
  // A plain int is a count, not a null end pointer.
  TString& Truncate(int n) { return Truncate(VKCharIndex(n)); }
  // Keeps the text before end, a pointer into the text: an end at or before
  // the start empties the string, one at or after the terminator, or null,
  // leaves it.
  TString& Truncate(const Unit* end);

  // The text from `from` to the end: from of 0 or below gives the whole
  // string, from past the count the empty string.
  TString Mid(VKCharIndex from) const noexcept;
  // count characters from `from`; a negative from shortens the count by the
  // part before the text. No window (from past the end, a count of 0 or
  // below) gives the empty string.
  TString Mid(VKCharIndex from, int count) const noexcept;
  // The character at index (the start for index 0 or below, the terminator
  // for index equal to the count), or null past the end.
  const Unit* GetPointerAt(VKCharIndex index) const noexcept;
  // Keeps the text from `from`; from past the end empties the string.
  TString& KeepFrom(VKCharIndex from);
  // Keeps the window that Mid(from, count) gives; no window, or an empty
  // one, empties the string.
  TString& KeepRange(VKCharIndex from, int count);
  // This string becomes source's text from `from` (source may be this
  // string): a copy on the owned and shared kinds, a borrowed view on the
  // reference kinds; from past source's end gives the empty text.
  void AssignTail(const TString& source, VKCharIndex from);

  // The last n characters: a negative n gives the empty string (null
  // pointer, KeepRight empties), n at least the count the whole string.
  TString Right(VKCharIndex n) const noexcept;
  const Unit* GetRightPointer(VKCharIndex n) const noexcept;
  TString& KeepRight(VKCharIndex n);

  // Exchanges the two strings' values. Text pointers change hands; a text
  // that cannot leave its object (an owned string's in-object buffer) is
  // copied instead, as a move copies it.
  void Swap(TString& other);

  // Internal steps

  // Left, Mid and Right, raising std::bad_alloc (string/VKStringErrors.h)
  // instead.
  TString _LeftOrThrow(VKCharIndex n) const;
  TString _MidOrThrow(VKCharIndex from) const;
  TString _MidOrThrow(VKCharIndex from, int count) const;
  TString _RightOrThrow(VKCharIndex n) const;

  // Empties the string: a shared block with other holders is let go of for
  // the shared empty text, a borrowed text is made owned first; any other
  // storage is kept with length 0. An empty string stays as it is.
  void _EmptyText();

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGSUBSTRINGS_H
