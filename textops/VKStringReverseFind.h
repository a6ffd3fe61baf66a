// VKStringReverseFind.h - the last occurrence of a text, a character or a
// set member before an end position.
//
// The end is exclusive: a text must end at or before it, a character lie
// before it. A negative end finds nothing; an end past the length (kVKToEnd,
// the default, among them) covers the whole text; an end of 0 leaves
// nothing. Results as in the forward searches (textops/VKStringFind.h): an
// index in the caller's unit or -1, a pointer into this string's text or
// null. ReverseFind and FindLast are one search under two names, as are
// their pointer forms. Nothing here changes the string. A group of members
// of the string kinds (see string/VKStringKind.h); bodied in
// textops/VKStringReverseFind.cpp.
//
// An occurrence begins and ends on character boundaries, as forwards
// (textops/VKAlignedSearch.h), those of the walk from the text's first unit
// whatever the end: an end inside a character finds nothing that ends there.
// Every backward walk takes the characters a forward walk takes
// (chardata/VKUtf8.h, chardata/VKUtf16.h) and stops at the text's first
// unit, whatever units precede it.
// The whole stored text is searched, a zero inside it being a character
// that no set holds (textops/VKStringFind.h); the character 0 is never
// found backwards.
#ifndef VK_TEXTOPS_VKSTRINGREVERSEFIND_H
#define VK_TEXTOPS_VKSTRINGREVERSEFIND_H
#include <type_traits>

#include "chardata/VKChar.h"
#include "string/VKStringKind.h"
#include "textops/VKCharIndex.h"

template <class TWidth, class TStorage>
class VKStringReverseFind {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;
  using TChar = std::conditional_t<Kind::kIsWide, VKWChar, int>;

 public:
  // A zero-terminated text.
  int ReverseFind(const Unit* text, VKCharIndex end = kVKToEnd) const noexcept;
  const Unit* ReverseFindPtr(const Unit* text, VKCharIndex end = kVKToEnd) const noexcept;
  // One character: a code point on the UTF-8 kinds, decoded backwards; a
  // unit on the UTF-16 kinds that is a character of its own (a surrogate
  // finds only a lone one).
  int ReverseFind(TChar character, VKCharIndex end = kVKToEnd) const noexcept;
  const Unit* ReverseFindCharPtr(TChar character, VKCharIndex end = kVKToEnd) const noexcept;

  int FindLast(const Unit* text, VKCharIndex end = kVKToEnd) const noexcept {
    return ReverseFind(text, end);
  }
  int FindLast(TChar character, VKCharIndex end = kVKToEnd) const noexcept {
    return ReverseFind(character, end);
  }
  const Unit* FindLastPtr(const Unit* text, VKCharIndex end = kVKToEnd) const noexcept {
    return ReverseFindPtr(text, end);
  }
  const Unit* FindLastCharPtr(TChar character, VKCharIndex end = kVKToEnd) const noexcept {
    return ReverseFindCharPtr(character, end);
  }

  // The last character before end that occurs (FindLastOf) or does not
  // occur (FindLastNotOf) in the zero-terminated set. A null or empty set
  // gives -1 or null for both.
  int FindLastOf(const Unit* set, VKCharIndex end = kVKToEnd) const noexcept;
  int FindLastNotOf(const Unit* set, VKCharIndex end = kVKToEnd) const noexcept;
  const Unit* FindLastOfPtr(const Unit* set, VKCharIndex end = kVKToEnd) const noexcept;
  const Unit* FindLastNotOfPtr(const Unit* set, VKCharIndex end = kVKToEnd) const noexcept;

  // Internal steps

  // The last occurrence of pattern[0, patternLength) (bytes or units; no
  // zeros) that ends at or before end, or null. A null pattern or a length
  // below 1 is never found.
  const Unit* _ReverseFind(const Unit* pattern, int patternLength, VKCharIndex end) const noexcept;

 private:
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGREVERSEFIND_H
