// VKStringKeepOnly.h - keeping only the characters that a set text names.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textops/VKStringKeepOnly.cpp. The set text lists single
// characters and inclusive ranges written first..last ('a..z', '0..9').
#ifndef VK_TEXTOPS_VKSTRINGKEEPONLY_H
#define VK_TEXTOPS_VKSTRINGKEEPONLY_H
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringKeepOnly {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // Drops every character that the set names neither as a single character
  // nor inside a range. A character followed by two full stops and one more
  // character is a range from the first to the last, compared as unsigned
  // code points: '....' is the range of '.', 'z..a' names nothing, and a
  // text that ends in 'x..' names 'x' and '.'. Nothing is folded: 'a..z'
  // keeps no 'A'. On the UTF-16 kinds set and text are read by the
  // character step of chardata/VKUtf16.h: a surrogate pair is one
  // character, its code point (it stays, whole, where the set names that
  // code point or a range holds it), and a lone surrogate is a character
  // whose value is its unit, which only the same lone unit or a range over
  // that value names. On the UTF-8 kinds a malformed character
  // stays where the set names U+FFFD, which it reads as (as the character
  // U+FFFD itself does, and only then), and an overlong
  // or other form that is not the shortest (textops/VKSetRewrite.h) never
  // stays; a zero unit inside the stored length never stays on either
  // width.
  //
  // A null or empty set empties the string. Text before the first dropped
  // character is never rewritten, and a string that loses nothing is never
  // unshared or copied out of a borrowed text. Declared not to throw:
  // running out of memory while unsharing or copying ends the program.
  TString& KeepOnly(const Unit* set) noexcept;

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGKEEPONLY_H
