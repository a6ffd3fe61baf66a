// VKStringFindNoCase.h - forward search for a text regardless of letter case.
//
// A group of members of the string kinds (see string/VKStringKind.h); bodied
// in textops/VKStringFindNoCase.cpp. The pattern is folded once into a
// VKCharSet and the text is folded on the fly as it is compared, both by
// the simple case folding every member that ignores case shares
// (UnicodeFold, chardata/VKCaseMapping.h): on the UTF-8 kinds code point by
// code point, on the UTF-16 kinds character by character by the step of
// chardata/VKUtf16.h, so that a surrogate pair folds as its code point
// ('𐐀' U+10400 finds '𐐨' U+10428), a lone surrogate is a character of its
// own that folds to itself, and an occurrence begins and ends on character
// boundaries: a pattern never matches half a pair.
// Neither side depends on the process locale. So FindNoCase finds what
// Equals ignoring case calls equal: "STRAẞE" (U+1E9E) for "straße".
//
// Because the comparison is by folded code point, an occurrence may take a
// different number of bytes than the pattern (a character whose folding
// has another UTF-8 length, as the Kelvin sign's 'k'); results always name
// the occurrence's first byte or unit in the string's own text. The whole
// stored text is searched, as the exact searches do (textops/VKStringFind.h):
// a zero inside it ends nothing, and since no pattern holds a zero no
// occurrence runs over one.
#ifndef VK_TEXTOPS_VKSTRINGFINDNOCASE_H
#define VK_TEXTOPS_VKSTRINGFINDNOCASE_H
#include "string/VKStringKind.h"
#include "textops/VKCharIndex.h"

template <class TWidth, class TStorage>
class VKStringFindNoCase {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // The first case-insensitive occurrence of pattern at or after start: its
  // index (code points, or bytes when start says bytes, on the UTF-8 kinds;
  // units on the UTF-16 kinds), or -1. A null or empty pattern is never
  // found; a negative start searches from the beginning; a start past the
  // end, and kVKToEnd, find nothing. Only reads the string: a shared string
  // stays shared, a borrowed text is read where it lies. A pattern of 255
  // characters or more is folded into heap storage, whose allocation may
  // throw std::bad_alloc.
  int FindNoCase(const Unit* pattern, VKCharIndex start = 0) const;
  int FindFirstNoCase(const Unit* pattern, VKCharIndex start = 0) const {
    return FindNoCase(pattern, start);
  }
  // The same occurrence as a pointer into the string's own text, or null.
  const Unit* FindNoCasePtr(const Unit* pattern, VKCharIndex start = 0) const;
  const Unit* FindFirstNoCasePtr(const Unit* pattern, VKCharIndex start = 0) const {
    return FindNoCasePtr(pattern, start);
  }

  // Internal steps

  // The first case-insensitive occurrence of pattern in the zero-terminated
  // text, or null; null text gives null, a null or empty pattern the text
  // itself. Candidates step one character (a code point, or a UTF-16
  // character: a pair or one unit) at a time and never past the terminator.
  static const Unit* _FindNoCase(const Unit* text, const Unit* pattern);
  // The same over the candidates in [begin, end), zero units among them;
  // the pattern is neither null nor empty, and *end is a zero. The walk
  // begins at begin: a low surrogate there is read as a lone one.
  static const Unit* _FindNoCase(const Unit* begin, const Unit* end, const Unit* pattern);

 private:
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGFINDNOCASE_H
