// VKStringDelete.h - cutting a string short, removing a range, replacing
// the tail.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textops/VKStringDelete.cpp. The behaviours go by several public
// names each: Cut and DropTail are Truncate (textops/VKStringSubstrings.h)
// in their one-argument forms, Remove and the counted Cut are Delete.
//
// Positions and counts are VKCharIndex values: code points on the UTF-8
// kinds unless they say bytes, units on the UTF-16 kinds; kVKToEnd is never
// converted. A position outside the text leaves the string unchanged.
#ifndef VK_TEXTOPS_VKSTRINGDELETE_H
#define VK_TEXTOPS_VKSTRINGDELETE_H
#include <cstdint>

#include "string/VKStringKind.h"
#include "textops/VKCharIndex.h"

template <class TWidth, class TStorage>
class VKStringDelete {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // Keeps the first n characters, or the text before end (Truncate). A
  // plain int is a count, not a null end pointer.
  TString& Cut(VKCharIndex n);
  TString& Cut(int n) { return Cut(VKCharIndex(n)); }
  TString& Cut(const Unit* end);
  TString& DropTail(VKCharIndex n) { return Cut(n); }
  TString& DropTail(int n) { return Cut(VKCharIndex(n)); }
  TString& DropTail(const Unit* end) { return Cut(end); }

  // Removes count characters from pos. A negative pos shortens the count by
  // the part before the text; a count that is negative then, or a pos not
  // below the length, changes nothing. A count of 0 removes nothing but
  // still makes the text writable (unshared, or owned).
  TString& Delete(VKCharIndex pos, int count);
  TString& Remove(VKCharIndex pos, int count) { return Delete(pos, count); }
  // An int second argument is a count: Cut(pos, 'x') removes, a code point
  // is an unsigned value (0xE9u) or a unit.
  TString& Cut(VKCharIndex pos, int count) { return Delete(pos, count); }

  // Replaces the text from pos on by text (null reads as empty, which cuts
  // the string at pos); pos not below the length changes nothing. text may
  // lie in this string's own storage.
  TString& Cut(VKCharIndex pos, const Unit* text);
  // The same with one character: a code point on the UTF-8 kinds, a unit on
  // the UTF-16 kinds. 0 cuts at pos; a code point that UTF-8 cannot carry (a
  // surrogate, or above U+10FFFF) changes nothing.
  TString& Cut(VKCharIndex pos, std::uint32_t codePoint) requires(!Kind::kIsWide);
  TString& Cut(VKCharIndex pos, Unit unit) requires(Kind::kIsWide);

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGDELETE_H
