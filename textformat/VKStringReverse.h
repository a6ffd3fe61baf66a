// VKStringReverse.h - reversing the characters of a range.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textformat/VKReverse.cpp.
#ifndef VK_TEXTFORMAT_VKSTRINGREVERSE_H
#define VK_TEXTFORMAT_VKSTRINGREVERSE_H
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringReverse {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;

 public:
  // The characters from `from` up to `to`; both flags must be equal. Each
  // character stays whole, as the walk from `from` takes them: a UTF-8
  // sequence, malformed ones included, and on the UTF-16 kinds a surrogate
  // pair (a lone surrogate is a character of its own). Positions are code
  // points on the UTF-8 kinds unless the flags say bytes, units on the
  // UTF-16 kinds whatever the (equal) flags say; a byte or unit position
  // inside a character makes the range start or end there.
  TString& Reverse(int from, bool fromInBytes, int to, bool toInBytes);
  // The characters from the start up to `end`.
  TString& Reverse(int end, bool inBytes);

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_TEXTFORMAT_VKSTRINGREVERSE_H
