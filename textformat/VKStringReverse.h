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
  // The characters from `from` up to `to`; both flags must be equal. UTF-8
  // characters stay whole; UTF-16 units are reversed as units, surrogate
  // pairs included.
  TString& Reverse(int from, bool fromInBytes, int to, bool toInBytes);
  // The characters from the start up to `end`.
  TString& Reverse(int end, bool inBytes);

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_TEXTFORMAT_VKSTRINGREVERSE_H
