// VKStringClosingDelimiter.h - the closing delimiter that matches an opening one.
//
// A group of members of the string kinds (see string/VKStringKind.h); bodied
// in textops/VKStringClosingDelimiter.cpp. The closing parenthesis of a
// call, the end of a block comment, the closing quote of a quoted text: the
// search counts nesting depth from a start position that may lie inside an
// already open construct. Delimiters are sequences of one or more
// characters ("/*" and "*/" as well as '(' and ')'), compared exactly; when
// both are the same sequence each occurrence toggles between open and
// closed, as quotes do. The search only reads the string.
#ifndef VK_TEXTOPS_VKSTRINGCLOSINGDELIMITER_H
#define VK_TEXTOPS_VKSTRINGCLOSINGDELIMITER_H
#include <cstdint>
#include <type_traits>

#include "string/VKStringKind.h"
#include "textops/VKCharIndex.h"

template <class TUnit>
class VKCharSet;

template <class TWidth, class TStorage>
class VKStringClosingDelimiter {
  using Kind = VKStringKind<TWidth, TStorage>;
  using Char = typename Kind::Char;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // One delimiter or escape character: a code point on the UTF-8 kinds, a
  // unit on the UTF-16 kinds. The UTF-16 kinds walk text and delimiters by
  // the character step of chardata/VKUtf16.h: a surrogate pair is one
  // character, its code point, which only the same pair matches; a lone
  // surrogate (a surrogate unit given as a character too) matches only a
  // lone surrogate, and the escape hides a whole pair.

  // The index of the first character of the closing delimiter that brings
  // the depth back to 0, walking from start (code points, or bytes when
  // start says bytes, on the UTF-8 kinds; units on the UTF-16 kinds), in the
  // unit of start; -1 when there is none. depth counts the opening
  // delimiters already open at start (negative counts as 0). With noNesting
  // an open delimiter raises the depth only from 0, so the first closing
  // delimiter ends an open construct (a depth above 1 counts as 1).
  //
  // At each character, in this order: the escape (character form only; 0
  // is none) hides itself and the character after it; the open delimiter
  // raises the depth (or, when open and close are equal, toggles it); at a
  // depth above 0 the close delimiter lowers it. A closing delimiter met at
  // depth 0 is ignored. The walk reads the whole stored length: a zero unit
  // inside it is one character (one code point in the index) that no
  // delimiter or escape is, and the escape hides it as any other. On the
  // UTF-8 kinds text and delimiters are walked by the bounded step
  // (chardata/VKUtf8.h): a malformed character, an encoded zero among them,
  // is one character that reads as U+FFFD. An empty delimiter (null or
  // empty text, the character 0), a start past the end and kVKToEnd give
  // -1; a negative start searches from the beginning. The depth saturates at the largest
  // int instead of overflowing. A delimiter text of 255 characters or more
  // is held on the heap, whose allocation may throw std::bad_alloc.
  int FindClosingDelimiter(const Unit* open, const Unit* close, bool noNesting, VKCharIndex start,
                           int depth) const;
  int FindClosingDelimiter(Char open, Char close, Char escape, bool noNesting, VKCharIndex start,
                           int depth) const;

  // Internal steps

  // The search behind both forms, over delimiter sets built without case
  // folding.
  int _FindClosingDelimiter(const VKCharSet<Unit>& open, const VKCharSet<Unit>& close, Char escape,
                            bool noNesting, VKCharIndex start, int depth) const noexcept;

 private:
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGCLOSINGDELIMITER_H
