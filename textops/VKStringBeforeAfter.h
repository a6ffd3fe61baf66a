// VKStringBeforeAfter.h - the text before or after an occurrence.
//
// Splits such as 'key=value' or 'name.ext' in one call: the text before or
// after the first or last occurrence of a pattern text or of one character,
// or the caller's default text when there is none. A group of members of
// the string kinds (see string/VKStringKind.h); bodied in
// textops/VKStringBeforeAfter.cpp.
//
// The first occurrence is the one Find finds, the last the one ReverseFind
// finds (textops/VKStringFind.h, textops/VKStringReverseFind.h): over the
// whole stored text, a zero inside it being a character that no pattern
// holds, and only where the pattern is whole characters of the text (on
// the UTF-16 kinds no half of a surrogate pair occurs). The "after" text
// runs to the stored end, zeros included. A null or empty pattern never
// occurs; a null default reads as empty, and a default is a C text, up to
// its first zero. The character is a code point on the UTF-8 kinds and one
// unit on the UTF-16 kinds (a surrogate occurs only where it stands alone);
// its occurrence ends where the walk leaves it, so the "after" text always
// starts on a character start. The character 0 is the first zero unit, or
// the terminator of a text without one: BeforeFirst then gives the whole
// text, AfterFirst the empty text (its pointer form the terminator); the
// "last" forms never find it and give the default.
//
// On the reference kinds an "after" result, and a default, borrow the
// text they come from (the source's or the caller's), which must stay alive
// and unchanged while the result is used; a "before" result is a copy.
// The members only read the string; running out of memory for a copy ends
// the program, as they are declared not to throw.
#ifndef VK_TEXTOPS_VKSTRINGBEFOREAFTER_H
#define VK_TEXTOPS_VKSTRINGBEFOREAFTER_H
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringBeforeAfter {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;
  // A code point on the UTF-8 kinds, one unit on the UTF-16 kinds.
  using Char = std::conditional_t<Kind::kIsWide, Unit, std::uint32_t>;
  // The character as the find members take it.
  using TFindChar = std::conditional_t<Kind::kIsWide, Unit, int>;

 public:
  TString BeforeFirst(const Unit* pattern, const Unit* defaultText) const noexcept;
  TString BeforeFirst(Char c, const Unit* defaultText) const noexcept;
  TString BeforeLast(const Unit* pattern, const Unit* defaultText) const noexcept;
  TString BeforeLast(Char c, const Unit* defaultText) const noexcept;
  TString AfterFirst(const Unit* pattern, const Unit* defaultText) const noexcept;
  TString AfterFirst(Char c, const Unit* defaultText) const noexcept;
  TString AfterLast(const Unit* pattern, const Unit* defaultText) const noexcept;
  TString AfterLast(Char c, const Unit* defaultText) const noexcept;

  // Just after the occurrence in this string's text, or defaultPointer as
  // it was given (null included).
  const Unit* AfterFirstPtr(const Unit* pattern, const Unit* defaultPointer) const noexcept;
  const Unit* AfterFirstPtr(Char c, const Unit* defaultPointer) const noexcept;
  const Unit* AfterLastPtr(const Unit* pattern, const Unit* defaultPointer) const noexcept;
  const Unit* AfterLastPtr(Char c, const Unit* defaultPointer) const noexcept;

 private:
  // An occurrence: where it starts and where it ends in the text.
  struct TOccurrence {
    const Unit* start;
    const Unit* end;
  };

  // Internal steps
  // The occurrence that starts at start (null: none) and takes
  // patternLength units, or one character.
  TOccurrence _Occurrence(const Unit* start, std::size_t patternLength) const noexcept;
  TOccurrence _CharOccurrence(const Unit* start) const noexcept;
  TOccurrence _FindFirstOccurrence(const Unit* pattern) const noexcept;
  TOccurrence _FindFirstOccurrence(Char c) const noexcept;
  TOccurrence _FindLastOccurrence(const Unit* pattern) const noexcept;
  TOccurrence _FindLastOccurrence(Char c) const noexcept;
  TString _Before(TOccurrence found, const Unit* defaultText) const noexcept;
  TString _After(TOccurrence found, const Unit* defaultText) const noexcept;

  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGBEFOREAFTER_H
